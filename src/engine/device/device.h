#pragma once

#include <filesystem>
#include <functional>
#include <string>

// What the game may know and ask of the machine that it runs on.
namespace lw::Device {

// The host fills these in. As they stand they describe a capable machine that opens no web pages.
struct Services {
    int memoryMegabytes = 8192;
    int processorMegahertz = 3000;
    std::filesystem::path picturesFolder;
    // False when nothing could show the page.
    std::function<bool(const std::string& url)> openUrl;
};

// Also withdraws a request to quit.
void provide(Services services);

[[nodiscard]] int memoryMegabytes();
[[nodiscard]] int processorMegahertz();
// Where the player keeps pictures; empty when that is not known.
[[nodiscard]] const std::filesystem::path& picturesFolder();
// False when the page could not be shown, as on a machine without a browser.
[[nodiscard]] bool openUrl(const std::string& url);

// The host ends the program after this frame.
void quit();
[[nodiscard]] bool isQuitting();

} // namespace lw::Device
