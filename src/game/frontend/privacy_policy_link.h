#pragma once

#include "engine/scene/component.h"

#include <string>

namespace lw {

class Text;

// Opens the privacy policy in the device's browser, and says where the page is unless a browser is known to show it.
class PrivacyPolicyLink : public Component {
public:
    // Set by the scene: the page's URL, and the line that tells where it is.
    std::string address;
    Ref<Text> failureNotice;

    void clicked() const;
};

} // namespace lw
