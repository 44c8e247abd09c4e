#pragma once

#include "engine/core/class_wide.h"
#include "engine/scene/behaviour.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lw {

// The device's picture picker: a gallery of the PNG and JPEG files in the player's pictures folder, newest first. A
// tap on one hands that picture to whoever listens; one that cannot serve as a photo is refused with a message and the
// gallery stays open. The gallery starts active, hides itself, and is the scene's one gallery from then on.
class PictureGallery : public Behaviour {
public:
    using Picked = std::function<void(PicturePtr picture, const std::string& path)>;
    using Cancelled = std::function<void()>;

    // Set in the scene. `addTile` puts a tile for the file into `tiles`, which chooses it when tapped, and returns the
    // image that is to show its thumbnail.
    Ref<SceneObject> tiles;
    Ref<Text> message;
    // Optional: where the pictures come from.
    Ref<Text> folderName;
    std::function<Ref<RawImage>(SceneObject& tiles, const std::filesystem::path& file)> addTile;

    // Room enough for a phone's camera roll to open quickly.
    static constexpr int MOST_FILES = 120;
    // What a photo needs: larger files, smaller pictures and longer shapes than these are refused.
    static constexpr std::uintmax_t LARGEST_FILE_BYTES = 64u << 20;
    static constexpr int SHORTEST_SIDE = 32;
    static constexpr float MOST_ELONGATED = 4;

    // Does nothing when the scene has no gallery.
    static void startPick();
    [[nodiscard]] static bool isOpen();
    // As a tap on the file's tile does.
    static void choose(const std::filesystem::path& file);
    static void cancel();

    // Listeners hear of every pick from then on, until they withdraw with the number that this returns.
    static int listen(Picked onPicked, Cancelled onCancelled);
    static void stopListening(int listener);

    // Why a picture of that size cannot serve as a photo; empty when it can.
    [[nodiscard]] static std::string refusalOf(int width, int height);

private:
    struct Listener {
        int number;
        Picked onPicked;
        Cancelled onCancelled;
    };
    struct Tile {
        std::filesystem::path file;
        Ref<RawImage> thumbnail;
    };

    void start() override;
    void frame() override;
    void open();
    void listFolder();
    void showMessage(const std::string& text);

    static inline Ref<PictureGallery> INSTANCE;
    LW_CLASS_WIDE(INSTANCE);
    static inline std::vector<Listener> listeners;
    LW_CLASS_WIDE(listeners);
    static inline int listenersEver = 0;
    LW_CLASS_WIDE(listenersEver);

    std::vector<Tile> tilesToFill;
};

} // namespace lw
