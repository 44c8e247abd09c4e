#pragma once

#include <string>

// Pieces that the console's texts are built from.
namespace lw::StringConstants {

inline const std::string OPENING_SQUARE_BRACKET = "[";
inline const std::string CLOSING_SQUARE_BRACKET = "]";
inline const std::string CLOSING_SQUARE_BRACKER_CR = "]\n";
inline const std::string CR_SUFFIX = "cr]";
inline const std::string EMPTY;

} // namespace lw::StringConstants
