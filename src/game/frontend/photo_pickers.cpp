#include "engine/core/picture.h"
#include "engine/ui/image.h"
#include "game/frontend/edit_crew_member_panel_script.h"
#include "game/frontend/edit_marine_panel_script.h"
#include "game/frontend/photo_crop.h"
#include "game/frontend/photo_picking.h"
#include "game/frontend/picture_gallery.h"
#include "game/frontend/screen_resolution.h"

// Picking a photo from the gallery, for either editor.
namespace lw {
namespace {

// Cropping needs room, and the console's panels are laid out to keep it at 800x600.
constexpr int CROPPING_WIDTH = 800;
constexpr int CROPPING_HEIGHT = 600;

} // namespace

void photoArrived(PhotoRoad road) {
    if (road == PhotoRoad::Roster) {
        EditCrewMemberPanelScript::hideDefaultProfilePhotos();
        EditCrewMemberPanelScript::photoChanged = true;
    } else {
        EditMarinePanelScript::hideDefaultProfilePhotos();
        EditMarinePanelScript::photoChanged = true;
    }
}

void PhotoPicker::onEnable() {
    listener =
        PictureGallery::listen([this](PicturePtr picture, const std::string& path) { ImagePicked(picture, path); },
                               [this] { pickCancelled(); });
}

void PhotoPicker::onDisable() {
    PictureGallery::stopListening(listener);
}

void PhotoPicker::OnPickImagePress() {
    workingPrompt->show();
    PictureGallery::startPick();
}

void PhotoPicker::ImagePicked(PicturePtr img, const std::string& /*path*/) {
    const PhotoCrop::Size size = PhotoCrop::fittedSize(img->width(), img->height());
    auto resized = std::make_shared<const Picture>(PhotoCrop::resizedByPoint(*img, size));
    if (img->width() != img->height()) {
        if (road == PhotoRoad::InGame)
            SetScreenResolution::stChangeTo(CROPPING_WIDTH, CROPPING_HEIGHT);
        PhotoCroppingPanel::displayPhotoCroppingPanel(std::move(resized));
        return;
    }
    marineProfilePhotoPreview->picture = std::move(resized);
    if (road == PhotoRoad::InGame)
        marineProfilePhotoPreview->object().show();
    photoArrived(road);
    workingPrompt->hide();
}

// The gallery closed without a picture: nothing is under way any more.
void PhotoPicker::pickCancelled() {
    workingPrompt->hide();
}

} // namespace lw
