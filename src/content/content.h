#pragma once

namespace lw {

// Defines every template and scene of the game. Call it once, before the first scene is loaded.
void defineContent();

} // namespace lw
