/*
 * Lists the pictures folder as tiles and hands the picture that is chosen to the listeners.
 * Opening the gallery builds the tiles without thumbnails and queues them in tilesToFill; frame
 * then works through that queue. Thumbnails and picks both go through readPicture, so one set of
 * limits decides which files serve. The static calls reach the gallery through INSTANCE, which
 * start sets, while the listeners are class-wide and can register before a gallery exists.
 */
#include "game/frontend/picture_gallery.h"

#include "engine/core/files.h"
#include "engine/core/picture.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace lw {
namespace {

namespace fs = std::filesystem;

constexpr int THUMBNAIL_SIZE = 128;

bool isPictureFile(const fs::directory_entry& entry) {
    std::error_code ignored;
    if (!entry.is_regular_file(ignored))
        return false;
    std::string extension = entry.path().extension().string();
    // Lower case lets "PHOTO.JPG" match ".jpg". The lambda takes unsigned char because
    // std::tolower is undefined for negative values, which a plain char can hold.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

struct Found {
    fs::path file;
    fs::file_time_type written;
};

// Newest first, and by name among those written together, so that the order is the same each time.
std::vector<fs::path> picturesIn(const fs::path& folder) {
    std::vector<Found> found;
    std::error_code failure;
    // The error-code forms do not throw: a folder that cannot be opened gives an empty list, and a
    // failure midway ends the walk with what was found so far.
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure))
        if (isPictureFile(*entry)) {
            std::error_code ignored;
            // If the time cannot be read, last_write_time returns the earliest time there is, so
            // the file sorts last.
            found.push_back({entry->path(), entry->last_write_time(ignored)});
        }
    std::ranges::sort(found, [](const Found& a, const Found& b) {
        return a.written != b.written ? a.written > b.written : a.file.filename() < b.file.filename();
    });
    std::vector<fs::path> files;
    // The cut comes after the sort, so a folder of 200 pictures loses its 80 oldest.
    for (const Found& each : found | std::views::take(PictureGallery::MOST_FILES))
        files.push_back(each.file);
    return files;
}

// What the file holds, and why it cannot serve as a photo; the picture is decoded only for a size that can. A size is
// told from the file's header, so that a picture of millions of pixels that would be refused costs no decoding.
struct Read {
    std::optional<Picture> picture;
    std::string refusal;
};

Read readPicture(const fs::path& file) {
    constexpr const char* UNREADABLE = "That file is damaged, too large, or not a PNG or JPEG picture.";
    std::error_code failure;
    // Checked before readFile, so that an oversized file is never brought into memory.
    if (const std::uintmax_t bytes = fs::file_size(file, failure);
        failure || bytes > PictureGallery::LARGEST_FILE_BYTES)
        return {std::nullopt, UNREADABLE};
    const std::optional<std::vector<std::uint8_t>> bytes = readFile(file);
    const std::optional<Picture::Extent> size = bytes ? Picture::measure(*bytes) : std::nullopt;
    // Covers both a file that could not be read and bytes that measure does not recognise.
    if (!size)
        return {std::nullopt, UNREADABLE};
    if (std::string refusal = PictureGallery::refusalOf(size->width, size->height); !refusal.empty())
        return {std::nullopt, std::move(refusal)};
    // A good header does not promise good pixels, so decoding can still fail here. Either the
    // picture or the refusal is set, never both.
    Read read{Picture::decode(*bytes), {}};
    if (!read.picture)
        read.refusal = UNREADABLE;
    return read;
}

// The middle square, small. Sampling the square first keeps a large photograph from costing a pass over every pixel.
PicturePtr thumbnailOf(const Picture& picture) {
    constexpr int SAMPLES = 2 * THUMBNAIL_SIZE;
    const int side = std::min(picture.width(), picture.height());
    const int left = (picture.width() - side) / 2, top = (picture.height() - side) / 2;
    Picture square(SAMPLES, SAMPLES);
    // Takes the pixel at the middle of each of 256 by 256 cells. For 4000x3000, side is 3000 and
    // left is 500, so x runs from 500 + 3000 / 512 = 505 to 500 + 511 * 3000 / 512 = 3494. A side
    // below 256 repeats pixels but stays inside the picture.
    for (int y = 0; y < SAMPLES; ++y)
        for (int x = 0; x < SAMPLES; ++x)
            square.setPixel(
                x, y,
                picture.pixel(left + (2 * x + 1) * side / (2 * SAMPLES), top + (2 * y + 1) * side / (2 * SAMPLES)));
    return std::make_shared<const Picture>(square.resized(THUMBNAIL_SIZE, THUMBNAIL_SIZE));
}

} // namespace

void PictureGallery::start() {
    INSTANCE = this;
    object().hide();
}

void PictureGallery::startPick() {
    if (INSTANCE)
        INSTANCE->open();
}

bool PictureGallery::isOpen() {
    return INSTANCE && INSTANCE->object().isActive();
}

void PictureGallery::open() {
    // Cleared before listFolder, which may put up a message of its own.
    showMessage("");
    listFolder();
    object().show();
}

void PictureGallery::listFolder() {
    // Walks a copy of the list, since destroying a tile may change the children being walked.
    for (SceneObject* tile : std::vector(tiles->children()))
        tile->destroyNow();
    tilesToFill.clear();
    const fs::path& folder = Device::picturesFolder();
    if (folderName)
        folderName->setText(folder.string());
    if (folder.empty()) {
        showMessage("This device has no pictures folder.");
        return;
    }
    for (const fs::path& file : picturesIn(folder))
        tilesToFill.push_back({file, addTile(*tiles, file)});
    if (tilesToFill.empty())
        showMessage(fmt::format("No PNG or JPEG pictures in {}.", folder.string()));
    // frame takes from the back, so reversing makes the newest picture's thumbnail come first.
    std::ranges::reverse(tilesToFill);
}

// One picture a frame, so that a folder of large photographs keeps the gallery moving.
void PictureGallery::frame() {
    if (tilesToFill.empty())
        return;
    const Tile tile = std::move(tilesToFill.back());
    // The tile leaves the queue whether or not its file can be read, so a bad file is tried once
    // and does not hold up the rest.
    tilesToFill.pop_back();
    if (const Read read = readPicture(tile.file); read.picture && tile.thumbnail)
        tile.thumbnail->picture = thumbnailOf(*read.picture);
}

std::string PictureGallery::refusalOf(int width, int height) {
    const float shorter = float(std::min(width, height));
    const float longer = float(std::max(width, height));
    if (shorter < float(SHORTEST_SIDE))
        return "That picture is too small for a photo.";
    // The limit itself passes: 400x100 is accepted and 401x100 is refused. A side of zero has
    // already been refused as too small.
    if (longer > shorter * MOST_ELONGATED)
        return "That picture is too long and narrow for a photo.";
    return {};
}

void PictureGallery::choose(const fs::path& file) {
    if (!isOpen())
        return;
    // Read afresh from the file, because the gallery keeps only the thumbnails.
    Read read = readPicture(file);
    if (!read.picture) {
        INSTANCE->showMessage(read.refusal);
        return;
    }
    // Hidden before the listeners are told, so that one of them can open the gallery again without
    // this call closing it.
    INSTANCE->object().hide();
    const auto shared = std::make_shared<const Picture>(std::move(*read.picture));
    // A copy, so that listeners may join or withdraw during the calls; one withdrawn meanwhile
    // still hears this pick.
    for (const Listener& listener : std::vector(listeners))
        listener.onPicked(shared, file.string());
}

void PictureGallery::cancel() {
    if (!isOpen())
        return;
    INSTANCE->object().hide();
    for (const Listener& listener : std::vector(listeners))
        listener.onCancelled();
}

int PictureGallery::listen(Picked onPicked, Cancelled onCancelled) {
    // Numbers count up from 1, and withdrawing does not turn the counter back, so an old number
    // cannot remove a later listener.
    listeners.push_back({++listenersEver, std::move(onPicked), std::move(onCancelled)});
    return listenersEver;
}

void PictureGallery::stopListening(int listener) {
    std::erase_if(listeners, [listener](const Listener& each) { return each.number == listener; });
}

void PictureGallery::showMessage(const std::string& text) {
    if (message)
        message->setText(text);
}

} // namespace lw
