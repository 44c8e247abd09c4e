#include "content/scenes/game/game_scene.h"

#include "content/screens/battle_layout.h"
#include "content/screens/kit.h"
#include "game/frontend/performance.h"
#include "game/frontend/survival_start_game_parameters.h"

namespace lw {

// The benchmark run plays a demonstration wave with no build phase; this panel, where the build phase's prompt would
// be, counts down its minute while the frames are counted.
void addBenchmark(GameScene& scene) {
    if (SurvivalStartGameParameters::type != RunType::BENCHMARK)
        return;
    SceneObject& panel = Kit::panel(scene.panel, "BenchmarkPanel", Place::top(0, 52, 260, 66));
    Kit::label(panel, "Heading", Place::topLeft(16, 8, 160, 22), "BENCHMARK", Theme::HEADING.sized(18));
    Kit::label(panel, "Caption", Place::bottomLeft(16, 8, 170, 20), "measuring, please wait",
               Theme::CAPTION.coloured(Theme::TEXT));
    // Traces the mean frame time to the log while the run lasts.
    panel.add<PerformanceMonitor>();
    auto& benchmark = panel.add<benchmarkPerformanceScript>();
    benchmark.benchMarkValue =
        Kit::label(panel, "Countdown", Place::right(14, 0, 70, 40), "60", Theme::CREDITS.sized(26).rightAligned());
}

} // namespace lw
