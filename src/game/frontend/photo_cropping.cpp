/*
 * Runs the cropping panel of either editor. Opening puts the picture at its resting place,
 * measures it against the frame and sets the drag bounds; a drag moves it within them; the crop
 * turns the distance moved into a square for the editor's preview and closes the panel. Opening is
 * static, so it relies on what the panel copied to class-wide fields at its start.
 */
#include "engine/core/picture.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/frontend/display_settings.h"
#include "game/frontend/photo_crop.h"
#include "game/frontend/photo_picking.h"
#include "game/frontend/screen_resolution.h"

// Dragging a photo under the cropping frame, and cutting it to the frame.
namespace lw {
namespace {

Vec2 sizeOf(const SceneObject& object) {
    return object.get<UiRect>()->size();
}

Vec2 planarOf(Vec3 position) {
    return {position.x, position.y};
}

} // namespace

void PhotoCroppingPanel::start() {
    // Tells the static opening which editor's panel this scene has.
    openRoad = road;
    // A scene left in mid-crop leaves nothing open in the next.
    isActive = false;
    photoCroppingPanel = object();
    photoCroppingPanel->hide();
    photoToCropStatic = photoToCrop;
    cropFrameStatic = cropFrame;
    if (!hasSavedCropFrameStartPos) {
        photoToCropStartPosition = photoToCrop->object().localPosition();
        hasSavedCropFrameStartPos = true;
    }
}

void CrewMembersPhotoCroppingCanvasScript::start() {
    // The static opening hides these two on the roster's road, so it needs them class-wide.
    workingPromptSt = workingPrompt;
    operationNotAvailableSt = operationNotAvailable;
    PhotoCroppingPanel::start();
}

void PhotoCroppingPanel::displayPhotoCroppingPanel(PicturePtr texture) {
    if (isActive)
        return;
    if (openRoad == PhotoRoad::Roster) {
        using Crew = CrewMembersPhotoCroppingCanvasScript;
        Crew::workingPromptSt->hide();
        if (Crew::operationNotAvailableSt)
            Crew::operationNotAvailableSt->hide();
    }
    SceneObject& picture = photoToCropStatic->object();
    // The last drag may have left the picture elsewhere.
    picture.setLocalPosition(photoToCropStartPosition);
    isActive = true;

    // The size is read before the texture is moved away below. One pixel becomes one unit, which
    // the crop's arithmetic counts on.
    picture.get<UiRect>()->setSize({float(texture->width()), float(texture->height())});
    photoToCropStatic->picture = std::move(texture);
    photoCroppingPanel->show();

    cropFrameHeight = sizeOf(*cropFrameStatic).y;
    cropFrameWidth = sizeOf(*cropFrameStatic).x;
    photoToCropImageHeight = sizeOf(picture).y;
    photoToCropImageWidth = sizeOf(picture).x;

    imageStartingPosition = picture.localPosition();
    newPosX = imageStartingPosition.x;
    newPosY = imageStartingPosition.y;
    // Comes last, as it reads the sizes and the starting position stored above.
    setDragBounds(openRoad);
}

// Spare is how far the picture outreaches the frame. For 200 against 150 it is 50: battle allows
// 25 either way, the roster 50. A roster axis with no spare is pinned; in battle a negative spare
// puts the lower bound above the upper.
void PhotoCroppingPanel::setDragBounds(PhotoRoad road) {
    const float spareWidth = photoToCropImageWidth - cropFrameWidth;
    const float spareHeight = photoToCropImageHeight - cropFrameHeight;
    const float startX = imageStartingPosition.x, startY = imageStartingPosition.y;
    if (road == PhotoRoad::InGame) {
        maxAllowedPosX = startX + spareWidth / 2;
        minAllowedPosX = startX - spareWidth / 2;
        maxAllowedPosY = startY + spareHeight / 2;
        minAllowedPosY = startY - spareHeight / 2;
        return;
    }
    minAllowedPosX = maxAllowedPosX = startX;
    minAllowedPosY = maxAllowedPosY = startY;
    if (spareHeight > 0) {
        minAllowedPosY = startY - spareHeight;
        maxAllowedPosY = startY + spareHeight;
    }
    if (spareWidth > 0) {
        minAllowedPosX = startX - spareWidth;
        maxAllowedPosX = startX + spareWidth;
    }
}

Vec2 PhotoCroppingPanel::inPictureUnits(Vec2 pointer) const {
    const SceneObject& parent = *photoToCrop->object().parent();
    const auto* rect = parent.get<UiRect>().get();
    // Taken from the height alone: a parent 600 units high that fills 1200 pixels gives 2, so 20
    // pixels of pointer are 10 units.
    const float pixelsPerUnit = rect->screenBox().size().y / rect->size().y;
    return pointer / pixelsPerUnit;
}

// Has to come before the drag's first step, which is measured from this point.
void PhotoCroppingPanel::beginDrag(Vec2 pointer) {
    const Vec2 at = inPictureUnits(pointer);
    prevMousePosition = {at.x, at.y, 0};
}

void PhotoCroppingPanel::OnDrag(Vec2 pointer) {
    const Vec2 at = inPictureUnits(pointer);
    deltaX = at.x - prevMousePosition.x;
    deltaY = at.y - prevMousePosition.y;
    // Keeps the pointer's own place, not the picture's, so a picture stopped at a bound moves back
    // as soon as the pointer turns.
    prevMousePosition = {at.x, at.y, 0};
    // The roster's panel steps across by the display's native aspect, within bounds twice as wide as the battle's; the
    // crop keeps inside the picture either way.
    if (road == PhotoRoad::Roster)
        deltaX *= DisplaySettings::deviceNaticeScreenAspectRatioInverse;

    SceneObject& picture = photoToCrop->object();
    float x = picture.localPosition().x + deltaX;
    float y = picture.localPosition().y + deltaY;
    // In this order, so that a lower bound above the upper one wins.
    x = std::min(x, maxAllowedPosX);
    y = std::min(y, maxAllowedPosY);
    x = std::max(x, minAllowedPosX);
    y = std::max(y, minAllowedPosY);
    // Without this the next frame would put the battle's picture back where it was.
    if (road == PhotoRoad::InGame) {
        newPosX = x;
        newPosY = y;
    }
    picture.setLocalPosition({x, y, picture.localPosition().z});
}

// In battle the picture is held where the drag left it.
void PhotoCroppingPanel::frame() {
    if (road != PhotoRoad::InGame || !isActive)
        return;
    SceneObject& picture = photoToCrop->object();
    picture.setLocalPosition({newPosX, newPosY, picture.localPosition().z});
}

// Saves no file: the square goes to the editor's preview, and the editor is told that its photo
// changed. A picture 200 wide, dragged 10 to the right, is cut from x = 15.
void PhotoCroppingPanel::cropAndSave() {
    const Picture& picture = *photoToCrop->picture;
    const PhotoCrop::Origin origin =
        PhotoCrop::cropOrigin({picture.width(), picture.height()}, planarOf(imageStartingPosition),
                              planarOf(photoToCrop->object().localPosition()));
    marineProfilePhotoPreview->picture = std::make_shared<const Picture>(PhotoCrop::squareAt(picture, origin));
    marineProfilePhotoPreview->object().show();
    photoArrived(road);
    closeWindow();
}

void PhotoCroppingPanel::closeWindow() {
    // Undoes the picker's drop to the cropping resolution, which happens only in battle.
    if (road == PhotoRoad::InGame)
        SetScreenResolution::stChangeTo(DisplaySettings::screenResolutionWidth,
                                        DisplaySettings::screenResolutionHeight);
    isActive = false;
    workingPrompt->hide();
    photoCroppingPanel->hide();
}

} // namespace lw
