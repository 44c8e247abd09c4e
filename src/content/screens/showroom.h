#pragma once

#include "content/screens/kit.h"

// Live pictures of models for the interface. Each has its own camera, which runs only while the picture is shown, and
// its own light, whatever the time of day.
namespace lw {

inline constexpr Color SHOWROOM_BACKGROUND = Color::hex(0x101d23);

struct ShowroomView {
    // Degrees by which the camera looks down.
    float pitch = 20;
    // Above 1 the model is drawn larger than would safely fit.
    float zoom = 1;
    // Pictures that are shown together need different stages.
    int stage = 0;
};

// Shows a model that has been furnished already, standing on a plinth. `place` must have a fixed size. The model keeps
// its parent, which should be hidden along with the picture, and is moved off the map and onto the showroom's layer.
// The camera looks along +z, so a yaw of 180 faces it.
RawImage& addShowroom(Kit::Parent parent, std::string name, Place place, SceneObject& model, ShowroomView view = {});
// Turns the model slowly for as long as it is active.
void spin(SceneObject& model);

// Still pictures of many models through one camera, which runs while `owner` is active. One shelf shows at a time.
class Shelf {
public:
    Shelf(Kit::Parent owner, int capacity);

    // Takes the model over, and makes a square picture of it.
    RawImage& addPicture(Kit::Parent parent, std::string name, Place place, SceneObject& model);

private:
    SceneObject& root;
    Camera& camera;
    int capacity;
    int count = 0;
};

} // namespace lw
