/*
 * Drives OpenGL for the engine's renderer base. Initialise reads the desktop size, creates the SDL
 * context and the renderer's GL objects, and then hands the first presentation to the base.
 * Shutdown deletes those objects and deletes the context last. The base calls the Device* methods,
 * which turn its stored render states, viewport, textures and shaders into GL calls. A draw
 * chooses between the stage pipeline, a linked program and the built-in program from
 * stage_in_pipeline and the recorded shaders. Screenshot requests wait in a queue; EndFrame writes
 * them from the back buffer after the frame count rises and before the swap.
 */
#include "engine/render/gl/cGLRenderer.h"

#include <SDL.h>

#include <algorithm>  // std::clamp

#include "engine/core/cEngineSettings.h"
#include "engine/core/cLog.h"
#include "engine/platform/cWindow.h"
#include "engine/render/DeviceColour.h"
#include "engine/render/eClearFlag.h"
#include "engine/render/eIndexFormat.h"
#include "engine/render/cRenderProfile.h"
#include "engine/render/eRenderStateId.h"
#include "engine/render/iIndexBuffer.h"
#include "engine/render/gl/GLDriverKind.h"
#include "engine/render/gl/GLStateMapping.h"
#include "engine/render/gl/PngFile.h"

namespace Engine {

namespace {

// The OpenGL version the renderer needs, as libepoxy numbers it.
constexpr int kRequiredGLVersion = 33;

}  // namespace

// Every stage starts with a 2D target. So the first BindTexture of a 2D texture never unbinds
// anything, and DeviceUnbindTexture on a stage that was never bound clears its 2D binding.
cGLRenderer::cGLRenderer() : cRendererBase("cGLRenderer") { texture_targets.fill(GL_TEXTURE_2D); }

// Shutdown returns at once when there is no context, so destroying a renderer that was never
// initialised, or was already shut down, makes no GL calls.
cGLRenderer::~cGLRenderer() { Shutdown(); }

bool cGLRenderer::Initialise() {
    // A second call keeps the existing context and reports success.
    if (IsInitialised()) return true;
    cWindow& main_window = cWindow::Instance();
    window = main_window.Handle();
    if (window == nullptr) {
        Log("Could not create OpenGL Context: there is no window to draw into");
        return false;
    }
    // The desktop size is read before the context exists, from the display the window is on; the
    // fullscreen branch below uses this size.
    DeviceReadDesktopSize();
    if (!CreateDevice()) return false;
    Presentation initial{main_window.IsFullscreen(), main_window.Width(), main_window.Height()};
    // In fullscreen the presentation takes the desktop size rather than the window's stored size,
    // and the window switches to that mode before the base completes initialisation.
    if (initial.fullscreen) {
        initial.width = main_window.DesktopWidth();
        initial.height = main_window.DesktopHeight();
        main_window.ApplyWindowMode(initial.width, initial.height);
    }
    CompleteInitialise(initial);
    return true;
}

void cGLRenderer::Shutdown() {
    if (!IsInitialised()) return;
    // A request still queued here is either for a frame never reached or for a frame already past,
    // which WriteScreenshots never matches again.
    for (const ScreenshotRequest& request : screenshots) {
        Log("Frame " + std::to_string(request.frame) + " was never presented; no screenshot was written");
    }
    screenshots.clear();
    // The profile is detached only while it still points at this renderer's queries, so queries
    // installed by another owner stay.
    if (cRenderProfile::Exists() && cRenderProfile::Instance().Queries() == pass_queries.get()) {
        cRenderProfile::Instance().SetQueries(nullptr);
    }
    pass_queries.reset();
    // The built-in program, the pipeline and the vertex array are deleted while the context still
    // exists. The context goes last, and clearing it makes IsInitialised false.
    built_in.Release();
    if (pipeline != 0) glDeleteProgramPipelines(1, &pipeline);
    pipeline = 0;
    stage_in_pipeline = {};
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &vertex_array);
    vertex_array = 0;
    current_program = 0;
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    context = nullptr;
    window = nullptr;
    software_rasterizer = false;
}

void cGLRenderer::EndFrame() {
    if (!IsInitialised()) return;
    // The count rises before screenshots are written, so a request for frame 5 is written during
    // the fifth EndFrame, from the back buffer of the frame about to be swapped.
    ++frames_presented;
    EndFrameProfile();
    WriteScreenshots();
    SDL_GL_SwapWindow(window);
}

void cGLRenderer::BindTexture(uint32_t stage, GLenum target, GLuint texture) {
    // kTextureStages is the size of texture_targets; an out-of-range stage is logged and ignored.
    if (stage >= kTextureStages) {
        Log("Texture stage " + std::to_string(stage) + " does not exist; the texture is not bound");
        return;
    }
    // GL keeps one binding per target on each unit. When a stage moves, for example from 2D to
    // cube map, its old texture is unbound first, so the stage never holds both.
    if (texture_targets[stage] != target && Texture(stage) != 0) DeviceUnbindTexture(stage);
    glActiveTexture(GL_TEXTURE0 + stage);
    glBindTexture(target, texture);
    // Unit 0 is left active, as DeviceUnbindTexture and the texture uploads expect.
    glActiveTexture(GL_TEXTURE0);
    texture_targets[stage] = target;
    RecordTexture(stage, texture);
}

void cGLRenderer::SetDrawTarget(GLuint framebuffer, int32_t width, int32_t height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // A value of 0 for the back buffer makes ViewportInGLCoordinates use the presentation height
    // instead.
    draw_target_height = framebuffer != 0 ? height : 0;
    SetViewport(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void cGLRenderer::BindProgram(GLuint program) {
    // A linked program replaces any pipeline stages: both flags are cleared and the program is
    // recorded as both the vertex and the pixel shader, which leads DeviceDraw to glUseProgram.
    stage_in_pipeline = {};
    RecordShader(false, program);
    RecordShader(true, program);
}

void cGLRenderer::BindStage(bool pixel, GLuint stage_program) {
    // Without separate shader objects there is no pipeline, and a stage bind does nothing.
    if (pipeline == 0) return;
    // A linked program bound before holds both stages; it cannot stay as one of them.
    if (!stage_in_pipeline[pixel ? 0 : 1]) RecordShader(!pixel, 0);
    glUseProgramStages(pipeline, pixel ? GL_FRAGMENT_SHADER_BIT : GL_VERTEX_SHADER_BIT, stage_program);
    // Index 0 is the vertex stage and index 1 the pixel stage; a stage counts as attached only
    // when its program is nonzero.
    stage_in_pipeline[pixel ? 1 : 0] = stage_program != 0;
    RecordShader(pixel, stage_program);
}

void cGLRenderer::RequestScreenshot(uint32_t frame, const std::string& path, ScreenshotDone done) {
    // Frame 0 means the next present: with 4 frames presented, it becomes frame 5. Several
    // requests for the same frame are all kept.
    screenshots.push_back({frame == 0 ? frames_presented + 1 : frame, path, std::move(done)});
}

void cGLRenderer::WriteScreenshots() {
    // Taken out first: a callback may ask for the next screenshot.
    std::vector<ScreenshotRequest> due;
    // Only requests for exactly the current frame count leave the queue; the others stay, in their
    // order.
    for (auto it = screenshots.begin(); it != screenshots.end();) {
        if (it->frame != frames_presented) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = screenshots.erase(it);
    }
    for (const ScreenshotRequest& request : due) {
        const bool written = WriteScreenshot(request);
        // Each callback learns whether its own file was written.
        if (request.done) request.done(written);
    }
}

bool cGLRenderer::ReadBackBuffer(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) const {
    if (!IsInitialised()) return false;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // A minimised or zero-sized drawable gives no image.
    if (width <= 0 || height <= 0) return false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> bottom_up(row * height);
    // Alignment 1 keeps each packed row at exactly width * 4 bytes, which matches row.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    rgba.resize(bottom_up.size());
    // GL returns the bottom row first, so the rows are reversed to put the top row first. With
    // height 3, output row 0 comes from GL row 2.
    for (int32_t y = 0; y < height; ++y) {
        std::copy_n(bottom_up.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    return true;
}

void cGLRenderer::RestoreDeviceState() {
    // With program 0 in use and current_program reset, the next DeviceDraw chooses its program
    // again.
    glBindVertexArray(vertex_array);
    glUseProgram(0);
    current_program = 0;
    glBindProgramPipeline(pipeline);
    // The scissor test is only used inside DeviceClear, so it is off between clears.
    glDisable(GL_SCISSOR_TEST);
    // Every stored state except texture mode is applied again; states that were never set keep
    // whatever GL holds.
    for (int32_t id = 1; id <= kLastRenderStateId; ++id) {
        if (id != RS_TextureMode && RenderState(id) != kUnsetState) DeviceApplyRenderState(id);
    }
    DeviceSetViewport();
    glActiveTexture(GL_TEXTURE0);
    // Only stage 0 is bound again, with its last target.
    glBindTexture(texture_targets[0], Texture(0));
}

bool cGLRenderer::DeviceReset(const Presentation& next) {
    // The present mode may have changed along with the display mode.
    ApplySwapInterval();
    // An X window's drawable takes its new size at the next swap: present one
    // cleared frame so that the next frame is drawn at the new size.
    glDisable(GL_SCISSOR_TEST);
    // The viewport and masks are set here so that the whole new surface clears, whatever viewport
    // or write masks the engine left.
    glViewport(0, 0, next.width, next.height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    return true;
}

void cGLRenderer::DeviceBeginScene() {
    // GL needs no scene bracket; the renderer's vertex array is bound anew in
    // case a tool or test left another one current.
    glBindVertexArray(vertex_array);
}

void cGLRenderer::DeviceClear(const ClearRecord& clear) {
    GLint x = 0;
    GLint y = 0;
    // The clear is clipped to the viewport with the scissor test, using the same bottom-left
    // conversion as the viewport.
    ViewportInGLCoordinates(x, y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, GetViewport().width, GetViewport().height);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    const ColorRGBA colour = UnpackDeviceColour(clear.colour);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    // Depth is clamped into GL's range, so 1.5 clears to 1.0. Stencil keeps its low 8 bits, so
    // 0x1FF clears to 0xFF.
    glClearDepth(std::clamp(clear.depth, 0.0f, 1.0f));
    glClearStencil(static_cast<GLint>(clear.stencil & 0xFF));
    GLbitfield bits = 0;
    if (clear.flags & CLEAR_Colour) bits |= GL_COLOR_BUFFER_BIT;
    if (clear.flags & CLEAR_Depth) bits |= GL_DEPTH_BUFFER_BIT;
    if (clear.flags & CLEAR_Stencil) bits |= GL_STENCIL_BUFFER_BIT;
    glClear(bits);
    // Afterwards the scissor test goes off and the depth mask returns to the RS_ZWrite state; the
    // colour and stencil masks stay fully open.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(StateEnables(RS_ZWrite, RenderState(RS_ZWrite)) ? GL_TRUE : GL_FALSE);
}

void cGLRenderer::DeviceApplyRenderState(int32_t id) {
    const int32_t value = RenderState(id);
    const auto enable = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
    switch (id) {
        case RS_DepthTesting: enable(GL_DEPTH_TEST, StateEnables(id, value)); break;
        case RS_Culling:
            // Value 0 turns culling off, 1 culls back faces, and any other nonzero value culls
            // front faces.
            enable(GL_CULL_FACE, value != 0);
            // Front faces wind counter-clockwise; culling clockwise faces culls the back.
            if (value != 0) glCullFace(value == 1 ? GL_BACK : GL_FRONT);
            break;
        case RS_Fillmode: glPolygonMode(GL_FRONT_AND_BACK, GLPolygonMode(value)); break;
        case RS_Blending: enable(GL_BLEND, StateEnables(id, value)); break;
        case RS_ZWrite: glDepthMask(StateEnables(id, value) ? GL_TRUE : GL_FALSE); break;
        case RS_SourceBlend:
        // Either factor reapplies both, because glBlendFunc takes the source and destination
        // factors together.
        case RS_DestBlend: ApplyBlendFunction(); break;
        case RS_BlendOp: glBlendEquation(GLBlendEquation(value)); break;
        // Shading and Lighting are switches of the built-in program, read at
        // each draw. The alpha test has no effect: it passes everything with
        // the comparison the original device defaulted to ("always").
        default: break;
    }
}

void cGLRenderer::DeviceSetViewport() {
    GLint x = 0;
    GLint y = 0;
    ViewportInGLCoordinates(x, y);
    glViewport(x, y, GetViewport().width, GetViewport().height);
    glDepthRange(GetViewport().min_depth, GetViewport().max_depth);
}

void cGLRenderer::DeviceDraw(int32_t primitive_type, uint32_t first, uint32_t count, bool indexed) {
    // With both stages attached, the draw uses the pipeline, and any program in use is dropped.
    if (stage_in_pipeline[0] && stage_in_pipeline[1]) {
        // With no program in use, GL draws with the bound pipeline.
        if (current_program != 0) glUseProgram(0);
        current_program = 0;
    } else if (Shader(false) == 0 || stage_in_pipeline[0] || stage_in_pipeline[1]) {
        built_in.Prepare(*this, Texture(0) != 0 && texture_targets[0] == GL_TEXTURE_2D, current_program);
    } else if (current_program != Shader(false)) {
        current_program = Shader(false);
        glUseProgram(current_program);
    }
    const GLenum mode = GLPrimitiveMode(primitive_type);
    if (!indexed) {
        glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(count));
        return;
    }
    // Indexed draws need a bound index buffer. first counts indices and becomes a byte offset into
    // it: first 30 with 16-bit indices starts 60 bytes in.
    const iIndexBuffer& indices = *Bindings().index_buffer;
    const GLenum type = indices.GetFormat() == IF_Index16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    const auto offset = static_cast<std::uintptr_t>(first) * indices.GetIndexSize();
    glDrawElements(mode, static_cast<GLsizei>(count), type, reinterpret_cast<const void*>(offset));
}

void cGLRenderer::DeviceUnbindTexture(uint32_t stage) {
    glActiveTexture(GL_TEXTURE0 + stage);
    // The stage's last target is unbound, so a cube-map stage clears its cube-map binding.
    glBindTexture(texture_targets[stage], 0);
    glActiveTexture(GL_TEXTURE0);
}

void cGLRenderer::DeviceUnbindShader(bool pixel) {
    if (stage_in_pipeline[pixel ? 1 : 0]) {
        // A separate stage leaves the pipeline alone; the other stage stays.
        glUseProgramStages(pipeline, pixel ? GL_FRAGMENT_SHADER_BIT : GL_VERTEX_SHADER_BIT, 0);
        stage_in_pipeline[pixel ? 1 : 0] = false;
        return;
    }
    // A linked GL program holds both stages: dropping either stage drops the
    // program, and the built-in program draws until a new one is bound.
    if (!stage_in_pipeline[pixel ? 0 : 1]) RecordShader(!pixel, 0);
}

void cGLRenderer::DeviceReadDesktopSize() {
    // With no window yet, the first display is read; a negative index from SDL also falls back to
    // display 0.
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) {
        Log(std::string("Could not read the desktop display mode: ") + SDL_GetError());
        // On failure the stored desktop size stays as it was.
        return;
    }
    cWindow::Instance().SetDesktopSize(mode.w, mode.h);
}

bool cGLRenderer::CreateDevice() {
    SDL_GLContext created = SDL_GL_CreateContext(window);
    if (created == nullptr) {
        Log(std::string("Could not create OpenGL Context: ") + SDL_GetError());
        return false;
    }
    // The context is stored before the version check so that Shutdown, which needs IsInitialised,
    // deletes it on the failing paths below.
    context = created;
    // libepoxy gives the version as major * 10 + minor. A 3.1 driver reports 31, which is below
    // 33, and is logged as 3.1. A non-desktop context fails whatever its version.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < kRequiredGLVersion) {
        const int version = epoxy_gl_version();
        Log("Could not create OpenGL 3.3 Context: the driver offers " + std::to_string(version / 10) + "." +
            std::to_string(version % 10));
        Shutdown();
        return false;
    }
    ApplySwapInterval();
    const auto* renderer_name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null renderer string counts as a hardware rasterizer.
    software_rasterizer = renderer_name != nullptr && IsSoftwareRasterizer(renderer_name);
    if (software_rasterizer) {
        Log(std::string(renderer_name) + " rasterizes on the CPU: textures are filtered without anisotropy");
    }
    glGenVertexArrays(1, &vertex_array);
    glBindVertexArray(vertex_array);
    // Without the extension the pipeline stays 0: HasStagePipeline is false and every cGLShader
    // compile is refused.
    if (epoxy_has_gl_extension("GL_ARB_separate_shader_objects")) {
        glGenProgramPipelines(1, &pipeline);
        glBindProgramPipeline(pipeline);
    }
    if (!built_in.Build()) {
        Log("Could not create the built-in program");
        Shutdown();
        return false;
    }
    pass_queries = std::make_unique<cGLPassQueries>();
    cRenderProfile::Instance().SetQueries(pass_queries.get());
    // The original device took a triangle's flat colour from its first vertex.
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glDepthFunc(GL_LEQUAL);
    // Counter-clockwise front faces match the culling rule in DeviceApplyRenderState.
    glFrontFace(GL_CCW);
    glBlendColor(1.0f, 1.0f, 1.0f, 1.0f);
    return true;
}

bool cGLRenderer::ApplySwapInterval() const {
    // Anything but presenting at once waits for the vertical retrace.
    // A driver without swap control (Xvfb) refuses, which changes nothing.
    const bool at_once = cEngineSettings::Instance().config.present_mode == kPresentAtOnce;
    return SDL_GL_SetSwapInterval(at_once ? 0 : 1) == 0;
}

void cGLRenderer::ApplyBlendFunction() const {
    const int32_t source = RenderState(RS_SourceBlend);
    const int32_t destination = RenderState(RS_DestBlend);
    // An unset factor falls back to ONE for the source and ZERO for the destination, which simply
    // replaces the destination.
    glBlendFunc(source == kUnsetState ? GL_ONE : GLBlendFactor(source),
                destination == kUnsetState ? GL_ZERO : GLBlendFactor(destination));
}

void cGLRenderer::ViewportInGLCoordinates(GLint& x, GLint& y) const {
    const Viewport& viewport = GetViewport();
    // For example, on a 600-pixel back buffer, a viewport at y 100 and 200 high starts at GL row
    // 600 - 100 - 200 = 300.
    const int32_t surface_height = draw_target_height != 0 ? draw_target_height : GetPresentation().height;
    x = viewport.x;
    y = surface_height - viewport.y - viewport.height;
}

bool cGLRenderer::WriteScreenshot(const ScreenshotRequest& request) const {
    std::vector<uint8_t> rgba;
    int32_t width = 0;
    int32_t height = 0;
    // The back buffer is read before the swap, because EndFrame writes screenshots first.
    bool written = ReadBackBuffer(rgba, width, height);
    if (written) {
        // The back buffer may carry no alpha or any alpha; a screenshot is opaque.
        for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        written = WritePng(request.path, rgba, width, height);
    }
    const std::string frame = std::to_string(request.frame);
    if (written) {
        Log("Screenshot of frame " + frame + " written to " + request.path + " (" + std::to_string(width) + " x " +
            std::to_string(height) + ")");
    } else {
        // A failure is logged, and the request still counts as finished; its callback receives
        // false.
        LogError("the screenshot of frame " + frame + " could not be written to " + request.path);
    }
    return written;
}

}  // namespace Engine
