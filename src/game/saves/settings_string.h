#pragma once

#include <string>
#include <string_view>

// Builds the strings that address values in the store. All of them carry the one pass phrase, which the environment
// variable LONGWATCH_SAVE_PHRASE can replace; files written under another phrase read as damaged.
namespace lw::SettingsString {

inline constexpr const char* SYSTEM_SETTINGS_FILE = "systemSettings.txt";
inline constexpr const char* FLAGS_FILE = "ppppp.txt";
inline constexpr const char* BENCHMARK_FILE = "benchmark.txt";

// The tag as it stands: for the display settings and the first-run flag.
[[nodiscard]] std::string plain(std::string_view file, std::string_view tag);
// The tag's entry in ObfuscatedSaveTagNames: for the flags, the crew and a save's summary. An unknown tag throws.
[[nodiscard]] std::string stored(std::string_view file, std::string_view plainTag);
// The same with a record's index behind it.
[[nodiscard]] std::string indexed(std::string_view file, std::string_view plainTag, int index);

} // namespace lw::SettingsString
