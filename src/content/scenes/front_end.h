#pragma once

#include "content/screens/kit.h"
#include "game/frontend/scene_selector_script.h"

namespace lw {

struct ChoiceButton;

// What every screen of the front end stands on.
struct FrontEnd {
    SceneSelectorScript& selector;
    // "/Canvas".
    SceneObject& canvas;
};

// Plays the theme tune, or keeps that of the last scene playing, for as long as the claimant lives.
void claimThemeTune(SceneObject& claimant);

// The colony at dusk under a slowly circling camera, the theme tune, the navigator, the player's resolution and the
// frame cap. Camera and tune carry on from one such scene to the next.
FrontEnd addFrontEnd();

// Dims the colony and heads the screen with a title and a Back button, which leads to the game-mode menu unless it is
// given another action. Returns the room below: 600 high, and at least 912 wide.
SceneObject& addFrontEndPage(const FrontEnd& screen, std::string title, Kit::Action onBack = {});

// An icon, a title and a rule over a group of a form's rows. The title is 26 high whatever the height.
void addFormHeading(SceneObject& column, Icon icon, const char* title, float height);
// A plain button and its highlighted twin in one place, of which a form's script shows one. `textSize` is the label's
// largest size: a long one shrinks to fit.
ChoiceButton addChoiceTwins(SceneObject& row, const char* name, const char* label, const Kit::Action& choose,
                            float textSize);

// The desktop's graphics menu, which Escape opens over any scene. The launch scene makes it, once, to be kept.
void addDesktopQualityMenu();

} // namespace lw
