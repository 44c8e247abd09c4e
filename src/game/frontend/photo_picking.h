#pragma once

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
    static inline Ref<RawImage> photoToCropStatic;
    static inline Ref<SceneObject> cropFrameStatic;
    // The panel is showing a picture.
    static inline bool isActive = false;
    // Where the picture rests, taken at the panel's first start in the program's life.
    static inline bool hasSavedCropFrameStartPos = false;
    static inline Vec3 photoToCropStartPosition{};
    // The picture's position and the drag's bounds, from the panel's opening.
    static inline Vec3 imageStartingPosition{};
    static inline float photoToCropImageWidth = 0, photoToCropImageHeight = 0;
    static inline float cropFrameWidth = 0, cropFrameHeight = 0;
    static inline float minAllowedPosX = 0, maxAllowedPosX = 0, minAllowedPosY = 0, maxAllowedPosY = 0;
    // In battle: where the picture is put every frame.
    static inline float newPosX = 0, newPosY = 0;

    // Does nothing while the panel shows a picture.
    static void displayPhotoCroppingPanel(PicturePtr texture);

    // The pointer in screen pixels.
    void beginDrag(Vec2 pointer);
    void OnDrag(Vec2 pointer);
    void cropAndSave();
    void closeWindow();

protected:
    explicit PhotoCroppingPanel(PhotoRoad road) : road(road) {}

    // The tests put this class's class-wide fields back as the program starts them.
    friend struct ProgramStart;

    // The scene's panel.
    static inline PhotoRoad openRoad = PhotoRoad::InGame;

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
    static inline Ref<SceneObject> operationNotAvailableSt;

    CrewMembersPhotoCroppingCanvasScript() : PhotoCroppingPanel(PhotoRoad::Roster) {}

private:
    void start() override;
};

} // namespace lw
