#pragma once

namespace lw {

class mortarGunScript;

// Gives a mortar its fire-control panel, hidden, and sets all its fields that point into the panel.
void addFireControlPanel(mortarGunScript& mortar);

} // namespace lw
