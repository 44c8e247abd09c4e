#pragma once

#include "engine/core/math.h"
#include "engine/fwd.h"

// Motion scanners, as they are put on a marine and on the fixed scanner's mast.
namespace lw {

class MarineScriptNew;
class ScannerScript;

// A hidden child of the marine's root that sweeps ahead of him, with its arrows and with a camera that films it from
// above. Sets the marine's `scannerObject`, `scannerSweepVisibleToHandHeldScanner` and `ScannerCamera`. The device in
// his hand (`handHeldScanner`, `handHeldScannerScreen`) is part of his figure.
ScannerScript& addHandHeldScanner(MarineScriptNew& marine);

// The child "scanner", which sweeps the half circle ahead of `holder`. Its object is FixedScannerScript's `scanner`;
// a dish added below its `pivotPoint`, which lies at the holder's origin, swings with the sweep.
ScannerScript& addFixedScanner(SceneObject& holder);

// The hidden child "pingBlip": what a scanner shows of whatever it has touched.
SceneObject& addPingBlip(SceneObject& parent, Color color = Color::hex(0xff5c57));
// A child that points away from whatever its forward axis faces.
SceneObject& addDirectionArrow(SceneObject& parent, const char* name, const char* caption, Color color);

} // namespace lw
