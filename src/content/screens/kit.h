#pragma once

#include "content/screens/theme.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

// The themed pieces that screens are made of. Each call adds one named child to its parent, at a Place.
//
//     SceneObject& screen = Kit::canvas("CanvasVDU");
//     const Kit::Window sale = Kit::window(screen, "sale", Place::centre(0, 0, 520, 260), "Sell", close);
//     Kit::label(sale.body, "question", Place::fill(0, 0, 0, 52), "Sell this gun?", Theme::BODY);
//     SceneObject& answers = Kit::row(sale.body, "answers", Place::bottom(0, 0, 0, 44));
//     Kit::button(answers, "confirm", Place::cell(), "Confirm", sell, Kit::Style::Main);
//
// The screen is 720 units high and from 960 to some 1600 wide. Text shrinks rather than overflow. Later children are
// drawn on top, and whatever is drawn takes the presses meant for what lies under it, unless it is only text or an
// icon. Twins share one Place or, in a row or a column, one group.
namespace lw::Kit {

using Action = std::function<void()>;

// An object, or any component of it.
struct Parent {
    Parent(SceneObject& object) : object(object) {}
    Parent(const Component& component) : object(component.object()) {}

    SceneObject& object;
};

// Plays whenever a button, toggle or drop-down that is not `silent` is used.
void setClickSound(void (*play)());

// Containers. Only panels and blockers are drawn or take presses.
SceneObject& canvas(std::string name, int sortingOrder = 0);
SceneObject& group(Parent parent, std::string name, Place place = {});
SceneObject& panel(Parent parent, std::string name, Place place, Color edge = Theme::EDGE, Color fill = Theme::PANEL);
// Covers the whole screen wherever its parent lies.
SceneObject& blocker(Parent parent, std::string name, Color color = Theme::CLEAR);
// These place their active children, whose Place gives only a size: Place::cell(width, height), 0 to share the room.
SceneObject& row(Parent parent, std::string name, Place place, float spacing = Theme::GAP, Align along = Align::Start);
SceneObject& column(Parent parent, std::string name, Place place, float spacing = Theme::GAP,
                    Align along = Align::Start);
SceneObject& grid(Parent parent, std::string name, Place place, int columns, float rowHeight = 0,
                  float spacing = Theme::GAP);
// Makes a column or a grid scroll. Its children need heights of their own, or to be texts that grow.
SceneObject& scrolling(SceneObject& container);
// Draws an object and its descendants in that sorting order, whatever their place in the tree.
SceneObject& raise(SceneObject& object, int sortingOrder);

// A titled panel. Show and hide `root`, which has the name and the place. Fill `body`, or add to `root` itself, below
// WINDOW_HEADER_HEIGHT, where a path has to be "<name>/<child>".
struct Window {
    SceneObject& root;
    SceneObject& body;
    Text& title;
};
inline constexpr float WINDOW_HEADER_HEIGHT = 60;
// It has a button "Close" if it is given an action for one.
Window window(Parent parent, std::string name, Place place, std::string title, Action onClose = {},
              Color edge = Theme::EDGE);
// The same, and it dims and blocks all that was drawn before it.
Window modal(Parent parent, std::string name, Place place, std::string title, Action onClose = {},
             Color edge = Theme::EDGE);

// Marks a window with what it is to the player, for the rules that keep windows off one another's controls
// (game/interface/window_rules.h): one that the player opened, closed by `close` when another of the player's
// opens over it, or one that opened unasked.
SceneObject& opened(SceneObject& window, Action close);
SceneObject& unasked(SceneObject& window);

// Things to look at.
Text& label(Parent parent, std::string name, Place place, std::string text, TextStyle style = Theme::LABEL);
// A text in the bar font.
Text& bar(Parent parent, std::string name, Place place, Color color = Theme::TEAL, std::string text = "1111111111");
Image& box(Parent parent, std::string name, Place place, Color color, Color edge = Theme::CLEAR);
Image& disc(Parent parent, std::string name, Place place, Color color, Color edge = Theme::CLEAR);
Image& icon(Parent parent, std::string name, Place place, Icon icon, Color color = Theme::TEXT);
RawImage& picture(Parent parent, std::string name, Place place, PicturePtr picture = nullptr);
RawImage& cameraView(Parent parent, std::string name, Place place, Ref<Camera> camera);
// Include engine/ui/painter.h to write the function.
Drawing& drawing(Parent parent, std::string name, Place place, Drawing::Paint paint);

// An Unavailable button can be pressed only if it has an action. A Bare one shows nothing but its contents.
enum class Style { Normal, Main, Danger, Selected, Unavailable, Bare };

// Its label is the child "Text".
Button& button(Parent parent, std::string name, Place place, std::string text, Action onClick = {},
               Style style = Style::Normal);
// An icon and, beside it, a label.
Button& button(Parent parent, std::string name, Place place, Icon icon, std::string text, Action onClick = {},
               Style style = Style::Normal);
// An icon alone. `meaning` is what scripts call the button.
Button& iconButton(Parent parent, std::string name, Place place, Icon icon, std::string meaning, Action onClick = {},
                   Style style = Style::Normal);
// Recolours a button with its children "Text" and "Icon".
void restyle(Button& button, Style style);
// The label of a button or a toggle.
[[nodiscard]] Text& labelOf(Parent control);

Toggle& toggle(Parent parent, std::string name, Place place, std::string text, std::function<void(bool)> onChange = {});
// Upright in a place that is higher than it is wide.
Slider& slider(Parent parent, std::string name, Place place, float min = 0, float max = 1,
               std::function<void(float)> onChange = {});
Dropdown& dropdown(Parent parent, std::string name, Place place, std::vector<std::string> options,
                   std::function<void(int)> onChange = {});
InputField& input(Parent parent, std::string name, Place place, std::string placeholder = {},
                  InputField::Content content = InputField::AnyText);
ListView& list(Parent parent, std::string name, Place place, std::vector<ListView::Column> columns = {});
// A captioned pad with a knob that leans the way it is dragged.
PointerArea& touchPad(Parent parent, std::string name, Place place, std::string caption);

} // namespace lw::Kit
