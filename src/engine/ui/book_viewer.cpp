/*
 * Shows a book by moving page objects between a hidden stack, two half-width holders and one
 * turning leaf. `target` is the spread that is open or being turned to, and `turn` exists only
 * while the leaf moves. A press or a call sets both; each frame then advances the turn and lays it
 * out anew, until finishTurn puts the still spread in place and reports it. A new turn finishes
 * the running one first, so at most one leaf is in motion.
 */
#include "engine/ui/book_viewer.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/handler.h"
#include "engine/ui/image.h"

#include <numbers>

namespace lw {

namespace {

// In screen pixels: a press that travels less is a tap.
constexpr float SWIPE_PIXELS = 24;
// How dark a leaf gets as it stands on edge.
constexpr float FOLD_SHADE = 0.55f;

const Place LEFT_HALF = Place::between({0, 0}, {0.5f, 1});
const Place RIGHT_HALF = Place::between({0.5f, 0}, {1, 1});

SceneObject& addHolder(SceneObject& parent, std::string name, Place place) {
    SceneObject& holder = parent.addChild(std::move(name));
    holder.add<UiRect>(place);
    return holder;
}

// The page that a holder shows, if any.
Ref<SceneObject> shownIn(const SceneObject& holder) {
    // putIn keeps at most one active page in a holder: it hides the page it takes out and shows
    // the one it brings in.
    for (SceneObject* child : holder.children())
        if (child->isActiveSelf())
            return *child;
    return nullptr;
}

} // namespace

void BookViewer::start() {
    SceneObject& book = object();
    SceneObject& stack = addHolder(book, "Stack", Place::fill());
    stack.hide();
    for (const Ref<SceneObject>& page : pages)
        page->setParentKeepingLocal(stack).hide();
    if (cover)
        cover->setParentKeepingLocal(stack).hide();

    leftHolder = addHolder(book, "Left", LEFT_HALF);
    rightHolder = addHolder(book, "Right", RIGHT_HALF);
    leaf = addHolder(book, "Leaf", RIGHT_HALF);
    leafSheet = addHolder(*leaf, "Sheet", Place::fill());
    leafShade = addHolder(*leaf, "Shade", Place::fill());
    leafShade->add<Image>(Color{0, 0, 0, 0});
    leafShade->get<Image>()->blocksPointer = false;

    surface = book.add<PointerArea>();
    surface->accessibleName = "Book";
    surface->onDown = [this](const PointerEvent& event) { pressStart = event.position; };
    surface->onUp = [this](const PointerEvent& event) { pressEnded(event); };
    // A jump made before the start has only set `target`, since showSpread does nothing without a
    // leaf; its spread appears here.
    showSpread(target);
}

void BookViewer::frame() {
    if (!turn)
        return;
    turn->elapsed += Time::frameTime();
    if (turn->elapsed >= turn->duration)
        finishTurn();
    else
        showTurn();
}

void BookViewer::open() {
    if (!isOpen())
        turnToSpread(0, 1);
}

void BookViewer::close() {
    if (turn)
        finishTurn();
    if (!isOpen())
        return;
    const int from = target;
    // Set here because turnToSpread clamps to 0 and could never reach the closed book.
    target = -1;
    turn = Turn{from, target, 0, leafSeconds};
    callHandler(onPageTurn);
    showTurn();
}

void BookViewer::turnForward() {
    if (!isOpen())
        open();
    else
        turnToSpread(target + 1, 1);
}

void BookViewer::turnBack() {
    // `target` is already the destination of a running turn, so quick presses add up. On the first
    // spread the clamp leaves nothing to turn: going back does not close the book.
    if (isOpen())
        turnToSpread(target - 1, 1);
}

void BookViewer::turnToPage(int page, float speed) {
    turnToSpread(std::clamp(page, 0, std::max(0, pageCount() - 1)) / 2, speed);
}

void BookViewer::turnToSpread(int spread, float speed) {
    spread = std::clamp(spread, 0, lastSpread());
    if (turn)
        finishTurn();
    if (spread == target)
        return;
    const int leaves = std::abs(spread - target);
    // One drawn leaf stands for the whole way. From spread 0 to 5 at speed 8 it takes 0.45 + 4 / 8
    // = 0.95 seconds with the default leafSeconds; speeds below 1 count as 1.
    const Turn next{target, spread, 0, leafSeconds + float(leaves - 1) / std::max(speed, 1.0f)};
    target = spread;
    turn = next;
    callHandler(onPageTurn);
    showTurn();
}

void BookViewer::jumpToSpread(int spread, bool withSound) {
    turn.reset();
    target = std::clamp(spread, 0, lastSpread());
    if (withSound)
        callHandler(onPageTurn);
    showSpread(target);
    callHandler(onSpreadShown, currentPage());
}

void BookViewer::finishTurn() {
    // Cleared before the handler runs, so that a turn started from onSpreadShown is not wiped out
    // afterwards.
    turn.reset();
    showSpread(target);
    callHandler(onSpreadShown, currentPage());
}

Ref<SceneObject> BookViewer::leftOf(int spread) const {
    if (spread < 0 || 2 * spread >= pageCount())
        return nullptr;
    return pages[std::size_t(2 * spread)];
}

Ref<SceneObject> BookViewer::rightOf(int spread) const {
    if (spread < 0)
        return cover;
    if (2 * spread + 1 >= pageCount())
        return nullptr;
    return pages[std::size_t(2 * spread + 1)];
}

void BookViewer::showSpread(int spread) {
    if (!leaf)
        return;
    putIn(*leafSheet, nullptr);
    leaf->hide();
    putIn(*leftHolder, leftOf(spread));
    putIn(*rightHolder, rightOf(spread));
}

// A leaf lifts off one half, stands on edge at the spine halfway through, and lies down on the other half.
void BookViewer::showTurn() {
    const bool forward = turn->to > turn->from;
    const float progress = std::clamp(turn->elapsed / turn->duration, 0.0f, 1.0f);
    const bool isSecondHalf = progress >= 0.5f;
    const float width = std::abs(std::cos(std::numbers::pi_v<float> * progress));

    // The lower spread gives the left half and the higher one the right, in either direction.
    // Forward from 1 to 2, pages 2 and 5 lie still while the leaf shows page 3, then page 4 from
    // halfway on; backward the leaf shows 4, then 3.
    const int under = forward ? turn->from : turn->to;
    const int over = forward ? turn->to : turn->from;
    const Ref<SceneObject> leafPage = forward ? (isSecondHalf ? leftOf(turn->to) : rightOf(turn->from))
                                              : (isSecondHalf ? rightOf(turn->to) : leftOf(turn->from));
    // Parked first, so that a page can move from one holder to another within the frame.
    putIn(*leafSheet, nullptr);
    putIn(*leftHolder, leftOf(under));
    putIn(*rightHolder, rightOf(over));
    putIn(*leafSheet, leafPage);

    const bool onRight = forward != isSecondHalf;
    leaf->show();
    leaf->get<UiRect>()->place = onRight ? RIGHT_HALF : LEFT_HALF;
    fold(onRight, width);
}

void BookViewer::fold(bool onRight, float width) {
    UiRect& rect = *leaf->get<UiRect>();
    // The pivot is the edge at the spine, so narrowing the leaf draws its outer edge inwards. At
    // width 0.2 the shade's alpha is 0.55 * 0.8 = 0.44.
    rect.pivot = {onRight ? 0.0f : 1.0f, 0.5f};
    leaf->setLocalScale({std::max(width, 0.001f), 1, 1});
    leafShade->get<Image>()->color = Color{0, 0, 0, FOLD_SHADE * (1 - width)};
}

void BookViewer::putIn(SceneObject& holder, const Ref<SceneObject>& page) {
    const Ref<SceneObject> current = shownIn(holder);
    if (current == page)
        return;
    SceneObject& stack = *object().find("Stack");
    // Back to the stack, hidden: a page left active here would be taken by shownIn for the one on
    // show.
    if (current)
        current->hide().setParentKeepingLocal(stack);
    if (!page)
        return;
    page->setParentKeepingLocal(holder).show();
    page->get<UiRect>()->place = Place::fill();
}

void BookViewer::pressEnded(const PointerEvent& event) {
    const float travel = event.position.x - pressStart.x;
    // Only sideways travel makes a swipe, and it may end outside the book. A tap must end inside;
    // one on the exact middle turns forward.
    if (std::abs(travel) >= SWIPE_PIXELS) {
        if (travel < 0)
            turnForward();
        else
            turnBack();
        return;
    }
    if (!event.isInside)
        return;
    if (event.local.x >= event.size.x / 2)
        turnForward();
    else
        turnBack();
}

} // namespace lw
