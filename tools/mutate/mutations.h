#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

using Bytes = std::vector<std::uint8_t>;

// A changed copy of a file, and whether the change left its checksum right. A store file changed byte by byte is
// damaged; one whose values were changed and that was then written afresh is whole, however odd its values.
struct Mutant {
    Bytes bytes;
    bool isWhole = false;
    std::string change;
};

// Flips bits, overwrites, cuts, lengthens, deletes and repeats bytes. Never gives the file unchanged.
[[nodiscard]] Mutant mutateBytes(const Bytes& original, std::mt19937_64& dice);

// Decodes a store file, changes its values (extreme numbers, other types, odd strings, tags dropped or added) and
// encodes it again under the same phrase. Gives the bytes unchanged when the file does not decode.
[[nodiscard]] Mutant mutateValues(const Bytes& original, std::string_view phrase, std::mt19937_64& dice);

// The same, but each value changed keeps its type: numbers and counts become extreme or slightly off, names become
// those of other kinds of record or of none, switches flip. So the file still holds well-formed records, and only
// their contents say whether the game could have written it.
[[nodiscard]] Mutant mutateRecords(const Bytes& original, std::string_view phrase, std::mt19937_64& dice);

} // namespace lw
