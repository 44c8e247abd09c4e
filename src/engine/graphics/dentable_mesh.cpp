/*
 * Dents a model by pushing points of a finely split copy of its mesh and giving the target a new
 * mesh each time. The first hit goes through `beginDenting`, which keeps the intact mesh and sizes
 * one offset for every point of the split copy. `deform` and `repair` then change only those
 * offsets, and `showDents` builds the picture from them. The split copy itself is never pushed, so
 * dents and scorches are worked out afresh from clean points and colours. Offsets and reach are in
 * the model's own units, hence the divisions by its scale.
 */
#include "engine/graphics/dentable_mesh.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

#include <limits>
#include <map>
#include <utility>

namespace lw {
namespace {

// No edge is split shorter than this share of the model, which bounds the triangles that denting adds.
constexpr float FINEST_SPLIT = 0.18f;
constexpr float DEEPEST_SCORCH = 0.55f;
constexpr std::size_t MAX_POINTS = std::numeric_limits<std::uint16_t>::max();

// Halves edges until none is too long. Neighbouring faces split a shared edge alike, so the surface stays closed.
void subdivide(Mesh::Piece& piece, float longestEdge) {
    // Keyed by the edge's two points in ascending order, because the two faces that share an edge
    // usually run along it in opposite directions.
    std::map<std::pair<int, int>, std::uint16_t> midpoints;
    // Checked before a point is added, so the highest index is 65534 and fits in 16 bits.
    for (std::size_t i = 0; i < piece.faces.size() && piece.points.size() < MAX_POINTS;) {
        Mesh::Face face = piece.faces[i];
        const auto lengthOf = [&](int edge) {
            return distance(piece.points[face.corners[edge]], piece.points[face.corners[(edge + 1) % 3]]);
        };
        const int from = std::ranges::max({0, 1, 2}, {}, lengthOf);
        const int to = (from + 1) % 3;
        if (lengthOf(from) <= longestEdge) {
            // Only a face that is short enough is passed. A split one is looked at again, and its
            // other half waits at the end of the list.
            ++i;
            continue;
        }
        const auto [middle, isNew] = midpoints.try_emplace(std::minmax(face.corners[from], face.corners[to]),
                                                           static_cast<std::uint16_t>(piece.points.size()));
        if (isNew)
            piece.points.push_back((piece.points[face.corners[from]] + piece.points[face.corners[to]]) / 2.0f);
        // Worked out for each face, since colours belong to a face's corners and not to the shared
        // points.
        const PackedColor color = PackedColor::of((face.colors[from].channels() + face.colors[to].channels()) / 2.0f);
        // One half keeps `from` and the other keeps `to`; both keep the winding.
        piece.faces[i].corners[to] = face.corners[from] = middle->second;
        piece.faces[i].colors[to] = face.colors[from] = color;
        piece.faces.push_back(face);
    }
}

Vec3 nearestPoint(const Mesh& mesh, Vec3 to) {
    Vec3 nearest = to;
    float least = std::numeric_limits<float>::max();
    for (const Mesh::Piece& piece : mesh.pieces)
        for (const Vec3 point : piece.points)
            if (const float gap = distance(point, to); gap < least) {
                least = gap;
                nearest = point;
            }
    return nearest;
}

// Height stands for the whole scale. The floor keeps the divisions by it finite for a flattened
// model.
float scaleOf(const Component& component) {
    return std::max(std::abs(component.object().worldScale().y), 1e-3f);
}

} // namespace

void DentableMesh::deform(Vec3 point, Vec3 force) {
    if (!target)
        target = object().getInChildren<MeshRenderer>();
    if (!target && object().parent())
        target = object().parent()->getInChildren<MeshRenderer>();
    if (!target || !target->mesh)
        return;
    if (!intact)
        beginDenting();

    const SceneObject& model = target->object();
    const float scale = scaleOf(*target);
    const Vec3 centre = nearestPoint(subdivided, model.toLocal(point));
    // The difference of two points drops the model's position and leaves its turn and scale.
    const Vec3 push = model.toLocal(point + force) - model.toLocal(point);
    for (std::size_t piece = 0; piece < offsets.size(); ++piece)
        for (std::size_t i = 0; i < offsets[piece].size(); ++i) {
            // Full at the centre, half at half the radius and nothing beyond it. At a scale of 2,
            // a radius of 2.5 reaches 1.25 local units.
            const float weight =
                1 - smoothStep(0, radius / scale, distance(subdivided.pieces[piece].points[i], centre));
            // The sum of all hits is clamped, so repeated blows cannot push a point past
            // `maxDepth`.
            offsets[piece][i] = clampLength(offsets[piece][i] + push * weight, maxDepth / scale);
        }
    showDents();
}

void DentableMesh::repair(float fraction) {
    if (!intact || !target)
        return;
    if (fraction >= 1) {
        // Emptying `intact` makes the next hit start again from `beginDenting`.
        target->mesh = std::exchange(intact, nullptr);
        return;
    }
    // Repairs compound: two of 0.5 leave a quarter of each dent. `intact` stays set, so the model
    // still counts as dented.
    for (std::vector<Vec3>& piece : offsets)
        for (Vec3& offset : piece)
            offset *= 1 - clamp01(fraction);
    showDents();
}

void DentableMesh::beginDenting() {
    intact = target->mesh;
    subdivided = *intact;
    offsets.clear();
    // With a scale of 1, a radius of 2.5 and a diagonal of 20, edges may be 3.6 long, as 20 * 0.18
    // exceeds the radius.
    const float longestEdge = std::max(radius / scaleOf(*target), length(intact->bounds.size()) * FINEST_SPLIT);
    for (Mesh::Piece& piece : subdivided.pieces) {
        subdivide(piece, longestEdge);
        offsets.emplace_back(piece.points.size(), ORIGIN);
    }
}

void DentableMesh::showDents() {
    auto dented = std::make_shared<Mesh>(subdivided);
    // The coarse mesh has no dents, so a small, distant model would look whole again.
    dented->coarse = nullptr;
    const float deepest = maxDepth / scaleOf(*target);
    for (std::size_t index = 0; index < offsets.size(); ++index) {
        Mesh::Piece& piece = dented->pieces[index];
        const std::vector<Vec3>& pushed = offsets[index];
        // A piece without dents goes back to its intact form, which has no added triangles.
        if (std::ranges::all_of(pushed, [](Vec3 offset) { return offset == ORIGIN; })) {
            piece = intact->pieces[index];
            continue;
        }
        for (std::size_t i = 0; i < pushed.size(); ++i)
            piece.points[i] += pushed[i];
        for (Mesh::Face& face : piece.faces)
            for (int i = 0; i < 3; ++i) {
                // A point at full depth keeps 0.45 of its brightness, one at half depth 0.725.
                // Alpha is left alone.
                const float shade = 1 - DEEPEST_SCORCH * length(pushed[face.corners[i]]) / deepest;
                face.colors[i] = PackedColor::of(face.colors[i].channels() * Vec4(Vec3(shade), 1));
            }
    }
    target->mesh = std::move(dented);
}

} // namespace lw
