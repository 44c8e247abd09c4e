/*
 * Holds the host's description of the machine and the flag that asks the host to stop. Quitting
 * only raises that flag; the host has to poll it.
 */
#include "engine/device/device.h"

#include "engine/core/class_wide.h"

namespace lw::Device {
namespace {

Services provided;
LW_CLASS_WIDE(provided);
bool quitting = false;
LW_CLASS_WIDE(quitting);

} // namespace

void provide(Services services) {
    provided = std::move(services);
    quitting = false;
}

int memoryMegabytes() {
    return provided.memoryMegabytes;
}

int processorMegahertz() {
    return provided.processorMegahertz;
}

const std::filesystem::path& picturesFolder() {
    return provided.picturesFolder;
}

PageOpening openUrl(const std::string& url) {
    // An empty function would throw when called, so it counts as a failure.
    return provided.openUrl ? provided.openUrl(url) : PageOpening::Failed;
}

void quit() {
    quitting = true;
}

bool isQuitting() {
    return quitting;
}

} // namespace lw::Device
