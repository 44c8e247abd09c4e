#pragma once

#include "engine/store/store.h"

#include <map>
#include <span>
#include <vector>

// A store file: the bytes "LWST", a version, a CRC-32 of the payload, and the payload, a CBOR map from tag to value
// that is obfuscated with the pass phrase. The checksum is of the plain payload, so a wrong phrase fails it too.
namespace lw::Store {

using Tags = std::map<std::string, Value, std::less<>>;

// Far more tags than any file of the game holds (a save of the last wave has some thousands), and few enough that a
// file which holds more is refused when it is read, before it costs more than a moment and some megabytes.
inline constexpr std::size_t MOST_TAGS = std::size_t{1} << 18;
// Larger than a file of MOST_TAGS short tags and values, and than any file of the game. One that is larger is damaged
// without being read.
inline constexpr std::uintmax_t MOST_BYTES = std::uintmax_t{8} << 20;

[[nodiscard]] std::vector<std::uint8_t> encodeFile(const Tags& tags, std::string_view phrase);
// The file around a payload that is CBOR already: encodeFile is this of the tags' map.
[[nodiscard]] std::vector<std::uint8_t> encodePayload(std::vector<std::uint8_t> payload, std::string_view phrase);
// Nothing unless the file is whole and its payload is a map of at most MOST_TAGS values of the store's types. Any other
// payload, however it is made, gives nothing too: this throws nothing of its own.
[[nodiscard]] std::optional<Tags> decodeFile(std::span<const std::uint8_t> file, std::string_view phrase);

} // namespace lw::Store
