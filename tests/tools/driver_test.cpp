/*
 * Checks the driver and its script commands on small screens and worlds that the tests build for
 * themselves. Scripts go through run, which hands the text to the interpreter and returns the JSON
 * replies for comparison; other checks ask the driver directly for objects, statistics, pictures
 * and layout. A Recorder on the shared screen adds up what reaches the input state, so a gesture
 * is judged by its effect inside the game and not by the reply to the command.
 */
#include "content/screens/kit.h"
#include "drive/interpreter.h"
#include "engine/device/input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/time.h"
#include "game/saves/marine_definition.h"
#include "support/play_test.h"

#include <sstream>

namespace lw {
namespace {

struct Recorder : Behaviour {
    void frame() override {
        // With two fingers down, the difference of their x movements is the change in the gap
        // between them. The else keeps a pinch from also counting as a held press.
        if (Input::touches().size() == 2)
            spread += Input::touches()[1].delta.x - Input::touches()[0].delta.x;
        else if (Input::isMouseHeld())
            heldSeconds += Time::frameTime();
    }

    float spread = 0;
    float heldSeconds = 0;
};

class DriverTest : public PlayTest {
protected:
    // At 50 frames per second a frame lasts 0.02 seconds. No first scene is named, as the tests
    // make their own objects.
    DriverTest() : PlayTest({.framesPerSecond = 50, .firstScene = std::nullopt}) {}

    std::string run(const std::string& script, bool shouldSucceed = true) {
        std::istringstream commands(script);
        std::ostringstream replies;
        // On a mismatch the script and its replies are printed, since the result alone would not
        // tell which command went wrong.
        EXPECT_EQ(runScript(driver, commands, replies), shouldSucceed) << script << '\n' << replies.str();
        return replies.str();
    }

    SceneObject& screen = Kit::canvas("screen");
    // Members are initialised in the order of their declaration, so the screen has to stand above
    // the recorder that is added to it.
    Recorder& recorder = screen.add<Recorder>();
};

TEST_F(DriverTest, AScriptWaitsTapsAndTypes) {
    Text& status = Kit::label(screen, "status", Place::top(0, 0, 0, 40), "Wave # [1]");
    InputField& name = Kit::input(screen, "name", Place::centre(0, 0, 200, 44));
    name.setText("Okafor");
    SceneObject& start = Kit::button(screen, "start", Place::bottomLeft(10, 20, 100, 44), "Start\nwave",
                                     [&] { status.setText("Go, " + name.text()); })
                             .object()
                             .hide();
    // The button starts hidden and appears after 2 seconds, which is the wait that the script
    // below must report.
    recorder.after(2, "offer", [&] { start.show(); });

    // Three replies for five lines: the blank line and the comment line are not answered. The #
    // inside the quotes belongs to the text, while the one after them starts a comment, and the
    // carriage return is ignored.
    EXPECT_EQ(run("\n# nothing\nexpect \"Wave # [1]\"  # a comment\r\nabsent Start\nuntil Start 5"),
              "{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true,\"waited\":2.0}\n");
    // Typing replaces "Okafor"; had it been appended, the greeting would not contain "Go, de
    // Vries". The button is found although its label differs in case and has a line break where
    // the command has a space.
    run("tap /screen/name\ntype \"de Vries\"\ntap \"START WAVE\"\nexpect \"Go, de Vries\"\nhide /screen/name");
    // The hidden input field is not listed. The label's line break appears as a JSON escape, so
    // that the reply stays on one line.
    EXPECT_EQ(run("controls"),
              R"({"ok":true,"controls":[{"path":"/screen/start","label":"Start\nwave","kind":"button",)"
              R"("x":10,"y":20,"width":100,"height":44}]})"
              "\n");
}

TEST_F(DriverTest, EveryFailureIsAnsweredWithItsReasonAndTheScriptGoesOn) {
    Kit::button(screen, "under", Place::topLeft(0, 0, 100, 44), "Under");
    // The window is modal, so the "Under" button made before it can no longer be reached.
    SceneObject& buttons =
        Kit::row(Kit::modal(screen, "window", Place::centre(0, 0, 600, 200), "Shop").body, "row", {});
    Kit::button(buttons, "one", Place::cell(), "Buy");
    Kit::button(buttons, "two", Place::cell(), "Buy");
    Kit::button(buttons, "sell", Place::cell(), "Sell", {}, Kit::Style::Unavailable);
    Kit::button(buttons, "hidden", Place::cell(), "Hidden").object().hide();

    // Each command is paired with words its reply must contain. A tap needs the whole label, so
    // "Sel" does not find "Sell", whereas absent looks for part of a text, so "Sho" is found in
    // "Shop".
    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", "covered"},        {"tap Buy", "ambiguous"},
        {"tap Sell", "unavailable"},     {"tap Hidden", "no control"},
        {"tap Sel", "no control"},       {"fly", "unknown command"},
        {"wait", "usage: wait S"},       {"wait soon", "not a number"},
        {"wait inf", "not a number"},    {"wait -1", "negative"},
        {"expect \"Shop", "not closed"}, {"absent Sho", "contains"},
        {"until Never 0.1", "in vain"},  {"untilscene 3 0.1", "in vain"},
        {"type x", "no input field"},    {"pressworld 0 0 1", "not on the screen"}};
    for (const auto& [command, reason] : cases) {
        // The "wait 0" succeeds by itself; its reply proves that the script went on after the
        // failure, while the run as a whole still counts as failed.
        const std::string replies = run(std::string(command) + "\nwait 0", false);
        EXPECT_TRUE(replies.starts_with("{\"ok\":false,") && replies.ends_with("\n{\"ok\":true}\n")) << replies;
        EXPECT_NE(replies.find(reason), std::string::npos) << replies;
    }
}

TEST_F(DriverTest, GesturesAndQueriesReachTheWorld) {
    // The camera looks straight down from a height of 100. The marine on the ground is in its
    // view, and the one at 200 is behind it.
    SceneObject::create("camera", {50, 100, 70}).setEulerAngles({90, 0, 0}).add<Camera>();
    SceneObject::create("near", {50, 0, 70}).setTag("Marine").add<TextMesh>("OKAFOR");
    SceneObject::create("behind", {50, 200, 70}).setTag("Marine").add<TextMesh>("LINDQVIST");
    run("expect OKAFOR\nabsent LINDQVIST\npressworld 50 70 1\n");
    // A press of 1 second is 50 frames of 0.02 seconds; the tolerance is for rounding in the sum.
    EXPECT_NEAR(recorder.heldSeconds, 1, 0.001);
    // The pressed point lies directly below the camera, so it must fall in the middle of the 1280
    // by 720 screen.
    EXPECT_LT(distance(Input::mousePosition(), Vec2(640, 360)), 0.5f);
    run("pinch -150 0.5");
    EXPECT_NEAR(recorder.spread, -150, 0.01);

    const std::vector<Driver::SeenObject> marines = driver.objects("Marine");
    ASSERT_EQ(marines.size(), 2u);
    // Both marines are listed, but only the one in view has a place on the screen.
    EXPECT_TRUE(marines[0].screen && !marines[1].screen);

    const std::uint64_t digest = driver.stats().digest;
    driver.wait(0.1f);
    // Time alone must not alter the digest, or two equal states reached at different moments would
    // seem to differ. The tiny move below must alter it.
    EXPECT_EQ(driver.stats().digest, digest);
    marines[0].object->moveBy({0.001f, 0, 0});
    EXPECT_NE(driver.stats().digest, digest);
}

TEST_F(DriverTest, TheDigestTakesInEveryKindOfFieldOfARecord) {
    MarineDefinition& record = SceneObject::create("record").add<MarineDefinition>();
    // Compares the digest just before and just after one assignment, with no frame run between, so
    // nothing else can account for a change.
    const auto changesDigest = [&](auto& field, auto value) {
        const std::uint64_t before = driver.stats().digest;
        field = value;
        return driver.stats().digest != before;
    };
    EXPECT_TRUE(changesDigest(record.health, 19));
    EXPECT_TRUE(changesDigest(record.isDead, true));
    EXPECT_TRUE(changesDigest(record.flameThrowerFuel, 4.5f));
    EXPECT_TRUE(changesDigest(record.rank, std::string("Sergeant")));
    // Health is already 19 from the first check. Writing the same value again must leave the
    // digest alone, as it depends on what a record holds and not on how often it is written.
    EXPECT_FALSE(changesDigest(record.health, 19));
}

TEST_F(DriverTest, AShotShowsShapesAndPicturesTheRightWayUp) {
    Picture flag(1, 2, Color{0, 0, 1});
    // Pixel (0, 0) is the top one, so the flag is green above blue, and a picture drawn upside
    // down would show.
    flag.setPixel(0, 0, Color{0, 1, 0});
    Kit::box(screen, "box", Place::topLeft(0, 0, 100, 100), Color{1, 0, 0});
    Kit::picture(screen, "flag", Place::bottomRight(0, 0, 100, 100), std::make_shared<Picture>(flag));
    const Picture shot = driver.capture();
    // The box covers 0 to 99 both ways: this is its last pixel, and (100, 100) is the first
    // outside it.
    EXPECT_EQ(shot.pixel(99, 99), (Color{1, 0, 0}));
    EXPECT_NE(shot.pixel(100, 100), (Color{1, 0, 0}));
    // The flag fills the rows from 620 to 719, so 625 is in its upper half and 715 in its lower.
    EXPECT_EQ(shot.pixel(1230, 625), (Color{0, 1, 0}));
    EXPECT_EQ(shot.pixel(1230, 715), (Color{0, 0, 1}));

    const std::filesystem::path file = dataFolder.path() / "shot.png";
    EXPECT_NE(run("shot " + file.string()).find("drawCalls"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(DriverTest, AShotShowsACamerasTextureTheRightWayUp) {
    Camera& camera = SceneObject::create("camera").add<Camera>();
    camera.targetTexture = std::make_shared<RenderTexture>();
    camera.clear = Camera::Clear::Background;
    SceneObject::create("above", {0, 3, 10}).add<TextMesh>("1", 4.0f, Color{1, 1, 1}, Font::Bar);
    Kit::cameraView(screen, "view", Place::topLeft(0, 0, 200, 200), camera);
    const Picture shot = driver.capture();
    // Rows 48 and 152 lie equally far from the view's middle row, 100. The text stands above the
    // camera's axis, so a flipped texture would light the lower pixel instead.
    EXPECT_GT(shot.pixel(100, 48).r, 0.5f);
    EXPECT_LT(shot.pixel(100, 152).r, 0.1f);
}

// Words are measured as they are drawn, a window's contents are its own, and a modal means to cover what is under it.
// Labels in the world, here in the middle of the screen under a window, meet only one another.
TEST_F(DriverTest, LayoutFindsWhatOverlapsAndWhatAFingerCannotReach) {
    Kit::label(screen, "heading", Place::top(0, 0, 0, 40), "HDG");
    // The heading's box runs the full width and so crosses this one, but the words themselves do
    // not meet, and no overlap is expected.
    Kit::label(screen, "gauge", Place::topRight(0, 0, 100, 40), "207");
    Kit::label(screen, "first", Place::topLeft(0, 100, 200, 30), "[Lindqvist]");
    Kit::label(screen, "second", Place::topLeft(60, 100, 200, 30), "[Reyes]");
    const auto close = [] {};
    Kit::label(Kit::window(screen, "lower", Place::topLeft(300, 200, 400, 200), "Advice", close).body, "text", {},
               "A long piece of advice that fills the window.", Theme::BODY);
    // Shares the area from x 600 to 700 and y 200 to 350 with the lower window. The pair is
    // reported once, by the windows' names and not by the advice text inside.
    Kit::window(screen, "upper", Place::topLeft(600, 150, 400, 200), "Request", close);
    Kit::button(screen, "start", Place::bottomLeft(10, 20, 100, 44), "Start");
    Kit::label(screen, "over", Place::bottomLeft(10, 20, 100, 44), "LOW");
    SceneObject::create("camera", {50, 100, 70}).setEulerAngles({90, 0, 0}).add<Camera>();
    SceneObject::create("okafor", {50, 0, 70}).add<TextMesh>("[Okafor]").asLabel();
    SceneObject::create("sato", {51, 0, 70}).add<TextMesh>("[Sato]").asLabel();
    // Stands 30 units from Okafor, far enough not to overlap, while Sato at 1 unit does.
    SceneObject::create("brandt", {80, 0, 70}).add<TextMesh>("[Brandt]").asLabel();
    driver.wait(0.1f);

    using Pairs = std::vector<std::pair<std::string, std::string>>;
    const auto overlaps = [&] {
        Pairs pairs;
        for (const auto& [a, b] : driver.layout().overlaps)
            pairs.emplace_back(a, b);
        return pairs;
    };
    EXPECT_EQ(overlaps(), (Pairs{{"/screen/first", "/screen/second"},
                                 {"/screen/lower", "/screen/upper"},
                                 {"/screen/start/Text", "/screen/over"},
                                 {"/okafor", "/sato"}}));
    EXPECT_EQ(run("layout"),
              R"({"ok":true,"overlaps":[{"a":"/screen/first","b":"/screen/second"},)"
              R"({"a":"/screen/lower","b":"/screen/upper"},{"a":"/screen/start/Text","b":"/screen/over"},)"
              R"({"a":"/okafor","b":"/sato"}],)"
              R"("covered":[{"path":"/screen/lower/Close","label":"Close","by":"/screen/upper/Frame"}]})"
              "\n");

    // Its window lies over the lower window's Close, which its blocker dims with the rest.
    Kit::modal(screen, "shop", Place::topLeft(550, 180, 300, 100), "Shop");
    // The shop spans x 550 to 850 and y 180 to 280, which crosses both windows, and the count goes
    // up from four to six.
    EXPECT_EQ(overlaps().size(), 6u);
    EXPECT_TRUE(driver.layout().covered.empty());
}

} // namespace
} // namespace lw
