#include "game/interface/tutorial_controller.h"
#include "support/engine_test.h"

#include <array>

namespace lw {
namespace {

class IconCycle : public EngineTest {
protected:
    IconCycle() {
        cycle.iconOne = one;
        cycle.iconTwo = two;
        cycle.iconThree = three;
    }

    // Which of the three is shown, from 1; 0 for none and -1 for more than one.
    [[nodiscard]] int shown() const {
        const std::array<const SceneObject*, 3> icons{&one, &two, &three};
        int number = 0;
        for (int i = 0; i < 3; ++i)
            if (icons[std::size_t(i)]->isActiveSelf())
                number = number == 0 ? i + 1 : -1;
        return number;
    }

    SceneObject& one = SceneObject::create("one").hide();
    SceneObject& two = SceneObject::create("two").hide();
    SceneObject& three = SceneObject::create("three").hide();
    animateAutonomousButtonsTut& cycle = SceneObject::create("cycle").add<animateAutonomousButtonsTut>();
};

TEST_F(IconCycle, ShowsEachIconInTurnForHalfASecond) {
    one.show();
    runFrames(1);
    EXPECT_EQ(shown(), 2);
    // Step k comes in the first frame past k half seconds, so each check keeps clear of the frames about it.
    float elapsed = 0;
    const auto runUntil = [&elapsed](float seconds) {
        runSeconds(seconds - elapsed);
        elapsed = seconds;
    };
    int previous = 2;
    for (int step = 1; const int next : {3, 1, 2}) {
        runUntil(0.5f * float(step) - 0.2f);
        EXPECT_EQ(shown(), previous) << "before step " << step;
        runUntil(0.5f * float(step) + 0.15f);
        EXPECT_EQ(shown(), next) << "after step " << step;
        previous = next;
        ++step;
    }
}

TEST_F(IconCycle, StaysIdleWhileNoIconIsShown) {
    runSeconds(2);
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace lw
