#pragma once

#include <memory>

namespace lw {

// Makes the scene's audio sources heard. Without a sound device it does nothing.
class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();

    // Once a frame: starts, moves and fades out the device's channels to match what the sources are playing.
    void update();

private:
    class Mixer;
    std::unique_ptr<Mixer> mixer;
};

} // namespace lw
