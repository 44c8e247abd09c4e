/*
 * Builds what the menu scenes share: a colony at dusk behind a circling camera, a navigator object
 * with the scene selector, and pages on one canvas. addFrontEnd comes first, since its result
 * holds the selector and canvas that addFrontEndPage needs; the form helpers then furnish a page.
 * Two things carry over a change of scene: the camera takes its place from Time::now() alone, and
 * the tune's object is kept and handed from claimant to claimant.
 */
#include "content/scenes/front_end.h"

#include "content/map.h"
#include "content/models/ground.h"
#include "content/scenes/landmarks.h"
#include "content/templates/effects.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/atmosphere.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/frontend/performance.h"
#include "game/frontend/print_screen_resolutions_script.h"
#include "game/frontend/scene_selector_script.h"
#include "game/frontend/screen_resolution.h"
#include "game/frontend/timer_components.h"
#include "game/saves/store_failure_notice.h"

namespace lw {
namespace {

// Circles the bunker by the program's clock, so that a change of scene does not show.
class CirclingCamera : public Behaviour {
    // A full circle takes 360 / 1.4, or about 257 seconds.
    static constexpr float DEGREES_PER_SECOND = 1.4f;
    static constexpr float BEARING_AT_LAUNCH = 250;
    // The menu covers the left of the screen, so the camera looks past the bunker.
    static constexpr float LOOK_ASIDE = -13;

    void start() override { frame(); }
    void frame() override {
        const Vec3 focus = onGround(Map::BUNKER, 19);
        // Nothing is carried from frame to frame: at 100 seconds the bearing is 250 + 140 = 390,
        // the same direction as 30.
        const float bearing = BEARING_AT_LAUNCH + DEGREES_PER_SECOND * Time::now();
        object().setPosition(focus + euler(0, bearing, 0) * Vec3(0, 17, -118)).lookAt(focus);
        // This has to follow lookAt, which sets the rotation that it turns. With the turn on the
        // left it is made about the world's upright axis, so the horizon stays level.
        object().setRotation(euler(0, LOOK_ASIDE, 0) * object().rotation());
    }
};

// Outlives its scene for as long as the next one claims it.
class ThemeTune : public Behaviour {
public:
    Ref<SceneObject> claimant;

private:
    void frame() override {
        // The reference goes empty when its object is destroyed, so the next scene has to claim
        // the tune before this runs again, or the music stops.
        if (!claimant)
            object().destroy();
    }
};

void addBackdrop() {
    addColony();
    Atmosphere::addTo(SceneObject::create("Lighting"), Atmosphere::Dusk);
    addCrashedDropShip();

    SceneObject& eye = SceneObject::create("MainCamera").setTag("MainCamera");
    eye.add<Camera>().fieldOfView = 42;
    eye.add<CirclingCamera>();
}

// At the right of the header, where the title leaves room, for every page on which the player changes what is stored.
constexpr float STORE_NOTICE_WIDTH = 400;

// The sound and the time limit sit on the notice itself, so they belong to each showing of it and
// not to the page.
void addStoreFailureNotice(SceneObject& header) {
    SceneObject& notice = Kit::group(header, "StoreFailed", Place::right(24, 0, STORE_NOTICE_WIDTH, 60));
    Text& text = Kit::label(
        notice, "Text", Place::fill(), StoreFailureNotice::TEXT,
        Theme::LABEL.sized(17).coloured(Theme::RED).fitted(TextFit::Wrap).aligned(Align::End, Align::Centre));
    notice.add<disableAfterSeconds>().timeToLive = StoreFailureNotice::SECONDS_SHOWN;
    addConsoleSound(notice, "refusal", Playing::OnEnable);
    StoreFailureNotice::shownBy(notice.hide(), text);
}

} // namespace

void claimThemeTune(SceneObject& claimant) {
    Ref<ThemeTune> tune = Scene::find<ThemeTune>("/ThemeTune");
    if (!tune) {
        tune = SceneObject::create("ThemeTune").add<ThemeTune>();
        tune->object().keepAcrossScenes();
        addConsoleSound(tune->object(), "themeLoop", Playing::Looping, 0.7f);
    }
    // Set on both paths: an old tune must let go of its former claimant, and a new one without a
    // claimant would destroy itself in its first frame.
    tune->claimant = claimant;
}

FrontEnd addFrontEnd() {
    addBackdrop();
    SceneObject& navigator = SceneObject::create("SceneSelector");
    navigator.add<TargetFrameRateScript>().targetFrRate = 60;
    navigator.add<setScreenResToUserSelected>();
    claimThemeTune(navigator);
    return {navigator.add<SceneSelectorScript>(), Kit::canvas("Canvas")};
}

SceneObject& addFrontEndPage(const FrontEnd& screen, std::string title, Kit::Action onBack) {
    // The lambda binds to the selector itself and not to screen, which may be gone by the time
    // Back is pressed.
    if (!onBack)
        onBack = [&selector = screen.selector] { selector.goToGameMode(); };
    Kit::box(screen.canvas, "Shade", Place::fill(), Theme::SCRIM);
    SceneObject& header = Kit::box(screen.canvas, "Header", Place::top(0, 0, 0, 76), Theme::PANEL).object();
    Kit::box(header, "Rule", Place::bottom(0, 0, 0, 1.5f), Theme::EDGE);
    Kit::button(header, "Back", Place::left(24, 0, 124, 48), Icon::ChevronLeft, "Back", std::move(onBack));
    // Back ends at 24 + 124 = 148, so the title starts 24 past it; on the right its room ends
    // Theme::MARGIN short of the notice.
    Kit::label(header, "Title", Place::fill(172, 0, 24 + STORE_NOTICE_WIDTH + Theme::MARGIN, 0), std::move(title),
               Theme::TITLE.sized(30));
    addStoreFailureNotice(header);
    return Kit::group(screen.canvas, "Page", Place::fill(24, 96, 24, 24));
}

void addFormHeading(SceneObject& column, Icon icon, const char* title, float height) {
    SceneObject& heading = Kit::group(column, title, Place::cell(0, height));
    Kit::icon(heading, "Icon", Place::bottomLeft(0, 6, 22, 22), icon, Theme::TEAL);
    // With a height of 40 the text has 10 above it and 4 below, which leaves 26. More height only
    // adds space above.
    Kit::label(heading, "Text", Place::fill(32, height - 30, 0, 4), title, Theme::HEADING);
    Kit::box(heading, "Rule", Place::bottom(0, 0, 0, 1), Theme::EDGE);
}

// Both twins carry the same action and neither is hidden here, so the form's script has to settle
// which one shows.
ChoiceButton addChoiceTwins(SceneObject& row, const char* name, const char* label, const Kit::Action& choose,
                            float textSize) {
    SceneObject& place = Kit::group(row, name, Place::cell());
    const auto addTwin = [&](const char* twin, Kit::Style style) -> SceneObject& {
        Button& button = Kit::button(place, twin, Place::fill(), label, choose, style);
        Text& text = Kit::labelOf(button);
        text.style = text.style.sized(textSize).fitted(TextFit::Shrink);
        text.object().get<UiRect>()->place = Place::fill(3);
        return button.object();
    };
    return {addTwin("Button", Kit::Style::Normal), addTwin("Selected", Kit::Style::Selected)};
}

} // namespace lw
