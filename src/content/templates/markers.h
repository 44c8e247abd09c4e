#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

#include <string>

// What the console draws into the world: labels, bars and rings. Each is a new child on the label layer.
namespace lw {

// Labels at one point stack by `line`: 0 is the lowest. They face the camera, keep a readable size and stand on a
// dark plate.
TextMesh& addTextLabel(SceneObject& parent, std::string name, Vec3 position, Color color, int line = 0,
                       std::string text = {});
TextMesh& addBarLabel(SceneObject& parent, std::string name, Vec3 position, Color color, int line = 0);

// Four corners round a selected unit, lying flat in the parent's space. It starts hidden.
SceneObject& addSelectionRing(SceneObject& parent, std::string name, float radius);
// A dashed circle that shows a reach over hill and dale, lying flat in the parent's space. It starts hidden.
SceneObject& addRangeRing(SceneObject& parent, std::string name, float radius, Color color);

// A diamond that only the map shows, with a caption if one is given.
SceneObject& addMapMark(SceneObject& parent, Color color, float radius, std::string caption = {});

} // namespace lw
