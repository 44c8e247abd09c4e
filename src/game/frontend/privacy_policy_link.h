#pragma once

#include "engine/device/device.h"
#include "engine/scene/component.h"

namespace lw {

// Opens the privacy policy in the device's browser.
class PrivacyPolicyLink : public Component {
public:
    // Set by the scene: the page's URL.
    std::string address;

    void clicked() const { Device::openUrl(address); }
};

} // namespace lw
