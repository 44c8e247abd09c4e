#pragma once

#include <functional>

namespace lw {

// Calls a control's handler, if it has one. It is copied, because a handler may replace itself.
template <class... Parameters, class... Arguments>
void callHandler(std::function<void(Parameters...)> handler, const Arguments&... arguments) {
    if (handler)
        handler(arguments...);
}

} // namespace lw
