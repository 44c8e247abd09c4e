/*
 * Builds the modal window for choosing a photo: a scrolling grid, a folder name, a line for
 * messages and a Cancel button. The grid starts empty. The PictureGallery script is given the
 * grid, the labels and addTile as a function, so that it can make tiles without knowing how they
 * look. A click on a tile passes that tile's path to PictureGallery::choose.
 */
#include "content/screens/picture_gallery.h"

#include "game/frontend/picture_gallery.h"

namespace lw {
namespace {

constexpr float TILE_HEIGHT = 176;
constexpr int COLUMNS = 5;

Ref<RawImage> addTile(SceneObject& tiles, const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The path is captured by value, as the click comes long after this call has returned.
    Button& tile = Kit::button(tiles, "tile", Place::cell(), "", [file] { PictureGallery::choose(file); });
    tile.accessibleName = name;
    Text& caption = Kit::labelOf(tile);
    caption.setText(name);
    caption.style = Theme::CAPTION.centred();
    caption.object().get<UiRect>()->place = Place::bottom(0, 6, 0, 22);
    caption.object().get<UiRect>()->place.offsetMin.x = 6;
    caption.object().get<UiRect>()->place.offsetMax.x = -6;
    const Place thumbnail = Place::top(0, 8, 128, 128);
    // Made before the thumbnail, so that it lies beneath it. Both are centred 72 down: 48 + 48 / 2
    // here, 8 + 128 / 2 there.
    Kit::icon(tile, "placeholder", Place::top(0, 48, 48, 48), Icon::Camera, Theme::EDGE);
    RawImage& picture = Kit::picture(tile, "thumbnail", thumbnail);
    picture.blocksPointer = false;
    return picture;
}

} // namespace

SceneObject& addPictureGallery(Kit::Parent parent) {
    const Kit::Window window = Kit::modal(parent, "PictureGallery", Place::centre(0, 0, 880, 600), "Choose a photo");
    auto& gallery = window.root.add<PictureGallery>();
    // The grid ends 44 + 16 = 60 above the body's bottom, which leaves room for the message and
    // Cancel.
    SceneObject& tiles = Kit::scrolling(Kit::grid(
        window.body, "pictures", Place::fill(0, 0, 0, Theme::CONTROL_HEIGHT + Theme::MARGIN), COLUMNS, TILE_HEIGHT));
    gallery.tiles = tiles;
    gallery.addTile = addTile;
    gallery.folderName = Kit::label(window.root, "folder", Place::topRight(Theme::MARGIN, 20, 480, 24), "",
                                    Theme::CAPTION.rightAligned());
    gallery.message = Kit::label(window.body, "message", Place::bottomLeft(0, 0, 700, Theme::CONTROL_HEIGHT), "",
                                 Theme::BODY.coloured(Theme::AMBER).aligned(Align::Start, Align::Centre));
    Kit::button(window.body, "cancel", Place::bottomRight(0, 0, 140, Theme::CONTROL_HEIGHT), "Cancel",
                PictureGallery::cancel);
    return window.root;
}

} // namespace lw
