#pragma once

namespace lw {

class MarineScriptNew;

// What the console draws round a marine: its names and bars, the rings of selection and combat, a leader's chevrons and
// its symbol on the map.
void addMarineOverlays(MarineScriptNew& marine);

} // namespace lw
