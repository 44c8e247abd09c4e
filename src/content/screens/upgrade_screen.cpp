/*
 * Builds the parts of a full-screen equipment view: the canvas with its header, headed rows, and
 * three grade cards to a row. Place arithmetic comes first: rowPlace gives a row's band, cardPlace
 * divides a row into cards and buttonPlace finds the strip at a card's foot. addRow then lays the
 * equip button, the equipped sign and the purchase buttons over that strip and stores them in the
 * UpgradeRow's controls. Controls that share a place are told apart by which of them is active,
 * and most start hidden.
 */
#include "content/screens/upgrade_screen.h"

#include "content/screens/battle_layout.h"
#include "content/screens/while_shown.h"
#include "game/control/credits_and_tallies.h"

#include <fmt/format.h>

namespace lw {

Button& Kit::pricedButton(Parent parent, std::string name, Place place, std::string text, std::string price,
                          Action onClick, Style style) {
    Button& result = button(parent, std::move(name), place, std::move(text), std::move(onClick), style);
    Text& caption = labelOf(result);
    caption.style = caption.style.aligned(Align::Start, Align::Centre).fitted(TextFit::Shrink);
    // The caption stops 84 short of the right edge, because the price takes up 80 there: 68 of
    // width and an inset of 12. Longer words shrink to fit instead of running under the price.
    caption.object().get<UiRect>()->place = {{0, 0}, {1, 1}, {12, 3}, {-84, -3}};
    const Color color = style == Style::Normal ? Theme::AMBER : style == Style::Unavailable ? Theme::DIM : Theme::INK;
    label(result, "price", Place::right(12, 0, 68, 24), std::move(price),
          Theme::CREDITS.coloured(color).rightAligned());
    return result;
}

namespace UpgradeScreen {
namespace {

// The contents keep to the middle of a wide screen, and come within a margin of the edges of a narrow one.
constexpr float SIDE_ANCHOR = 0.125f;
constexpr float SIDE_OFFSET = -104;
constexpr float ROWS_LEFT = 316;
constexpr float ROWS_TOP = 70;
constexpr float ROW_PITCH = 160;
constexpr float HEADING_HEIGHT = 30;
constexpr float CARD_PADDING = 8;

Place band(float left, float top, float height) {
    // The side offsets mirror each other, so the band stays centred. On a parent 1280 wide it runs
    // from 160 - 104 = 56 to 1120 + 104 = 1224 when `left` is 0.
    return {{SIDE_ANCHOR, 0}, {1 - SIDE_ANCHOR, 0}, {SIDE_OFFSET + left, top}, {-SIDE_OFFSET, top + height}};
}

Place cardPlace(Place row, int index, int count) {
    const float from = float(index) / float(count);
    const float to = float(index + 1) / float(count);
    const auto anchorAt = [&](float along) { return lerp(row.anchorMin.x, row.anchorMax.x, along); };
    // The row is treated as one gap wider than it is, and each card then gives a gap back at its
    // right. With three cards in a filled parent, the middle one is offset by GAP / 3 at the left
    // and -GAP / 3 at the right, so all three are equally wide and the last ends flush with the
    // row.
    const auto offsetAt = [&](float along) { return lerp(row.offsetMin.x, row.offsetMax.x + Theme::GAP, along); };
    return {{anchorAt(from), row.anchorMin.y},
            {anchorAt(to), row.anchorMax.y},
            {offsetAt(from), row.offsetMin.y + HEADING_HEIGHT},
            {offsetAt(to) - Theme::GAP, row.offsetMax.y}};
}

Place buttonPlace(Place card) {
    // Both anchors lie on the card's bottom edge, so the button keeps its height and its distance
    // from the foot however tall the card is.
    return {{card.anchorMin.x, card.anchorMax.y},
            card.anchorMax,
            {card.offsetMin.x + CARD_PADDING, card.offsetMax.y - CARD_PADDING - Theme::CONTROL_HEIGHT},
            card.offsetMax - CARD_PADDING};
}

void addPurchase(SceneObject& row, Place place, const Grade& grade, const std::string& prefix, std::string confirmName,
                 UpgradeRow::Controls& controls) {
    const std::string price = fmt::format("{}cr", grade.price);
    // The three buttons lie on the same spot, so no more than one should be active at a time. "Low
    // funds" is the one left showing here, and it has no action; "Buy" and "Confirm" wait hidden.
    controls.buy = Kit::pricedButton(row, prefix + "Buy", place, "Buy", price, grade.buy).object().hide();
    controls.insufficientFunds =
        Kit::pricedButton(row, prefix + "InsufficientFunds", place, "Low funds", price, {}, Kit::Style::Unavailable)
            .object();
    controls.buyConfirmButton =
        Kit::pricedButton(row, std::move(confirmName), place, "Confirm", price, grade.confirm, Kit::Style::Main)
            .object()
            .hide();
}

} // namespace

Place leftColumn(float y, float height, float x, float width) {
    return {{SIDE_ANCHOR, 0}, {SIDE_ANCHOR, 0}, {SIDE_OFFSET + x, y}, {SIDE_OFFSET + x + width, y + height}};
}

Place rowPlace(int row) {
    // Row 0 spans y = 70 to 224 and row 3 spans 550 to 704, level with the foot of the left
    // column. The 6 taken off the pitch is the space between rows.
    return band(ROWS_LEFT, ROWS_TOP + ROW_PITCH * float(row), ROW_PITCH - 6);
}

SceneObject& addCanvas(std::string name, std::string title, Kit::Action onClose) {
    SceneObject& canvas = Kit::canvas(std::move(name), BattleLayout::UPGRADE_VIEW_ORDER);
    Kit::blocker(canvas, "Backdrop", Theme::BACKDROP);
    Kit::box(canvas, "Rule", band(0, 63, 1), Theme::EDGE);
    SceneObject& header = Kit::group(canvas, "Header", band(0, 10, Theme::CONTROL_HEIGHT));
    Kit::label(header, "Title", Place::fill(0, 0, 340, 0), std::move(title), Theme::TITLE);
    // Starts empty and is filled in by the refresh at the end of a frame, so a purchase shows up
    // without anyone telling the label.
    Kit::keepCurrent(Kit::label(header, "Credits", Place::right(124, 0, 200, 0), "", Theme::CREDITS.rightAligned()),
                     [] { return fmt::format("Cr Bal [{}]", CreditsAndTallies::creditBalance); });
    Kit::button(header, "Close", Place::right(0, 0, 104, 0), "Close", onClose);
    // The action is moved only here, after the button above has taken its copy; moving it earlier
    // would leave "Close" with nothing to run.
    return Kit::opened(canvas, std::move(onClose));
}

SceneObject& addHeading(Kit::Parent parent, std::string name, Place place, Icon icon, std::string heading) {
    SceneObject& row = Kit::group(parent, std::move(name), place);
    Kit::icon(row, "Icon", Place::topLeft(0, 4, 20, 20), icon, Theme::TEAL);
    Kit::label(row, "Heading", Place::topLeft(28, 0, 400, 28), std::move(heading), Theme::HEADING);
    return row;
}

Card addCard(Kit::Parent parent, Place row, int index, int count, const Grade& grade, std::string buttonName,
             std::string signName) {
    const Place place = cardPlace(row, index, count);
    SceneObject& card = Kit::panel(parent, buttonName + "Card", place);
    Kit::label(card, "Name", Place::top(10, 5, 0, 24), grade.name);
    Kit::label(card, "Description", Place::top(10, 31, 0, 36), grade.description,
               Theme::CAPTION.aligned(Align::Start, Align::Start));
    // A child of the parent and not of the card, hence a place worked out from the card's own. It
    // can be shown or hidden without touching the card.
    SceneObject& equip = Kit::button(parent, std::move(buttonName), buttonPlace(place), "Equip", grade.equip).object();

    SceneObject& sign = Kit::panel(parent, std::move(signName), place, Theme::TEAL, Theme::TEAL.withAlpha(0.07f));
    // The sign fills the same place as the card, so the button strip of a filled place inside it
    // falls exactly where the equip button is.
    SceneObject& words = Kit::group(sign.hide(), "Sign", buttonPlace(Place::fill()));
    Kit::icon(words, "Icon", Place::left(2, 0, 22, 22), Icon::Check, Theme::TEAL);
    Kit::label(words, "Text", Place::fill(32, 0, 0, 0), "Equipped", Theme::HEADING);
    // Both come back hidden; whoever holds the Card decides which one to show.
    return {equip.hide(), sign};
}

SceneObject& addRow(Kit::Parent parent, UpgradeRow& shown, Place place, Icon icon, std::string heading,
                    const std::array<Grade, 3>& grades) {
    SceneObject& row = addHeading(parent, shown.name(), place, icon, std::move(heading));
    for (int index = 0; const std::string prefix : {"standard", "medium", "heavy"}) {
        // The loop's index must agree with UpgradeRow::Medium and UpgradeRow::Heavy used below, or
        // a grade's equip and purchase controls would land in different entries.
        UpgradeRow::Controls& controls = shown.controls[std::size_t(index)];
        const Card card =
            addCard(row, Place::fill(), index, 3, grades[index], prefix + "Available", prefix + "Equipped");
        controls.available = card.equipButton;
        controls.equipped = card.sign;
        ++index;
    }
    // The standard grade gets no purchase buttons. The confirm names are passed whole because they
    // do not follow the prefix.
    addPurchase(row, buttonPlace(cardPlace(Place::fill(), 1, 3)), grades[1], "medium", "medBuyConfirmPurchase",
                shown.controls[UpgradeRow::Medium]);
    addPurchase(row, buttonPlace(cardPlace(Place::fill(), 2, 3)), grades[2], "heavy", "hvyBuyConfirmPurchase",
                shown.controls[UpgradeRow::Heavy]);
    return row;
}

} // namespace UpgradeScreen
} // namespace lw
