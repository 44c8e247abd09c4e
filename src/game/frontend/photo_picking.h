#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <string>

namespace lw {

// The two editors that a photo can be picked for: the roster's, on the crew screen, and the battle console's.
enum class PhotoRoad { Roster, InGame };

// The road's editor has a new photo in its preview: its stock portraits go, and its save will store the photo.
void photoArrived(PhotoRoad road);

// The pick button of an editor's photo. It opens the device's gallery and brings the picture that comes back to 150
// pixels on its shorter side: a square goes straight to the editor's preview, and any other shape to the road's
// cropping panel. It hears of pictures only while it is enabled. In battle the screen drops to 800x600 while a photo
// is cropped.
class PhotoPicker : public Behaviour {
public:
    // Set in the scene: shown while a pick is under way, and the editor's preview.
    Ref<SceneObject> workingPrompt;
    Ref<RawImage> marineProfilePhotoPreview;

    void OnPickImagePress();
    // The path is not used.
    void ImagePicked(PicturePtr img, const std::string& path);

protected:
    explicit PhotoPicker(PhotoRoad road) : road(road) {}

private:
    void onEnable() override;
    void onDisable() override;
    void pickCancelled();

    PhotoRoad road;
    int listener = 0;
};

class CrewPhotoPicker final : public PhotoPicker {
public:
    CrewPhotoPicker() : PhotoPicker(PhotoRoad::Roster) {}
};

class InGamePhotoPicker final : public PhotoPicker {
public:
    InGamePhotoPicker() : PhotoPicker(PhotoRoad::InGame) {}
};

// The panel in which a photo that is not square is dragged under a fixed frame and cut to the 150 pixels inside it.
// It starts active and hides itself. One unit of the picture's parent is one pixel of the picture, and positions are
// the picture's local position in those units, y up. The state is class-wide, and a scene has one such panel, which
// carries the component.
class PhotoCroppingPanel : public Behaviour {
public:
    // Set in the scene.
    Ref<SceneObject> workingPrompt;
    Ref<RawImage> marineProfilePhotoPreview;
    Ref<RawImage> photoToCrop;
    // Only its rectangle is read.
    Ref<SceneObject> cropFrame;

    // Copied from the scene's panel, and the panel itself, at its start.
    static inline Ref<SceneObject> photoCroppingPanel;
    LW_CLASS_WIDE(photoCroppingPanel);
    static inline Ref<RawImage> photoToCropStatic;
    LW_CLASS_WIDE(photoToCropStatic);
    static inline Ref<SceneObject> cropFrameStatic;
    LW_CLASS_WIDE(cropFrameStatic);
    // The panel is showing a picture.
    static inline bool isActive = false;
    LW_CLASS_WIDE(isActive);
    // Where the picture rests, taken at the panel's first start in the program's life.
    static inline bool hasSavedCropFrameStartPos = false;
    LW_CLASS_WIDE(hasSavedCropFrameStartPos);
    static inline Vec3 photoToCropStartPosition{};
    LW_CLASS_WIDE(photoToCropStartPosition);
    // The picture's position and the drag's bounds, from the panel's opening.
    static inline Vec3 imageStartingPosition{};
    LW_CLASS_WIDE(imageStartingPosition);
    static inline float photoToCropImageWidth = 0, photoToCropImageHeight = 0;
    LW_CLASS_WIDE(photoToCropImageHeight);
    LW_CLASS_WIDE(photoToCropImageWidth);
    static inline float cropFrameWidth = 0, cropFrameHeight = 0;
    LW_CLASS_WIDE(cropFrameHeight);
    LW_CLASS_WIDE(cropFrameWidth);
    static inline float minAllowedPosX = 0, maxAllowedPosX = 0, minAllowedPosY = 0, maxAllowedPosY = 0;
    LW_CLASS_WIDE(maxAllowedPosX);
    LW_CLASS_WIDE(maxAllowedPosY);
    LW_CLASS_WIDE(minAllowedPosX);
    LW_CLASS_WIDE(minAllowedPosY);
    // In battle: where the picture is put every frame.
    static inline float newPosX = 0, newPosY = 0;
    LW_CLASS_WIDE(newPosX);
    LW_CLASS_WIDE(newPosY);

    // Does nothing while the panel shows a picture.
    static void displayPhotoCroppingPanel(PicturePtr texture);

    // The pointer in screen pixels.
    void beginDrag(Vec2 pointer);
    void OnDrag(Vec2 pointer);
    void cropAndSave();
    void closeWindow();

protected:
    explicit PhotoCroppingPanel(PhotoRoad road) : road(road) {}

    // The scene's panel.
    static inline PhotoRoad openRoad = PhotoRoad::InGame;
    LW_CLASS_WIDE(openRoad);

    void start() override;

private:
    void frame() override;
    [[nodiscard]] Vec2 inPictureUnits(Vec2 pointer) const;
    static void setDragBounds(PhotoRoad road);

    PhotoRoad road;
    Vec3 prevMousePosition{};
    float deltaX = 0, deltaY = 0;
};

class PhotoCroppingCanvasScript final : public PhotoCroppingPanel {
public:
    PhotoCroppingCanvasScript() : PhotoCroppingPanel(PhotoRoad::InGame) {}
};

class CrewMembersPhotoCroppingCanvasScript final : public PhotoCroppingPanel {
public:
    // Set in the scene: a notice that the panel hides when it opens.
    Ref<SceneObject> operationNotAvailable;

    static inline Ref<SceneObject> workingPromptSt;
    LW_CLASS_WIDE(workingPromptSt);
    static inline Ref<SceneObject> operationNotAvailableSt;
    LW_CLASS_WIDE(operationNotAvailableSt);

    CrewMembersPhotoCroppingCanvasScript() : PhotoCroppingPanel(PhotoRoad::Roster) {}

private:
    void start() override;
};

} // namespace lw
