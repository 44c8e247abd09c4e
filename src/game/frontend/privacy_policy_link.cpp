/*
 * Opens the page and words a notice according to how sure the device is that it was shown.
 */
#include "game/frontend/privacy_policy_link.h"

#include "engine/device/device.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace lw {
namespace {

std::string noticeOf(Device::PageOpening opening, std::string_view where) {
    switch (opening) {
    case Device::PageOpening::Shown:
        // The empty text also clears a notice left by an earlier click.
        return {};
    case Device::PageOpening::Unconfirmed:
        return fmt::format("If no browser shows the privacy page, it is at {}", where);
    case Device::PageOpening::Failed:
        break;
    }
    return fmt::format("No browser could open the privacy page. It is at {}", where);
}

} // namespace

void PrivacyPolicyLink::clicked() const {
    const Device::PageOpening opening = Device::openUrl(address);
    if (!failureNotice)
        return;
    constexpr std::string_view FILE_SCHEME = "file://";
    const std::string_view where =
        address.starts_with(FILE_SCHEME) ? std::string_view(address).substr(FILE_SCHEME.size()) : address;
    failureNotice->setText(noticeOf(opening, where));
}

} // namespace lw
