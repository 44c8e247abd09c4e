#pragma once

#include "engine/scene/behaviour.h"

#include <functional>
#include <vector>

namespace lw {

class PointerArea;
struct PointerEvent;

// A book of interface pages, two to a spread, whose leaves turn with a fold about the spine. Page 0 is the left of the
// first spread; while the book is closed only its cover shows, where the right page would be. A swipe turns a leaf,
// and so does a tap on either half, forward on the right and back on the left. Controls on the pages take their own
// presses.
//
// The object needs a rectangle and gets the children "Left", "Right" and "Leaf". Give it `pages` and `cover` before
// it starts: it takes them over and shows each in its turn.
class BookViewer : public Behaviour {
public:
    std::vector<Ref<SceneObject>> pages;
    Ref<SceneObject> cover;
    // Of one leaf, and added to it for each further leaf that a long turn riffles through at its speed.
    float leafSeconds = 0.45f;
    // For each leaf that is heard turning, and each jump asked to be heard.
    std::function<void()> onPageTurn;
    // Once a spread lies open: its left page, or -1 for the closed book.
    std::function<void(int)> onSpreadShown;

    // From the cover, to the first spread.
    void open();
    void close();
    void turnForward();
    void turnBack();
    // At so many pages a second, past the first leaf; it goes to the spread that holds the page.
    void turnToPage(int page, float speed);
    void turnToFirstPage(float speed) { turnToPage(0, speed); }
    void turnToLastPage(float speed) { turnToPage(pageCount() - 1, speed); }
    // At once, without a turn.
    void jumpToFirstPage(bool withSound) { jumpToSpread(0, withSound); }
    void jumpToLastPage(bool withSound) { jumpToSpread(lastSpread(), withSound); }

    [[nodiscard]] bool isOpen() const { return target >= 0; }
    [[nodiscard]] bool isTurning() const { return turn.has_value(); }
    // The left page of the spread that is open, or is being turned to; -1 for the cover.
    [[nodiscard]] int currentPage() const { return target < 0 ? -1 : 2 * target; }
    [[nodiscard]] int pageCount() const { return int(pages.size()); }

private:
    // Spreads are numbered from 0, and the closed book is spread -1.
    struct Turn {
        int from;
        int to;
        float elapsed = 0;
        float duration;
    };

    void start() override;
    void frame() override;

    void turnToSpread(int spread, float speed);
    void jumpToSpread(int spread, bool withSound);
    void finishTurn();
    [[nodiscard]] int lastSpread() const { return std::max(0, (pageCount() - 1) / 2); }
    [[nodiscard]] Ref<SceneObject> leftOf(int spread) const;
    [[nodiscard]] Ref<SceneObject> rightOf(int spread) const;
    // Lays out a still spread, or the frame of a turn.
    void showSpread(int spread);
    void showTurn();
    void putIn(SceneObject& holder, const Ref<SceneObject>& page);
    void fold(bool onRight, float width);
    void pressEnded(const PointerEvent& event);

    Ref<SceneObject> leftHolder;
    Ref<SceneObject> rightHolder;
    Ref<SceneObject> leaf;
    Ref<SceneObject> leafSheet;
    Ref<SceneObject> leafShade;
    Ref<PointerArea> surface;
    int target = -1;
    std::optional<Turn> turn;
    Vec2 pressStart{};
};

} // namespace lw
