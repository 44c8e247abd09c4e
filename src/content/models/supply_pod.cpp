/*
 * Builds the supply pod as one mesh: turned shells stacked along y, then a set of leg, petal and
 * hatch repeated four times round them.
 */
#include "content/models/rescue_models.h"

#include "content/models/palette.h"
#include "engine/graphics/model.h"

namespace lw::Models {

MeshPtr supplyPod() {
    using namespace Paint;
    return cachedMesh("supply pod", [](MeshBuilder& b) {
        b.color(SOOT).lathe(ORIGIN, {{1.4f, 0.2f}, {3.9f, 1.6f}, {4, 2.6f}});
        b.color(HULL).lathe(ORIGIN, {{3.8f, 2.6f}, {3.4f, 7}, {2.3f, 9.2f}});
        // The band stands just outside the hull, 3.55 against 3.47 at its lower edge, or the two
        // surfaces would flicker.
        b.color(HAZARD).lathe(ORIGIN, {{3.55f, 6.2f}, {3.5f, 7.1f}, {3.1f, 7.9f}});
        b.color(GUNMETAL).lathe(ORIGIN, {{2.1f, 9.2f}, {1.5f, 10.2f}}).limb({0, 10, 0}, {0, 13, 0}, 0.2f, 0.1f, 4);
        b.around(4, [&] {
            b.color(STEEL)
                .beam({0, 4.4f, 3.4f}, {0, 2.6f, 5.6f}, {0.6f, 0.6f})
                .beam({0, 2.8f, 5.5f}, {0, -1, 6.4f}, {0.5f, 0.5f});
            b.color(GUNMETAL).taperedBox({0, -0.2f, 6.2f}, {2, 1.2f, 2}, {0.6f, 0.6f});
            b.at({0, 9.2f, 2.2f}, {58, 0, 0}, [&] {
                b.color(SAFETY_ORANGE).taperedBox({0, 1.7f, 0}, {2, 3.4f, 0.2f}, {1.4f, 1});
            });
            // Half of the 90 degrees between legs puts the hatch midway between two.
            b.at(ORIGIN, {0, 45, 0}, [&] {
                b.color(TEAL).box({0, 4.4f, 3.4f}, {1.9f, 2.7f, 0.6f}, 0.15f);
                b.glow(AMBER).box({0, 5, 3.7f}, {1.1f, 0.3f, 0.15f});
            });
        });
    });
}

} // namespace lw::Models
