#include "game/interface/marine_label_stacking.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen_box.h"
#include "engine/graphics/text_mesh.h"
#include "engine/ui/ui_rect.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/interface/map_mark.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

#include <algorithm>

namespace lw {
namespace {

// In pixels: what keeps two blocks from reading as one, and two labels of one block from touching.
constexpr float CLEARANCE = 3;
constexpr float INNER_CLEARANCE = 1;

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

// Where the map's own marks are drawn, those that are shown.
std::vector<Box2> mapMarks(const Camera& camera) {
    std::vector<Box2> marks;
    for (const MapMark* mark : MapMark::live())
        if (const Ref<MeshRenderer> model = mark->object().get<MeshRenderer>())
            if (const std::optional<Box2> box = screenBoxOf(*model, camera))
                marks.push_back(*box);
    return marks;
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
    // A marine's mark on the map, which stays at his feet: every label keeps clear of it, his own too.
    std::optional<Box2> mark;

    // The lowest label stays and each above it rises clear of those below.
    void stackWithin() {
        std::ranges::sort(labels, {}, [](const Placed& placed) { return placed.box.min.y; });
        std::vector<Box2> below;
        for (Placed& placed : labels) {
            placed.up = riseClearOf(placed.box, below, INNER_CLEARANCE);
            const Box2 risen = shifted(placed.box, placed.up);
            insertByHeight(below, risen);
            box = merged(box, risen);
        }
    }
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
    const std::optional<Box2> drawn = screenBoxOf(label, camera);
    if (!drawn)
        return std::nullopt;
    const float em = emPixelsOf(label, camera);
    return Placed{&label, em, shifted(*drawn, (restingOffset(label) - label.offset.y) * em)};
}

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
        block.stackWithin();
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
            byOwner[owner ? owner->id() : label.object().id()].labels.push_back(*placed);
        }
    }
    std::vector<Block> blocks;
    for (auto& [owner, block] : byOwner) {
        block.stackWithin();
        blocks.push_back(std::move(block));
    }
    return blocks;
}

void MarineLabelStacking::stack(const Camera& camera) {
    const auto place = [this](const Block& block, float up) {
        for (const Placed& placed : block.labels)
            placed.label->offset.y = restingOffset(*placed.label) + (placed.up + up) / placed.emPixels;
    };

    // The lowest marine on the screen stays where he is, unless a mark is in his way, his own or one of the map's own
    // marks; those above him give way upwards.
    std::set<EntityId> marineLabels;
    std::vector<Block> marines = marineBlocks(camera, marineLabels);
    std::ranges::sort(marines, {}, &Block::anchorHeight);
    std::vector<Box2> marks = mapMarks(camera);
    for (const Block& block : marines)
        if (block.mark)
            marks.push_back(*block.mark);
    std::vector<Box2> taken;
    for (const Block& block : marines) {
        std::vector<Box2> inTheWay = taken;
        for (const Box2& mark : marks)
            insertByHeight(inTheWay, mark);
        const float up = riseClearOf(block.box, inTheWay, CLEARANCE);
        insertByHeight(taken, shifted(block.box, up));
        place(block, up);
    }

    // Then the rest, the lowest first: each rises clear of the marines, their marks and the labels below it.
    std::vector<Block> others = otherBlocks(camera, marineLabels);
    std::ranges::sort(others, {}, [](const Block& block) { return block.box.min.y; });
    for (const Box2& mark : marks)
        insertByHeight(taken, mark);
    for (const Block& block : others) {
        const float up = riseClearOf(block.box, taken, CLEARANCE);
        insertByHeight(taken, shifted(block.box, up));
        place(block, up);
    }
}

} // namespace lw
