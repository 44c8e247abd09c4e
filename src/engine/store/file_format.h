#pragma once

#include "engine/store/store.h"

#include <map>
#include <span>
#include <vector>

// A store file: the bytes "LWST", a version, a CRC-32 of the payload, and the payload, a CBOR map from tag to value
// that is obfuscated with the pass phrase. The checksum is of the plain payload, so a wrong phrase fails it too.
namespace lw::Store {

using Tags = std::map<std::string, Value, std::less<>>;

[[nodiscard]] std::vector<std::uint8_t> encodeFile(const Tags& tags, std::string_view phrase);
// The file around a payload that is CBOR already: encodeFile is this of the tags' map.
[[nodiscard]] std::vector<std::uint8_t> encodePayload(std::vector<std::uint8_t> payload, std::string_view phrase);
// Nothing unless the file is whole and its payload is a map of values of the store's types. Any other payload,
// however it is made, gives nothing too: this throws nothing of its own.
[[nodiscard]] std::optional<Tags> decodeFile(std::span<const std::uint8_t> file, std::string_view phrase);

} // namespace lw::Store
