#include "game/frontend/privacy_policy_link.h"

#include "engine/device/device.h"
#include "engine/ui/text.h"

#include <fmt/format.h>

namespace lw {

void PrivacyPolicyLink::clicked() const {
    const bool isOpen = Device::openUrl(address);
    if (!failureNotice)
        return;
    constexpr std::string_view FILE_SCHEME = "file://";
    const std::string_view where =
        address.starts_with(FILE_SCHEME) ? std::string_view(address).substr(FILE_SCHEME.size()) : address;
    failureNotice->setText(isOpen ? "" : fmt::format("No browser could open the privacy page. It is at {}", where));
}

} // namespace lw
