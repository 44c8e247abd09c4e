#pragma once

#include "engine/scene/component.h"

#include <string>

namespace lw {

class Text;

// Opens the privacy policy in the device's browser, and says so when nothing could.
class PrivacyPolicyLink : public Component {
public:
    // Set by the scene: the page's URL, and the line that tells of a failure.
    std::string address;
    Ref<Text> failureNotice;

    void clicked() const;
};

} // namespace lw
