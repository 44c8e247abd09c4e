#pragma once

#include <filesystem>
#include <functional>
#include <string>

// What the game may know and ask of the machine that it runs on.
namespace lw::Device {

// What became of a page that was asked for. A system may only start an opener of its own, which never tells whether a
// browser showed the page.
enum class PageOpening { Shown, Unconfirmed, Failed };

// The host fills these in. As they stand they describe a capable machine that opens no web pages.
struct Services {
    int memoryMegabytes = 8192;
    int processorMegahertz = 3000;
    std::filesystem::path picturesFolder;
    std::function<PageOpening(const std::string& url)> openUrl;
};

// Also withdraws a request to quit.
void provide(Services services);

[[nodiscard]] int memoryMegabytes();
[[nodiscard]] int processorMegahertz();
// Where the player keeps pictures; empty when that is not known.
[[nodiscard]] const std::filesystem::path& picturesFolder();
// Failed when nothing could take the page, as on a machine that offers no way of opening one.
[[nodiscard]] PageOpening openUrl(const std::string& url);

// The host ends the program after this frame.
void quit();
[[nodiscard]] bool isQuitting();

} // namespace lw::Device
