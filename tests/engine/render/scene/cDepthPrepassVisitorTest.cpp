// The depth prepass on the null device: which materials take part, what it
// draws and with which stages, and that the scene renderer runs it before the
// main pass without changing the main pass's count of models.

#include "engine/render/scene/cDepthPrepassVisitor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/cRenderProfile.h"
#include "engine/render/scene/cSceneRenderer.h"
#include "engine/resource/cMaterial.h"
#include "engine/resource/cNullShader.h"
#include "engine/resource/iGPUProgram.h"
#include "engine/resource/iShader.h"
#include "engine/resource/iShaderManager.h"
#include "tests/engine/render/scene/RenderTreeFixture.h"

using namespace Engine;

namespace {

// One entry per stage, named on the first line; the vertex branch declares WVPMatrix. The fixture
// builds the depth program from the PS entry, and most materials from both entries.
constexpr const char* kLitShader = R"(// Stages: vertex VS, pixel PS
#ifdef VERTEX_STAGE
uniform mat4 WVPMatrix;
void VS() {}
#else
void PS() {}
#endif
)";

// Two vertex entries in one file: the standard stage and another.
constexpr const char* kTwoEntryShader = R"(// Stages: vertex StandardVS, pixel PS
#ifdef VERTEX_STAGE
uniform mat4 WVPMatrix;
uniform float gAnimationInterpolant;
void StandardVS() {}
void OtherVS() {}
#else
void PS() {}
#endif
)";

// The fixture's camera sees the origin. A point 1000 along x lies outside its view, so a model
// placed there is culled during the walk.
const Vector3 kInView{0, 0, 0};
const Vector3 kOutOfView{1000, 0, 0};

class DepthPrepassVisitorTest : public RenderTreeFixture {
protected:
    // The depth program has empty vertex arguments and takes the PS entry of lit.shader. Only its
    // pixel stage is given to the visitor, and the tests compare each drawn pixel stage against
    // it.
    DepthPrepassVisitorTest() {
        dir.Write("lit.shader", kLitShader);
        shaders = cResourceSystem::Instance().ShaderManager();
        depth = shaders->CreateShaderProgram("", "", "", "lit.shader", Directory(), "PS");
    }

    std::string Directory() const { return dir.Path().string() + "/"; }

    // A material of the given states drawn with a program of its own.
    cMaterial* Lit(const std::string& name, int32_t blend_id_value = -1, const std::string& file = "lit.shader",
                   const std::string& vertex_entry = "VS") {
        // The material is made first and then found by name, so the program set below goes onto
        // the one just made.
        MakeMaterial(name, 5);
        cMaterial* material = materials->Find(name);
        material->SetProgram(shaders->CreateShaderProgram(file, Directory(), vertex_entry, file, Directory(), "PS"),
                             shaders);
        // A negative value, the default, leaves blending as made. A value of 1 marks the material
        // blended, which keeps it out of the prepass.
        if (blend_id_value >= 0) material->SetRenderState(RS_Blending, blend_id_value);
        return material;
    }

    // Walks the tree once; answers the models whose depth was laid down.
    uint32_t Walk(iGPUProgram* position = nullptr) {
        // Events are cleared so that the draw counts and last-bound stages read afterwards come
        // only from this walk. Begin runs before the tree is traversed.
        renderer.events.clear();
        cDepthPrepassVisitor visitor(renderer, depth->PixelStage(), position);
        visitor.Begin();
        tree.Traverse(visitor);
        return visitor.Drawn();
    }

    iShaderManager* shaders = nullptr;
    iGPUProgram* depth = nullptr;
};

// Each case changes one state on a default lit material. Turning blending on, or turning depth
// writes or depth testing off, removes the material from the prepass. An unrelated state, or depth
// writes set on explicitly, keeps it in. Materials that do not use shaders, that have no program,
// or that are null never take part.
TEST_F(DepthPrepassVisitorTest, OnlyOpaqueMaterialsWithAVertexStageTakePart) {
    struct Case {
        const char* what;
        int32_t state;
        int32_t value;
        bool takes_part;
    };
    const Case cases[] = {
        {"the frame's defaults", RS_Shading, 2, true},
        {"blended", RS_Blending, 1, false},
        {"no depth writes", RS_ZWrite, 0, false},
        {"no depth test", RS_DepthTesting, 0, false},
        {"depth writes said on", RS_ZWrite, 1, true},
    };
    for (const Case& c : cases) {
        cMaterial* material = Lit(c.what);
        material->SetRenderState(c.state, c.value);
        EXPECT_EQ(cDepthPrepassVisitor::TakesPart(material), c.takes_part) << c.what;
    }
    cMaterial* shaders_off = Lit("Off");
    shaders_off->SetUseShader(false);
    EXPECT_FALSE(cDepthPrepassVisitor::TakesPart(shaders_off)) << "drawn by the built-in program";
    MakeMaterial("Plain", 3);
    EXPECT_FALSE(cDepthPrepassVisitor::TakesPart(materials->Find("Plain"))) << "no program";
    EXPECT_FALSE(cDepthPrepassVisitor::TakesPart(nullptr));
}

// Of the four models, Glass is blended and one opaque model is out of view, which leaves two
// draws. The last vertex stage bound is the material's own, and the pixel stage is the depth
// program's.
TEST_F(DepthPrepassVisitorTest, OpaqueModelsInViewAreDrawnWithTheirOwnVertexStageAndTheDepthPixelStage) {
    cMaterial* opaque = Lit("Opaque");
    Lit("Glass", 1);
    AddModel("Opaque", "T1", &kInView);
    AddModel("Opaque", "T2", &kInView);
    AddModel("Opaque", "T1", &kOutOfView);
    AddModel("Glass", "T3", &kInView);
    EXPECT_EQ(Walk(), 2u) << "the two opaque models in view";
    EXPECT_EQ(renderer.Count("draw"), 2u);
    EXPECT_EQ(renderer.Shader(false), static_cast<cNullShader*>(opaque->Program()->VertexStage())->Id());
    EXPECT_EQ(renderer.Shader(true), static_cast<cNullShader*>(depth->PixelStage())->Id());
    EXPECT_EQ(renderer.RenderState(RS_Culling), 1) << "back faces culled";
    EXPECT_EQ(renderer.Count(kSetBound), 0u) << "no texture is read";
}

// The position program's vertex stage replaces a material's own only when two things hold:
// HasStandardPosition is true, which needs standard.shader with its StandardVS entry, and a
// position program is passed. A different entry, a different file with the same text, or no
// position program each keep the material's own stage.
TEST_F(DepthPrepassVisitorTest, OnlyTheStandardVertexStageIsDrawnWithThePositionProgram) {
    dir.Write("standard.shader", kTwoEntryShader);
    dir.Write("other.shader", kTwoEntryShader);
    // The position program is built from lit.shader, so its vertex stage id differs from every
    // material's own and the two can be told apart.
    iGPUProgram* position = shaders->CreateShaderProgram("lit.shader", Directory(), "VS", "lit.shader", Directory(),
                                                         "PS");
    const uint32_t position_id = static_cast<cNullShader*>(position->VertexStage())->Id();
    struct Case {
        const char* file;
        const char* entry;
        bool position_program_given;
        bool drawn_with_position;
    };
    const Case cases[] = {
        {"standard.shader", "StandardVS", true, true},
        {"standard.shader", "OtherVS", true, false},
        {"other.shader", "StandardVS", true, false},
        {"standard.shader", "StandardVS", false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "M";
        name += std::to_string(n++);
        cMaterial* material = Lit(name, -1, c.file, c.entry);
        AddModel(name, "T1", &kInView);
        std::string what = c.file;
        what.append(" ").append(c.entry).append(c.position_program_given ? " with the position program" : " alone");
        EXPECT_EQ(cDepthPrepassVisitor::HasStandardPosition(*material),
                  std::string(c.file) == "standard.shader" && std::string(c.entry) == "StandardVS")
            << what;
        ASSERT_EQ(Walk(c.position_program_given ? position : nullptr), 1u) << what;
        const uint32_t own_id = static_cast<cNullShader*>(material->Program()->VertexStage())->Id();
        EXPECT_EQ(renderer.Shader(false), c.drawn_with_position ? position_id : own_id) << what;
        EXPECT_EQ(renderer.Shader(true), static_cast<cNullShader*>(depth->PixelStage())->Id()) << what;
        // Each case releases its model, so every walk sees exactly one model.
        for (auto& model : models) model->Release();
        models.clear();
    }
}

// An opaque model in view is drawn when a pixel stage is present. A null pixel stage by itself
// makes the visitor draw nothing.
TEST_F(DepthPrepassVisitorTest, WithoutADepthPixelStageNothingIsDrawn) {
    Lit("Opaque");
    AddModel("Opaque", "T1", &kInView);
    renderer.events.clear();
    cDepthPrepassVisitor visitor(renderer, nullptr);
    visitor.Begin();
    tree.Traverse(visitor);
    EXPECT_EQ(visitor.Drawn(), 0u);
    EXPECT_EQ(renderer.Count("draw"), 0u);
}

class SceneDepthPrepassTest : public DepthPrepassVisitorTest {
protected:
    SceneDepthPrepassTest() {
        // The profile is destroyed here and again in the destructor, so Latest holds no frame from
        // another test.
        cRenderProfile::Destroy();
        // Where the scene renderer loads the prepass's pixel stage from.
        std::filesystem::create_directories(dir.Path() / "GameData" / "Shaders");
        dir.Write("GameData/Shaders/shadow_preprocess.shader",
                  "// Stages: vertex ShadowPreprocessVS, pixel ShadowPreprocessPS\n"
                  "#ifdef VERTEX_STAGE\nvoid ShadowPreprocessVS() {}\n#else\nvoid ShadowPreprocessPS() {}\n#endif\n");
        scene = std::make_unique<cSceneRenderer>(renderer);
        scene->ComputeViewports({false, 0, 0, 1280, 720, false});
        // Models of the tests live in the scene renderer's tree.
        Lit("Opaque");
        Lit("Glass", 1);
        // Two opaque models and one blended model go into the scene renderer's tree rather than
        // the fixture's.
        for (const char* material : {"Opaque", "Opaque", "Glass"}) {
            models.push_back(std::make_unique<cModelGfxCmp>());
            models.back()->SetTree(&scene->Tree());
            models.back()->Initialise("ball", "T", material, false);
        }
    }
    // The models are released while the scene renderer that owns their tree still exists; the
    // renderer and the profile go afterwards.
    ~SceneDepthPrepassTest() override {
        for (auto& model : models) model->Release();
        models.clear();
        scene.reset();
        cRenderProfile::Destroy();
    }

    const PassCounters& Drawn(eRenderPass pass) const {
        return cRenderProfile::Instance().Latest()->passes[pass].counters;
    }

    void DrawFrame() {
        // ASSERT_TRUE returns from this helper only, so a failed BeginFrame does not stop the
        // calling test.
        ASSERT_TRUE(renderer.BeginFrame());
        scene->RenderFrame();
        renderer.EndFrame();
    }

    std::unique_ptr<cSceneRenderer> scene;
};

// The prepass draws only the two opaque models, while the main pass draws all three. Rendered
// counts only the main pass's models.
TEST_F(SceneDepthPrepassTest, TheOpaqueModelsGoThroughThePrepassBeforeTheMainPassDrawsThemAll) {
    DrawFrame();
    EXPECT_EQ(Drawn(RP_Depth).draw_calls, 2u);
    EXPECT_EQ(Drawn(RP_World).draw_calls, 3u);
    EXPECT_EQ(scene->Rendered(), 3u) << "the prepass is not counted as models drawn";
}

TEST_F(SceneDepthPrepassTest, SwitchedOffThereIsNoPrepass) {
    scene->SetDepthPrepass(false);
    DrawFrame();
    EXPECT_EQ(Drawn(RP_Depth).draw_calls, 0u);
    EXPECT_EQ(Drawn(RP_World).draw_calls, 3u);
}

TEST_F(SceneDepthPrepassTest, WithoutItsPixelStageThePrepassIsLeftOut) {
    // After the file is removed, a new scene renderer is built so the pixel stage is looked for
    // again. The old models are released before their renderer is replaced, and one opaque model
    // joins the new tree.
    std::filesystem::remove(dir.File("GameData/Shaders/shadow_preprocess.shader"));
    for (auto& model : models) model->Release();
    models.clear();
    scene = std::make_unique<cSceneRenderer>(renderer);
    models.push_back(std::make_unique<cModelGfxCmp>());
    models.back()->SetTree(&scene->Tree());
    models.back()->Initialise("ball", "T", "Opaque", false);
    DrawFrame();
    EXPECT_EQ(Drawn(RP_Depth).draw_calls, 0u);
    EXPECT_EQ(Drawn(RP_World).draw_calls, 1u);
}

}  // namespace
