#pragma once

#include <string_view>

namespace lw {

// Something that happens once in the life of an installation, as the flags file records it. A missing or damaged
// file reads as not yet. When the file cannot be written the flag still holds until the program ends.
class FirstTimeFlag {
public:
    explicit constexpr FirstTimeFlag(std::string_view plainTag) : plainTag(plainTag) {}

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

} // namespace lw
