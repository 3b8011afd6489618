// The indicators of the kinds play does not show: which kinds, and the box each covers.

#include "game/editor/EditorIndicators.h"

#include <gtest/gtest.h>

#include <string>

#include "game/entities/eGameEntityTypes.h"

namespace Game {
namespace {

namespace Types = GAME_ENT_TYPES;

// Both trigger kinds share one mesh, and both spawner kinds share another. The kinds in the second
// loop draw themselves, so IndicatorKindOf gives an empty optional for them.
TEST(EditorIndicatorsTest, EachHiddenKindHasItsIndicatorAndAKindThatShowsItselfHasNone) {
    struct Case {
        std::int32_t type;
        const char* mesh;
    };
    const Case cases[] = {{Types::FOG_TRIGGER_ON, "TriggerIndicator"},   {Types::RAIN_TRIGGER_OFF, "TriggerIndicator"},
                          {Types::CHALLENGE_POINT, "ChallengeIndicator"}, {Types::FENCE, "FenceIndicator"},
                          {Types::CAMERA_TRIGGER, "CamTriggerIndicator"}, {Types::SPAWN_ENEMY, "SpawnerIndicator"},
                          {Types::TIME_SPAWN_ENEMY, "SpawnerIndicator"}};
    for (const Case& c : cases) {
        const std::optional<sIndicatorKind> kind = IndicatorKindOf(c.type);
        ASSERT_TRUE(kind.has_value()) << c.type;
        EXPECT_EQ(std::string(kind->mesh), c.mesh);
    }
    for (const std::int32_t shown : {Types::KID, Types::DUMB_ENEMY, Types::DOOR, Types::DECORATION}) {
        EXPECT_FALSE(IndicatorKindOf(shown).has_value()) << shown;
    }
}

// A fence at x 10 with x scale 52 has half extent 26, so min.x = 10 − 26 = −16 and max.x = 36. In
// y, −0.9 + 1 = 0.1, and in z, 0 − 0.5 = −0.5. A camera trigger of scale 4 has half extent 4, so
// min.x = −4, and with z scale 1 its max.z is 1.
TEST(EditorIndicatorsTest, TheBoxIsTheOnePlayTestsAgainst) {
    // A fence's half extents are half its scale, a camera trigger's its scale itself.
    const Engine::AABB fence = IndicatorBox(*IndicatorKindOf(Types::FENCE), {10, -0.9f, 0}, {52, 2, 1});
    EXPECT_FLOAT_EQ(fence.min.x, -16.0f);
    EXPECT_FLOAT_EQ(fence.max.x, 36.0f);
    EXPECT_FLOAT_EQ(fence.max.y, 0.1f);
    EXPECT_FLOAT_EQ(fence.min.z, -0.5f);
    const Engine::AABB trigger = IndicatorBox(*IndicatorKindOf(Types::CAMERA_TRIGGER), {0, 0, 0}, {4, 2, 1});
    EXPECT_FLOAT_EQ(trigger.min.x, -4.0f);
    EXPECT_FLOAT_EQ(trigger.max.z, 1.0f);
    // An x scale of −2 still gives a half extent of 1, so min.x is −1 and the box keeps its
    // minimum below its maximum.
    const Engine::AABB mirrored = IndicatorBox(*IndicatorKindOf(Types::FENCE), {0, 0, 0}, {-2, 2, 2});
    EXPECT_FLOAT_EQ(mirrored.min.x, -1.0f) << "a mirrored scale still gives a box";
}

}  // namespace
}  // namespace Game
