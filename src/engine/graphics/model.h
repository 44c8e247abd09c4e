#pragma once

#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"

#include <functional>
#include <string>
#include <string_view>

// From a function that writes shapes to a model in the scene:
//
//     addModel(root, "barrel", cachedMesh("sentry barrel", [](MeshBuilder& b) { ... }), {0, 3, 0});
namespace lw {

using MeshRecipe = std::function<void(MeshBuilder&)>;

// Runs the recipe twice, for the mesh and for its coarse stand-in.
[[nodiscard]] MeshPtr makeMesh(const MeshRecipe& recipe);
// The same, once for each key in the life of the program.
[[nodiscard]] MeshPtr cachedMesh(std::string_view key, const MeshRecipe& recipe);

// Draws the mesh at the object. The joints of a figure become objects below it, unturned at rest, for an Animator to
// pose and for lamps and muzzles to hang on.
MeshRenderer& setModel(SceneObject& object, MeshPtr mesh);
// The same on a new child.
MeshRenderer& addModel(SceneObject& parent, std::string name, MeshPtr mesh, Vec3 localPosition = ORIGIN);

} // namespace lw
