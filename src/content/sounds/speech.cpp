/*
 * Turns words into a Sound with the Flite synthesiser. A few voices serve all the speakers, told
 * apart by the pitch and pace in the table. speech sets the voice's tempo, lets Flite speak,
 * copies the samples out, and then resamples them to the speaker's pitch and to RATE.
 */
#include "content/sounds/synth.h"

#include <flite/flite.h>

#include <array>
#include <cstdlib>

extern "C" {
cst_voice* register_cmu_us_awb(const char* folder);
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace lw::synth {
namespace {

struct Delivery {
    cst_voice* (*voice)(const char* folder);
    // Above 1 the speaker sounds smaller, below 1 larger.
    float pitch;
    // Above 1 is faster than ordinary speech.
    float pace;
};

// In the order of Speaker.
constexpr std::array<Delivery, 10> DELIVERIES{{
    {register_cmu_us_rms, 1.00f, 1.20f},
    {register_cmu_us_rms, 1.13f, 1.28f},
    {register_cmu_us_rms, 0.90f, 1.15f},
    {register_cmu_us_awb, 0.96f, 1.15f},
    {register_cmu_us_slt, 1.02f, 1.18f},
    {register_cmu_us_slt, 0.90f, 1.05f},
    {register_cmu_us_awb, 1.08f, 1.15f},
    {register_cmu_us_awb, 0.88f, 1.02f},
    {register_cmu_us_slt, 0.96f, 1.12f},
    {register_cmu_us_slt, 1.10f, 0.98f},
}};

} // namespace

Sound speech(Speaker speaker, const std::string& words) {
    [[maybe_unused]] static const int initialised = flite_init();
    // A speaker without an entry makes at() throw.
    const Delivery& delivery = DELIVERIES.at(static_cast<std::size_t>(speaker));
    cst_voice* voice = delivery.voice(nullptr);
    // Raising the pitch later also shortens the speech, so it is stretched by the pitch
    // beforehand. For 1.13 and 1.28 the stretch is 0.883, and after pitching the line lasts 1 /
    // 1.28 of its ordinary time.
    feat_set_float(voice->features, "duration_stretch", delivery.pitch / delivery.pace);
    // The voices breathe with the C library's random numbers.
    std::srand(1);
    cst_wave* wave = flite_text_to_wave(words.c_str(), voice);
    const Sound spoken{{wave->samples, wave->samples + wave->num_samples}};
    const auto spokenRate = static_cast<float>(wave->sample_rate);
    delete_wave(wave);
    // One resampling does both jobs, the speaker's pitch and the change from Flite's sample rate.
    // Normalising then brings the 16-bit sample values down to the usual range.
    return spoken.pitched(delivery.pitch * spokenRate / RATE).normalised();
}

} // namespace lw::synth
