/*
 * Makes damaged or oddly filled copies of a file, drawing every choice from a generator that the
 * caller owns, so the same generator state and input replay the same mutant with the same standard
 * library. One route works on raw bytes and knows nothing of the format. The other two decode the
 * file into tags, change some values and encode the result again, which is why they need the
 * phrase and can report a whole file. Each mutant also carries a text saying what was done to it.
 */
#include "mutate/mutations.h"

#include "engine/store/file_format.h"

#include <fmt/format.h>

#include <array>
#include <limits>

namespace lw {
namespace {

// Gives a number from 0 to limit - 1: a limit of 6 gives 0 to 5. A limit of 0 is answered without
// a draw, since limit - 1 would wrap round to the largest std::size_t.
int below(std::mt19937_64& dice, std::size_t limit) {
    return limit == 0 ? 0 : static_cast<int>(std::uniform_int_distribution<std::size_t>(0, limit - 1)(dice));
}

std::uint8_t anyByte(std::mt19937_64& dice) {
    return static_cast<std::uint8_t>(dice());
}

// Picks one of four types with even chances and pays no heed to the type the tag had, so a number
// may well become a string or a switch.
Store::Value oddValue(std::mt19937_64& dice) {
    constexpr std::array INTEGERS{
        0, -1, 1, 7, 31, 99999, -99999, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    constexpr std::array FLOATS{0.0f,
                                -1.0f,
                                1e30f,
                                -1e30f,
                                std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::denorm_min()};
    constexpr std::array<const char*, 7> STRINGS{
        "", "x", "../../escape", "DroneDefinition", "GameStateDefinition", "no such template", "\xff\xfe broken UTF-8"};
    switch (below(dice, 4)) {
    case 0:
        return INTEGERS[below(dice, INTEGERS.size())];
    case 1:
        return FLOATS[below(dice, FLOATS.size())];
    case 2:
        // Built as a std::string so that the variant takes its string alternative; a bare
        // character pointer can also convert to bool.
        return std::string(STRINGS[below(dice, STRINGS.size())]);
    default:
        // The comparison makes this a bool. The draw by itself would be stored as an integer.
        return below(dice, 2) == 1;
    }
}

// Another value of the same type.
Store::Value sameTypeValue(const Store::Value& value, std::mt19937_64& dice) {
    constexpr std::array<const char*, 8> NAMES{
        "GameStateDefinition", "MarineDefinition",    "DroneDefinition",  "XenomorphDefinition",
        "wall1Definition",     "mortarGunDefinition", "noSuchDefinition", ""};
    // For 5, the entries derived from it are 6, 4, -5 and 5000. An entry can equal the old value:
    // for 0, the negation and the product are 0 again, so a change of value is likely but not
    // certain.
    if (const int* number = std::get_if<int>(&value)) {
        const std::array<int, 11> NUMBERS{0,
                                          -1,
                                          1,
                                          *number + 1,
                                          *number - 1,
                                          -*number,
                                          *number * 1000,
                                          31,
                                          1'000'000,
                                          std::numeric_limits<int>::max(),
                                          std::numeric_limits<int>::min()};
        return NUMBERS[below(dice, NUMBERS.size())];
    }
    if (const float* number = std::get_if<float>(&value)) {
        const std::array<float, 8> NUMBERS{0.0f,
                                           -*number,
                                           *number + 0.5f,
                                           *number * 1000,
                                           1e30f,
                                           -1e30f,
                                           std::numeric_limits<float>::infinity(),
                                           std::numeric_limits<float>::quiet_NaN()};
        return NUMBERS[below(dice, NUMBERS.size())];
    }
    if (std::holds_alternative<std::string>(value))
        return std::string(NAMES[below(dice, NAMES.size())]);
    // Reached only when the three types above are ruled out. std::get throws for anything but a
    // bool, so a new alternative in Store::Value needs its own branch before this line.
    return !std::get<bool>(value);
}

} // namespace

Mutant mutateBytes(const Bytes& original, std::mt19937_64& dice) {
    Mutant mutant{original};
    Bytes& bytes = mutant.bytes;
    // A round can leave the bytes as they were, for instance when the same bit is flipped twice,
    // and then another is drawn. Each round therefore starts from the original content, and the
    // text of the last one describes the whole difference.
    while (bytes == original) {
        const std::size_t size = bytes.size();
        switch (below(dice, 6)) {
        case 0: {
            const int flips = 1 + below(dice, 8);
            // An empty file has no byte to flip, so the round changes nothing and the loop draws
            // again.
            for (int flip = 0; flip < flips && size > 0; ++flip)
                bytes[below(dice, size)] ^= static_cast<std::uint8_t>(1 << below(dice, 8));
            mutant.change = fmt::format("{} bit(s) flipped", flips);
            break;
        }
        case 1: {
            const int count = 1 + below(dice, 16);
            for (int i = 0; i < count && size > 0; ++i)
                bytes[below(dice, size)] = anyByte(dice);
            mutant.change = fmt::format("{} byte(s) overwritten", count);
            break;
        }
        case 2:
            // The new size is below the old one, so a file of 10 bytes keeps 0 to 9 of them.
            bytes.resize(below(dice, size));
            mutant.change = fmt::format("cut to {} bytes", bytes.size());
            break;
        case 3: {
            const int count = 1 + below(dice, 64);
            for (int i = 0; i < count; ++i)
                bytes.push_back(anyByte(dice));
            mutant.change = fmt::format("{} byte(s) added", count);
            break;
        }
        case 4: {
            const int from = below(dice, size);
            const int length = 1 + below(dice, std::min<std::size_t>(size - from, 256));
            bytes.erase(bytes.begin() + from, bytes.begin() + from + length);
            mutant.change = fmt::format("{} byte(s) deleted at {}", length, from);
            break;
        }
        default: {
            const int from = below(dice, size);
            const int length = 1 + below(dice, std::min<std::size_t>(size - from, 256));
            // Copied out first, because a vector may not insert a range of its own elements into
            // itself.
            const Bytes piece(bytes.begin() + from, bytes.begin() + from + length);
            // With size + 1 as the limit, the piece can also land after the last byte.
            bytes.insert(bytes.begin() + below(dice, size + 1), piece.begin(), piece.end());
            mutant.change = fmt::format("{} byte(s) repeated", length);
            break;
        }
        }
    }
    return mutant;
}

Mutant mutateValues(const Bytes& original, std::string_view phrase, std::mt19937_64& dice) {
    std::optional<Store::Tags> tags = Store::decodeFile(original, phrase);
    // An empty set of tags is turned away too, as the loop below needs an entry to pick.
    if (!tags || tags->empty())
        return {original, false, "not a store file"};
    const int changes = 1 + below(dice, 4);
    std::string what;
    for (int change = 0; change < changes; ++change) {
        auto entry = std::next(tags->begin(), below(dice, tags->size()));
        switch (below(dice, 3)) {
        case 0:
            entry->second = oddValue(dice);
            what += fmt::format(" {} changed", entry->first);
            break;
        case 1:
            // The text is made before the erase, which leaves the iterator invalid.
            what += fmt::format(" {} dropped", entry->first);
            tags->erase(entry);
            // Keeps one tag in the set, so that the next round still has an entry to pick.
            if (tags->empty())
                tags->emplace("x", 0);
            break;
        // Tag "unit" and a draw of 12 write "unit12". If that tag is there already, its value is
        // replaced.
        default:
            // The same tag with a number after it: the index of a record that the file does not list.
            tags->insert_or_assign(entry->first + std::to_string(below(dice, 1000)), oddValue(dice));
            what += fmt::format(" {}N added", entry->first);
            break;
        }
    }
    return {Store::encodeFile(*tags, phrase), true, "values:" + what};
}

Mutant mutateRecords(const Bytes& original, std::string_view phrase, std::mt19937_64& dice) {
    std::optional<Store::Tags> tags = Store::decodeFile(original, phrase);
    if (!tags || tags->empty())
        return {original, false, "not a store file"};
    const int changes = 1 + below(dice, 3);
    std::string what;
    for (int change = 0; change < changes; ++change) {
        auto entry = std::next(tags->begin(), below(dice, tags->size()));
        entry->second = sameTypeValue(entry->second, dice);
        // Formatted after the assignment, so the text shows the new value. If two rounds pick the
        // same tag, both are listed and the later one holds.
        what += fmt::format(" {} set to {}", entry->first,
                            std::visit([](const auto& value) { return fmt::format("{}", value); }, entry->second));
    }
    return {Store::encodeFile(*tags, phrase), true, "records:" + what};
}

} // namespace lw
