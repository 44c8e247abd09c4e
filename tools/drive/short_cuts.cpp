#include "drive/driver.h"

// The commands that reach into the game instead of touching its screen.
namespace lw {

// TODO: go to the game scene as the menus would.
void Driver::startCampaign(std::optional<int> /*wave*/, std::optional<int> /*credits*/) {
    throw DriveError("start is not available");
}

void Driver::startTutorial() {
    throw DriveError("start is not available");
}

void Driver::startBenchmark() {
    throw DriveError("start is not available");
}

// TODO: answer the picture picker.
void Driver::pick(const std::optional<std::filesystem::path>& /*file*/) {
    throw DriveError("pick is not available");
}

} // namespace lw
