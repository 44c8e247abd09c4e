/*
 * Drives a BookViewer through its methods and through taps and swipes, then reads back which pages
 * show. Turns are animated, so a test starts one and calls settle() before it looks at the resting
 * spread, or runs part of leafSeconds to catch the leaf in the air. Two callbacks record what the
 * viewer reports: a count of turns heard and the left page number of the spreads shown, with -1
 * for the closed book.
 */
#include "engine/ui/book_viewer.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

#include <fmt/format.h>

namespace lw {
namespace {

// A book of seven pages on the whole screen: its left half spans x 0 to 640 and its right half 640 to 1280.
class BookViewerTest : public UiTest {
protected:
    BookViewerTest() {
        SceneObject& object = child(canvas, Place::fill());
        book = &object.add<BookViewer>();
        for (int number = 0; number < 7; ++number)
            book->pages.emplace_back(page(object, fmt::format("page{}", number)));
        book->cover = page(object, "cover");
        book->onPageTurn = [this] { ++turnsHeard; };
        book->onSpreadShown = [this](int left) { spreadsShown.push_back(left); };
        // One frame lets the viewer take up its pages and cover before a test begins.
        runFrames(1);
    }

    static SceneObject& page(SceneObject& parent, std::string name) {
        SceneObject& page = child(parent, Place::fill()).setName(std::move(name));
        page.add<Image>(Color::hex(0x223344));
        return page;
    }

    // The pages that show, left to right; "-" for an empty half.
    [[nodiscard]] std::string shown() const {
        std::string names;
        for (const char* half : {"Left", "Right"}) {
            const SceneObject& holder = *book->object().find(half);
            std::string name = "-";
            for (const SceneObject* child : holder.children())
                if (child->isActiveSelf())
                    name = child->name().text();
            names += (names.empty() ? "" : " ") + name;
        }
        return names;
    }

    // Three seconds outlast the turns that the tests start, even the slow one across the whole
    // book.
    void settle() { runSeconds(3); }

    BookViewer* book = nullptr;
    int turnsHeard = 0;
    std::vector<int> spreadsShown;
};

TEST_F(BookViewerTest, OpensFromTheCoverAndClosesBackToIt) {
    EXPECT_EQ(shown(), "- cover");
    EXPECT_FALSE(book->isOpen());
    book->open();
    // The turn is under way as soon as open() returns, before any frame has run.
    EXPECT_TRUE(book->isTurning());
    settle();
    EXPECT_EQ(shown(), "page0 page1");
    book->close();
    settle();
    EXPECT_EQ(shown(), "- cover");
    EXPECT_EQ(turnsHeard, 2);
    EXPECT_EQ(spreadsShown, (std::vector{0, -1}));
}

TEST_F(BookViewerTest, TurnsLeafByLeafAndStopsAtEitherEnd) {
    book->open();
    settle();
    for (int turn = 0; turn < 5; ++turn) {
        book->turnForward();
        settle();
    }
    // Seven pages end with a spread whose right half is empty.
    EXPECT_EQ(shown(), "page6 -");
    EXPECT_EQ(book->currentPage(), 6);
    for (int turn = 0; turn < 5; ++turn) {
        book->turnBack();
        settle();
    }
    // Turning back never closes the book.
    EXPECT_EQ(shown(), "page0 page1");
    // One turn opens the book, then 0 to 2, 4 and 6 makes three, and three lead back. The two
    // surplus calls at either end are not heard as turns.
    EXPECT_EQ(turnsHeard, 1 + 3 + 3);
}

TEST_F(BookViewerTest, MidTurnTheLeafCarriesTheTurningPage) {
    book->jumpToFirstPage(false);
    book->turnForward();
    // A quarter of the way the leaf still shows its front, page1; at three quarters, below, it
    // shows its back, page2.
    runSeconds(book->leafSeconds * 0.25f);
    // The pages under the leaf are those of the two spreads' outer halves.
    EXPECT_EQ(shown(), "page0 page3");
    const SceneObject& leaf = *book->object().find("Leaf");
    EXPECT_TRUE(leaf.isActiveSelf());
    EXPECT_TRUE(leaf.find("Sheet/page1"));
    EXPECT_LT(leaf.localScale().x, 1);
    runSeconds(book->leafSeconds * 0.5f);
    EXPECT_TRUE(leaf.find("Sheet/page2"));
    settle();
    EXPECT_FALSE(leaf.isActiveSelf());
    EXPECT_EQ(shown(), "page2 page3");
}

TEST_F(BookViewerTest, TurnsToThePageThatItIsAskedForAndJumpsAtOnce) {
    const struct {
        int page;
        // An odd page selects the spread that holds it, so 5 shows 4 and 5. Numbers out of range
        // stop at the last or first spread, and -4 does not go back to the cover.
        const char* shown;
    } cases[]{{5, "page4 page5"}, {2, "page2 page3"}, {99, "page6 -"}, {-4, "page0 page1"}};
    for (const auto& expected : cases) {
        book->turnToPage(expected.page, 1000);
        settle();
        EXPECT_EQ(shown(), expected.shown) << expected.page;
    }
    const int heard = turnsHeard;
    // The argument decides whether a jump is heard as a turn: false leaves the count alone, true
    // adds one.
    book->jumpToLastPage(false);
    EXPECT_EQ(shown(), "page6 -");
    EXPECT_EQ(turnsHeard, heard);
    book->jumpToFirstPage(true);
    EXPECT_EQ(shown(), "page0 page1");
    EXPECT_EQ(turnsHeard, heard + 1);
}

TEST_F(BookViewerTest, ALongTurnTakesLongerAtALowerSpeed) {
    book->jumpToFirstPage(false);
    // At speed 1000 the three leaves from page0 to page6 are over in about the time of one; at
    // speed 2 the same way back is not.
    book->turnToLastPage(1000);
    runSeconds(book->leafSeconds + 0.1f);
    EXPECT_FALSE(book->isTurning());
    book->turnToFirstPage(2);
    runSeconds(book->leafSeconds + 0.1f);
    EXPECT_TRUE(book->isTurning());
    settle();
    EXPECT_EQ(shown(), "page0 page1");
}

TEST_F(BookViewerTest, ANewTurnFinishesTheOneUnderWay) {
    book->jumpToFirstPage(false);
    book->turnForward();
    runFrames(2);
    book->turnForward();
    // The second call completes the first turn at once, reporting spread 2, and then starts its
    // own towards spread 4.
    EXPECT_EQ(spreadsShown.back(), 2);
    settle();
    EXPECT_EQ(shown(), "page4 page5");
}

TEST_F(BookViewerTest, TapsAndSwipesTurnTheLeaves) {
    // A tap on the right half opens the closed book or turns forward, and one on the left half
    // turns back.
    tap({900, 360});
    settle();
    EXPECT_EQ(shown(), "page0 page1");
    tap({900, 360});
    settle();
    EXPECT_EQ(shown(), "page2 page3");
    tap({300, 360});
    settle();
    EXPECT_EQ(shown(), "page0 page1");
    drag({1000, 360}, {700, 360});
    settle();
    EXPECT_EQ(shown(), "page2 page3");
    // Wherever a swipe to the right begins, it turns back.
    drag({800, 360}, {1100, 380});
    settle();
    EXPECT_EQ(shown(), "page0 page1");
}

} // namespace
} // namespace lw
