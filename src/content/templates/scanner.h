#pragma once

#include "engine/fwd.h"

#include <string>

// Motion scanners, as they are put on a marine and on the fixed scanner's mast.
namespace lw {

class MarineScriptNew;
class ScannerScript;

inline constexpr float SCANNER_RANGE = 70;

// A hidden child of the marine's root that sweeps ahead of him, with its arrows and with a camera that films it from
// above. Sets the marine's `scannerObject`, `scannerSweepVisibleToHandHeldScanner` and `ScannerCamera`. The device in
// his hand (`handHeldScanner`, `handHeldScannerScreen`) is part of his figure.
ScannerScript& addHandHeldScanner(MarineScriptNew& marine);

// The child "scanner", which sweeps the half circle ahead of `holder`. Its object is FixedScannerScript's `scanner`;
// a dish added below its `pivotPoint`, which lies at the holder's origin, swings with the sweep.
ScannerScript& addFixedScanner(SceneObject& holder);

} // namespace lw
