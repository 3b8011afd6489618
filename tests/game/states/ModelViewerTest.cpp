// The model viewer on the null device with the shipped layout and the ghost
// loaded as "ModelViewerMesh": its scene, its keys as a developer holds them,
// its texts, and the bounds file its button writes, read back by the mesh
// catalogue as a mesh's enforced bounds.

#include "game/states/cGameState_ModelViewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Quaternion.h"
#include "engine/core/cEngineSettings.h"
#include "engine/render/scene/cLightEntity.h"
#include "engine/render/scene/cLightManager.h"
#include "engine/render/scene/cModelGfxCmp.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/cMesh.h"
#include "engine/resource/cMeshManager.h"
#include "game/entities/cSampleEntity.h"
#include "game/entities/cameras/cDevCamera.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/cUIDebugPanel.h"
#include "game/states/MeshTags.h"
#include "tests/game/states/GameplayFixture.h"

namespace Game {
namespace {

using Viewer = cGameState_ModelViewer;

// Bounds no model computes, so that reading them back shows they were enforced.
const Engine::Vector4 kOddSphere{0.25f, 1.5f, -0.75f, 2.125f};
// Every value here has few significant digits and is exact in binary, so the six-digit text that
// MeshTagsText prints (see the MeshTagsTest case) reads back bit for bit and the exact comparisons
// of the read-back bounds hold.
const Engine::AABB kOddBox{{-1.25f, 0.0f, -0.5f}, {1.25f, 3.375f, 0.5f}};

// Runs a cGameState_ModelViewer through the GameplayFixture's frame helpers (Frame, Run, Tap,
// Click), with the fixture's folder as the place the bounds file lands.
class ModelViewerTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // Points the fixture's stepping at this viewer, so every Frame, Tap and Click below
        // updates it.
        driven = &viewer;
        // With the current and next id both set to the viewer, no change of state is waiting when
        // frames run.
        cGameStateManager::Instance().current_id = cGameStateManager::Instance().next_id = StateModelViewer;
        // The settings are a singleton, so a write folder left behind would send the bounds file
        // away from dir; only the installed-game test sets one.
        Engine::cEngineSettings::Instance().write_folder.clear();
    }

    void TearDown() override {
        // Cleared again so the folder that test set, which lies inside this test's folder, does
        // not outlive it.
        Engine::cEngineSettings::Instance().write_folder.clear();
        GameplayFixture::TearDown();
    }

    Engine::cMeshManager& Meshes() { return *Engine::cResourceSystem::Instance().MeshManager(); }

    // The ghost catalogued as the viewer's mesh, with odd enforced bounds.
    void CatalogueTheGhost() {
        ASSERT_NE(Meshes().LoadMesh("ModelViewerMesh", "ghost.md2", "./GameData/Models/", kOddSphere, kOddBox, false,
                                    false),
                  nullptr);
    }

    // A key held for seconds: pressed in the first frame of them, let go before the next.
    void Hold(int key, float seconds) {
        keys_down.push_back(key);
        Run(seconds);
        keys_up.push_back(key);
        Frame();
    }

    std::string Text(const char* name) const {
        const auto* box = dynamic_cast<const Engine::cUITextbox*>(Element(name));
        // An absent element, or one that is not a textbox, gives a text that fails the comparison
        // readably instead of a null dereference.
        return box != nullptr ? box->Text() : "<missing>";
    }

    // Reads from the fixture's folder, which is where the file goes while the write folder is
    // empty.
    std::string Tags() const { return TestSupport::ReadFile(dir.File(kMeshTagsFile)); }

    Viewer viewer;
};

TEST_F(ModelViewerTest, TheMeshStandsAtThreeTimesItsSizeUnderASpotLightSeenByTheDeveloperCamera) {
    CatalogueTheGhost();
    viewer.Enter();
    ASSERT_NE(viewer.Model(), nullptr);
    const auto* model = dynamic_cast<const Engine::cModelGfxCmp*>(viewer.Model()->model);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->Meshes().size(), 1u);
    // The model draws the very mesh the catalogue holds under that name, not a copy.
    EXPECT_EQ(model->Meshes().front(), Meshes().Find("ModelViewerMesh"));
    EXPECT_EQ(Viewer::ViewedMesh(), model->Meshes().front());
    EXPECT_EQ(viewer.Model()->scale, (Engine::Vector3{3.0f, 3.0f, 3.0f}));
    EXPECT_EQ(Engine::cLightManager::Instance().Ambient(), (Engine::ColorRGBA{1.1f, 1.1f, 1.1f, 1.0f}));
    const Engine::cLightEntity* light = viewer.Light();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->Name(), "gKidLight");
    EXPECT_EQ(light->light.type, Engine::LT_Spot);
    EXPECT_FLOAT_EQ(light->light.range, 8.85f);
    EXPECT_FLOAT_EQ(light->light.outerCone, 0.7853982f);
    EXPECT_EQ(light->light.direction, (Engine::Vector3{0.0f, -1.0f, 0.0f}));
    const cDevCamera* camera = viewer.Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(scene->ActiveCamera(), camera);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 90.0f);
    EXPECT_FLOAT_EQ(camera->far, 100.0f);
    EXPECT_FALSE(camera->frozen);
    EXPECT_TRUE(scene->ShadowsEnabled());
    // The texts are filled in during an update, not by Enter, so one frame runs before they are
    // read.
    Frame();
    EXPECT_EQ(Text("Mode"), "MOVE_OBJECT");
    EXPECT_EQ(Text("ShadowOnOff"), "On");
    EXPECT_EQ(Text("LightingOnOff"), "On");
    EXPECT_EQ(Text("SphereX"), "x: 0.25");
    EXPECT_EQ(Text("SphereRadius"), "2.125");
    EXPECT_EQ(Text("AABBMinX"), "x: -1.25");
    EXPECT_EQ(Text("AABBMaxY"), "y: 3.375");
    // Exit undoes what Enter set up: it detaches the camera, turns shadows off and forgets the
    // viewed mesh.
    viewer.Exit();
    EXPECT_EQ(scene->ActiveCamera(), nullptr);
    EXPECT_FALSE(scene->ShadowsEnabled());
    EXPECT_EQ(Viewer::ViewedMesh(), nullptr);
}

TEST_F(ModelViewerTest, OneSwitchesTheModeAndThreePressesComeBackToMovingTheObject) {
    viewer.Enter();
    // Key 1 steps through three modes in a cycle, so the third tap returns to the starting
    // MOVE_OBJECT.
    const char* expected[] = {"MOVE_LIGHTPOS", "MOVE_LIGHTDIR", "MOVE_OBJECT"};
    for (const char* mode : expected) {
        Tap(Engine::kVK_1);
        EXPECT_EQ(Text("Mode"), mode);
    }
    viewer.Exit();
}

TEST_F(ModelViewerTest, EachTurnKeyReplacesTheWholeOrientationWithATurnAboutItsOwnAxis) {
    viewer.Enter();
    const float yaw_before = Viewer::YawAngle();
    Hold(Engine::kVK_A, 1.0f);
    EXPECT_NEAR(Viewer::YawAngle() - yaw_before, -30.0f, 1e-3f) << "30 degrees a second";
    // YawAngle is in degrees; 0.017453292 is pi/180, turning it into the radians FromAxisAngle
    // takes.
    const float yaw = Viewer::YawAngle() * 0.017453292f;
    const Engine::Quaternion turned = Engine::Quaternion::FromAxisAngle({0.0f, 1.0f, 0.0f}, yaw);
    EXPECT_NEAR(viewer.Model()->rotation.y, turned.y, 1e-5f);
    Tap(Engine::kVK_R);
    const float pitch = Viewer::PitchAngle() * 0.017453292f;
    const Engine::Quaternion pitched = Engine::Quaternion::FromAxisAngle({1.0f, 0.0f, 0.0f}, pitch);
    EXPECT_NEAR(viewer.Model()->rotation.x, pitched.x, 1e-5f);
    // After R the rotation is built from the pitch alone, so the yaw gained from A leaves no trace
    // in y.
    EXPECT_EQ(viewer.Model()->rotation.y, 0.0f) << "about the x axis only: the yaw is not combined";
    viewer.Exit();
}

TEST_F(ModelViewerTest, MoveKeysMoveTheModelAndXShrinksItThroughZero) {
    viewer.Enter();
    Hold(Engine::kVK_W, 0.4f);
    // At 5 units a second, 0.4 s of W moves z from 0 to 2.0.
    EXPECT_NEAR(viewer.Model()->position.z, 5.0f * 0.4f, 1e-3f);
    Hold(Engine::kVK_T, 0.2f);
    EXPECT_NEAR(viewer.Model()->position.y, 5.0f * 0.2f, 1e-3f);
    // The scale starts at 3, so four seconds of X take it below zero.
    Hold(Engine::kVK_X, 4.0f);
    EXPECT_LT(viewer.Model()->scale.x, 0.0f) << "nothing clamps the scale";
    // Row 1, column 3 of the world matrix holds the y translation, rebuilt from position after the
    // moves.
    EXPECT_EQ(viewer.Model()->world.m[1][3], viewer.Model()->position.y) << "the world matrix follows";
    viewer.Exit();
}

TEST_F(ModelViewerTest, TheLightsModesMoveItsPlaceAndItsDirectionAndTheKeypadItsBrightness) {
    viewer.Enter();
    // One tap of 1 switches to MOVE_LIGHTPOS, so R raises the light by 5 a second, 2.5 in half a
    // second, instead of moving the model.
    Tap(Engine::kVK_1);
    Hold(Engine::kVK_R, 0.5f);
    EXPECT_NEAR(viewer.Light()->light.position.y, 2.5f, 1e-3f);
    EXPECT_EQ(viewer.Model()->position, (Engine::Vector3{0.0f, 0.0f, 0.0f})) << "the model stays";
    Tap(Engine::kVK_1);
    Hold(Engine::kVK_D, 0.5f);
    EXPECT_NEAR(viewer.Light()->light.direction.x, 0.5f, 1e-3f);
    // The light manager's record for the light's slot must carry the new direction too, not just
    // the entity.
    EXPECT_EQ(Engine::cLightManager::Instance().Device(viewer.Light()->light.slot).record.direction.x,
              viewer.Light()->light.direction.x)
        << "re-enabled, the device has the change";
    Hold(Engine::kVK_ADD, 0.2f);
    EXPECT_NEAR(viewer.Light()->light.diffuse.r, 1.2f, 1e-3f);
    viewer.Exit();
}

TEST_F(ModelViewerTest, TheKeypadsAmbientKeysAndTheSwitchesOfLightingAndShadows) {
    Engine::cMaterial* standard = Engine::cResourceSystem::Instance().MaterialManager()->GetMaterial("StandardMat");
    viewer.Enter();
    // Both keypad keys go down in the same frame; the expected 0.8 is the value NUMPAD1 sets, so
    // it is applied after NUMPAD2.
    keys_down = {Engine::kVK_NUMPAD2, Engine::kVK_NUMPAD1};
    Frame();
    EXPECT_EQ(Engine::cLightManager::Instance().Ambient(), (Engine::ColorRGBA{0.8f, 0.8f, 0.8f, 1.0f}))
        << "both in one frame: 1 wins";
    keys_up = {Engine::kVK_NUMPAD2, Engine::kVK_NUMPAD1};
    Frame();
    // A frame of release comes first so that NUMPAD2 alone sets 0.1.
    Tap(Engine::kVK_NUMPAD2);
    EXPECT_EQ(Engine::cLightManager::Instance().Ambient(), (Engine::ColorRGBA{0.1f, 0.1f, 0.1f, 1.0f}));
    Tap(Engine::kVK_F1);
    EXPECT_FALSE(standard->UseShader());
    EXPECT_EQ(Text("LightingOnOff"), "Off");
    Tap(Engine::kVK_F2);
    EXPECT_FALSE(scene->ShadowsEnabled());
    EXPECT_EQ(Text("ShadowOnOff"), "Off");
    viewer.Exit();
    // F1 turned shaders off on the shared StandardMat; Exit must turn them back on or later states
    // would draw without them.
    EXPECT_TRUE(standard->UseShader()) << "the next screen draws with shaders again";
}

// ---- The bounds file ------------------------------------------------------------------

TEST(MeshTagsTest, TwoLinesInTheCataloguesFormTheSecondWithoutALineFeed) {
    // Values chosen to show the six-significant-digit format: 1.23456789 prints as 1.23457,
    // 1234567 as 1.23457e+06 and 1e-7 as 1e-07.
    const Engine::Vector4 sphere{1.23456789f, -2.0f, 0.0f, 1e-7f};
    const Engine::AABB box{{-1.0f, -0.5f, -100000.0f}, {1234567.0f, 0.5f, 3.0f}};
    EXPECT_EQ(MeshTagsText(sphere, box),
              "<EnforcedSphere x=\"1.23457\" y=\"-2\" z=\"0\" radius=\"1e-07\" />\n"
              "<EnforcedAABB minx=\"-1\" miny=\"-0.5\" minz=\"-100000\" maxx=\"1.23457e+06\" maxy=\"0.5\" maxz=\"3\" />");
}

TEST_F(ModelViewerTest, TheButtonWritesTheBoundsThatTheMeshCatalogueReadsBackAsEnforced) {
    CatalogueTheGhost();
    // A longer older file: if the write appended or failed to truncate, its lines would remain
    // after the new text.
    std::ofstream(dir.File(kMeshTagsFile)) << "an older file of many lines\nthat the write replaces\n";
    viewer.Enter();
    Frame();
    // Two clicks write twice; the content must still be a single copy of the two lines.
    Click(Viewer::kWriteButton);
    Click(Viewer::kWriteButton);
    EXPECT_EQ(Tags(), MeshTagsText(kOddSphere, kOddBox)) << "replaced whole at every write";
    EXPECT_NE(Log().find("Model viewer: the bounds of ModelViewerMesh are written to meshtags.txt"), std::string::npos)
        << Log();
    viewer.Exit();

    // The written text is pasted as-is inside a Mesh element, proving it is valid catalogue
    // markup.
    dir.Write("Checked/MeshData.xml", "<Meshes>\n  <Mesh name=\"Checked\">\n"
                                      "    <MeshFile filename=\"ghost.md2\" path=\"./GameData/Models/\"/>\n    " +
                                          Tags() + "\n  </Mesh>\n</Meshes>\n");
    ASSERT_TRUE(Meshes().LoadMeshCatalogue("./Checked/", "MeshData.xml"));
    const Engine::cMesh* checked = Meshes().Find("Checked");
    ASSERT_NE(checked, nullptr);
    // The ghost model's own bounds would differ, so equal values show that the tags were taken as
    // enforced bounds.
    EXPECT_EQ(checked->BoundingSphere(), kOddSphere);
    EXPECT_EQ(checked->BoundingBox().min, kOddBox.min);
    EXPECT_EQ(checked->BoundingBox().max, kOddBox.max);
}

TEST_F(ModelViewerTest, WithoutTheMeshNothingIsShownOrWritten) {
    viewer.Enter();
    Frame();
    EXPECT_EQ(Viewer::ViewedMesh(), nullptr);
    // With no mesh catalogued under the viewer's name, the texts keep what the layout holds.
    EXPECT_EQ(Text("SphereX"), "x: 0") << "the layout's own text stays";
    Click(Viewer::kWriteButton);
    EXPECT_FALSE(std::filesystem::exists(dir.File(kMeshTagsFile)));
    viewer.Exit();
}

TEST_F(ModelViewerTest, AnInstalledGameWritesTheBoundsIntoItsWriteFolder) {
    CatalogueTheGhost();
    std::filesystem::create_directory(dir.Path() / "state");
    // The trailing slash matters: the file name is appended to this folder.
    Engine::cEngineSettings::Instance().write_folder = dir.File("state") + "/";
    viewer.Enter();
    EXPECT_TRUE(Viewer::WriteBounds());
    EXPECT_EQ(TestSupport::ReadFile(dir.File("state/meshtags.txt")), MeshTagsText(kOddSphere, kOddBox));
    // Nothing goes to the fixture's folder while a write folder is set.
    EXPECT_FALSE(std::filesystem::exists(dir.File(kMeshTagsFile)));
    // A folder that was never created makes the write fail, return false and log an error.
    Engine::cEngineSettings::Instance().write_folder = dir.File("missing") + "/";
    EXPECT_FALSE(Viewer::WriteBounds());
    EXPECT_NE(Log().find("Error: Model viewer: the bounds of ModelViewerMesh could not be written"), std::string::npos)
        << Log();
    viewer.Exit();
}

TEST_F(ModelViewerTest, TheSampleEntityShowsTheModelsPlaceInItsWatchPanel) {
    viewer.Enter();
    // Q moves the model along x for 0.2 s so the watched value is not zero.
    Hold(Engine::kVK_Q, 0.2f);
    const Engine::cUIDebugPanel* panel = viewer.Model()->Panel();
    ASSERT_NE(panel, nullptr);
    // Watch texts refresh only when the debug console updates.
    Engine::cDebugConsole::Instance().Update(kDt);
    EXPECT_EQ(panel->WatchText(0), "PosX: " + Engine::SignificantText(viewer.Model()->position.x, 3));
    viewer.Exit();
    // Exit also removes the sample entity's panel from the console.
    EXPECT_TRUE(Engine::cDebugConsole::Instance().Panels().empty());
}

}  // namespace
}  // namespace Game
