// The ring of a particle system: staged records land at write_index, wrap
// to the front, use every slot, and overwrite whatever they land on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/cParticleSystem.h"
#include "tests/engine/particles/ParticleFixture.h"

namespace {

using namespace Engine;

// One ring scenario: a capacity, the records staged in each frame, and the slots and write index
// expected at the end.
struct RingCase {
    const char* name;
    uint32_t capacity;
    // Records staged in each frame, numbered on from 1 across frames.
    std::vector<uint32_t> frames;
    // The number in each slot afterwards (0: never written), and write_index.
    std::vector<float> ring;
    uint32_t write_index;
};

class ParticleRingTest : public ParticleFixture, public ::testing::WithParamInterface<RingCase> {};

TEST_P(ParticleRingTest, StagedRecordsLandInOrderAroundTheRing) {
    const RingCase& c = GetParam();
    EmitterLog log;
    cParticleSystem system("Ring", c.capacity, cParticleSystem::kAlphaBlend);
    // Resources are created before the emitter is added and before any update.
    system.CreateResources();
    ScriptedEmitter* emitter = AddScripted(system, log, 64);
    float number = 0.0f;
    for (uint32_t staged : c.frames) {
        // Record n carries n in position.x, so reading the slots back shows which record landed
        // where.
        for (uint32_t i = 0; i < staged; ++i) emitter->next.push_back(Particle({++number, 0.0f, 0.0f}));
        system.Update(0.0f);
        // Each Update takes everything staged, and nothing carries over to the next frame.
        EXPECT_EQ(emitter->staged, 0u);
    }
    ASSERT_EQ(system.Capacity(), c.ring.size());
    std::vector<float> ring;
    for (uint32_t i = 0; i < system.Capacity(); ++i) ring.push_back(system.Particles()[i].position.x);
    EXPECT_EQ(ring, c.ring);
    EXPECT_EQ(system.WriteIndex(), c.write_index);
}

// Record n lands in slot (n − 1) mod capacity. In WrapsToTheFront, 1 to 3 fill slots 0 to 2 and 4
// takes slot 3. Then 5 and 6 wrap to slots 0 and 1, leaving write_index at 2. In ManyTimesTheRing,
// 22 ends in slot 0, 20 in slot 1 and 21 in slot 2, with write_index 22 mod 3 = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleRingTest,
    ::testing::Values(
        RingCase{"PartFilled", 5, {3}, {1, 2, 3, 0, 0}, 3},
        RingCase{"ExactlyFull", 4, {4}, {1, 2, 3, 4}, 0},
        RingCase{"FillsTheLastSlotBeforeWrapping", 4, {3, 1}, {1, 2, 3, 4}, 0},
        RingCase{"WrapsToTheFront", 4, {3, 3}, {5, 6, 3, 4}, 2},
        RingCase{"CapacityOne", 1, {1, 1, 2}, {4}, 0},
        RingCase{"MoreThanTheRingAtOnce", 4, {10}, {9, 10, 7, 8}, 2},
        RingCase{"MoreThanTheRingFromTheMiddle", 4, {1, 6}, {5, 6, 7, 4}, 3},
        RingCase{"ManyTimesTheRing", 3, {2, 20}, {22, 20, 21}, 1},
        RingCase{"NothingStaged", 3, {0, 0}, {0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleFixture, ACapacityOfZeroIsLoggedAndHoldsOneParticle) {
    EmitterLog log;
    // A capacity of 0 is raised to 1 and logged as an error.
    cParticleSystem system("Empty", 0, cParticleSystem::kAdditiveBlend);
    EXPECT_EQ(system.Capacity(), 1u);
    EXPECT_NE(EngineLog().find("Error: particle system \"Empty\" asked for a capacity of 0"), std::string::npos)
        << EngineLog();
    system.CreateResources();
    ScriptedEmitter* emitter = AddScripted(system, log);
    emitter->next = {Particle({1, 0, 0}), Particle({2, 0, 0})};
    system.Update(0.0f);
    // Both records go to the one slot, so the later one, 2, stays there, and the write index wraps
    // back to 0.
    EXPECT_EQ(system.Particles()[0].position.x, 2.0f);
    EXPECT_EQ(system.WriteIndex(), 0u);
}

TEST_F(ParticleFixture, AnUnknownBlendIsLoggedAndDrawsWithAlphaBlending) {
    // 7 is not one of the blends, so the system falls back to alpha blending and logs the value.
    cParticleSystem system("Odd", 4, 7);
    EXPECT_EQ(system.Blend(), cParticleSystem::kAlphaBlend);
    EXPECT_NE(EngineLog().find("Error: particle system \"Odd\" has an unknown blend 7"), std::string::npos);
}

TEST_F(ParticleFixture, NewRecordsOverwriteLiveOnes) {
    EmitterLog log;
    cParticleSystem system("Overwrite", 2, cParticleSystem::kAlphaBlend);
    system.CreateResources();
    ScriptedEmitter* emitter = AddScripted(system, log);
    // Both slots of the ring now hold particles with a life of 5.
    emitter->next = {Particle({1, 0, 0}, 5.0f), Particle({2, 0, 0}, 5.0f)};
    system.Update(0.0f);
    emitter->next = {Particle({3, 0, 0}, 0.25f)};
    system.Update(0.0f);
    // The third record goes into slot 0 over a live particle and takes its position and life. Slot
    // 1 is left alone.
    EXPECT_EQ(system.Particles()[0].position.x, 3.0f);
    EXPECT_EQ(system.Particles()[0].life, 0.25f);
    EXPECT_EQ(system.Particles()[1].position.x, 2.0f);
}

}  // namespace

// A lower graphics quality keeps a share of the particles, evenly spread.
TEST_F(ParticleFixture, BelowFullDensityAnEvenShareOfTheStagedRecordsIsKept) {
    struct Case {
        float density;
        std::vector<float> kept;
    };
    // At 0.5, every second record is kept. At 0.75, records 1 and 5 are dropped, one from each
    // frame of four. Kept records fill the ring from slot 0, so unused slots stay 0. At 0, nothing
    // is kept.
    const Case cases[] = {
        {1.0f, {1, 2, 3, 4, 5, 6, 7, 8}},
        {0.5f, {2, 4, 6, 8, 0, 0, 0, 0}},
        {0.75f, {2, 3, 4, 6, 7, 8, 0, 0}},
        {0.0f, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EmitterLog log;
        cParticleSystem system("Thin", 8, cParticleSystem::kAlphaBlend);
        system.SetDensity(c.density);
        system.CreateResources();
        ScriptedEmitter* emitter = AddScripted(system, log, 64);
        // Two frames of four: the share carries over from one frame to the next.
        for (float number = 1; number <= 8; ++number) {
            emitter->next.push_back(Particle({number, 0.0f, 0.0f}));
            if (number == 4 || number == 8) system.Update(0.0f);
        }
        std::vector<float> ring;
        for (uint32_t i = 0; i < system.Capacity(); ++i) ring.push_back(system.Particles()[i].position.x);
        EXPECT_EQ(ring, c.kept) << "density " << c.density;
    }
}

TEST_F(ParticleFixture, ADensityOutsideNoneToAllIsBroughtInside) {
    cParticleSystem system("Odd", 4, cParticleSystem::kAlphaBlend);
    // Out-of-range values are clamped to 0..1, and NaN becomes 1, full density.
    system.SetDensity(3.0f);
    EXPECT_EQ(system.Density(), 1.0f);
    system.SetDensity(-1.0f);
    EXPECT_EQ(system.Density(), 0.0f);
    system.SetDensity(std::nanf(""));
    EXPECT_EQ(system.Density(), 1.0f);
}
