#include "content/sounds/sounds.h"

namespace lw::synth {

void addStoryVoices(SoundBank&) {
    // TODO: the spoken lines
}

} // namespace lw::synth
