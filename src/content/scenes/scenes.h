#pragma once

namespace lw {

// Defines every scene under its build index.
void defineScenes();

} // namespace lw
