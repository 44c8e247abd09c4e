#include "game/interface/marine_label_stacking.h"

#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_mesh.h"
#include "engine/ui/ui_rect.h"
#include "game/control/run_state.h"
#include "game/control/scene_links.h"
#include "game/marines/marine_script_new.h"
#include "game/marines/squad_state.h"

#include <algorithm>

namespace lw {
namespace {

// In pixels: what keeps two blocks from reading as one.
constexpr float CLEARANCE = 3;
// Beyond this a crowd is left as it is rather than sent up the screen.
constexpr int MOST_MOVES = 8;

struct Placed {
    TextMesh* label;
    float emPixels;
};

// How many pixels an em of the label takes on the screen, within the label's own limits.
float emPixelsOf(const TextMesh& label, const Camera& camera, Vec3 anchor) {
    const float pictureScale = float(Screen::height()) / 720;
    const float worldEm = label.size * label.object().worldScale().y;
    const Vec3 from = camera.worldToScreenPoint(anchor);
    const Vec3 to = camera.worldToScreenPoint(anchor + camera.object().up() * worldEm);
    float pixels = length(Vec2(to) - Vec2(from)) / pictureScale;
    if (label.maxPixels > 0)
        pixels = std::min(pixels, label.maxPixels);
    return std::max(pixels, label.minPixels) * pictureScale;
}

bool overlaps(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x + CLEARANCE && b.min.x < a.max.x + CLEARANCE && a.min.y < b.max.y + CLEARANCE &&
           b.min.y < a.max.y + CLEARANCE;
}

Box2 shifted(Box2 box, float up) {
    box.min.y += up;
    box.max.y += up;
    return box;
}

} // namespace

struct MarineLabelStacking::Block {
    std::vector<Placed> labels;
    // On the screen, from the bottom left, as the labels rest.
    Box2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    float anchorHeight = 0;
};

void MarineLabelStacking::lateFrame() {
    const Ref<Camera> camera = RunState::isMapShown() ? SceneLinks::gameControlMapCameraSt : Camera::main();
    if (camera)
        stack(*camera);
}

float MarineLabelStacking::restingOffset(const TextMesh& label) {
    return restingOffsets.try_emplace(label.object().id(), label.offset.y).first->second;
}

void MarineLabelStacking::stack(const Camera& camera) {
    std::vector<Block> blocks;
    for (const Ref<MarineScriptNew>& marine : SquadState::marineScripts) {
        if (!marine)
            continue;
        Block block;
        for (const Ref<TextMesh>& each :
             {marine->nameLabelAliveTextMesh, marine->nameLabelAliveSelectedTextMesh,
              marine->miniNameLabelAliveTextMesh, marine->nameLabelDeadTextMesh, marine->nameLabelAliveMapViewTextMesh,
              marine->healthBarLabelTextMesh, marine->armourHealthBarLabelTextMesh}) {
            if (!each || !each->isComponentEnabled() || !each->object().isActive() || each->quads().empty() ||
                (camera.cullingMask & (LayerMask{1} << each->object().layer())) == 0)
                continue;
            TextMesh& label = *each;
            const Vec3 anchor = label.object().position();
            const Vec3 screen = camera.worldToScreenPoint(anchor);
            if (screen.z <= 0)
                continue;
            const float em = emPixelsOf(label, camera, anchor);
            const Vec2 rest{label.offset.x, restingOffset(label)};
            for (const TextQuad& quad : label.quads()) {
                block.box.min = glm::min(block.box.min, Vec2(screen) + (quad.min + rest) * em);
                block.box.max = glm::max(block.box.max, Vec2(screen) + (quad.max + rest) * em);
            }
            block.anchorHeight = screen.y;
            block.labels.push_back({&label, em});
        }
        if (!block.labels.empty())
            blocks.push_back(std::move(block));
    }

    // The lowest on the screen stays where it is; those above it give way upwards.
    std::ranges::sort(blocks, {}, &Block::anchorHeight);
    std::vector<Box2> taken;
    for (const Block& block : blocks) {
        float up = 0;
        for (int move = 0; move < MOST_MOVES; ++move) {
            const auto blocking =
                std::ranges::find_if(taken, [&](const Box2& other) { return overlaps(shifted(block.box, up), other); });
            if (blocking == taken.end())
                break;
            up = std::max(up, blocking->max.y + CLEARANCE - block.box.min.y);
        }
        taken.push_back(shifted(block.box, up));
        for (const Placed& placed : block.labels)
            placed.label->offset.y = restingOffset(*placed.label) + up / placed.emPixels;
    }
}

} // namespace lw
