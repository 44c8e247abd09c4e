#include "platform/render/scene_renderer.h"

#include "engine/animation/animator.h"
#include "engine/graphics/quality.h"
#include "platform/render/blended_pass.h"
#include "platform/render/finishing_pass.h"
#include "platform/render/sky_pass.h"
#include "platform/render/solid_pass.h"
#include "platform/render/ui_renderer.h"

#include <future>
#include <utility>

namespace lw {
namespace {

// From four samples up the scene is drawn multisampled; fewer ask the finishing pass to smooth its edges instead.
int multisamples() {
    const int antiAliasing = Quality::current().antiAliasing;
    return antiAliasing >= 4 ? antiAliasing : 0;
}

// Where a finished picture goes.
struct Destination {
    GLuint framebuffer = 0;
    Viewport viewport;

    void bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    }
};

Viewport partOf(const Viewport& screen, Vec4 fractions) {
    const Vec2 size(screen.width, screen.height);
    const glm::ivec4 part(glm::round(fractions * Vec4(size, size)));
    return {screen.x + part.x, screen.y + part.y, part.z, part.w};
}

std::vector<const Camera*> camerasInOrder(bool withTexture) {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::live())
        if ((camera->targetTexture != nullptr) == withTexture)
            cameras.push_back(camera);
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

bool showsSky(const View& view, const Lighting& lighting) {
    const Camera& camera = view.camera;
    return camera.clear == Camera::Clear::Sky && lighting.atmosphere && !camera.orthographic && camera.cullingMask != 0;
}

void clearTo(Vec4 color, GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

} // namespace

class SceneRenderer::Passes {
public:
    // Without a GPU, the cameras that draw into textures can take turns, one to a frame.
    enum class Feeds { All, InTurn };

    void drawFrame(GLuint framebuffer, Resolution size, Feeds feeds);
    // The same frame in two halves, when no more than one camera draws on the screen: what the cameras see, and then
    // the picture made of it, with the interface. The window's framebuffer is left alone until the second.
    [[nodiscard]] bool canDrawInHalves() const { return camerasInOrder(false).size() <= 1; }
    void drawScenes(Resolution window);
    void drawPicture(Resolution window);

    FrameCost cost;
    std::unique_ptr<Gl::Target> captured;
    const bool isSoftware = Gl::isSoftwareRenderer();

private:
    struct CameraTargets {
        std::unique_ptr<Gl::Target> scene;
        // Only for a camera that draws into a texture.
        std::unique_ptr<Gl::Target> finished;
    };
    // Where on the screen a camera draws, and how many pixels it draws there.
    struct OnScreen {
        const Camera* camera;
        Resolution size;
        Destination destination;
    };

    void beginFrame();
    void drawFeeds(Feeds feeds);
    [[nodiscard]] std::vector<OnScreen> onScreen(const Destination& screen) const;
    void drawIntoTexture(const Camera& camera);
    void drawCamera(const Camera& camera, Resolution size, const Destination& destination);
    const Gl::Target& drawScene(const Camera& camera, Resolution size);
    void finishScene(const Camera& camera, Resolution size, const Gl::Target& scene, const Destination& destination);
    void drawWorld(const View& view, const Gl::Target& target);
    void drawInterface(const Destination& screen);

    ShadowPass shadows;
    GroundLightPass groundLight;
    SolidPass solids;
    SkyPass sky;
    BlendedPass blended;
    FinishingPass finishing;
    UiRenderer interface;

    std::map<EntityId, CameraTargets> targets;
    std::size_t feedTurn = 0;
    std::vector<PlacedModel> models;
};

void SceneRenderer::Passes::drawFrame(GLuint framebuffer, Resolution size, Feeds feeds) {
    beginFrame();
    const Destination screen{framebuffer, Screen::fitInto(size)};
    screen.bind();
    clearTo({0, 0, 0, 1}, GL_COLOR_BUFFER_BIT);
    drawFeeds(isSoftware ? feeds : Feeds::All);
    for (const OnScreen& view : onScreen(screen))
        drawCamera(*view.camera, view.size, view.destination);
    drawInterface(screen);
}

void SceneRenderer::Passes::drawScenes(Resolution window) {
    beginFrame();
    drawFeeds(Feeds::InTurn);
    for (const OnScreen& view : onScreen({0, Screen::fitInto(window)}))
        drawScene(*view.camera, view.size);
}

void SceneRenderer::Passes::drawPicture(Resolution window) {
    const Destination screen{0, Screen::fitInto(window)};
    screen.bind();
    clearTo({0, 0, 0, 1}, GL_COLOR_BUFFER_BIT);
    for (const OnScreen& view : onScreen(screen))
        finishScene(*view.camera, view.size, *targets.at(view.camera->id()).scene, view.destination);
    drawInterface(screen);
}

void SceneRenderer::Passes::beginFrame() {
    cost = {};
    std::erase_if(targets, [](const auto& entry) { return !Entity::exists(entry.first); });
    blended.forgetUnusedTextures();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
}

void SceneRenderer::Passes::drawFeeds(Feeds feeds) {
    const std::vector<const Camera*> cameras = camerasInOrder(true);
    ++feedTurn;
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (feeds == Feeds::All || i == feedTurn % cameras.size() || !targets.contains(cameras[i]->id()))
            drawIntoTexture(*cameras[i]);
}

std::vector<SceneRenderer::Passes::OnScreen> SceneRenderer::Passes::onScreen(const Destination& screen) const {
    std::vector<OnScreen> found;
    for (const Camera* camera : camerasInOrder(false)) {
        const Viewport viewport = partOf(screen.viewport, camera->viewport);
        Resolution size{viewport.width, viewport.height};
        // Without a GPU every pixel counts, so a large window shows the chosen resolution enlarged.
        if (isSoftware)
            size = std::min(size, {roundToInt(camera->pixelSize().x), roundToInt(camera->pixelSize().y)});
        if (size.width > 0 && size.height > 0)
            found.push_back({camera, size, {screen.framebuffer, viewport}});
    }
    return found;
}

void SceneRenderer::Passes::drawIntoTexture(const Camera& camera) {
    // The texture detail halves what cameras draw for the console as it halves the pictures on models.
    const int halvings = std::clamp(Quality::current().textureLimit, 0, 3);
    const Resolution size{camera.targetTexture->width >> halvings, camera.targetTexture->height >> halvings};
    if (size.width <= 0 || size.height <= 0)
        return;
    const Gl::Target& finished = Gl::fitTarget(targets[camera.id()].finished, size, Gl::Target::Kind::Color);
    drawCamera(camera, size, {finished.framebuffer(), {0, 0, size.width, size.height}});
}

void SceneRenderer::Passes::drawCamera(const Camera& camera, Resolution size, const Destination& destination) {
    finishScene(camera, size, drawScene(camera, size), destination);
}

const Gl::Target& SceneRenderer::Passes::drawScene(const Camera& camera, Resolution size) {
    const Gl::Target& scene =
        Gl::fitTarget(targets[camera.id()].scene, size, Gl::Target::Kind::ColorAndDepth, multisamples());
    drawWorld(View(camera, float(size.height)), scene);
    scene.resolve();
    return scene;
}

void SceneRenderer::Passes::finishScene(const Camera& camera, Resolution size, const Gl::Target& scene,
                                        const Destination& destination) {
    const View view(camera, float(size.height));
    destination.bind();
    glDisable(GL_DEPTH_TEST);
    Gl::setBlending(camera.clear == Camera::Clear::DepthOnly && !camera.targetTexture);
    finishing.draw(view, scene, Quality::current().antiAliasing > 0 && multisamples() == 0, cost);
    blended.drawOnTop(view, cost);
}

void SceneRenderer::Passes::drawWorld(const View& view, const Gl::Target& target) {
    const Camera& camera = view.camera;
    const Lighting lighting(view);
    // Once every waiting pose is taken, placing the models works out every placement that the passes read, and
    // nothing moves any more, so that their reads write nothing.
    Animator::settleWaitingPoses();
    models.clear();
    for (const Renderer* renderer : Renderer::live())
        if (renderer->kind() == Renderer::Kind::Mesh && view.shows(renderer->object()))
            if (const auto& model = static_cast<const MeshRenderer&>(*renderer); model.mesh)
                models.emplace_back(model, view);

    // The solids are gathered beside the passes before them, on the processor's other cores.
    std::future<void> gathering = std::async(std::launch::async, [&] { solids.gather(view, lighting, models); });
    const bool hasShadows = Quality::current().shadows && !camera.targetTexture && lighting.sunLight != Vec3(0);
    if (hasShadows)
        shadows.draw(view, lighting, models, cost);
    groundLight.draw(view, lighting, models, cost);

    target.bind();
    const bool hasSky = showsSky(view, lighting);
    const Vec4 background = camera.clear == Camera::Clear::DepthOnly
                                ? Vec4(0)
                                : Vec4(hasSky ? lighting.fogColor : rgbOf(camera.background), 1);
    clearTo(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    Gl::setBlending(false);
    gathering.get();
    solids.draw(view, lighting, groundLight, hasShadows ? &shadows : nullptr, cost);

    glDepthMask(GL_FALSE);
    if (hasSky)
        sky.draw(view, lighting, cost);
    // The solids are drawn while the rest is gathered.
    glFlush();
    blended.gather(view, lighting, models);
    blended.drawInWorld(view, cost);
}

void SceneRenderer::Passes::drawInterface(const Destination& screen) {
    screen.bind();
    const auto drawn = interface.draw(screen.viewport, [&](const Camera& camera) -> GLuint {
        const auto found = targets.find(camera.id());
        return found != targets.end() && found->second.finished ? found->second.finished->texture().id() : 0;
    });
    cost.drawCalls += drawn.drawCalls;
    cost.triangles += drawn.triangles;
}

SceneRenderer::SceneRenderer() : passes(std::make_unique<Passes>()) {}

SceneRenderer::~SceneRenderer() = default;

FrameCost SceneRenderer::draw(Resolution window) {
    passes->drawFrame(0, window, Passes::Feeds::InTurn);
    // Under way before the caller's next call.
    glFlush();
    return lastCost();
}

FrameCost SceneRenderer::drawAndPresent(Resolution window, const std::function<void()>& present) {
    if (!passes->isSoftware || !passes->canDrawInHalves()) {
        if (std::exchange(hasPicture, false))
            present();
        const FrameCost cost = draw(window);
        present();
        return cost;
    }
    // Showing the last picture waits for what the cameras see now, which the picture needs anyway.
    passes->drawScenes(window);
    if (std::exchange(hasPicture, true))
        present();
    passes->drawPicture(window);
    glFlush();
    return lastCost();
}

Picture SceneRenderer::capture(Resolution size) {
    const Gl::Target& target = Gl::fitTarget(passes->captured, size, Gl::Target::Kind::Color);
    passes->drawFrame(target.framebuffer(), size, Passes::Feeds::All);

    Picture picture(size.width, size.height);
    const std::span<std::uint8_t> bytes = picture.bytes();
    target.bind();
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());

    // OpenGL's rows run from the bottom, and a window ignores alpha.
    const auto row = [&](int y) { return bytes.begin() + std::ptrdiff_t(y) * size.width * 4; };
    for (int y = 0; y < size.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.height - 1 - y));
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        bytes[alpha] = 255;
    return picture;
}

FrameCost SceneRenderer::lastCost() const {
    return passes->cost;
}

} // namespace lw
