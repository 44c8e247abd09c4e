#pragma once

namespace lw {

// The squad's marines, numbered 1 to SQUAD_SIZE.
inline constexpr int SQUAD_SIZE = 6;

} // namespace lw
