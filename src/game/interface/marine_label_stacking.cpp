#include "game/interface/marine_label_stacking.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/ui/ui_rect.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

#include <algorithm>

namespace lw {
namespace {

// In pixels: what keeps two blocks from reading as one, and two labels of one block from touching.
constexpr float CLEARANCE = 3;
constexpr float INNER_CLEARANCE = 1;
// In pixels of a picture 720 high: how much further than the marines ask a label may go to clear the labels about it.
constexpr float MOST_FURTHER = 24;

float pictureScale() {
    return float(Screen::height()) / 720;
}

// How many pixels an em of the label takes on the screen, within the label's own limits.
float emPixelsOf(const TextMesh& label, const Camera& camera, Vec3 anchor) {
    const float worldEm = label.size * label.object().worldScale().y;
    const Vec3 from = camera.worldToScreenPoint(anchor);
    const Vec3 to = camera.worldToScreenPoint(anchor + camera.object().up() * worldEm);
    float pixels = length(Vec2(to) - Vec2(from)) / pictureScale();
    if (label.maxPixels > 0)
        pixels = std::min(pixels, label.maxPixels);
    return std::max(pixels, label.minPixels) * pictureScale();
}

Box2 shifted(Box2 box, float up) {
    box.min.y += up;
    box.max.y += up;
    return box;
}

Box2 merged(const Box2& a, const Box2& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Boxes are kept from the lowest up, which is the order in which a box that rises meets them.
void insertByHeight(std::vector<Box2>& boxes, const Box2& box) {
    boxes.insert(std::ranges::upper_bound(boxes, box.min.y, {}, [](const Box2& other) { return other.min.y; }), box);
}

// The least move up that takes the box clear of all those taken, lowest first. Each that it meets beside it across
// moves it above that one, which it then never meets again, and the first that lies wholly above it ends the climb, as
// all after it lie higher still. So a crowd of labels costs one pass for each, not a search for each move.
float riseClearOf(const Box2& box, const std::vector<Box2>& taken, float clearance) {
    float up = 0;
    for (const Box2& other : taken) {
        if (other.min.y >= box.max.y + up + clearance)
            break;
        const bool isBeside = box.min.x < other.max.x + clearance && other.min.x < box.max.x + clearance;
        if (isBeside && box.min.y + up < other.max.y + clearance)
            up = std::max(up, other.max.y + clearance - box.min.y);
    }
    return up;
}

// Clear of all that must be cleared, and of the rest too where that takes the box little further.
float riseLittleFurther(const Box2& box, const std::vector<Box2>& mustClear, const std::vector<Box2>& all) {
    const float clearOfSome = riseClearOf(box, mustClear, CLEARANCE);
    const float clearOfAll = riseClearOf(box, all, CLEARANCE);
    return clearOfAll <= clearOfSome + MOST_FURTHER * pictureScale() ? clearOfAll : clearOfSome;
}

bool isDrawnBy(const Renderer& renderer, const Camera& camera) {
    return renderer.isComponentEnabled() && renderer.object().isActive() &&
           (camera.cullingMask & (LayerMask{1} << renderer.object().layer())) != 0;
}

bool isLabelDrawnBy(const TextMesh& label, const Camera& camera) {
    return isDrawnBy(label, camera) && !label.quads().empty();
}

// Where a mark is drawn on the screen, from the bottom left: the box round its points.
std::optional<Box2> screenBoxOf(const MeshRenderer& mark, const Camera& camera) {
    if (!mark.mesh || !isDrawnBy(mark, camera))
        return std::nullopt;
    const Mat4 toWorld = mark.object().worldMatrix();
    Box2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Mesh::Piece& piece : mark.mesh->pieces)
        for (const Vec3 point : piece.points) {
            const Vec3 screen = camera.worldToScreenPoint(Vec3(toWorld * Vec4(point, 1)));
            if (screen.z <= 0)
                return std::nullopt;
            box = merged(box, {Vec2(screen), Vec2(screen)});
        }
    return box;
}

} // namespace

struct MarineLabelStacking::Placed {
    TextMesh* label;
    float emPixels;
    // On the screen, from the bottom left, as the label rests.
    Box2 box;
    // In pixels, within its block.
    float up = 0;
};

struct MarineLabelStacking::Block {
    std::vector<Placed> labels;
    // On the screen, from the bottom left, with the labels in their places within the block.
    Box2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    float anchorHeight = 0;
    // A marine's mark on the map, which stays at his feet: the labels of everything else keep clear of it.
    std::optional<Box2> mark;
};

void MarineLabelStacking::lateFrame() {
    const Ref<Camera> camera = RunState::isMapShown() ? SceneLinks::gameControlMapCameraSt : Camera::main();
    if (camera)
        stack(*camera);
}

float MarineLabelStacking::restingOffset(const TextMesh& label) {
    return restingOffsets.try_emplace(label.object().id(), label.offset.y).first->second;
}

std::optional<MarineLabelStacking::Placed> MarineLabelStacking::placedOf(TextMesh& label, const Camera& camera) {
    if (!isLabelDrawnBy(label, camera))
        return std::nullopt;
    const Vec3 anchor = label.object().position();
    const Vec3 screen = camera.worldToScreenPoint(anchor);
    if (screen.z <= 0)
        return std::nullopt;
    const float em = emPixelsOf(label, camera, anchor);
    const Vec2 rest{label.offset.x, restingOffset(label)};
    Box2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const TextQuad& quad : label.quads())
        box = merged(box, {Vec2(screen) + (quad.min + rest) * em, Vec2(screen) + (quad.max + rest) * em});
    return Placed{&label, em, box};
}

// Within a block the lowest label stays and each above it rises clear of those below.
std::vector<MarineLabelStacking::Block> MarineLabelStacking::marineBlocks(const Camera& camera,
                                                                          std::set<EntityId>& marineLabels) {
    std::vector<Block> blocks;
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts) {
        if (!marine)
            continue;
        Block block;
        for (const Ref<TextMesh>& each :
             {marine->nameLabelAliveTextMesh, marine->nameLabelAliveSelectedTextMesh,
              marine->miniNameLabelAliveTextMesh, marine->nameLabelDeadTextMesh, marine->nameLabelAliveMapViewTextMesh,
              marine->healthBarLabelTextMesh, marine->armourHealthBarLabelTextMesh}) {
            if (!each)
                continue;
            marineLabels.insert(each->object().id());
            if (std::optional<Placed> placed = placedOf(*each, camera)) {
                block.labels.push_back(*placed);
                block.anchorHeight = camera.worldToScreenPoint(each->object().position()).y;
            }
        }
        // A marine whose labels are switched off still has his mark.
        if (marine->mapSymbol)
            block.mark = screenBoxOf(*marine->mapSymbol, camera);
        if (block.labels.empty() && !block.mark)
            continue;
        std::ranges::sort(block.labels, {}, [](const Placed& placed) { return placed.box.min.y; });
        std::vector<Box2> below;
        for (Placed& placed : block.labels) {
            placed.up = riseClearOf(placed.box, below, INNER_CLEARANCE);
            const Box2 risen = shifted(placed.box, placed.up);
            insertByHeight(below, risen);
            block.box = merged(block.box, risen);
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// The labels of one object move as one: a truck's bars and notices, a structure's bar and its warnings.
std::vector<MarineLabelStacking::Block> MarineLabelStacking::otherBlocks(const Camera& camera,
                                                                         const std::set<EntityId>& marineLabels) {
    std::map<EntityId, Block> byOwner;
    for (Renderer* renderer : Renderer::live()) {
        if (renderer->kind() != Renderer::Kind::Text)
            continue;
        auto& label = static_cast<TextMesh&>(*renderer);
        if (!label.facesCamera || marineLabels.contains(label.object().id()))
            continue;
        if (std::optional<Placed> placed = placedOf(label, camera)) {
            const Ref<SceneObject> owner = label.object().parent();
            Block& block = byOwner[owner ? owner->id() : label.object().id()];
            block.labels.push_back(*placed);
            block.box = merged(block.box, placed->box);
        }
    }
    std::vector<Block> blocks;
    for (auto& [owner, block] : byOwner)
        blocks.push_back(std::move(block));
    return blocks;
}

void MarineLabelStacking::stack(const Camera& camera) {
    const auto place = [this](const Block& block, float up) {
        for (const Placed& placed : block.labels)
            placed.label->offset.y = restingOffset(*placed.label) + (placed.up + up) / placed.emPixels;
    };

    // The lowest marine on the screen stays where he is, unless another's mark is in his way; those above him give
    // way upwards.
    std::set<EntityId> marineLabels;
    std::vector<Block> marines = marineBlocks(camera, marineLabels);
    std::ranges::sort(marines, {}, &Block::anchorHeight);
    std::vector<Box2> marks;
    for (const Block& block : marines)
        if (block.mark)
            marks.push_back(*block.mark);
    std::vector<Box2> taken;
    for (const Block& block : marines) {
        std::vector<Box2> inTheWay = taken;
        for (const Block& other : marines)
            if (&other != &block && other.mark)
                insertByHeight(inTheWay, *other.mark);
        const float up = riseClearOf(block.box, inTheWay, CLEARANCE);
        insertByHeight(taken, shifted(block.box, up));
        place(block, up);
    }

    // Then the rest, the lowest first: each rises clear of the marines, their marks and the labels below it, but never
    // further than it must for the marines by more than a little, so that a bar stays by its own structure.
    std::vector<Block> others = otherBlocks(camera, marineLabels);
    std::ranges::sort(others, {}, [](const Block& block) { return block.box.min.y; });
    for (const Box2& mark : marks)
        insertByHeight(taken, mark);
    std::vector<Box2> aboutThem = taken;
    for (const Block& block : others) {
        const float up = riseLittleFurther(block.box, taken, aboutThem);
        insertByHeight(aboutThem, shifted(block.box, up));
        place(block, up);
    }
}

} // namespace lw
