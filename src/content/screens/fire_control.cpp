/*
 * Builds the control panel of one mortar and stores its changing parts in the mortarGunScript. The
 * buttons call back into that script, which also holds the references it needs to show, hide or
 * rewrite the parts later. Several parts share one place and rely on no more than one being
 * visible, so the code here sets which of them start hidden. The panel is a child of the mortar's
 * object, and its callbacks keep a reference to the mortar.
 */
#include "content/screens/fire_control.h"

#include "content/screens/battle_layout.h"
#include "content/screens/while_shown.h"
#include "game/base/mortar_gun_script.h"
#include "game/layers.h"

namespace lw {
namespace {

using Kit::Style;
using Theme::CONTROL_HEIGHT;

void addReadouts(SceneObject& body, mortarGunScript& mortar) {
    // Stores the caption's object through `prompt` and returns the value's text, so that the
    // script holds both halves of the line and can treat them separately.
    const auto addLine = [&](const std::string& name, float y, std::string caption, Ref<SceneObject>& prompt) -> Text& {
        prompt = Kit::label(body, name + "Prompt", Place::topLeft(0, y, 140, 22), std::move(caption), Theme::CAPTION)
                     .object();
        return Kit::label(body, name, Place::topRight(0, y, 140, 22), "", Theme::READOUT.rightAligned());
    };
    mortar.mortarCountPrompt = Kit::label(body, "mortarCount", Place::top(0, 0, 0, 22), "", Theme::CREDITS);
    mortar.textDistanceToTarget = addLine("distance", 24, "DISTANCE", mortar.promptDistanceToTarget);
    mortar.textTimeToTarget = addLine("flightTime", 46, "FLIGHT TIME", mortar.promptTimeToTarget);
}

void addTargeting(SceneObject& body, mortarGunScript& mortar) {
    // The select button and the aiming row both use this place. The row starts hidden, and the
    // script holds both so that one can take over from the other.
    const Place place = Place::top(0, 74, 0, CONTROL_HEIGHT);
    mortar.buttonSelectTarget = Kit::button(body, "selectTarget", place, Icon::Crosshair, "Select target", [&mortar] {
                                    mortar.startTargetting();
                                }).object();
    SceneObject& aiming = Kit::row(body, "aiming", place).hide();
    Kit::button(
        aiming, "lockTarget", Place::cell(), "Lock target", [&mortar] { mortar.confirmTargetting(); }, Style::Main);
    Kit::button(aiming, "cancel", Place::cell(100), "Cancel", [&mortar] { mortar.cancelTargetting(); });
    // Holds the whole row and not just the lock button, so that Cancel appears and disappears with
    // it.
    mortar.buttonLockTarget = aiming;

    // Both warnings and the hint are drawn here, so the hint has to be empty whenever a warning
    // shows.
    const Place notePlace = Place::top(0, 122, 0, 24);
    const auto addWarning = [&](std::string name, std::string text) -> SceneObject& {
        const TextStyle style = Theme::CREDITS.coloured(Theme::RED).centred();
        return Kit::label(body, std::move(name), notePlace, std::move(text), style).object().hide();
    };
    mortar.targetTooFarWarningMessage = addWarning("tooFar", "TARGET TOO FAR");
    mortar.targetTooNearWarningMessage = addWarning("tooNear", "TARGET TOO NEAR");
    Kit::keepCurrent(Kit::label(body, "hint", notePlace, "", Theme::CAPTION.centred()), [&mortar] {
        // The check answers with a string, and only "ok" means that the target is in range.
        const bool isInRange = mortar.isTargetValidDistanceFromMortar(mortar.targetPosition) == "ok";
        if (mortar.isCurrentlyTargetting)
            return isInRange ? "Tap the ground to move the target." : "";
        return isInRange ? "Bomblets hurt friend and foe." : "No target in range.";
    });
}

SceneObject& addManualControls(SceneObject& modes, mortarGunScript& mortar) {
    SceneObject& group = Kit::group(modes, "manual");
    // Makes a button with no action that covers the same area as Fire. It starts hidden and can be
    // shown in place of Fire when the mortar cannot shoot.
    const auto addStandIn = [&](std::string name, std::string text) -> SceneObject& {
        return Kit::button(group, std::move(name), Place::fill(), std::move(text), {}, Style::Unavailable)
            .object()
            .hide();
    };
    mortar.buttonFire = Kit::button(
                            group, "fire", Place::fill(), "Fire", [&mortar] { mortar.fire(); }, Style::Danger)
                            .object();
    mortar.buttonReloading = addStandIn("reloading", "Reloading");
    mortar.buttonFiringBlocked = addStandIn("firingBlocked", "Cannot fire");
    return group;
}

SceneObject& addTimerControls(SceneObject& modes, mortarGunScript& mortar) {
    SceneObject& group = Kit::group(modes, "timer").hide();
    // The callback drops the toggle's new value, so the script has to learn it from the toggle it
    // is given here.
    mortar.toggleTimerFiringActivated =
        Kit::toggle(group, "toggle", Place::top(0, 0, 0, CONTROL_HEIGHT), "Fire on the timer",
                    [&mortar](bool) { mortar.timedFiringToggleChanged(); });
    SceneObject& interval = Kit::row(group, "interval", Place::bottom(0, 0, 0, CONTROL_HEIGHT));
    Kit::label(interval, "caption", Place::cell(), "SECONDS APART", Theme::CAPTION);
    Kit::iconButton(interval, "less", Place::cell(48), Icon::Minus, "Shorter",
                    [&mortar] { mortar.timerFiringIntervalDecrement(); });
    // Shows the interval as it is when the panel is built. The label does not follow the number by
    // itself, so whatever changes the interval must also write this text.
    mortar.textTimerFiringInterval = Kit::label(interval, "value", Place::cell(40),
                                                std::to_string(mortar.timedFiringFrequency), Theme::READOUT.centred());
    Kit::iconButton(interval, "more", Place::cell(48), Icon::Plus, "Longer",
                    [&mortar] { mortar.timerFiringIntervalIncrement(); });
    return group;
}

// Laid out like the timer's controls, with a note where the interval row would be.
SceneObject& addScannerControls(SceneObject& modes, mortarGunScript& mortar) {
    SceneObject& group = Kit::group(modes, "scanner").hide();
    mortar.toggleScannerFiringActivated =
        Kit::toggle(group, "toggle", Place::top(0, 0, 0, CONTROL_HEIGHT), "Fire on contact",
                    [&mortar](bool) { mortar.scannerFiringToggleChanged(); });
    Kit::label(group, "note", Place::bottom(0, 0, 0, CONTROL_HEIGHT), "Fires while an alien is at the locked target.",
               Theme::CAPTION.fitted(TextFit::Wrap));
    return group;
}

} // namespace

void addFireControlPanel(mortarGunScript& mortar) {
    // Hidden from the start, so that the panel is not seen until the mortar's canvas is shown.
    SceneObject& canvas = mortar.object().addChild("canvasControlPanel").setLayer(Layer::INTERFACE).hide();
    canvas.add<Canvas>(BattleLayout::WORK_PANEL_ORDER);
    mortar.canvasControlPanel = canvas;
    const Kit::Window window = Kit::window(canvas, "panel", BattleLayout::WORK_PANEL, "Fire control",
                                           [&mortar] { mortar.closeCanvasClicked(); });
    // Given the same action as the window's close button, so both ways of closing run the same
    // code in the script.
    Kit::opened(window.root, [&mortar] { mortar.closeCanvasClicked(); });
    addReadouts(window.body, mortar);
    addTargeting(window.body, mortar);

    Kit::label(window.body, "modeCaption", Place::topLeft(0, 156, 90, CONTROL_HEIGHT), "TRIGGER", Theme::CAPTION);
    // Manual is the only option at first, which matches the one group below that starts visible.
    // The script keeps the dropdown and is told of each change without the chosen index.
    mortar.firingModeDropDown = Kit::dropdown(window.body, "firingMode", Place::topRight(0, 156, 190, CONTROL_HEIGHT),
                                              {"MANUAL"}, [&mortar](int) { mortar.firingModeChanged(); });
    // High enough for two rows of controls and the gap between them: with controls of 40 and a gap
    // of 8 it would be 88. The three groups lie on top of one another here, so a change of mode
    // must hide the old group as well as show the new one.
    SceneObject& modes = Kit::group(window.body, "modes", Place::bottom(0, 0, 0, 2 * CONTROL_HEIGHT + Theme::GAP));
    mortar.firingModeManualObjects = addManualControls(modes, mortar);
    mortar.firingModeTimerObjects = addTimerControls(modes, mortar);
    mortar.firingModeScannerObjects = addScannerControls(modes, mortar);
}

} // namespace lw
