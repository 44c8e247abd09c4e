/*
 * Builds themed interface objects and hands back the object or component that the caller goes on
 * to set up. Builders that take a Place end in `group`, which adds the named child and its UiRect;
 * their own component then goes on that same object. A button gets its face and action from
 * `blankButton`, then its children, and last its colours from `restyle`, which finds the children
 * by the names "Text" and "Icon". Toggles, sliders and the like start in `themedControl`, and
 * windows are filled in by `furnishWindow`.
 */
#include "content/screens/kit.h"

#include "engine/ui/painter.h"
#include "engine/ui/window_role.h"
#include "game/layers.h"

namespace lw::Kit {
namespace {

// Used as a negative inset, so a blocker reaches 4000 units past its parent on all sides. That
// covers a screen 1600 wide even when the parent is a small window in one corner.
constexpr float BEYOND_ANY_SCREEN = 4000;
constexpr float CLOSE_BUTTON_WIDTH = 104;
constexpr float BUTTON_ICON_SIZE = 24;

struct ButtonColours {
    Color fill;
    Color edge;
    Color content;
};

// Normal leaves the switch by `break` and takes the colours at the end. Having no `default` lets a
// compiler warn when a new Style has no case here.
ButtonColours coloursOf(Style style) {
    switch (style) {
    case Style::Main:
        return {Theme::AMBER, Theme::CLEAR, Theme::INK};
    case Style::Danger:
        return {Theme::RED, Theme::CLEAR, Theme::INK};
    case Style::Selected:
        return {Theme::TEAL, Theme::CLEAR, Theme::INK};
    case Style::Unavailable:
        return {Theme::INK, Theme::EDGE.shaded(0.65f), Theme::DIM.shaded(0.72f)};
    case Style::Bare:
        return {Theme::CLEAR, Theme::CLEAR, Theme::TEXT};
    case Style::Normal:
        break;
    }
    return {Theme::CONTROL, Theme::EDGE, Theme::TEXT};
}

// The Image must be in place before `restyle` runs, which dereferences it unchecked. The colour
// given here lasts until then.
Button& blankButton(Parent parent, std::string name, Place place, Action onClick) {
    SceneObject& object = group(parent, std::move(name), place);
    object.add<Image>(Theme::CONTROL, Image::Panel).cornerCut = Theme::CONTROL_CUT;
    return object.add<Button>(std::move(onClick));
}

template <class T>
T& themedControl(Parent parent, std::string name, Place place) {
    // `input` and `list` change single fields of the style afterwards, so the shared style has to
    // be set first.
    T& control = group(parent, std::move(name), place).add<T>();
    control.style = Theme::CONTROLS;
    return control;
}

// Children are added from back to front, so the frame must come first. `edge` colours the frame
// and the heading alike, except that the plain Theme::EDGE gives a teal heading.
Window furnishWindow(SceneObject& root, std::string title, Action onClose, Color edge) {
    using Theme::GAP, Theme::MARGIN;
    // Opaque: a window never shows the words of whatever it covers, nor another window under it.
    panel(root, "Frame", Place::fill(), edge, Theme::INK);
    box(root, "Rule", Place::top(MARGIN, WINDOW_HEADER_HEIGHT - 1, 0, 1), Theme::EDGE);
    // `onClose` is tested here and below before it is moved into the button, since a moved-from
    // function no longer tells whether it held an action.
    const float closeRoom = onClose ? CLOSE_BUTTON_WIDTH + GAP : 0;
    const Place titlePlace{{0, 0}, {1, 0}, {MARGIN, GAP}, {-MARGIN - closeRoom, WINDOW_HEADER_HEIGHT - GAP}};
    Text& heading = label(root, "Title", titlePlace, std::move(title),
                          Theme::TITLE.sized(25).coloured(edge == Theme::EDGE ? Theme::TEAL : edge));
    if (onClose)
        button(root, "Close", Place::topRight(MARGIN, GAP, CLOSE_BUTTON_WIDTH, Theme::CONTROL_HEIGHT), "Close",
               std::move(onClose));
    return {root, group(root, "Body", Place::fill(MARGIN, WINDOW_HEADER_HEIGHT + 12, MARGIN, MARGIN)), heading};
}

// The ring's middle lies 6 units low, clear of the caption. In a pad 200 by 100 the radius is 33,
// the lean is held to about 21.8 and the knob's radius is 11, so at full drag the knob reaches
// about 32.8 and stays inside the ring.
void paintPad(Painter& painter, Vec2 size, const PointerArea& pad) {
    const Vec2 centre = size * 0.5f + Vec2(0, 6);
    const float radius = std::min(size.x, size.y) * 0.33f;
    // The y is flipped because the drag offset counts upwards and the painter downwards.
    const Vec2 lean = Vec2(clampLength(Vec3(pad.dragOffset(), 0), radius * 0.66f)) * Vec2(1, -1);
    painter.ring(centre, radius, 2, pad.isPressed() ? Theme::TEAL : Theme::EDGE);
    painter.disc(centre + lean, radius / 3, Theme::TEAL.withAlpha(pad.isPressed() ? 1 : 0.5f));
}

} // namespace

// One static pointer serves all controls, so a second call replaces the first sound.
void setClickSound(void (*play)()) {
    Control::clickFeedback = play;
}

SceneObject& canvas(std::string name, int sortingOrder) {
    SceneObject& object = SceneObject::create(std::move(name)).setLayer(Layer::INTERFACE);
    object.add<Canvas>(sortingOrder);
    return object;
}

SceneObject& group(Parent parent, std::string name, Place place) {
    SceneObject& object = parent.object.addChild(std::move(name));
    object.add<UiRect>(place);
    return object;
}

// `edge` comes before `fill` here, but `box` takes the fill first, hence the swapped arguments.
SceneObject& panel(Parent parent, std::string name, Place place, Color edge, Color fill) {
    Image& image = box(parent, std::move(name), place, fill, edge);
    image.shape = Image::Panel;
    image.cornerCut = Theme::PANEL_CUT;
    return image.object();
}

// Unlike `icon`, this leaves `blocksPointer` alone, so even a clear blocker catches presses.
SceneObject& blocker(Parent parent, std::string name, Color color) {
    return box(parent, std::move(name), Place::fill(-BEYOND_ANY_SCREEN), color).object();
}

SceneObject& row(Parent parent, std::string name, Place place, float spacing, Align along) {
    SceneObject& object = group(parent, std::move(name), place);
    object.add<Layout>(Layout::Row, spacing).along = along;
    return object;
}

SceneObject& column(Parent parent, std::string name, Place place, float spacing, Align along) {
    SceneObject& object = group(parent, std::move(name), place);
    object.add<Layout>(Layout::Column, spacing).along = along;
    return object;
}

SceneObject& grid(Parent parent, std::string name, Place place, int columns, float rowHeight, float spacing) {
    Layout& layout = group(parent, std::move(name), place).add<Layout>(Layout::Grid, spacing);
    layout.columns = columns;
    layout.rowHeight = rowHeight;
    return layout.object();
}

// The ScrollView joins the Layout on the same object, so children are still added to what this
// returns and the call can wrap `column` or `grid`.
SceneObject& scrolling(SceneObject& container) {
    container.add<ScrollView>().style = Theme::CONTROLS;
    return container;
}

SceneObject& raise(SceneObject& object, int sortingOrder) {
    object.add<Canvas>(sortingOrder).overrideSorting = true;
    return object;
}

Window window(Parent parent, std::string name, Place place, std::string title, Action onClose, Color edge) {
    return furnishWindow(group(parent, std::move(name), place), std::move(title), std::move(onClose), edge);
}

Window modal(Parent parent, std::string name, Place place, std::string title, Action onClose, Color edge) {
    SceneObject& root = group(parent, std::move(name), place);
    // Added before the frame, so that the window's own controls lie over it and can still be
    // pressed. As a child of the root it comes and goes with the window.
    blocker(root, "Blocker", Theme::SCRIM);
    return furnishWindow(root, std::move(title), std::move(onClose), edge);
}

Text& label(Parent parent, std::string name, Place place, std::string text, TextStyle style) {
    return group(parent, std::move(name), place).add<Text>(std::move(text), style);
}

Text& bar(Parent parent, std::string name, Place place, Color color, std::string text) {
    return label(parent, std::move(name), place, std::move(text), Theme::BAR.coloured(color));
}

Image& box(Parent parent, std::string name, Place place, Color color, Color edge) {
    Image& image = group(parent, std::move(name), place).add<Image>(color);
    image.edgeColor = edge;
    return image;
}

Image& disc(Parent parent, std::string name, Place place, Color color, Color edge) {
    Image& image = box(parent, std::move(name), place, color, edge);
    image.shape = Image::Disc;
    return image;
}

Image& icon(Parent parent, std::string name, Place place, Icon icon, Color color) {
    Image& image = group(parent, std::move(name), place).add<Image>(icon, color);
    // Lets a press on the symbol through to the button beneath it.
    image.blocksPointer = false;
    return image;
}

RawImage& picture(Parent parent, std::string name, Place place, PicturePtr picture) {
    return group(parent, std::move(name), place).add<RawImage>(std::move(picture));
}

RawImage& cameraView(Parent parent, std::string name, Place place, Ref<Camera> camera) {
    RawImage& image = picture(parent, std::move(name), place);
    image.camera = camera;
    return image;
}

Drawing& drawing(Parent parent, std::string name, Place place, Drawing::Paint paint) {
    return group(parent, std::move(name), place).add<Drawing>(std::move(paint));
}

Button& button(Parent parent, std::string name, Place place, std::string text, Action onClick, Style style) {
    Button& result = blankButton(parent, std::move(name), place, std::move(onClick));
    label(result, "Text", Place::fill(8, 3, 8, 3), std::move(text), Theme::BUTTON);
    restyle(result, style);
    return result;
}

Button& button(Parent parent, std::string name, Place place, Icon symbol, std::string text, Action onClick,
               Style style) {
    Button& result = blankButton(parent, std::move(name), place, std::move(onClick));
    icon(result, "Icon", Place::left(12, 0, BUTTON_ICON_SIZE, BUTTON_ICON_SIZE), symbol);
    // The icon takes up 12 to 36 from the left edge and the label starts at 42, which leaves 6
    // units between them.
    label(result, "Text", Place::fill(BUTTON_ICON_SIZE + 18, 3, 8, 3), std::move(text), Theme::BUTTON);
    restyle(result, style);
    return result;
}

// There is no "Text" child, so `labelOf` must not be used on this button.
Button& iconButton(Parent parent, std::string name, Place place, Icon symbol, std::string meaning, Action onClick,
                   Style style) {
    Button& result = blankButton(parent, std::move(name), place, std::move(onClick));
    result.accessibleName = std::move(meaning);
    // The icon grows with the button: across one 50 units wide it runs from 11 to 39.
    icon(result, "Icon", Place::between(Vec2(0.22f), Vec2(0.78f)), symbol);
    restyle(result, style);
    return result;
}

// Can be called again whenever the button's state changes. The button needs an Image on its own
// object, but both children are optional: an `iconButton` has no text and a plain button no icon.
void restyle(Button& button, Style style) {
    const ButtonColours colours = coloursOf(style);
    Image& face = *button.object().get<Image>();
    face.color = colours.fill;
    face.edgeColor = colours.edge;
    if (const Ref<SceneObject> text = button.object().find("Text")) {
        // A reference, so the changes below reach the label itself. A label in a font other than
        // the two title ones keeps it and changes colour only.
        TextStyle& lettering = text->get<Text>()->style;
        lettering.color = colours.content;
        // Dark strokes on a bright fill look thinner than they are.
        if (lettering.font == Font::Title || lettering.font == Font::TitleBold)
            lettering.font = colours.content == Theme::INK ? Font::TitleBold : Font::Title;
    }
    if (const Ref<SceneObject> symbol = button.object().find("Icon"))
        symbol->get<Image>()->setColor(colours.content);
    // The style already shows it, so the engine's own dimming would only let the twin underneath show through.
    button.dimsWhenUnavailable = style != Style::Unavailable;
    // `onClick` is read at this moment. If an Unavailable button gains or loses its action later,
    // `restyle` has to run again for that to count.
    button.setInteractable(style != Style::Unavailable || button.onClick);
}

// Dereferences without a check, so the control must have a child "Text" that holds a Text.
Text& labelOf(Parent control) {
    return *control.object.find("Text")->get<Text>();
}

Toggle& toggle(Parent parent, std::string name, Place place, std::string text, std::function<void(bool)> onChange) {
    Toggle& result = themedControl<Toggle>(parent, std::move(name), place);
    result.onChange = std::move(onChange);
    label(result, "Text", Place::fill(Toggle::BOX_SIZE + 12, 0, 0, 0), std::move(text),
          Theme::LABEL.fitted(TextFit::Wrap));
    return result;
}

Slider& slider(Parent parent, std::string name, Place place, float min, float max,
               std::function<void(float)> onChange) {
    Slider& result = themedControl<Slider>(parent, std::move(name), place);
    result.minValue = min;
    result.maxValue = max;
    result.onChange = std::move(onChange);
    return result;
}

Dropdown& dropdown(Parent parent, std::string name, Place place, std::vector<std::string> options,
                   std::function<void(int)> onChange) {
    Dropdown& result = themedControl<Dropdown>(parent, std::move(name), place);
    result.options = std::move(options);
    result.onChange = std::move(onChange);
    return result;
}

InputField& input(Parent parent, std::string name, Place place, std::string placeholder, InputField::Content content) {
    InputField& result = themedControl<InputField>(parent, std::move(name), place);
    result.style.fill = Theme::BACKDROP;
    result.style.font = Font::Mono;
    result.style.textSize = 17;
    result.placeholder = std::move(placeholder);
    result.content = content;
    return result;
}

ListView& list(Parent parent, std::string name, Place place, std::vector<ListView::Column> columns) {
    ListView& result = themedControl<ListView>(parent, std::move(name), place);
    result.style.font = Font::Mono;
    result.style.textSize = 15;
    result.columns = std::move(columns);
    return result;
}

PointerArea& touchPad(Parent parent, std::string name, Place place, std::string caption) {
    SceneObject& object = panel(parent, std::move(name), place, Theme::EDGE, Theme::PANEL.withAlpha(0.55f));
    PointerArea& pad = object.add<PointerArea>();
    // The lambda keeps a reference to the pad, which holds as long as both components stay on this
    // object. Drag and press are read afresh at each paint.
    object.add<Drawing>([&pad](Painter& painter, Vec2 size) { paintPad(painter, size, pad); });
    label(object, "Text", Place::top(10, 6, 0, 16), std::move(caption), Theme::CAPTION);
    return pad;
}

SceneObject& opened(SceneObject& window, Action close) {
    window.add<WindowRole>(WindowRole::Opened, std::move(close));
    return window;
}

SceneObject& unasked(SceneObject& window) {
    // The action is empty, so it has to be tested before it is called: calling an empty
    // std::function throws.
    window.add<WindowRole>(WindowRole::Unasked, Action{});
    return window;
}

} // namespace lw::Kit
