#include "engine/graphics/model.h"

#include "engine/scene/scene_object.h"

#include <map>

namespace lw {
namespace {

Mesh run(const MeshRecipe& recipe, bool coarse) {
    MeshBuilder builder(coarse);
    recipe(builder);
    return builder.build();
}

bool haveSameJoints(const Mesh& a, const Mesh& b) {
    return std::ranges::equal(a.joints, b.joints, {}, &Mesh::Joint::name, &Mesh::Joint::name);
}

} // namespace

MeshPtr makeMesh(const MeshRecipe& recipe) {
    Mesh mesh = run(recipe, false);
    Mesh coarse = run(recipe, true);
    // A renderer finds its joints by index, so a coarse mesh whose joint names differ in order or
    // number is discarded, as is one that saves no triangles.
    if (coarse.triangleCount() < mesh.triangleCount() && haveSameJoints(mesh, coarse))
        mesh.coarse = std::make_shared<Mesh>(std::move(coarse));
    return std::make_shared<Mesh>(std::move(mesh));
}

MeshPtr cachedMesh(std::string_view key, const MeshRecipe& recipe) {
    static std::map<std::string, MeshPtr, std::less<>> meshes;
    // A key already known returns its mesh without running the recipe, so different models need
    // different keys.
    if (const auto found = meshes.find(key); found != meshes.end())
        return found->second;
    return meshes.emplace(key, makeMesh(recipe)).first->second;
}

MeshRenderer& setModel(SceneObject& object, MeshPtr mesh) {
    auto& renderer = object.add<MeshRenderer>(std::move(mesh));
    const std::vector<Mesh::Joint>& joints = renderer.mesh->joints;
    // Parents must come before their children in the list, because a parent's object is looked up
    // here by index.
    for (const Mesh::Joint& joint : joints) {
        const bool isRoot = joint.parent == Mesh::NO_JOINT;
        SceneObject& parent = isRoot ? object : *renderer.joints[joint.parent];
        const Vec3 parentPivot = isRoot ? ORIGIN : joints[joint.parent].pivot;
        renderer.joints.emplace_back(parent.addChild(joint.name, joint.pivot - parentPivot));
    }
    return renderer;
}

MeshRenderer& addModel(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 localPosition) {
    return setModel(parent.addChild(std::move(name), localPosition), std::move(mesh));
}

} // namespace lw
