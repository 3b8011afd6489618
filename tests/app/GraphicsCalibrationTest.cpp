// The first run's choice of graphics from frame times: the best choice that
// holds 60 frames a second, reached by skipping the choices expected to be
// too slow, frames without a 3D scene left out, and a report of it all.

#include "app/cGraphicsCalibration.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Game {
namespace {

// A machine whose frame time at a choice is its top time times the rung's cost.
class Machine {
public:
    explicit Machine(float top_seconds) : top(top_seconds) {}

    float FrameSeconds(const GraphicsChoice& choice) const {
        for (const LadderRung& rung : GraphicsLadder()) {
            if (rung.choice == choice) return top * rung.expected_cost;
        }
        return top;
    }

    float top;
};

class GraphicsCalibrationTest : public ::testing::Test {
protected:
    GraphicsCalibrationTest()
        : calibration([this](const GraphicsChoice& choice) {
              applied.push_back(choice);
              current = choice;
          }) {}

    // Frames of the machine until the measurement ends (or a limit).
    void Run(const Machine& machine) {
        calibration.Start();
        for (int frame = 0; frame < 1000 && calibration.Running(); ++frame) {
            calibration.Frame(machine.FrameSeconds(current), true);
        }
    }

    std::vector<GraphicsChoice> applied;
    GraphicsChoice current;
    cGraphicsCalibration calibration;
};

constexpr GraphicsChoice kHighFull{eGraphicsQuality::High, 100};
constexpr GraphicsChoice kMediumFull{eGraphicsQuality::Medium, 100};
constexpr GraphicsChoice kMediumThreeQuarters{eGraphicsQuality::Medium, 75};
constexpr GraphicsChoice kLowThreeQuarters{eGraphicsQuality::Low, 75};
constexpr GraphicsChoice kLowHalf{eGraphicsQuality::Low, 50};

TEST_F(GraphicsCalibrationTest, AFastMachineKeepsTheBestChoice) {
    Run(Machine(0.010f));
    ASSERT_TRUE(calibration.Chosen().has_value());
    EXPECT_EQ(*calibration.Chosen(), kHighFull);
    EXPECT_EQ(applied, std::vector<GraphicsChoice>{kHighFull});
    EXPECT_NE(calibration.Report().find("chosen: high quality at 100%, which holds 60 frames a second"),
              std::string::npos)
        << calibration.Report();
}

TEST_F(GraphicsCalibrationTest, ASlowerMachineGoesStraightToTheFirstChoiceExpectedToHold) {
    // 30 ms at the top: 0.5 of it, 15 ms, is the first to hold.
    Run(Machine(0.030f));
    EXPECT_EQ(applied, (std::vector<GraphicsChoice>{kHighFull, kMediumThreeQuarters}));
    ASSERT_TRUE(calibration.Chosen().has_value());
    EXPECT_EQ(*calibration.Chosen(), kMediumThreeQuarters);
    EXPECT_NE(calibration.Report().find("high quality at 100% 30.0 ms a frame"), std::string::npos)
        << calibration.Report();
}

TEST_F(GraphicsCalibrationTest, AMachineSlowerThanExpectedMeasuresOnDownTheLadder) {
    // 20 ms at the top expects medium at 100% (16 ms) to hold; it takes 32 ms,
    // which expects low at 75% (0.4 of a 40 ms top) to hold, and it does.
    Machine machine(0.020f);
    calibration.Start();
    for (int frame = 0; frame < 1000 && calibration.Running(); ++frame) {
        const float slower = current == kMediumFull ? 2.0f : 1.0f;
        calibration.Frame(machine.FrameSeconds(current) * slower, true);
    }
    EXPECT_EQ(applied, (std::vector<GraphicsChoice>{kHighFull, kMediumFull, kLowThreeQuarters}));
    EXPECT_EQ(*calibration.Chosen(), kLowThreeQuarters);
}

TEST_F(GraphicsCalibrationTest, AMachineThatCannotHoldSixtyEndsOnTheCheapestChoice) {
    Run(Machine(0.500f));
    EXPECT_EQ(applied.back(), kLowHalf);
    EXPECT_EQ(*calibration.Chosen(), kLowHalf);
    EXPECT_NE(calibration.Report().find("the cheapest, short of 60 frames a second"), std::string::npos)
        << calibration.Report();
}

TEST_F(GraphicsCalibrationTest, FramesWithoutA3DSceneAndTheFirstFramesOfAChoiceDoNotCount) {
    calibration.Start();
    for (int i = 0; i < 100; ++i) calibration.Frame(1.0f, false);  // a splash screen, however slow
    EXPECT_TRUE(calibration.Running());
    // Loading spikes in the settling frames, then fast frames.
    for (unsigned i = 0; i < cGraphicsCalibration::kSettleFrames; ++i) calibration.Frame(2.0f, true);
    for (unsigned i = 0; i + 1 < cGraphicsCalibration::kMeasuredFrames; ++i) calibration.Frame(0.005f, true);
    EXPECT_TRUE(calibration.Running()) << "one frame short";
    calibration.Frame(0.005f, true);
    EXPECT_FALSE(calibration.Running());
    EXPECT_EQ(*calibration.Chosen(), kHighFull);
}

TEST_F(GraphicsCalibrationTest, OneSlowFrameAmongFastOnesDoesNotLowerTheChoice) {
    calibration.Start();
    for (unsigned i = 0; i < cGraphicsCalibration::kSettleFrames; ++i) calibration.Frame(0.005f, true);
    for (unsigned i = 0; i < cGraphicsCalibration::kMeasuredFrames; ++i) calibration.Frame(i == 7 ? 3.0f : 0.005f, true);
    EXPECT_EQ(*calibration.Chosen(), kHighFull);
}

TEST(GraphicsOptionsTest, QualitiesAreNamedBothWaysAndScalesStayWithinFiftyToAHundred) {
    for (eGraphicsQuality quality : {eGraphicsQuality::Low, eGraphicsQuality::Medium, eGraphicsQuality::High}) {
        EXPECT_EQ(QualityNamed(QualityName(quality)), quality);
    }
    EXPECT_FALSE(QualityNamed("ultra").has_value());
    EXPECT_EQ(ClampRenderScale(20), 50);
    EXPECT_EQ(ClampRenderScale(75), 75);
    EXPECT_EQ(ClampRenderScale(150), 100);
}

TEST(GraphicsOptionsTest, LowerQualitiesAskLessOfShadowsAndParticles) {
    const QualityParameters high = ParametersOf(eGraphicsQuality::High);
    const QualityParameters medium = ParametersOf(eGraphicsQuality::Medium);
    const QualityParameters low = ParametersOf(eGraphicsQuality::Low);
    EXPECT_EQ(high.shadow_filter, 4);
    EXPECT_EQ(high.particle_density, 1.0f);
    EXPECT_LT(medium.shadow_filter, high.shadow_filter);
    EXPECT_LT(low.shadow_map_size, medium.shadow_map_size);
    EXPECT_LT(low.particle_density, medium.particle_density);
    EXPECT_LT(medium.particle_density, high.particle_density);
}

}  // namespace
}  // namespace Game
