#pragma once

#include <string>
#include <string_view>

namespace lw {

// A scene object's name, as the look-ups and comparisons by name take it. A text becomes one only by the explicit
// constructor, so that a name written in place where a name is taken does not compile: a game keeps its names as
// constants, and the code that builds one at run time says so where it does. It views the text, and is not made from
// a temporary string that would die under it.
class ObjectName {
public:
    constexpr explicit ObjectName(std::string_view text) : name(text) {}
    constexpr explicit ObjectName(const char* text) : name(text) {}
    explicit ObjectName(std::string&&) = delete;

    [[nodiscard]] constexpr std::string_view text() const { return name; }
    [[nodiscard]] constexpr bool startsWith(ObjectName start) const { return name.starts_with(start.name); }

    friend constexpr bool operator==(ObjectName, ObjectName) = default;

private:
    std::string_view name;
};

} // namespace lw
