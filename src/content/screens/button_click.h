#pragma once

namespace lw {

class ButtonClickSound;

// The running scene's click, which is made when it is first asked for.
ButtonClickSound& buttonClickOfScene();
void playButtonClick();

} // namespace lw
