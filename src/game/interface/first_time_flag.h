#pragma once

#include "engine/store/store.h"

#include <string_view>
#include <vector>

namespace lw {

// Something that happens once in the life of an installation, as the flags file records it. A missing or damaged
// file reads as not yet. When the file cannot be written the flag still holds until the program ends.
class FirstTimeFlag {
public:
    explicit constexpr FirstTimeFlag(std::string_view plainTag) : plainTag(plainTag) {}

    [[nodiscard]] std::string_view tag() const { return plainTag; }

    // Looks in the file only the first time.
    [[nodiscard]] bool isSet() { return hasRead ? value : restore(); }
    // Looks in the file every time.
    bool restore();
    void update(bool newValue);

private:
    std::string_view plainTag;
    bool hasRead = false;
    bool value = false;
};

// The game flags and, kept beside the advice, the advice flags.
[[nodiscard]] std::vector<FirstTimeFlag*> firstTimeFlags();

// The plain tag of every value in the flags file: the tip windows' flag and the first-time flags.
[[nodiscard]] std::vector<std::string_view> flagsFileTags();

// Writes one of those values. The file is written afresh with the others as they are stored, so a tag that the game
// does not know is never kept. Throws Store::Error as Store::save does.
void storeInFlagsFile(std::string_view plainTag, const Store::Value& value);

} // namespace lw
