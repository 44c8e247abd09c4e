#include "content/sounds/sounds.h"

namespace lw::synth {

void addBaseVoices(SoundBank&) {
    // TODO: the spoken lines
}

} // namespace lw::synth
