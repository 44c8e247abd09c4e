#pragma once

#include "game/base/placed_kinds.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

[[nodiscard]] inline std::string recordTemplateOf(std::string_view objectTemplate) {
    return std::string(objectTemplate) + "Definition";
}

// Defines every record template, each a tagged object with its record at the default values. Content may then redefine
// one to give it other values; it must keep the tag.
void defineRecordTemplates();
// Those that have been defined, for the registry.
[[nodiscard]] const std::vector<std::string>& recordTemplateNames();

} // namespace lw
