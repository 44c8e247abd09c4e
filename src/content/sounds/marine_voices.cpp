#include "content/sounds/sounds.h"

namespace lw::synth {

void addMarineVoices(SoundBank&) {
    // TODO: the spoken lines
}

} // namespace lw::synth
