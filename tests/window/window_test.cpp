#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "platform/window/window_host.h"
#include "support/ui_test.h"

#include <future>

namespace lw {
namespace {

// The real window, on a display of 1280 by 720 that CTest provides.
class WindowTest : public UiTest {
protected:
    // Runs the game while xdotool acts on its window, and for long enough afterwards that the events are through.
    void xdotool(const std::string& actions) {
        constexpr int SETTLING_FRAMES = 20;
        const std::string command = "xdotool search --sync --onlyvisible --name '^Window test$' " + actions;
        std::future<int> status = std::async(std::launch::async, std::system, command.c_str());
        while (status.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            host.runFrame();
        ASSERT_EQ(status.get(), 0) << command;
        for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
            host.runFrame();
    }

    WindowHost host{"Window test", false};
};

TEST_F(WindowTest, TheMouseAndTheKeyboardReachControlsAtAnySize) {
    int clicks = 0;
    add<Button>(Place::topLeft(100, 100, 200, 50), [&] { ++clicks; }).object().add<Image>();
    const InputField& field = add<InputField>(Place::topLeft(100, 300, 200, 50));

    xdotool("windowfocus --sync %1 mousemove --window %1 200 125 click 1");
    EXPECT_EQ(clicks, 1);
    xdotool("mousemove --window %1 200 325 click 1");
    xdotool("key --window 0 w a t x BackSpace c h Return");
    EXPECT_EQ(field.text(), "watch");
    EXPECT_FALSE(InputField::focused());

    // The picture is now half the size, with a bar of 120 pixels above it.
    xdotool("windowsize --sync %1 640 600");
    xdotool("mousemove --window %1 100 62 click 1");
    EXPECT_EQ(clicks, 1);
    xdotool("mousemove --window %1 100 182 click 1");
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace lw
