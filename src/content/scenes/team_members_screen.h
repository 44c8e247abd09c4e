#pragma once

namespace lw {

// Scene 13: the crew roster, with its editor and the road by which a photo is picked and cropped.
void buildTeamMembersScreen();

} // namespace lw
