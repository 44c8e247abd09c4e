#pragma once

#include <array>

namespace lw {

// What a player might type into a name or a form: ordinary, empty, long, foreign, and the awkward.
constexpr std::array TYPED_TEXTS{"Okafor",
                                 "",
                                 "x",
                                 "de Vries",
                                 "ÅSA ØSTBY-ŁUKASZ",
                                 "名前",
                                 "Robert'); DROP TABLE",
                                 "../../etc/passwd",
                                 "%s%s%n{}",
                                 "\"quoted\"",
                                 "a\tb\nc",
                                 "A very long name that goes on and on past any field's width and then some more"};

} // namespace lw
