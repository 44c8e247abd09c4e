#include "platform/render/terrain_facets.h"

#include <gtest/gtest.h>

namespace lw {
namespace {

// Two facets of a square and one that ends on a corner of the first: every facet must come back in its own order,
// ending on a corner that carries its colours, and a shared corner is sent once unless two facets end on it.
TEST(FacetMeshTest, SharesCornersButGivesEachFacetItsOwnLast) {
    const Vec3 a{0, 0, 0}, b{0, 1, 10}, c{10, 2, 10}, d{10, 3, 0}, e{20, 4, 0};
    const std::vector<Facet> facets{{{a, b, c}, {0, 1, 0}, {1, 0, 0}},
                                    {{a, c, d}, {0, 1, 0}, {0, 1, 0}},
                                    {{d, c, a}, {0, 1, 0}, {0, 0, 1}},
                                    {{c, e, d}, {0, 1, 0}, {1, 1, 0}}};
    const FacetMesh mesh(facets);

    ASSERT_EQ(mesh.indices.size(), facets.size() * 3);
    for (std::size_t facet = 0; facet < facets.size(); ++facet) {
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(mesh.corners[mesh.indices[facet * 3 + i]].position, facets[facet].corners[i]) << facet;
        EXPECT_EQ(mesh.corners[mesh.indices[facet * 3 + 2]].color, facets[facet].color);
    }
    // One corner a facet, and b and e, on which none ends.
    EXPECT_EQ(mesh.corners.size(), facets.size() + 2);
}

} // namespace
} // namespace lw
