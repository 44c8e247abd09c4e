#pragma once

#include <map>
#include <string>

namespace lw::ObfuscatedSaveTagNames {

// From every plain tag of the save files, the flags file and the crew file to the tag that is stored. A stored tag is
// worked out from its plain one and holds no digits, so an index behind it can never make it another's.
[[nodiscard]] const std::map<std::string, std::string, std::less<>>& tagToObfuscatedNameMap();

} // namespace lw::ObfuscatedSaveTagNames
