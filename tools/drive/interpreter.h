#pragma once

#include <iosfwd>

namespace lw {

class Driver;

// Carries out the commands of docs/driver.md, one a line, and answers each with a line of JSON. A command that fails
// does not stop the script. Returns whether all of them succeeded.
bool runScript(Driver& driver, std::istream& script, std::ostream& replies);

} // namespace lw
