/*
 * Sets models up before cameras of their own, far from the map, and shows the result as pictures
 * in the interface. addShowroom gives one model a stage, a plinth and a perspective camera placed
 * by the model's measured size. A Shelf instead lines many models up before one orthographic
 * camera, and each picture shows its own slice of the shared texture. Both measure the corners of
 * the model's meshes first, so a model has to be complete, with its hidden parts switched off,
 * when it is handed over.
 */
#include "content/screens/showroom.h"

#include "content/screens/while_shown.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model.h"
#include "engine/scene/time.h"
#include "game/layers.h"

namespace lw {
namespace {

// Stages run on from here along the x axis, 300 apart, so stage 2 stands at x -1600. The shelf is
// 500 away in z.
constexpr Vec3 FIRST_STAGE{-1000, 0, -1000};
constexpr Vec3 SHELF_STAGE{-1000, 0, -1500};
constexpr float STAGE_SPACING = 300;
constexpr float FIELD_OF_VIEW = 24;
constexpr float TEXELS_PER_UNIT = 1.5f;
constexpr float DEGREES_PER_SECOND = 24;

constexpr int SHELF_CELL_TEXELS = 176;
constexpr float SHELF_CELL_SIZE = 20;
constexpr float SHELF_PITCH = 26;
constexpr float SHELF_YAW = 145;

// The corners of every shape that shows, in the world.
void gatherPoints(const SceneObject& object, std::vector<Vec3>& points) {
    if (const Ref<MeshRenderer> renderer = object.get<MeshRenderer>(); renderer && renderer->mesh)
        for (const Mesh::Piece& piece : renderer->mesh->pieces)
            for (const Vec3& point : piece.points)
                points.push_back(object.toWorld(point));
    // An inactive child is left out with everything below it. The model itself is measured whether
    // it is active or not.
    for (const SceneObject* child : object.children())
        if (child->isActiveSelf())
            gatherPoints(*child, points);
}

// Relative to the model's origin.
std::vector<Vec3> pointsOf(const SceneObject& model) {
    std::vector<Vec3> points;
    gatherPoints(model, points);
    for (Vec3& point : points)
        point -= model.position();
    if (points.empty())
        points = {Vec3(-1), Vec3(1)};
    return points;
}

Bounds boundsOf(const std::vector<Vec3>& points) {
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Camera& addStudioCamera(SceneObject& parent, int width, int height) {
    Camera& camera = parent.addChild("camera").add<Camera>();
    camera.cullingMask = maskOf(Layer::SHOWROOM);
    camera.clear = Camera::Clear::Background;
    camera.background = SHOWROOM_BACKGROUND;
    camera.hasStudioLight = true;
    camera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{width, height});
    return camera;
}

void addPlinth(SceneObject& stage, float radius, float top) {
    // Built once with a radius of 1, and scaled to fit each model. Its surfaces lie a little below
    // 0, so the model's lowest point stays clear of them.
    const MeshPtr mesh = cachedMesh("showroom plinth", [](MeshBuilder& b) {
        b.grain(0).color(Color::hex(0x22363d)).cylinder({0, -0.07f, 0}, {0, -0.01f, 0}, 1, 32);
        b.glow(Theme::TEAL.shaded(0.7f)).ring({0, -0.005f, 0}, 0.97f, 1, 32);
    });
    MeshRenderer& plinth = addModel(stage, "plinth", mesh, {0, top, 0});
    plinth.castsShadow = false;
    plinth.object().setLocalScale(radius);
}

// Far enough back for an upright cylinder to fit, so that the model does at any yaw.
void frameCylinder(Camera& camera, float radius, float bottom, float top, float aspect, ShowroomView view) {
    const float pitch = radians(view.pitch);
    // Seen from above, a cylinder shows its side shortened by the cosine and its round top by the
    // sine. With radius 5, height 10 and pitch 20 this is 4.70 + 1.71 = 6.41. If the width is no
    // tighter, the margin makes it 7.95, and the range is 7.95 / tan(12°), about 37.4.
    const float halfHeight = (top - bottom) / 2 * std::cos(pitch) + radius * std::sin(pitch);
    const float halfView = std::max(halfHeight, radius / aspect) * 1.24f / view.zoom;
    const float range = halfView / std::tan(radians(FIELD_OF_VIEW / 2));
    const Quat rotation = euler({view.pitch, 0, 0});
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.farClip = range * 2;
    camera.object().setLocalRotation(rotation);
    camera.object().setLocalPosition(WORLD_UP * ((top + bottom) / 2) - rotation * WORLD_FORWARD * range);
}

} // namespace

RawImage& addShowroom(Kit::Parent parent, std::string name, Place place, SceneObject& model, ShowroomView view) {
    RawImage& picture = Kit::picture(parent, std::move(name), place);
    Kit::box(picture, "Frame", Place::fill(), Theme::CLEAR, Theme::EDGE).blocksPointer = false;
    SceneObject& stage = picture.object().addChild("stage").setLayer(Layer::SHOWROOM);
    stage.setPosition(FIRST_STAGE - WORLD_RIGHT * (STAGE_SPACING * float(view.stage)));
    model.setLayerWithChildren(Layer::SHOWROOM).setPosition(stage.position());

    const std::vector<Vec3> points = pointsOf(model);
    const Bounds bounds = boundsOf(points);
    // Measured from the model's origin and not from the middle of its bounds, since spin() turns
    // it about that origin. A part that sticks out 4 to one side needs 4 all round.
    float radius = 0;
    for (const Vec3& point : points)
        radius = std::max(radius, flatDistance(point, ORIGIN));
    addPlinth(stage, radius, bounds.min.y);

    const Vec2 size = (place.offsetMax - place.offsetMin) * TEXELS_PER_UNIT;
    Camera& camera = addStudioCamera(stage, roundToInt(size.x), roundToInt(size.y));
    frameCylinder(camera, radius, bounds.min.y, bounds.max.y, size.x / size.y, view);
    picture.camera = camera;
    return picture;
}

void spin(SceneObject& model) {
    // The step follows the frame time, so a full turn takes 15 seconds at any frame rate. Orbiting
    // its own position turns the model without moving it.
    Kit::whileShown(model,
                    [&model] { model.orbit(model.position(), WORLD_UP, DEGREES_PER_SECOND * Time::frameTime()); });
}

Shelf::Shelf(Kit::Parent owner, int capacity)
    : root(owner.object.addChild("shelf").setPosition(SHELF_STAGE)),
      camera(addStudioCamera(root, SHELF_CELL_TEXELS * capacity, SHELF_CELL_TEXELS)), capacity(capacity) {
    // The view is one cell high and `capacity` cells wide. For 6 cells the texture is 1056 by 176
    // and the view 120 by 20, with the camera at x 60, so cell n covers x from 20n to 20(n + 1).
    camera.orthographic = true;
    camera.orthographicSize = SHELF_CELL_SIZE / 2;
    camera.farClip = SHELF_CELL_SIZE * 4;
    camera.object().setLocalPosition({SHELF_CELL_SIZE * float(capacity) / 2, 0, -SHELF_CELL_SIZE * 2});
}

RawImage& Shelf::addPicture(Kit::Parent parent, std::string name, Place place, SceneObject& model) {
    model.setParent(root).setLayerWithChildren(Layer::SHOWROOM);
    // The model is tilted rather than the camera, which keeps the cells in a straight row and
    // shows each from the same angle. This has to come before measuring, as the bounds are those
    // of the turned model.
    model.setLocalRotation(euler({-SHELF_PITCH, 0, 0}) * euler({0, SHELF_YAW, 0}));
    const Bounds bounds = boundsOf(pointsOf(model));
    const float scale = 0.88f * SHELF_CELL_SIZE / std::max(bounds.size().x, bounds.size().y);
    // Cells are handed out in order and not given back. There is room for `capacity` models; a
    // further one would stand outside the view, with a uv beyond 1.
    const float cell = float(count++);
    model.setLocalScale(model.localScale() * scale);
    // The bounds were measured before scaling, so their centre is scaled here to bring the model's
    // middle to the cell's. The third model is centred on x 50, and on a shelf of 6 its uv runs
    // from 2/6 to 3/6.
    model.setLocalPosition(WORLD_RIGHT * (SHELF_CELL_SIZE * (cell + 0.5f)) - bounds.centre() * scale);

    RawImage& picture = Kit::cameraView(parent, std::move(name), place, camera);
    picture.uv = {{cell / float(capacity), 0}, {(cell + 1) / float(capacity), 1}};
    return picture;
}

} // namespace lw
