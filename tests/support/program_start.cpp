/*
 * Passes the work on: ClassWide keeps the variables' values, Engine::reset empties the scene.
 */
#include "support/program_start.h"

#include "engine/core/class_wide.h"
#include "engine/engine.h"

namespace lw {

void ProgramStart::takeAll() {
    ClassWide::takeAll();
}

void ProgramStart::putBackAll() {
    Engine::reset(1);
    ClassWide::putBackAll();
}

} // namespace lw
