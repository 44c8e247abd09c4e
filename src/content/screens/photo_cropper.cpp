/*
 * Builds the window in which a photo is framed: a clipped view with the photo, a translucent shade
 * that leaves a square clear in the middle, and an invisible layer on top that takes the drag. The
 * script is handed the photo and the crop frame, and is told the pointer's position when a drag
 * begins and as it goes on. Moving the photo and saving the crop are left to it.
 */
#include "content/screens/photo_cropper.h"

#include "engine/ui/painter.h"
#include "game/frontend/photo_crop.h"

namespace lw {
namespace {

constexpr float MAGNIFICATION = 2;
constexpr float FRAME = float(PhotoCrop::SIZE);

// Dims what the crop leaves out, and outlines the frame in the middle.
void paintFrame(Painter& painter, Vec2 size) {
    const Vec2 middle = size * 0.5f;
    const Box2 frame{middle - FRAME * MAGNIFICATION * 0.5f, middle + FRAME * MAGNIFICATION * 0.5f};
    const Color shade = Theme::BACKDROP.withAlpha(0.7f);
    // The side strips stop at the frame's top and bottom, since the shade is translucent and would
    // look darker wherever two strips overlapped.
    painter.rectangle({{0, 0}, {size.x, frame.min.y}}, shade);
    painter.rectangle({{0, frame.max.y}, size}, shade);
    painter.rectangle({{0, frame.min.y}, {frame.min.x, frame.max.y}}, shade);
    painter.rectangle({{frame.max.x, frame.min.y}, {size.x, frame.max.y}}, shade);
    painter.panel(frame, 0, Theme::CLEAR, Theme::TEAL, 2);
}

} // namespace

void furnishPhotoCropper(const Kit::Window& window, PhotoCroppingPanel& script) {
    SceneObject& view = Kit::box(window.body, "view", Place::top(0, 0, 0, 340), Theme::BACKDROP).object();
    view.get<UiRect>()->clips = true;

    // The photo and the crop frame share this scaled parent, so both are laid out in unmagnified
    // units. The shade lies outside it, which is why paintFrame multiplies by MAGNIFICATION
    // itself.
    SceneObject& stage = Kit::group(view, "stage", Place::centre(0, 0, FRAME, FRAME)).setLocalScale(MAGNIFICATION);
    RawImage& photo = Kit::picture(stage, "photoToCrop", Place::centre(0, 0, FRAME, FRAME));
    photo.blocksPointer = false;
    script.photoToCrop = photo;
    script.cropFrame = Kit::group(stage, "cropFrame", Place::centre(0, 0, FRAME, FRAME));

    Kit::drawing(view, "shade", Place::fill(), paintFrame).blocksPointer = false;
    auto& drag = Kit::group(view, "drag", Place::fill()).add<PointerArea>();
    drag.accessibleName = "Photo";
    drag.onDragBegin = [&script](const PointerEvent& event) { script.beginDrag(event.position); };
    drag.onDrag = [&script](const PointerEvent& event) { script.OnDrag(event.position); };

    Kit::label(window.body, "hint", Place::bottomLeft(0, 0, 240, Theme::CONTROL_HEIGHT), "Drag to frame the face.",
               Theme::BODY.coloured(Theme::DIM).aligned(Align::Start, Align::Centre));
    SceneObject& answers =
        Kit::row(window.body, "answers", Place::bottomRight(0, 0, 300, Theme::CONTROL_HEIGHT), Theme::GAP);
    Kit::button(answers, "cancel", Place::cell(), "Cancel", [&script] { script.closeWindow(); });
    Kit::button(
        answers, "crop", Place::cell(), "Crop", [&script] { script.cropAndSave(); }, Kit::Style::Main);
}

} // namespace lw
