#pragma once

#include "engine/fwd.h"
#include "engine/scene/ref.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace lw {

// In the order of the editors' drop-downs.
inline constexpr std::array CREW_RANKS{"Lieutenant", "Sergeant", "Corporal", "Private"};

// The most characters that the editors take: longer names would not fit the labels over the marines, and a longer
// serial number would not fit its card on the roster. A rank, which is chosen, is held to the names' limit.
inline constexpr int CREW_NAME_LENGTH = 16;
inline constexpr int CREW_SERIAL_NUMBER_LENGTH = 20;

// The first letter of a UTF-8 name, whole; empty for an empty name.
[[nodiscard]] std::string initialOf(std::string_view name);
// Raises the letters of ASCII and Latin-1, and leaves all others as they are.
[[nodiscard]] std::string upperCase(std::string text);

// Shows the photo in `photoImage` or, when there is none, the one of the stock portraits that has the marine's number.
void showPortrait(int marineNumber, std::span<const Ref<SceneObject>> stockPortraits, const PicturePtr& photo,
                  RawImage& photoImage);

} // namespace lw
