/*
 * Builds the sandbox set-up screen: three columns of fields above a note and a Start button. Small
 * helpers each add one heading or row to a column, and the three column builders store the
 * controls that come back in the form script. The strength and time-of-day choices are the
 * exception: their scripts sit on their own rows and are not handed to the form here. The form has
 * to be on the page before the columns are filled, since the builders write into it, and Start
 * calls that same form.
 */
#include "content/scenes/front_end.h"
#include "content/scenes/menus/menus.h"
#include "content/tuning/sandbox.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/sand_box_game_canvas_script.h"
#include "game/frontend/sandbox_fields.h"
#include "game/interface/console_widgets.h"

#include <fmt/format.h>

namespace lw {
namespace {

using Form = SandBoxGameCanvasScript;
using namespace SandboxTuning;

// The minus and plus buttons are this wide as well as this high, so a taller row leaves less room
// for the number between them.
constexpr float ROW_HEIGHT = Theme::CONTROL_HEIGHT;
constexpr float ROW_SPACING = 6;
// The controls of a row lie in this much of its right end, and its caption in the rest.
constexpr float CONTROL_WIDTH = 160;
constexpr TextStyle CAPTION = Theme::LABEL.sized(17).fitted(TextFit::Wrap);

// Returns the inner "Rows" column and not the panel, so that what is added keeps inside the
// padding.
SceneObject& addColumn(SceneObject& columns, const char* name) {
    return Kit::column(Kit::panel(columns, name, Place::cell()), "Rows", Place::fill(14, 8, 14, 8), ROW_SPACING);
}

void addHeading(SceneObject& column, Icon icon, const char* title) {
    addFormHeading(column, icon, title, 40);
}

// Returns the room for the row's controls.
SceneObject& addRow(SceneObject& column, const char* caption) {
    SceneObject& row = Kit::group(column, caption, Place::cell(0, ROW_HEIGHT));
    // The caption stops 164 short of the right edge, which leaves a gap of 4 before the 160 of the
    // controls.
    Kit::label(row, "Caption", Place::fill(0, 0, CONTROL_WIDTH + 4, 0), caption, CAPTION);
    return Kit::group(row, "Controls", Place::right(0, 0, CONTROL_WIDTH, 0));
}

// A number with a button on each side. The limits, the step and the first value come from the
// range. What comes back is the text that shows the value, not the field script, and that text is
// what the form is given.
Text& addNumber(SceneObject& column, const char* caption, Range range) {
    SceneObject& controls = addRow(column, caption);
    auto& field = controls.add<IntegerFieldButtonsScript>();
    field.minValue = range.min;
    field.maxValue = range.max;
    field.incremental = range.step;
    field.defaultValue = range.initial;
    field.textField = Kit::label(controls, "Value", Place::fill(ROW_HEIGHT + 2, 0, ROW_HEIGHT + 2, 0), "",
                                 Theme::CREDITS.sized(18).coloured(Theme::TEXT).centred());
    // The row's caption goes into the button's text, so that "Marines down" can be told from
    // "Credits down". The action holds the field by reference, and the field sits on the parent of
    // both buttons.
    Kit::iconButton(controls, "Less", Place::left(0, 0, ROW_HEIGHT, 0), Icon::Minus, fmt::format("{} down", caption),
                    [&field] { field.decrement(); });
    Kit::iconButton(controls, "More", Place::right(0, 0, ROW_HEIGHT, 0), Icon::Plus, fmt::format("{} up", caption),
                    [&field] { field.increment(); });
    return *field.textField;
}

// A toggle brings its own caption, so it takes the whole row without addRow. Its label is restyled
// to match the captions of the number rows.
Toggle& addSwitch(SceneObject& column, const char* caption) {
    Toggle& toggle = Kit::toggle(column, caption, Place::cell(0, ROW_HEIGHT), caption);
    Kit::labelOf(toggle).style = CAPTION;
    return toggle;
}

// Field is the script that keeps the choice. It needs a select() that takes the value and a list
// of choices that pairs each value with its plain and its selected button.
template <class Field>
void addChoices(SceneObject& room, std::initializer_list<const char*> values) {
    SceneObject& row = Kit::row(room, "Choices", Place::fill(), 3);
    auto& field = row.add<Field>();
    for (const char* value : values) {
        // One string serves as name, label and value, so a change to the word on the button also
        // changes what select() receives. The pointer is copied into the action because the loop
        // variable is gone when the button is pressed; the strings themselves are literals and
        // last.
        const ChoiceButton twins = addChoiceTwins(
            row, value, value, [&field, value] { field.select(value); }, 15);
        field.choices.push_back({value, twins.plain, twins.selected});
    }
}

template <class Field>
void addStrength(SceneObject& column, const char* caption) {
    addChoices<Field>(addRow(column, caption), {"LOW", "MED", "HIGH"});
}

// The slider runs from 0 to 1 and only the readout turns that into a percentage: 0.255 shows as
// "26%". The form is given the slider, so it deals in the fraction.
Slider& addArmouredShare(SceneObject& column) {
    SceneObject& controls = addRow(column, "Armoured");
    Text& share = Kit::label(controls, "Value", Place::right(0, 0, 46, 0), "0%", Theme::READOUT.rightAligned());
    return Kit::slider(controls, "Slider", Place::fill(0, 0, 48, 0), 0, 1,
                       [&share](float value) { share.setText(fmt::format("{}%", roundToInt(value * 100))); });
}

void addOurSide(SceneObject& column, Form& form) {
    addHeading(column, Icon::Clock, "Wave");
    // There is no caption here, so the choices go into a plain group and spread over the whole
    // width of the column.
    addChoices<SandBoxTimeOfDayFieldScript>(Kit::group(column, "Time of day", Place::cell(0, ROW_HEIGHT)),
                                            {"DAWN", "DAY", "DUSK", "NIGHT"});
    form.textFieldWaveDuration = addNumber(column, "Duration", WAVE_DURATION);
    form.textFieldStartingBalance = addNumber(column, "Credits", CREDITS);
    addHeading(column, Icon::Squad, "Squad");
    form.textFieldCountMarines = addNumber(column, "Marines", MARINES);
    form.toggleTruckIsOperational = addSwitch(column, "Truck is running");
    addHeading(column, Icon::Drone, "Drone");
    form.toggleDroneMalfunction = addSwitch(column, "Starts out of action");
    form.textFieldDroneMalfunctionDuration = addNumber(column, "Minutes to repair", DRONE_BREAKDOWN);
}

void addEnemy(SceneObject& column, Form& form) {
    addHeading(column, Icon::Alien, "Aliens");
    form.textFieldCountXenos = addNumber(column, "At once", ALIENS_AT_ONCE);
    form.sliderRatioArmouredAliensPerNest = addArmouredShare(column);
    form.textFieldAlienQueensPerNest = addNumber(column, "Queens per nest", QUEENS_PER_NEST);
    form.textFieldAlienQueenFrequency = addNumber(column, "Seconds per queen", QUEEN_INTERVAL);
    addHeading(column, Icon::Crosshair, "Nests");
    form.textFieldCountNests = addNumber(column, "Active nests", NESTS);
    addStrength<SandBoxNestStrengthFieldScript>(column, "Strength");
    form.textFieldNestReward = addNumber(column, "Bounty", NEST_REWARD);
}

void addEvents(SceneObject& column, Form& form) {
    addHeading(column, Icon::Crate, "Supply pod");
    form.toggleSupplyPodsEnabled = addSwitch(column, "A pod comes down");
    form.textFieldPodReward = addNumber(column, "Reward", POD_REWARD);
    addHeading(column, Icon::Person, "Miners");
    // Both miner rows take the same range, so a change to MINERS moves the limits and the first
    // value of both.
    form.textFieldCountMiners = addNumber(column, "Trapped", MINERS);
    form.textFieldMinCountMinersToRescue = addNumber(column, "To rescue", MINERS);
    addHeading(column, Icon::Pulse, "Quakes");
    // The two quake rows offer the same words but need separate script types, since the type is
    // what tells a severity from a frequency.
    addStrength<SandBoxQuakeSeverityFieldScript>(column, "Severity");
    addStrength<SandBoxQuakeFrequencyFieldScript>(column, "Frequency");
}

} // namespace

void buildSandboxForm() {
    const FrontEnd screen = addFrontEnd();
    SceneObject& page = addFrontEndPage(screen, "Sandbox");
    auto& form = page.add<Form>();
    form.sceneSelectorScript = screen.selector;

    // The 84 left free at the bottom clears the Start button, which reaches 4 + 60 = 64, and the
    // note, which reaches 6 + 56 = 62.
    SceneObject& columns = Kit::row(page, "Columns", Place::fill(0, 0, 0, 84), 12);
    addOurSide(addColumn(columns, "OurSide"), form);
    addEnemy(addColumn(columns, "Enemy"), form);
    addEvents(addColumn(columns, "Events"), form);

    Kit::label(page, "Note", Place::bottomLeft(0, 6, 640, 56),
               "Duration is in minutes of the wave's clock, which runs at half speed. A sandbox wave cannot be saved.",
               Theme::LABEL.sized(17).fitted(TextFit::Wrap));
    Kit::button(
        page, "Start", Place::bottomRight(0, 4, 240, 60), Icon::Play, "Start", [&form] { form.startSandBoxGamedd(); },
        Kit::Style::Main);
}

} // namespace lw
