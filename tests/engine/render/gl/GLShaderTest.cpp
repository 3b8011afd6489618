// Shader stages on OpenGL: every shipped shader compiles and runs as a
// pipeline, constants are known by name with their kinds and reach the
// pixels, broken sources are reported without harm, and every program owns
// its stages.

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/render/eBufferUsage.h"
#include "engine/render/eDeclType.h"
#include "engine/render/eDeclUsage.h"
#include "engine/render/eMatrixMode.h"
#include "engine/render/ePrimitiveType.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/gl/cGLShaderManager.h"
#include "engine/resource/MaterialCatalogue.h"
#include "engine/resource/cMaterialManager.h"
#include "engine/resource/iGPUProgram.h"
#include "tests/engine/render/gl/GLFixture.h"
#include "tests/support/BuildPaths.h"

namespace {

using namespace Engine;

// A stage pair whose constants cover every kind; all of them are used, so
// the driver keeps them active.
constexpr const char* kProbeShader = R"(// Stages: vertex ProbeVS, pixel ProbePS
#ifdef VERTEX_STAGE
layout(location = LOCATION_POSITION) in vec3 aPosition;
uniform mat4 WVPMatrix = mat4(1.0);
uniform float gScale = 1.0;
uniform int gCount = 0;
uniform bool gFlag = false;
uniform vec2 gOffset = vec2(0.0);
uniform vec3 gAxis = vec3(0.0);
void ProbeVS() {
    vec3 moved = aPosition * gScale + gAxis * float(gCount) + vec3(gOffset, 0.0) * (gFlag ? 1.0 : 0.0);
    gl_Position = WVPMatrix * vec4(moved, 1.0);
}
#endif
#ifdef PIXEL_STAGE
uniform vec4 gTint = vec4(1.0);
uniform float gDetailWeight = 0.0;
layout(binding = 3) uniform sampler2D gDetail;
out vec4 fragColour;
void ProbePS() { fragColour = mix(gTint, texture(gDetail, vec2(0.5)), gDetailWeight); }
#endif
)";

// These are the two entry function names that ReadStageLine takes from a shader's first line.
struct StageEntries {
    std::string vertex;
    std::string pixel;
};

// The entry points a shipped shader names on its first line: "// Stages: vertex X, pixel Y".
bool ReadStageLine(const std::string& path, StageEntries& entries) {
    // An unreadable file leaves first empty. The match below then fails, and the function returns
    // false with entries untouched.
    std::ifstream file(path);
    std::string first;
    std::getline(file, first);
    std::smatch match;
    // The pattern is anchored at both ends, so the whole first line must be the stage line. Only
    // trailing whitespace, such as a carriage return, may follow the pixel name.
    if (!std::regex_search(first, match, std::regex(R"(^// Stages: vertex (\w+), pixel (\w+)\s*$)"))) return false;
    entries = {match[1], match[2]};
    return true;
}

// Compares red, green and blue only; alpha is never checked.
bool Is(const Pixel& p, uint8_t r, uint8_t g, uint8_t b) { return p.r == r && p.g == g && p.b == b; }

// Corners laid out as a keyframed model's vertices: two frames of position and normal.
struct KeyframeVertex {
    // The fields follow the order in which Triangle declares its elements, so each 14-float struct
    // is one vertex of the buffer: frame A's position and normal, the texture coordinate, then
    // frame B's position and normal at usage index 1.
    float position_a[3];
    float normal_a[3];
    float texcoord[2];
    float position_b[3];
    float normal_b[3];
};

// Adds a shader manager over the fixture's renderer and keeps the textures its tests make.
// StandardShaderTest and ShippedShaderTest build on it.
class GLShaderTest : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        // A skipped base SetUp made no renderer, so no shader manager is built and the test body
        // does not run.
        if (IsSkipped()) return;
        shaders = std::make_unique<cGLShaderManager>(*renderer);
    }

    void TearDown() override {
        // Textures are deleted before the base TearDown destroys the renderer, while the GL
        // context still exists. Materials go before the shader manager because releasing a
        // material hands its stages back to that manager.
        if (!textures.empty()) glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        materials.reset();
        shaders.reset();
        GLFixture::TearDown();
    }

    iGPUProgram* Probe() {
        // The probe source is written again on each call. Both stages come from the same file,
        // with different entry points.
        dir.Write("probe.shader", kProbeShader);
        return shaders->CreateShaderProgram("probe.shader", dir.Path().string() + "/", "ProbeVS", "probe.shader",
                                            dir.Path().string() + "/", "ProbePS");
    }

    // One triangle in the keyframe layout.
    iVertexBuffer* Triangle(const KeyframeVertex (&corners)[3]) {
        cVertexDeclaration* declaration = buffers->TakeVertexDeclaration();
        declaration->AddElement(DU_Position, DT_Float3, 0);
        declaration->AddElement(DU_Normal, DT_Float3, 0);
        declaration->AddElement(DU_TexCoord, DT_Float2, 0);
        // Usage index 1 of position and normal carries the second keyframe, which the stages blend
        // with gAnimationInterpolant.
        declaration->AddElement(DU_Position, DT_Float3, 1);
        declaration->AddElement(DU_Normal, DT_Float3, 1);
        iVertexBuffer* vertices = buffers->CreateVertexBuffer(declaration, 3, BU_Managed);
        vertices->Write(corners, 0, 3);
        return vertices;
    }

    void Draw(const KeyframeVertex (&corners)[3]) {
        Triangle(corners)->Bind();
        // Draws one primitive starting at vertex 0, which is the three corners just written.
        renderer->DrawPrimitives(PT_TriangleList, 0, 1);
    }

    // One triangle over the whole 320 x 240 window in pixel coordinates.
    void DrawScreen() {
        // Corners (0, 0), (640, 0) and (0, 480) are twice the window's size. The long edge passes
        // through (320, 240), so the whole 320 x 240 window lies inside, and texture coordinates
        // run from 0 to 1 across it.
        const KeyframeVertex corners[3] = {
            {{0, 0, 0}, {0, 0, 1}, {0, 0}, {0, 0, 0}, {0, 0, 1}},
            {{640, 0, 0}, {0, 0, 1}, {2, 0}, {640, 0, 0}, {0, 0, 1}},
            {{0, 480, 0}, {0, 0, 1}, {0, 2}, {0, 480, 0}, {0, 0, 1}},
        };
        Draw(corners);
    }

    // A texture of one stage, size x size texels of one GL format, filled with one value per texel.
    GLuint MakeTexture(uint32_t stage, GLint format, GLenum channels, GLenum type, int32_t size, const void* texels) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glActiveTexture(GL_TEXTURE0 + stage);  // the upload leaves the other stages as they are
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, format, size, size, 0, channels, type, texels);
        // Nearest filtering and edge clamping make each sample return a stored texel unchanged, so
        // a 1 x 1 texture gives one colour everywhere.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Unit 0 is made active again after the upload. The renderer then binds the texture on the
        // stage the shaders sample.
        glActiveTexture(GL_TEXTURE0);
        renderer->BindTexture(stage, GL_TEXTURE_2D, texture);
        textures.push_back(texture);
        return texture;
    }

    // Every texture that MakeTexture makes, kept so TearDown can delete them together.
    std::vector<GLuint> textures;

    std::unique_ptr<cGLShaderManager> shaders;
    std::unique_ptr<cMaterialManager> materials;
};

TEST_F(GLShaderTest, EveryShippedShaderCompilesAndDrawsAsOnePipeline) {
    const std::filesystem::path folder = std::filesystem::path(TestSupport::SourceDir()) / "GameData" / "Shaders";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".shader") files.push_back(entry.path());
    }
    // At least four shipped shaders must be found, so a wrong folder or an empty listing fails
    // instead of passing with nothing checked.
    ASSERT_GE(files.size(), 4u);
    // One frame holds every file's draw. Each program is released before the next file, so no
    // stages carry over.
    ASSERT_TRUE(renderer->BeginFrame());
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        StageEntries entries;
        // ASSERT stops at the first file without a stage line, because nothing below can be
        // created without the entry names.
        ASSERT_TRUE(ReadStageLine(path.string(), entries))
            << "the first line must name the entry points: // Stages: vertex <name>, pixel <name>";
        const std::string directory = folder.string() + "/";
        iGPUProgram* program = shaders->CreateShaderProgram(path.filename().string(), directory, entries.vertex,
                                                            path.filename().string(), directory, entries.pixel);
        ASSERT_TRUE(program->VertexStage()->IsCompiled()) << EngineLog();
        ASSERT_TRUE(program->PixelStage()->IsCompiled()) << EngineLog();
        program->Bind();
        GLint pipeline = 0;
        // Bind leaves the two stages in a program pipeline object. Validation then asks GL whether
        // that pipeline can run with both stages.
        glGetIntegerv(GL_PROGRAM_PIPELINE_BINDING, &pipeline);
        glValidateProgramPipeline(static_cast<GLuint>(pipeline));
        GLint valid = GL_FALSE;
        glGetProgramPipelineiv(static_cast<GLuint>(pipeline), GL_VALIDATE_STATUS, &valid);
        EXPECT_EQ(valid, GL_TRUE) << "the two stages do not fit together";
        // The full-window draw runs each shader on real vertices, so a GL error here means the
        // pipeline failed at draw time.
        DrawScreen();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        program->Unbind();
        shaders->ReleaseProgram(program);
    }
    renderer->EndFrame();
}

TEST_F(GLShaderTest, ConstantsAreKnownByNameWithTheirKinds) {
    iGPUProgram* program = Probe();
    ASSERT_TRUE(program->VertexStage()->IsCompiled()) << EngineLog();
    ASSERT_TRUE(program->PixelStage()->IsCompiled()) << EngineLog();
    struct Case {
        bool pixel;
        const char* name;
        eShaderConstantType type;
    };
    // gFlag is a GLSL bool, yet its expected kind is SCT_Int.
    const Case cases[] = {
        {false, "WVPMatrix", SCT_Matrix}, {false, "gScale", SCT_Float},  {false, "gCount", SCT_Int},
        {false, "gFlag", SCT_Int},        {false, "gOffset", SCT_Float2}, {false, "gAxis", SCT_Float3},
        {true, "gTint", SCT_Float4},      {true, "gDetail", SCT_Sampler}, {true, "gDetailWeight", SCT_Float},
    };
    for (const Case& c : cases) {
        iShader* stage = c.pixel ? program->PixelStage() : program->VertexStage();
        iShader* other = c.pixel ? program->VertexStage() : program->PixelStage();
        eShaderConstantType type = SCT_Other;
        EXPECT_TRUE(stage->FindConstant(c.name, type)) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        // Each constant is declared only inside its own stage's #ifdef block, so the other stage
        // must not find it.
        EXPECT_FALSE(other->FindConstant(c.name, type)) << c.name << " belongs to the other stage only";
    }
    // A sampler's index is its layout binding, 3 here. The value 99 comes back both for a constant
    // that is not a sampler and for a name the stage lacks.
    EXPECT_EQ(program->PixelStage()->GetSamplerIndex("gDetail"), 3u);
    EXPECT_EQ(program->PixelStage()->GetSamplerIndex("gTint"), 99u) << "not a sampler";
    EXPECT_EQ(program->PixelStage()->GetSamplerIndex("gMissing"), 99u);
}

TEST_F(GLShaderTest, ConstantsAndAutomaticMatricesReachThePixels) {
    iGPUProgram* program = Probe();
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(1, 0, 0, 0, 1, 1, 0);
    program->Bind();
    // The fixture's orthographic projection maps pixels: the triangle covers the window only through WVPMatrix.
    program->VertexStage()->EnableWVPMatrix(true);
    program->UploadMatrices();
    const float green[4] = {0, 1, 0, 1};
    program->PixelStage()->SetFloat4("gTint", green);
    DrawScreen();
    Frame frame = Capture();
    // These are opposite corners. With an identity WVPMatrix, the pixel-space corners would cover
    // only the window's upper right quarter in clip space and miss (5, 5).
    EXPECT_TRUE(Is(frame.At(5, 5), 0, 255, 0));
    EXPECT_TRUE(Is(frame.At(314, 234), 0, 255, 0)) << "the whole window, so WVPMatrix arrived as the engine's matrix";

    // A value of the wrong kind changes nothing; the right kind does.
    program->PixelStage()->SetFloat("gTint", 0.0f);
    const float offset[2] = {-1000, 0};
    // The offset moves vertices only once gFlag is set, because the stage multiplies gOffset by 1
    // or 0 from gFlag. Both constants must arrive to push the triangle 1000 pixels left, off
    // screen.
    program->VertexStage()->SetFloat2("gOffset", offset);
    program->VertexStage()->SetInt("gFlag", 1);
    DrawScreen();
    frame = Capture();
    // No clear came between the two draws, so (5, 5) still holds the first draw's green.
    EXPECT_TRUE(Is(frame.At(5, 5), 0, 255, 0)) << "the triangle moved off screen: nothing new drawn";
    renderer->EndFrame();
}

TEST_F(GLShaderTest, UnbindingOneStageKeepsTheOther) {
    iGPUProgram* program = Probe();
    program->Bind();
    // Shader(false) reads the bound vertex stage and Shader(true) the pixel stage, as the checks
    // below use them.
    const GLuint vertex = static_cast<GLuint>(renderer->Shader(false));
    EXPECT_NE(vertex, 0u);
    // Unbinding one stage clears only its own slot, both in the renderer and in the manager's
    // current stages.
    program->PixelStage()->Unbind();
    EXPECT_EQ(renderer->Shader(true), 0u);
    EXPECT_EQ(renderer->Shader(false), vertex);
    EXPECT_EQ(shaders->GetCurrentPixelStage(), nullptr);
    EXPECT_EQ(shaders->GetCurrentVertexStage(), program->VertexStage());
}

TEST_F(GLShaderTest, ABrokenStageIsReportedAndDrawingGoesOnWithoutIt) {
    std::string broken = kProbeShader;
    // Replacing the three letters "fra" turns the line into "frag ColourgColour = mix(...)", which
    // does not compile. The vertex stage stays valid.
    broken.replace(broken.find("fragColour = mix"), 3, "frag Colour");  // a syntax error in the pixel stage
    dir.Write("broken.shader", broken);
    const std::string directory = dir.Path().string() + "/";
    iGPUProgram* program =
        shaders->CreateShaderProgram("broken.shader", directory, "ProbeVS", "broken.shader", directory, "ProbePS");
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->VertexStage()->IsCompiled());
    EXPECT_FALSE(program->PixelStage()->IsCompiled());
    const std::string log = EngineLog();
    EXPECT_NE(log.find("Error: the pixel shader " + directory + "broken.shader (entry ProbePS) does not compile: "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("rror"), log.rfind("Error: ")) << "the driver's own message follows: " << log;

    // An unreadable vertex file gives a vertex stage that exists but is not compiled. The empty
    // pixel file name gives no pixel stage at all.
    iGPUProgram* missing =
        shaders->CreateShaderProgram("absent.shader", directory, "ProbeVS", "", directory, "ProbePS");
    EXPECT_FALSE(missing->VertexStage()->IsCompiled());
    EXPECT_EQ(missing->PixelStage(), nullptr);
    EXPECT_NE(EngineLog().find("Error: the vertex shader " + directory +
                               "absent.shader (entry ProbeVS) does not compile: the file cannot be read"),
              std::string::npos);

    // The pixel kind stays unbound and the built-in program draws: white where nothing else would.
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(1, 0, 0, 0, 1, 1, 0);
    program->Bind();
    // The uncompiled pixel stage binds nothing, so the pixel slot stays at 0.
    EXPECT_EQ(renderer->Shader(true), 0u);
    DrawScreen();
    EXPECT_TRUE(Is(Capture().At(100, 100), 255, 255, 255));
    renderer->EndFrame();
    shaders->ReleaseProgram(program);
    shaders->ReleaseProgram(missing);
    // Both programs have been released, including the uncompiled stage and the missing-file stage,
    // so the manager holds no stages.
    EXPECT_EQ(shaders->LiveStageCount(), 0u);
}

TEST_F(GLShaderTest, TwoMaterialsNamingOneFileOwnTheirStages) {
    dir.Write("probe.shader", kProbeShader);
    const std::string directory = dir.Path().string() + "/";
    const std::string shader = "<Shader vsfilename=\"probe.shader\" psfilename=\"probe.shader\" pathdir=\"" +
                               directory + "\" vsstartfunc=\"ProbeVS\" psstartfunc=\"ProbePS\"/>";
    dir.Write("MaterialData.xml", "<Materials><Material name=\"A\">" + shader + "</Material><Material name=\"B\">" +
                                      shader + "</Material></Materials>");
    materials = std::make_unique<cMaterialManager>();
    // Both materials name the same file and entry points. Each is still expected to get its own
    // stages: two per material, four live in all.
    ASSERT_TRUE(LoadMaterialCatalogue(directory, "MaterialData.xml", *materials, shaders.get()));
    cMaterial* a = materials->Find("A");
    cMaterial* b = materials->Find("B");
    ASSERT_TRUE(a && b && a->Program() && b->Program());
    auto* a_pixel = static_cast<cGLShader*>(a->Program()->PixelStage());
    auto* b_pixel = static_cast<cGLShader*>(b->Program()->PixelStage());
    EXPECT_NE(a_pixel, b_pixel);
    // They are separate GL program objects, so a constant set through one material's stage cannot
    // reach the other's.
    EXPECT_NE(a_pixel->ProgramObject(), b_pixel->ProgramObject());
    EXPECT_EQ(shaders->LiveStageCount(), 4u);

    materials->ReleaseByName("A");
    // Releasing A returns only its two stages. B's stages must stay compiled and still draw.
    EXPECT_EQ(shaders->LiveStageCount(), 2u);
    ASSERT_TRUE(b_pixel->IsCompiled());
    ASSERT_TRUE(renderer->BeginFrame());
    b->Apply(*renderer);
    b->Program()->VertexStage()->EnableWVPMatrix(true);
    b->Program()->UploadMatrices();
    const float blue[4] = {0, 0, 1, 1};
    b_pixel->SetFloat4("gTint", blue);
    DrawScreen();
    // Blue at (50, 50) shows that B's gTint arrived after A was released.
    EXPECT_TRUE(Is(Capture().At(50, 50), 0, 0, 255));
    renderer->EndFrame();
}

// The standard shader on a floor at z = 0 filling the window (identity
// world, view-projection and light matrices), the kid's lantern one unit
// above it pointing down with a 90 degree cone, a white texture, and a
// shadow map whose left half holds a caster in front of the floor.
class StandardShaderTest : public GLShaderTest {
protected:
    void SetUp() override {
        GLShaderTest::SetUp();
        if (IsSkipped()) return;
        const std::string directory = TestSupport::SourceDir() + "/GameData/Shaders/";
        program = shaders->CreateShaderProgram("standard.shader", directory, "StandardVS", "standard.shader",
                                               directory, "StandardPS");
        ASSERT_TRUE(program->VertexStage()->IsCompiled() && program->PixelStage()->IsCompiled()) << EngineLog();
        // Every byte is 255, so the texel is white whatever the byte order.
        const uint32_t white = 0xFFFFFFFFu;
        MakeTexture(0, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 1, &white);
        // One minus the caster's depth: 0.8 (a caster at depth 0.2) on the left, 0 (nothing) on the right.
        std::vector<float> depths(64 * 64, 0.0f);
        // Columns 0 to 31 of each 64-texel row, the left half of the map.
        for (int32_t y = 0; y < 64; ++y) {
            for (int32_t x = 0; x < 32; ++x) depths[y * 64 + x] = 0.8f;
        }
        MakeTexture(6, GL_R32F, GL_RED, GL_FLOAT, 64, depths.data());
        // Culling is off, so the floor triangle draws whatever its winding is under these
        // matrices.
        renderer->SetRenderState(RS_Culling, 0);
    }

    // The light on both stages, as a light attached to a material gives it.
    void Light() {
        const float diffuse[4] = {1, 1, 1, 1};
        const float position[3] = {0, 0, 1};
        const float direction[3] = {0, 0, -1};
        // Each stage keeps its own constants, so every light value is set on both.
        for (iShader* stage : {program->VertexStage(), program->PixelStage()}) {
            stage->SetFloat4("gKidLightDiffuse", diffuse);
            stage->SetFloat3("gKidLightPosition", position);
            stage->SetFloat3("gKidLightDirection", direction);
            stage->SetInt("gKidLightType", 2);
            // The cone angles are in radians. The inner cone is narrower than the outer one, which
            // leaves a fading band between them for the cone test to sample.
            stage->SetFloat("gKidLightOuterCone", 1.5707964f);
            stage->SetFloat("gKidLightInnerCone", 1.0471976f);
            stage->SetMatrix("ViewMatrix", Matrix4x4::Translation(Vector3(0, 0, -3)));
        }
    }

    // A floor triangle covering the window; the second frame sits shift units to the right.
    void DrawFloor(float shift) {
        // In the identity clip space, corners (-1, -1), (3, -1) and (-1, 3) cover the square from
        // -1 to 1 on both axes. Frame B moves each x by shift.
        const KeyframeVertex corners[3] = {
            {{-1, -1, 0}, {0, 0, 1}, {0, 0}, {-1 + shift, -1, 0}, {0, 0, 1}},
            {{3, -1, 0}, {0, 0, 1}, {1, 0}, {3 + shift, -1, 0}, {0, 0, 1}},
            {{-1, 3, 0}, {0, 0, 1}, {0, 1}, {-1 + shift, 3, 0}, {0, 0, 1}},
        };
        Draw(corners);
    }

    // The pixel showing floor point (x, y).
    static Pixel FloorAt(const Frame& frame, float x, float y) {
        // Floor x from -1 to 1 maps across the 320 columns, and y is flipped for top-left rows.
        // For example, (0.3, 0) gives column 1.3 / 2 x 320 = 208 and row 120.
        return frame.At(static_cast<int32_t>((x + 1) / 2 * kWidth), static_cast<int32_t>((1 - y) / 2 * kHeight));
    }

    // The sum of the three channels, from 0 to 765.
    static int32_t Brightness(const Pixel& p) { return p.r + p.g + p.b; }

    iGPUProgram* program = nullptr;
};

TEST_F(StandardShaderTest, TheLanternIsWarmAndBrightInItsConeAndTheNightIsCoolOutside) {
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(3, 0, 0, 0, 1, 1, 0);
    program->Bind();
    Light();
    DrawFloor(0);
    const Frame frame = Capture();
    const Pixel centre = FloorAt(frame, 0.3f, 0.0f);   // lit side of the shadow map
    // (0, 0.75) is row 0.25 / 2 x 240 = 30 at column 160, and (0.95, 0.95) is column 312 at row 6.
    const Pixel edge = FloorAt(frame, 0.0f, 0.75f);    // between the inner and outer cone
    const Pixel outside = FloorAt(frame, 0.95f, 0.95f);
    EXPECT_GT(centre.r, 200) << "the lantern is the brightest thing";
    EXPECT_GT(centre.r, centre.g);
    EXPECT_GT(centre.g, centre.b) << "and warm";
    EXPECT_LT(Brightness(edge), Brightness(centre)) << "the cone fades toward its edge";
    EXPECT_GT(Brightness(edge), Brightness(outside)) << "smoothly, not cut off";
    EXPECT_LT(Brightness(outside), 60) << "night outside the cone";
    EXPECT_GT(outside.b, outside.r) << "and cool";
    renderer->EndFrame();
}

TEST_F(StandardShaderTest, ACasterInTheShadowMapDarkensTheFloorWithASoftEdge) {
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(3, 0, 0, 0, 1, 1, 0);
    program->Bind();
    Light();
    DrawFloor(0);
    const Frame frame = Capture();
    const Pixel lit = FloorAt(frame, 0.3f, 0.0f);
    const Pixel shadowed = FloorAt(frame, -0.3f, 0.0f);
    // The lit side must be more than three times as bright as the side under the caster.
    EXPECT_GT(Brightness(lit), 3 * Brightness(shadowed)) << "lit " << int(lit.r) << ", shadowed " << int(shadowed.r);
    // Across the shadow's edge (x = 0, two texels of filter) the light ramps over several pixels.
    std::vector<int32_t> ramp;
    // Samples seventeen pixels of row 120, columns 152 to 168, across the middle column where the
    // map's two halves meet.
    for (int32_t x = kWidth / 2 - 8; x <= kWidth / 2 + 8; ++x) ramp.push_back(Brightness(frame.At(x, kHeight / 2)));
    std::size_t steps = 0;
    // Counts each rise from left to right, since the shadowed side is on the left. A hard cut
    // would give one rise.
    for (std::size_t i = 1; i < ramp.size(); ++i) steps += ramp[i] > ramp[i - 1] ? 1 : 0;
    EXPECT_GE(steps, 3u) << "a filtered edge climbs in several steps";
    renderer->EndFrame();
}

TEST_F(StandardShaderTest, KeyframesBlendByTheAnimationInterpolant) {
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(3, 0, 0, 0, 1, 1, 0);
    program->Bind();
    Light();
    program->VertexStage()->SetFloat("gAnimationInterpolant", 0.5f);
    DrawFloor(2.0f);  // half way to a frame two units to the right: the floor starts at x = 0
    const Frame frame = Capture();
    // Floor x = -0.5 is column 80, left of the blended edge at x = 0, so it still shows the black
    // clear. Floor x = 0.5, at column 240, is floor.
    EXPECT_EQ(Brightness(FloorAt(frame, -0.5f, 0.0f)), 0) << "uncovered";
    EXPECT_GT(Brightness(FloorAt(frame, 0.5f, 0.0f)), 0);
    renderer->EndFrame();
}

TEST_F(GLShaderTest, AFileMayCarryItsOwnVersionLine) {
    // The file starts with two spaces and its own #version line ahead of the probe source. Both
    // stages must still compile.
    dir.Write("versioned.shader", std::string("  #version 330 core\n") + kProbeShader);
    const std::string directory = dir.Path().string() + "/";
    iGPUProgram* program = shaders->CreateShaderProgram("versioned.shader", directory, "ProbeVS", "versioned.shader",
                                                        directory, "ProbePS");
    EXPECT_TRUE(program->VertexStage()->IsCompiled()) << EngineLog();
    EXPECT_TRUE(program->PixelStage()->IsCompiled()) << EngineLog();
}

// The shipped shaders of the 2D layers and of the depth pass, on pixels.
class ShippedShaderTest : public GLShaderTest {
protected:
    iGPUProgram* Shipped(const std::string& file, const std::string& vertex_entry, const std::string& pixel_entry) {
        const std::string directory = TestSupport::SourceDir() + "/GameData/Shaders/";
        iGPUProgram* program =
            shaders->CreateShaderProgram(file, directory, vertex_entry, file, directory, pixel_entry);
        // This is EXPECT rather than ASSERT, because ASSERT cannot be used in a function that
        // returns a value. A failure is recorded and the caller goes on.
        EXPECT_TRUE(program->VertexStage()->IsCompiled() && program->PixelStage()->IsCompiled()) << EngineLog();
        return program;
    }
};

TEST_F(ShippedShaderTest, GuiSpritesShowTheirTextureAndFadeWithTheirColourAlpha) {
    const uint32_t texel = 0xFF40C0FFu;  // bytes r = 0xFF, g = 0xC0, b = 0x40, a = 0xFF
    MakeTexture(0, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 1, &texel);
    iGPUProgram* program = Shipped("gui_blend.shader", "GUIVSMain", "GUIPSMain");
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(1, 0, 0, 0, 1, 1, 0);
    program->Bind();
    program->VertexStage()->EnableWVPMatrix(true);
    program->UploadMatrices();
    DrawScreen();
    EXPECT_TRUE(Is(Capture().At(40, 40), 0xFF, 0xC0, 0x40))
        << "the colour defaults to (0, 0, 0, 1): the texture as it is";

    renderer->SetRenderState(RS_Blending, 1);
    renderer->SetRenderState(RS_SourceBlend, 5);
    renderer->SetRenderState(RS_DestBlend, 6);
    renderer->Clear(1, 0, 0, 0, 1, 1, 0);
    const float half[4] = {0, 0, 0, 0.5f};
    program->PixelStage()->SetFloat4("gEmissiveColor", half);
    DrawScreen();
    const Pixel faded = Capture().At(40, 40);
    // Half alpha over black halves each channel: red 0xFF becomes about 0x80 and green 0xC0
    // becomes 0x60, each within 2 for rounding.
    EXPECT_NEAR(faded.r, 0x80, 2);
    EXPECT_NEAR(faded.g, 0x60, 2);
    renderer->EndFrame();
}

TEST_F(ShippedShaderTest, TheDepthPassStoresOneMinusTheCastersDepth) {
    iGPUProgram* program = Shipped("shadow_preprocess.shader", "ShadowPreprocessVS", "ShadowPreprocessPS");
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(3, 0, 0, 0, 1, 1, 0);
    program->Bind();
    // Identity matrices: a caster at z = 0.5 in clip space has window depth 0.75.
    const KeyframeVertex corners[3] = {
        {{-1, -1, 0.5f}, {0, 0, 1}, {0, 0}, {-1, -1, 0.5f}, {0, 0, 1}},
        {{3, -1, 0.5f}, {0, 0, 1}, {0, 0}, {3, -1, 0.5f}, {0, 0, 1}},
        {{-1, 3, 0.5f}, {0, 0, 1}, {0, 0}, {-1, 3, 0.5f}, {0, 0, 1}},
    };
    Draw(corners);
    // Window depth 0.75 is stored as one minus it, 0.25, which reads back as 0.25 x 255 = 63.75,
    // so 64 within 1.
    EXPECT_NEAR(Capture().At(100, 100).r, 64, 1);
    renderer->EndFrame();
}

// The camera's depth prepass draws the standard stage's models with the depth
// pass's vertex stage, and the main pass then draws them where their depth is
// less or equal: unless both stages give the same depth to the bit, a surface
// would lose pixels to its own prepass. Here the main pass tests for equal
// depth, which fails on any difference, across a slanted, keyframe-blended
// triangle under a perspective camera.
TEST_F(ShippedShaderTest, TheDepthPassGivesTheStandardStagesDepthsToTheBit) {
    iGPUProgram* depth = Shipped("shadow_preprocess.shader", "ShadowPreprocessVS", "ShadowPreprocessPS");
    iGPUProgram* standard = Shipped("standard.shader", "StandardVS", "StandardPS");
    // Both programs get the same matrices and the same interpolant of 0.37. Any depth difference
    // can then come only from the stages' own arithmetic.
    for (iGPUProgram* program : {depth, standard}) {
        program->VertexStage()->EnableWVPMatrix(true);
        program->VertexStage()->EnableWorldMatrix(true);
        program->VertexStage()->SetFloat("gAnimationInterpolant", 0.37f);
    }
    const float glow[4] = {1, 1, 1, 1};
    // A white emissive term makes every pixel the standard pass draws bright, so green below 200
    // means the pixel was rejected.
    standard->PixelStage()->SetFloat4("gEmissiveMaterial", glow);
    const KeyframeVertex corners[3] = {
        {{-2.1f, -1.3f, 0.2f}, {0, 0, 1}, {0, 0}, {-1.7f, -1.1f, 0.9f}, {0, 0, 1}},
        {{2.3f, -0.9f, -0.4f}, {0, 0, 1}, {1, 0}, {1.9f, -1.2f, 0.1f}, {0, 0, 1}},
        {{-0.3f, 2.6f, 1.3f}, {0, 0, 1}, {0, 1}, {0.2f, 2.2f, -0.6f}, {0, 0, 1}},
    };
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->SetRenderState(RS_Culling, 0);
    // Depth testing and writing are on, so the prepass lays its depths into the depth buffer.
    renderer->SetRenderState(RS_DepthTesting, 1);
    renderer->SetRenderState(RS_ZWrite, 1);
    renderer->SetPerspective(0.9f, 4.0f, 10.0f, static_cast<float>(kWidth) / kHeight);
    renderer->LookAt({0.3f, -4.1f, 5.2f}, {0.1f, 0.2f, 0.0f}, {0, 0, 1});
    renderer->SetMatrix(MM_World, Matrix4x4::RotationZ(0.41f) * Matrix4x4::Translation({0.13f, 0.07f, 0.0f}), 0);
    renderer->Clear(3, 0, 0, 0, 1, 1, 0);

    depth->Bind();
    depth->UploadMatrices();
    Draw(corners);
    const Frame laid = Capture();
    // The prepass's depths must survive this clear, because the equal test below compares against
    // them.
    renderer->Clear(1, 0, 0, 0, 1, 1, 0);

    glDepthFunc(GL_EQUAL);
    // Set on GL directly. Only exact depth matches pass, and the main pass writes no depth, so
    // each covered pixel is judged against the prepass depth alone.
    glDepthMask(GL_FALSE);
    standard->Bind();
    standard->UploadMatrices();
    Draw(corners);
    const Frame drawn = Capture();
    // Restores less-or-equal testing with depth writes, the state the main pass normally draws
    // with.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    renderer->EndFrame();

    int32_t covered = 0;
    int32_t lost = 0;
    for (int32_t y = 0; y < kHeight; ++y) {
        for (int32_t x = 0; x < kWidth; ++x) {
            // The prepass stores one minus depth in red over a colour cleared to 0, so nonzero red
            // marks the pixels it covered.
            if (laid.At(x, y).r == 0) continue;
            ++covered;
            if (drawn.At(x, y).g < 200) ++lost;
        }
    }
    // Requires at least a tenth of the 76800 pixels, 7680, so the loss check cannot pass with
    // nothing covered.
    EXPECT_GT(covered, kWidth * kHeight / 10) << "the triangle is in view";
    EXPECT_EQ(lost, 0) << "of " << covered << " pixels";
}

TEST_F(GLShaderTest, StagesDrawAgainAfterTextAndAfterAResolutionChange) {
    iGPUProgram* program = Probe();
    program->VertexStage()->EnableWVPMatrix(true);
    const float green[4] = {0, 1, 0, 1};
    program->PixelStage()->SetFloat4("gTint", green);
    ASSERT_TRUE(renderer->BeginFrame());
    renderer->Clear(1, 0, 0, 0, 1, 1, 0);
    program->Bind();
    program->UploadMatrices();
    // The text is drawn after the probe is bound, so DrawScreen below must still draw with the
    // probe's stages rather than the font's program.
    fonts->DrawTextAt("text between draws", 10, 10, ColorRGBA(0, 0, 1, 1), 0);
    DrawScreen();
    EXPECT_TRUE(Is(Capture().At(200, 200), 0, 255, 0)) << "the font's own program is gone again";
    renderer->EndFrame();

    if (std::string(SDL_GetCurrentVideoDriver()) != "x11") {
        GTEST_SKIP() << "the offscreen driver cannot resize its surface; this needs a display (Xvfb)";
    }
    // The window goes to 400 x 300. The next BeginFrame must then show both stage slots at 0.
    cWindow::Instance().ApplyWindowMode(400, 300);
    ASSERT_TRUE(renderer->BeginFrame());
    EXPECT_EQ(renderer->Shader(false), 0u) << "a reset unbinds the stages";
    EXPECT_EQ(renderer->Shader(true), 0u);
    renderer->Clear(1, 0, 0, 0, 1, 1, 0);
    // The projection is set again for the new size, so pixel coordinates still map to the window.
    renderer->SetOrthographic(0, 400, 300, 0, -1.0f, 1.0f);
    program->Bind();
    program->UploadMatrices();
    DrawScreen();
    // (300, 200) lies inside the triangle, since 300 / 640 + 200 / 480 < 1, even though the
    // triangle no longer covers all of 400 x 300. Green there shows gTint and the enabled
    // WVPMatrix survived the reset.
    EXPECT_TRUE(Is(Capture().At(300, 200), 0, 255, 0)) << "bound again, with the constants it kept";
    renderer->EndFrame();
}

}  // namespace
