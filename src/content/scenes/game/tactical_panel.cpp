/*
 * Builds the tactical panel, where the player picks a formation, its size and whether to board the
 * truck, and the small panel that stands in for it when minimised. The formation buttons come from
 * a table; a click gives the order through SquadState, plays the call and then has
 * TacticalPanelScript refresh the details. The builders fill that script's fields with the parts
 * it has to update, and the static links in ConsoleLinks and ConsolePanels with what is reached
 * from elsewhere. Where an order may be unavailable, a hidden note shares the place of its
 * controls.
 */
#include "content/scenes/game/game_scene.h"
#include "content/screens/battle_layout.h"
#include "content/screens/marine_widgets.h"
#include "engine/ui/painter.h"
#include "game/interface/console_links.h"
#include "game/interface/console_panels.h"
#include "game/interface/tactical_panel_script.h"
#include "game/marines/squad_size.h"
#include "game/marines/squad_state.h"

// The selected marine's formation and the order to board the truck.
namespace lw {
namespace {

using Theme::CONTROL_HEIGHT;

constexpr float INSET = 12;
const TextStyle NOTE = Theme::BODY.sized(17).coloured(Theme::DIM).aligned(Align::Centre, Align::Centre);

// One formation button as data: choose gives the order, callOut plays the spoken reply, and marker
// names the script's field that receives the selected look. The buttons use the points in marines
// just for drawing, so moving one changes the picture and not where anybody stands.
struct Shape {
    const char* name;
    void (*choose)();
    void (*callOut)();
    Ref<SceneObject> TacticalPanelScript::*marker;
    // The diagram: where each marine stands, the leader first, with the front at the top.
    std::array<Vec2, SQUAD_SIZE> marines;
};

// The buttons follow this order. A row with fewer points than SQUAD_SIZE would still compile, and
// the diagram would then draw the default points that fill the rest.
constexpr Shape SHAPES[] = {
    {"None",
     SquadState::formationDisband,
     SquadState::playAudioDisband,
     &TacticalPanelScript::formationDisbandedSelected,
     {{{-3, 3}, {-17, -7}, {6, -9}, {18, -1}, {-15, 9}, {10, 9}}}},
    {"Arc",
     SquadState::formationOneSelected,
     SquadState::playAudioFormation,
     &TacticalPanelScript::formationOneSelected,
     {{{0, 5}, {0, -6}, {8, -3}, {-8, -3}, {19, 5}, {-19, 5}}}},
    {"Star",
     SquadState::formationTwoSelected,
     SquadState::playAudioFormation,
     &TacticalPanelScript::formationTwoSelected,
     {{{0, 0}, {-8, -8}, {8, -8}, {-19, 0}, {19, 0}, {0, 10}}}},
    {"Line",
     SquadState::formationThreeSelected,
     SquadState::playAudioFormation,
     &TacticalPanelScript::formationThreeSelected,
     {{{0, 6}, {0, -5}, {10, -5}, {-10, -5}, {-20, -5}, {20, -5}}}},
};

// Builds one look of a formation button. The tile's own icon is hidden and the diagram takes its
// place, in the label's colour so that it suits either style. The drawing does not block the
// pointer, so clicks on it reach the button. It keeps a reference to the shape, which must
// therefore outlive the button, as the entries of SHAPES do.
SceneObject& shapeButton(SceneObject& slot, const char* name, const Shape& shape, Kit::Action order, Kit::Style style) {
    Button& button = MarineWidgets::tile(slot, name, {}, Icon::Squad, shape.name, std::move(order), style);
    button.object().find("Icon")->hide();
    const Color color = Kit::labelOf(button).color();
    Kit::drawing(button, "diagram", Place::top(0, 4, 0, 36), [&shape, color](Painter& painter, Vec2 size) {
        // Points are offsets from the middle of the drawing. In an area of 100 by 36 the middle is
        // (50, 18), so the leader of "Line" at {0, 6} is drawn at (50, 24). The leader is an open
        // ring and the others are filled discs.
        painter.ring(size * 0.5f + shape.marines[0], 4.5f, 1.5f, color);
        for (const Vec2 marine : std::span(shape.marines).subspan(1))
            painter.disc(size * 0.5f + marine, 2.8f, color);
    }).blocksPointer = false;
    return button.object();
}

void addShapes(SceneObject& section, TacticalPanelScript& script) {
    SceneObject& shapes = Kit::row(section, "shapes", Place::top(0, 0, 0, 68), 4);
    for (const Shape& shape : SHAPES) {
        // The refresh comes last, so that it runs when the new formation has already been chosen.
        // Both looks of the button get a copy of this action.
        const auto order = [&shape, &script] {
            shape.choose();
            shape.callOut();
            script.refreshDetails();
        };
        // Both looks share one slot of the row, so lighting a button covers the normal look and
        // does not shift its neighbours.
        SceneObject& slot = Kit::group(shapes, shape.name, Place::cell());
        shapeButton(slot, "choose", shape, order, Kit::Style::Normal);
        // Giving the same order again calls in whoever has come within reach since.
        script.*shape.marker = shapeButton(slot, "selected", shape, order, Kit::Style::Selected).hide();
    }
}

void addSize(SceneObject& section, TacticalPanelScript& script) {
    SceneObject& size = Kit::row(section, "size", Place::bottom(0, 0, 0, CONTROL_HEIGHT));
    Kit::label(size, "caption", Place::cell(), "MARINES", Theme::CAPTION);
    Kit::iconButton(size, "fewer", Place::cell(CONTROL_HEIGHT), Icon::Minus, "Fewer marines",
                    [&script] { script.decrementFormationSize(); });
    // Despite their names, formationSizeObject and formationSizeText belong to two different
    // labels: the first is the object of "wanted", the second the text of "inReach". Both start
    // empty.
    script.formationSizeObject =
        Kit::label(size, "wanted", Place::cell(18), "", Theme::READOUT.sized(22).rightAligned()).object();
    script.formationSizeText = Kit::label(size, "inReach", Place::cell(44), "", Theme::READOUT.coloured(Theme::DIM));
    Kit::iconButton(size, "more", Place::cell(CONTROL_HEIGHT), Icon::Plus, "More marines",
                    [&script] { script.incrementFormationSize(); });
}

void addFormationSection(SceneObject& panel, TacticalPanelScript& script) {
    // The section is 124 high and the shapes take the top 68, which leaves 56 for the row of size
    // buttons at the bottom.
    const Place place = Place::top(INSET, 58, 0, 124);
    script.formationObjects = Kit::group(panel, "formation", place);
    addShapes(*script.formationObjects, script);
    addSize(*script.formationObjects, script);
    // The note hangs from the panel and not from formationObjects, so it can be shown while the
    // controls are hidden.
    script.formationNotAvailableObjects =
        Kit::label(panel, "formationNotAvailable", place,
                   "Cannot lead a formation from the truck, or while another marine leads one.", NOTE)
            .object()
            .hide();
}

void addTruckSection(SceneObject& panel, TacticalPanelScript& script) {
    SceneObject& section = Kit::group(panel, "promptBoardTruck", Place::bottom(INSET, 12, 0, 54));
    Kit::box(section, "rule", Place::top(0, 0, 0, 1), Theme::EDGE);
    const Place place = Place::bottom(0, 0, 0, CONTROL_HEIGHT);
    script.promptBoardTruck = section;
    script.boardTruckObjects = Kit::group(section, "boardTruck", place);
    // One toggle is stored in two places, for the script and for the static handler. The action
    // drops the new value that it receives, so the handler is told only that something changed.
    script.toggleMarineTacticalPanelBoardTruck = ConsolePanels::toggleMarineTacticalPanelBoardTruck =
        Kit::toggle(*script.boardTruckObjects, "toggle", {}, "Board the truck",
                    [](bool) { ConsolePanels::toggleMarineTacticalPanelBoardTruckHasChanged(); });
    script.boardTruckNotAvailableObjects =
        Kit::label(section, "boardTruckNotAvailable", place, "Boarding not available.", NOTE).object().hide();
}

} // namespace

void addTacticalPanels(GameScene& scene) {
    SceneObject& panel =
        Kit::opened(Kit::panel(scene.panel, "TacticalPanel", BattleLayout::TACTICAL_PANEL, Theme::TEAL, Theme::INK),
                    ConsolePanels::showTacticalPanelMinimized);
    ConsoleLinks::tacticalPanel = panel;
    // The script has to exist before the sections are built, because they fill its fields and
    // their buttons keep a reference to it.
    auto& script = panel.add<TacticalPanelScript>();
    TacticalPanelScript::setInstance(script);
    Kit::label(panel, "heading", Place::topLeft(INSET, 6, 200, CONTROL_HEIGHT), "Formation", Theme::HEADING);
    Kit::iconButton(panel, "minimize", Place::topRight(INSET, 6, CONTROL_HEIGHT, CONTROL_HEIGHT), Icon::Minimise,
                    "Minimize", ConsolePanels::showTacticalPanelMinimized);
    addFormationSection(panel, script);
    addTruckSection(panel, script);

    SceneObject& minimized =
        Kit::opened(Kit::panel(scene.panel, "TacticalPanelMinimized", BattleLayout::SECOND_UNIT_PANEL),
                    ConsolePanels::hideTacticalPanel);
    ConsoleLinks::tacticalPanelMinimized = minimized;
    minimized.add<TacticalPanelMinimizedScript>();
    // The button sits on the minimised panel but refreshes the script of the full one. The refresh
    // runs whether or not the call before it has opened the panel.
    Kit::button(minimized, "expand", Place::fill(INSET, 5, INSET, 5), "Tactical", [&script] {
        ConsolePanels::showTacticalPanelMaximizedIfMarineSelected();
        script.refreshDetails();
    });
}

} // namespace lw
