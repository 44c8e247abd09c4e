/*
 * Builds the widgets and ties them to the game in two directions. Presses go out to DroneConsole,
 * DroneWeapons or the menu script, while references to the widgets are stored in their static
 * fields and in the scene's scripts so that game code can show and hide them. Movement, look and
 * weapons each come as a small and a large form, the large one hidden at first, and a corner
 * button swaps them. Some parts instead follow a condition that is polled through showWhile, and
 * these should not be switched by hand as well.
 */
#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "content/screens/map_overlay.h"
#include "content/screens/while_shown.h"
#include "content/templates/effects.h"
#include "engine/graphics/image_effect.h"
#include "engine/ui/painter.h"
#include "engine/ui/placement.h"
#include "game/base/handle_object_selection.h"
#include "game/control/run_state.h"
#include "game/frontend/timer_components.h"
#include "game/interface/console_links.h"
#include "game/interface/menu_buttons_controller_script.h"
#include "game/interface/menu_options_controller_script.h"
#include "game/interface/tutorial_locks.h"
#include "game/interface/window_rules.h"
#include "game/marines/squad_size.h"
#include "game/saves/store_failure_notice.h"
#include "game/support/drone_console.h"
#include "game/support/drone_panels.h"
#include "game/support/drone_script.h"
#include "game/support/drone_state.h"
#include "game/support/drone_weapons.h"
#include "game/support/touch_pads.h"

#include <fmt/format.h>

// The drone's controls on the console: the movement, look and weapons panels with their pads and the list of marines to
// fly to; with them the map overlay, the hold ring and the notices of a lost signal and of an order too far from the
// base. Minimized, each panel keeps the control that flying needs most: a pad, or the altitude slider.
namespace lw {
namespace {

constexpr float KEY = Theme::CONTROL_HEIGHT;
constexpr float SMALL_PAD = 140;
constexpr float INSET = 6, SPACING = 4;
constexpr TextStyle SMALL_BUTTON = Theme::BUTTON.sized(17).fitted(TextFit::Shrink);

// For as long as its parent is active.
void showWhile(SceneObject& shown, std::function<bool()> condition) {
    // The poll runs on the parent because a hidden object could not wake itself. So `shown` needs
    // a parent, and whatever else sets its active state is overruled the next time the condition
    // is asked. `shown` is held by reference and `condition` by copy.
    Kit::whileShown(*shown.parent(), [&shown, condition] { shown.setActive(condition()); });
}

Button& smallButton(Kit::Parent parent, std::string name, Place place, std::string text, Kit::Action onClick) {
    Button& button = Kit::button(parent, std::move(name), place, std::move(text), std::move(onClick));
    // The whole style is replaced, not just the size, so nothing of the label's former style
    // remains.
    Kit::labelOf(button).style = SMALL_BUTTON;
    return button;
}

// The button in a panel's top right corner that maximizes or minimizes it.
struct Corner {
    Icon symbol;
    // The button shows only a symbol, so this says in words what a press does.
    std::string meaning;
    Kit::Action onClick;
};

void addCornerButton(Kit::Parent parent, Corner corner) {
    Button& button = Kit::iconButton(parent, "resize", Place::topRight(0, 0, KEY, KEY), corner.symbol,
                                     std::move(corner.meaning), std::move(corner.onClick), Kit::Style::Bare);
    // Only the picture is shrunk to 18 and pushed towards the corner; the area to press remains a
    // full KEY on each side.
    button.object().find("Icon")->get<UiRect>()->place = Place::topRight(12, 10, 18, 18);
    button.object().find("Icon")->get<Image>()->setColor(Theme::TEAL);
}

// A drag that began on the pad may stray from it. Every pad carries the corner button of the panel that it stands for.
template <class Script>
SceneObject& addPad(Kit::Parent parent, std::string name, Place place, std::string caption, Corner corner) {
    PointerArea& area = Kit::touchPad(parent, std::move(name), place, std::move(caption));
    // Script must derive from TouchPad, since the three handlers below know the pad only through
    // that type.
    TouchPad& pad = area.object().add<Script>();
    // The pad is marked as inside before the drag starts from the pressed point, and the drag
    // handler then passes on each new position.
    area.onDown = [&pad](const PointerEvent& event) {
        pad.setInsideTouchpad();
        pad.beginDrag(event.position);
    };
    area.onDrag = [&pad](const PointerEvent& event) { pad.OnDrag(event.position); };
    // Release alone clears the mark. No handler answers to leaving the area, which is what lets a
    // drag stray.
    area.onUp = [&pad](const PointerEvent&) { pad.setOutsideTouchpad(); };

    Text& docked = Kit::label(area, "docked", Place::bottom(0, 3, 0, 16), "DOCKED",
                              Theme::CAPTION.centred().coloured(Theme::AMBER));
    showWhile(docked.object(), [] { return DroneScript::isDocked && !RunState::isMapShown(); });
    addCornerButton(area, std::move(corner));
    return area.object();
}

// The outline of the command that was given last.
SceneObject& addCurrentState(Button& button) {
    // Returned hidden. The caller stores it, and that reference is the way to light it.
    SceneObject& outline = Kit::panel(button, "currentState", Place::fill(), Theme::TEAL, Theme::TEAL.withAlpha(0.12f));
    outline.get<Image>()->cornerCut = Theme::CONTROL_CUT;
    return outline.hide();
}

// Lit while the autopilot is carrying the command out.
SceneObject& addLamp(Button& button) {
    return Kit::box(button, "selected", Place::bottom(10, 4, 0, 3), Theme::AMBER).object().hide();
}

// What is left of a command's button while the game has taken it away.
void addVacancy(Kit::Parent parent, Place place, std::string text) {
    SceneObject& vacancy = Kit::panel(parent, "vacancy", place, Theme::EDGE.shaded(0.65f), Theme::CLEAR);
    vacancy.get<Image>()->cornerCut = Theme::CONTROL_CUT;
    Kit::label(vacancy, "Text", Place::fill(8, 3, 8, 3), std::move(text),
               SMALL_BUTTON.coloured(Theme::DIM.shaded(0.6f)));
}

Button& addCommand(Kit::Parent parent, std::string name, Place place, const std::string& text, Kit::Action onClick) {
    // The vacancy goes in first and at the same place, so the button made after it covers it.
    // Hiding the button is then all it takes to uncover the dimmed words.
    addVacancy(parent, place, text);
    Button& button = smallButton(parent, std::move(name), place, text, std::move(onClick));
    // Full opacity keeps the vacancy's words from showing through the button.
    button.object().get<Image>()->color.a = 1;
    return button;
}

void addFlightCommands(GameScene& scene, SceneObject& panel) {
    // Rows are KEY + 2 tall with 4 between them, so row 3 starts at 8 + 3 * (KEY + 6), which is 3
    // * KEY + 26 from the top.
    const auto slot = [](float row) { return Place::topRight(INSET, 8 + row * (KEY + 2 + SPACING), 76, KEY + 2); };
    Button& home = addCommand(panel, "ImageReturnToBase", slot(0), "Base", [] { DroneConsole::returnToBaseClicked(); });
    Button& dock = addCommand(panel, "ImageDockDrone", slot(1), "Dock", [] { DroneConsole::dockDroneClicked(); });
    Button& flyTo =
        addCommand(panel, "ImageFlyTo", slot(2), "Fly to", [] { DroneConsole::flyToPointOfInterestClicked(); });
    Button& follow =
        addCommand(panel, "ImageFollowMarine", slot(3), "Follow", [] { DroneConsole::followMarineClicked(); });

    // The first four fields take the buttons themselves and the next four the outlines laid over
    // them; the pairs must stay matched command by command.
    DroneConsole::panelPositionWithoutBezelReturnToHomeIcon = home.object();
    DroneConsole::panelPositionWithoutBezelReturnToDockIcon = dock.object();
    DroneConsole::panelPositionWithoutBezelFlyToMarineIcon = flyTo.object();
    DroneConsole::panelPositionWithoutBezelFollowMarineIcon = follow.object();
    DroneConsole::imageReturnToBaseCurrentState = addCurrentState(home);
    DroneConsole::imageDockDroneCurrentState = addCurrentState(dock);
    DroneConsole::imageFlyToPointOfInterestCurrentState = addCurrentState(flyTo);
    DroneConsole::imageFollowMarineCurrentState = addCurrentState(follow);
    // Index 0 is the follow button of this panel and index 1 the one in the list of marines, which
    // addFlyToList fills in. One array holds the button, the other its outline.
    ConsoleLinks::droneFollowMarineButtonUnselected[0] = follow.object();
    ConsoleLinks::droneFollowMarineButton[0] = DroneConsole::imageFollowMarineCurrentState;
    scene.drone.returnToBaseSelected = addLamp(home);
    scene.drone.returnToDockSelected = addLamp(dock);
    // The follow button starts hidden, so its vacancy shows until the panel's script brings the
    // button out.
    panel.add<PanelDroneMovementScript>().buttonFollowMarine = follow.object().hide();
}

void addMovementPanels(GameScene& scene) {
    DroneConsole::panelDroneMovementMinimized = addPad<MovementTouchpadScript>(
        scene.panel, "PanelDroneMovementMinimized", Place::bottomLeft(16, 68, SMALL_PAD, SMALL_PAD), "MOVE",
        {Icon::Maximise, "Autopilot", [] { DroneConsole::maximizeDroneMovementPanel(); }});

    // The large panel has a pad of its own with the same script, so steering works in both sizes.
    // The two pads share no state here.
    SceneObject& large = Kit::panel(scene.panel, "PanelDroneMovementMaximized", BattleLayout::MOVEMENT_PANEL).hide();
    addPad<MovementTouchpadScript>(
        large, "pad", Place::left(INSET, 8, 138, 0), "MOVE",
        {Icon::Minimise, "Hide autopilot", [] { DroneConsole::minimizeDroneMovementPanel(); }});
    addFlightCommands(scene, large);
    DroneConsole::panelDroneMovementMaximized = large;
}

// Marines count from 1 and the list's arrays from 0, so marine 1 fills index 0. The count from 1
// also leaves the first row's space to the title: the title ends at KEY + 6 and marine 1 starts at
// KEY + 10.
void addMarineRow(PanelFlyToPointOfInterestScript& list, int number) {
    SceneObject& row = Kit::group(list, fmt::format("marine{}", number),
                                  Place::top(INSET, INSET + float(number) * (KEY + SPACING), 0, KEY));
    // The margin on the right keeps the square focus button clear of the name.
    const Place namePlace = Place::fill(0, 0, KEY + SPACING, 0);
    // The label starts empty and is handed to the list below, whose script can then write the name
    // into it.
    Button& fly = smallButton(row, "flyTo", namePlace, "", [number] { DroneConsole::flyDroneToMarineWrapper(number); });
    Kit::iconButton(row, "focus", Place::right(0, 0, KEY, KEY), Icon::Crosshair,
                    fmt::format("Select marine {}", number), [number] { DroneConsole::droneFocusMarine(number); });

    // Made after the two buttons and as wide as the row, so once shown it stands over both. It has
    // a name text of its own because the button's is covered.
    SceneObject& dead = Kit::panel(row, "dead", Place::fill(), Theme::RED.shaded(0.5f), Theme::INK).hide();
    Kit::label(dead, "status", Place::right(8, 0, KEY, KEY), "KIA", Theme::CAPTION.centred().coloured(Theme::RED));
    list.withoutBezelButtonMarineTextField[number - 1] = Kit::labelOf(fly);
    list.buttonMarineDead[number - 1] = dead;
    list.buttonMarineDeadTextField[number - 1] =
        Kit::label(dead, "Text", namePlace, "", SMALL_BUTTON.coloured(Theme::DIM));
}

void addFlyToList(GameScene& scene) {
    SceneObject& panel = Kit::panel(scene.panel, "PanelFlyToPointOfInterestSelection", BattleLayout::FLY_TO_LIST,
                                    Theme::EDGE, Theme::INK);
    // Gives the window the same closing call as its close button, for when it is closed by other
    // means.
    Kit::opened(panel, [] { DroneConsole::flyToPointOfInterestCloseClicked(); });
    auto& list = panel.add<PanelFlyToPointOfInterestScript>();
    Kit::label(panel, "Title", Place::topLeft(14, INSET, 140, KEY), "Fly to", Theme::HEADING);
    Kit::iconButton(panel, "close", Place::topRight(INSET, INSET, KEY, KEY), Icon::Close, "Close list", [] {
        DroneConsole::flyToPointOfInterestCloseClicked();
        // Switching views leaves the list open over the minimized panel.
        DroneConsole::panelDroneMovementMinimized->hide();
    });
    // The list's three arrays must have room for SQUAD_SIZE entries, as each row writes to all of
    // them.
    for (int number = 1; number <= SQUAD_SIZE; ++number)
        addMarineRow(list, number);
    Button& follow = addCommand(panel, "ImageFollowMarine", Place::bottom(INSET, INSET, 0, KEY), "Follow selected",
                                [] { DroneConsole::followMarineClicked(); });
    ConsoleLinks::droneFollowMarineButtonUnselected[1] = follow.object();
    ConsoleLinks::droneFollowMarineButton[1] = addCurrentState(follow);
    // As in the movement panel, the button starts hidden over its vacancy, and the script on the
    // list receives it.
    list.buttonFollowMarine = follow.object().hide();
    DroneConsole::panelFlyToPointOfInterestSelection = panel.hide();
}

void addLookPanels(GameScene& scene) {
    MenuOptionsControllerScript& menu = scene.menu;
    DroneConsole::panelDroneLookaroundMinimized = addPad<touchpadScript>(
        scene.panel, "PanelDroneLookaroundMinimized", Place::bottomRight(16, 68, SMALL_PAD, SMALL_PAD), "LOOK",
        {Icon::Maximise, "Camera sliders", [] { DroneConsole::maximizeDroneAttitudePanel(); }});

    SceneObject& large = Kit::panel(scene.panel, "PanelDroneLookaroundMaximized", BattleLayout::LOOK_PANEL).hide();
    SceneObject& controls = Kit::group(large, "withoutBezel");
    // The pad gives up KEY on the right to the tilt slider and KEY + 12 at the bottom to the turn
    // slider and its caption.
    addPad<touchpadScript>(controls, "pad", Place::fill(0, 0, KEY, KEY + 12), "LOOK",
                           {Icon::Minimise, "Hide camera sliders", [] { DroneConsole::minimizeDroneAttitudePanel(); }});
    Kit::label(controls, "tilt", Place::topRight(2, 10, KEY, 16), "TILT", Theme::CAPTION.sized(11).centred());
    Kit::label(controls, "turn", Place::bottomLeft(10, KEY - 8, 80, 16), "TURN", Theme::CAPTION.sized(11));
    // The handler drops the value it receives and only tells the menu that something changed; the
    // menu holds the slider itself in this field. The turn slider works the same way.
    menu.dronePitchSlider = Kit::slider(controls, "dronePitchSlider", Place::topRight(0, 28, KEY, 116), 0, 1,
                                        [&menu](float) { menu.dronePitchSliderChanged(); });
    menu.droneRotationSlider = Kit::slider(controls, "droneRotationSlider", Place::bottom(8, 0, 0, KEY), 0, 1,
                                           [&menu](float) { menu.dronePositionSliderChanged(); });
    menu.dronePitchSlider->accessibleName = "Tilt";
    menu.dronePitchSlider->setValue(0.4f);
    menu.droneRotationSlider->accessibleName = "Turn";
    menu.droneRotationSlider->setValue(0.5f);
    // Pad, captions and sliders sit in one group so that the script can treat them as a whole,
    // apart from the panel around them.
    large.add<PanelDroneLookaroundScript>().withoutBezel = controls;
    DroneConsole::panelDroneLookaroundMaximized = large;
}

// Its frame stands behind it for as long as it is shown.
Slider& addAltitudeSlider(SceneObject& panel, std::function<void(float)> onChange) {
    // Frame and slider are siblings at one place, so the frame does not hide with the slider;
    // addAltitudeFrame must be called as well to tie them together.
    SceneObject& frame =
        Kit::panel(panel, "altitude", BattleLayout::ALTITUDE_SLIDER, Theme::EDGE, Theme::PANEL.withAlpha(0.55f));
    Kit::label(frame, "Text", Place::top(0, 8, 0, 16), "ALT", Theme::CAPTION.centred());
    Place track = BattleLayout::ALTITUDE_SLIDER;
    // The track is the frame's place cut short at both ends. The caption ends at 8 + 16 = 24, so
    // the track starts 4 below it at 28, and 8 are left free at the bottom.
    track.offsetMin.y += 28;
    track.offsetMax.y -= 8;
    Slider& slider = Kit::slider(panel, "droneAltitudeSlider", track, 0, 1, std::move(onChange));
    slider.accessibleName = "Altitude";
    return slider;
}

void addAltitudeFrame(SceneObject& panel, const Slider& slider) {
    // Finds the frame by the name that addAltitudeSlider gave it, so that must have run on the
    // same panel first. The slider's own flag is asked, which makes the frame follow whoever
    // switches the slider.
    showWhile(*panel.find("altitude"), [&slider] { return slider.object().isActiveSelf(); });
}

// It takes the slider's place, frame and all, while the autopilot holds the height.
SceneObject& addAutopilotNotice(SceneObject& panel) {
    SceneObject& notice = Kit::panel(panel, "autopilotEngaged", BattleLayout::ALTITUDE_SLIDER, Theme::AMBER);
    Text& words = Kit::label(notice, "Text", Place::centre(0, 12, 160, 20), "AUTOPILOT ENGAGED",
                             Theme::CAPTION.centred().coloured(Theme::AMBER));
    // A quarter turn runs the words along the tall, narrow frame, so the width of 160 becomes
    // their height on the screen.
    words.object().setLocalEulerAngles({0, 0, 90});
    return notice.hide();
}

// The large panel's slider and notice are the real ones: the menu and DroneScript hold these and
// no others. The small panel has copies that take value and visibility from them. The copies ask
// isActiveSelf because the large panel is hidden while the small one is in use, and asking whether
// the originals can be seen would then always give no.
void addAltitudeControls(MenuOptionsControllerScript& menu, SceneObject& large, SceneObject& small) {
    Slider& slider = addAltitudeSlider(large, [&menu](float) { menu.droneAltitudeSliderChanged(); });
    SceneObject& notice = addAutopilotNotice(large);
    addAltitudeFrame(large, slider);
    // The autopilot decides which of the slider and the notice shows, so they make way for the player's windows by
    // their place.
    for (SceneObject* part : {&slider.object(), &notice, large.find("altitude").get()})
        Kit::hidesUnderOpened(*part);
    menu.droneAltitudeSlider = slider;
    menu.panelRotation = large;
    menu.panelRotationMinimized = small;
    DroneScript::droneAltitudeSlider = slider.object();
    DroneScript::droneAutopilotEngagedPanel = notice;
    // A drag on the twin is passed to the real slider, first the value and then the change, so
    // that the menu finds the new height when it is told. onChange is called by hand because
    // setting the value is not counted on to do so.
    Slider& twin = addAltitudeSlider(small, [&slider](float value) {
        // While the tutorial locks the height the drag goes nowhere. With the real slider at 0.3,
        // a twin dragged to 0.7 is put back to 0.3 by the poll below.
        if (TutorialLocks::blockAltitudeChange)
            return;
        slider.setValue(value);
        slider.onChange(value);
    });
    // Keeps the twin level with the real slider when the height is changed from elsewhere.
    Kit::whileShown(twin, [&twin, &slider] { twin.setValue(slider.value()); });
    // Both conditions below test the frame's area, not the slider's or the notice's, so the two
    // give way to a window at the same moment.
    SceneObject& frame = *small.find("altitude");
    // Where one of the player's windows stands over the slider, the slider makes way for it.
    showWhile(twin.object(),
              [&slider, &frame] { return slider.object().isActiveSelf() && !WindowRules::isUnderOpenedWindow(frame); });
    showWhile(addAutopilotNotice(small),
              [&notice, &frame] { return notice.isActiveSelf() && !WindowRules::isUnderOpenedWindow(frame); });
    // This frame follows the twin and not the real slider, so it also goes when a window covers
    // the place.
    addAltitudeFrame(small, twin);
}

// Stacks five hidden labels, "MISSILES 0" to "MISSILES 4", at one place. The index is the count,
// so showing a number means showing that entry and hiding the one before. Zero is dimmed.
void addCounters(Kit::Parent parent, Place place, std::array<Ref<SceneObject>, 5>& counters) {
    for (std::size_t count = 0; count < counters.size(); ++count)
        counters[count] = Kit::label(parent, fmt::format("counter{}", count), place, fmt::format("MISSILES {}", count),
                                     Theme::READOUT.sized(15).coloured(count > 0 ? Theme::TEXT : Theme::DIM))
                              .object()
                              .hide();
}

void addLauncher(GameScene& scene, SceneObject& panel, DroneWeaponsPanelScript& weapons) {
    SceneObject& frame = Kit::panel(panel, "launcher", BattleLayout::WEAPONS_PANEL);
    // The fire button and both pieces of advice share this place: the advice stands where the
    // button would be when there is nothing to fire.
    const Place trigger = Place::bottom(8, 8, 0, 56);
    const TextStyle advice = Theme::CAPTION.centred().fitted(TextFit::Wrap);
    DroneWeapons::missileSystemActive = Kit::group(frame, "missileSystemActive").hide();
    addCounters(*DroneWeapons::missileSystemActive, Place::topLeft(12, 0, 130, KEY),
                DroneWeapons::missileCounterDisplay);
    DroneWeapons::missilesNotEquipped =
        Kit::label(frame, "missilesNotEquipped", trigger, "RAILS EMPTY\nRearm from Equip", advice).object();
    DroneWeapons::missileSystemInactive =
        Kit::label(frame, "missileSystemInactive", trigger, "NO WEAPONS SYSTEM\nFit one from Equip", advice).object();

    Button& fire = Kit::button(
        frame, "launch", trigger, "Fire", [] { DroneWeapons::launchMissile(); }, Kit::Style::Danger);
    // Three holders keep the same button object, so a change made through one of them is seen by
    // all.
    DroneState::weaponsLaunchButton = scene.menuButtons.imageWeaponsLaunch = weapons.launchButton =
        fire.object().hide();
    // The weapons script is refreshed right after the panels are swapped, so that it takes the new
    // layout into account. The aim button does the same in the other direction.
    const Kit::Action minimize = [&weapons] {
        DroneConsole::minimizePanelRotation();
        weapons.refreshTimed();
    };
    addCornerButton(frame, {Icon::Minimise, "Hide weapons", minimize});
}

// It takes up room only once the drone has a weapons system.
void addMissileTally(SceneObject& panel, DroneWeaponsPanelScript& weapons) {
    // Stands beside the look pad on the same baseline: the pad covers 16 to 156 from the right
    // edge, which leaves 36 between them.
    SceneObject& frame = Kit::panel(panel, "tally", Place::bottomRight(192, 68, 200, KEY + 2 * INSET));
    // A second set of counters with its own array, so both sets have to be kept in step when the
    // count changes.
    addCounters(frame, Place::left(12, 0, 104, KEY), DroneWeapons::missileCounterDisplayMinimized);
    Button& aim = addCommand(frame, "aim", Place::right(INSET, 0, 72, KEY), "Aim", [&weapons] {
        DroneConsole::maximizePanelRotation();
        weapons.refreshTimed();
    });
    // Outside combat the button goes and its dimmed vacancy stays, because the vacancy is a child
    // of the frame and not of the button.
    showWhile(aim.object(), [] { return RunState::gamePhase == RunState::GAME_PHASE_COMBAT; });
    // Hidden before the condition is attached, so that the tally does not flash up ahead of the
    // first poll.
    showWhile(frame.hide(), [] { return DroneState::droneWeaponsSystemEnabled; });
}

void addWeaponsPanels(GameScene& scene) {
    SceneObject& small = Kit::group(scene.panel, "PanelWeaponsSystemMinimized");
    SceneObject& large = Kit::group(scene.panel, "PanelWeaponsSystem").hide();
    DroneConsole::panelWeaponsSystemMinimized = small;
    DroneConsole::panelRotation = large;

    // The script has an object of its own beside the two panels, so it keeps running whichever of
    // them is hidden.
    auto& weapons = scene.panel.addChild("DroneWeapons").add<DroneWeaponsPanelScript>();
    weapons.droneWeaponsPanelMaximized = large;
    // Read at this moment, so the cross hair must already be stored in scene.menuButtons when the
    // panels are built.
    weapons.missileCrossHair = scene.menuButtons.missileCrossHairCube;
    // Both forms of the altitude slider are made here, in the weapons panels, so swapping these
    // panels also swaps the sliders.
    addAltitudeControls(scene.menu, large, small);
    addLauncher(scene, large, weapons);
    addMissileTally(small, weapons);
}

void addNotices(GameScene& scene) {
    SceneObject& lost =
        Kit::panel(scene.panel, "droneSignalLost", BattleLayout::SIGNAL_LOST, Theme::RED, Theme::SOLID_PANEL);
    Kit::label(lost, "Title", Place::top(16, 14, 0, 40), "NO SIGNAL", Theme::TITLE.centred().coloured(Theme::RED));
    Kit::label(lost, "Text", Place::bottom(16, 16, 0, 30), "Drone offline. Command from Map view.",
               Theme::LABEL.centred());
    DroneConsole::panelToBlockInteractionsWhenDroneIsDead = lost.hide();
    // The static on the drone's camera is the sign of a lost signal. On the map the notice goes
    // away, since commands can still be given there. addDrone sets up the static and must have
    // done so before the first poll.
    showWhile(lost, [&drone = scene.drone] {
        return drone.droneIsDeadStatic->isComponentEnabled() && !RunState::isMapShown();
    });

    // The drone's own warning is on its lens, which the map does not show.
    SceneObject& batteryCritical =
        Kit::panel(scene.panel, "batteryCriticalOnMap", BattleLayout::NOTICE, Theme::RED, Theme::SOLID_PANEL);
    Kit::label(batteryCritical, "Text", Place::fill(12, 4, 12, 4), "BATTERY CRITICAL - DOCK",
               Theme::LABEL.centred().coloured(Theme::RED));
    // The message's own flag is asked, not whether it can be seen, as on the map it cannot. The
    // map is tested first, so off the map the message is not looked at.
    showWhile(batteryCritical.hide(), [&drone = scene.drone] {
        return RunState::isMapShown() && drone.hudBatteryCriticalMessage->isActiveSelf();
    });

    SceneObject& tooFar = Kit::panel(scene.panel, "orderTooFarFromBuilding", BattleLayout::NOTICE, Theme::AMBER);
    Kit::label(tooFar, "Text", Place::fill(12, 4, 12, 4), "Too far from base until the wave starts",
               Theme::LABEL.centred().coloured(Theme::AMBER));
    // No condition is polled for this one; the pointer script holds it and has the say over when
    // it shows.
    scene.pointer.tooFarFromBuildingMessage = tooFar.hide();

    // Over every window, which may be the one where the change was made.
    SceneObject& notices = Kit::canvas("StoreNotice", BattleLayout::END_WINDOW_ORDER + 1);
    SceneObject& notStored = Kit::panel(notices, "storeFailed", BattleLayout::NOTICE, Theme::RED, Theme::SOLID_PANEL);
    Text& text = Kit::label(notStored, "Text", Place::fill(12, 4, 12, 4), StoreFailureNotice::TEXT,
                            Theme::LABEL.sized(17).centred().coloured(Theme::RED).fitted(TextFit::Wrap));
    // Takes the notice away again after its time, so whoever shows it need not hide it.
    notStored.add<disableAfterSeconds>().timeToLive = StoreFailureNotice::SECONDS_SHOWN;
    // Tied to the notice being enabled, so the sound comes with each showing and needs no call of
    // its own.
    addConsoleSound(notStored, "refusal", Playing::OnEnable);
    StoreFailureNotice::shownBy(notStored.hide(), text);
}

// Fills clockwise from the top as a press nears a hold, so that a finger sees a selection coming.
void addHoldRing(GameScene& scene) {
    constexpr float SIDE = 72, WIDTH = 5;
    constexpr int SEGMENTS = 48;
    Drawing& ring =
        Kit::drawing(scene.panel, "holdRing", Place::topLeft(0, 0, SIDE, SIDE),
                     [&pointer = scene.pointer](Painter& painter, Vec2 size) {
                         const Vec2 centre = size * 0.5f;
                         // Half of 72 less the line's width gives 31. The arc, 5 wide, then covers
                         // 28.5 to 33.5 and stays inside the square.
                         const float radius = size.x * 0.5f - WIDTH;
                         painter.ring(centre, radius + WIDTH * 0.5f + 1, WIDTH + 4, Theme::INK.withAlpha(0.55f));
                         painter.ring(centre, radius, 1.5f, Theme::TEAL.withAlpha(0.45f));
                         // The progress is rounded to whole segments: 0.5 gives 24 of the 48, half
                         // the ring.
                         const int filled = roundToInt(pointer.holdProgress() * float(SEGMENTS));
                         std::vector<Vec2> arc;
                         // A line of n segments needs n + 1 points, hence `<=`: 24 segments take
                         // 25 points.
                         for (int i = 0; i <= filled; ++i) {
                             // A turn of 0 points straight up, as y grows downwards, and a quarter
                             // turn points right, so the arc runs clockwise.
                             const float turn = glm::two_pi<float>() * float(i) / float(SEGMENTS);
                             arc.push_back(centre + Vec2(std::sin(turn), -std::cos(turn)) * radius);
                         }
                         // With no segment filled there is a single point, which makes no line, so
                         // only the faint ring is drawn.
                         if (arc.size() > 1)
                             painter.polyline(arc, WIDTH, Theme::TEAL);
                     });
    // The ring appears where the finger is pressing and would otherwise take over the very press
    // that it times.
    ring.blocksPointer = false;
    scene.pointer.holdRing = ring.object().hide();
}

} // namespace

// The map overlay goes in first, so the notices and panels added after it stand over it. Some
// conditions and buttons reach into the drone and the menus by reference, so the scene must
// outlast these widgets.
void addDronePanels(GameScene& scene) {
    showWhile(addMapOverlay(scene.panel), RunState::isMapShown);
    addNotices(scene);
    addHoldRing(scene);
    addMovementPanels(scene);
    addFlyToList(scene);
    addLookPanels(scene);
    addWeaponsPanels(scene);
}

} // namespace lw
