/*
 * Turns the engine's per-stage sampler states into GL texture parameters, and points drawing at a
 * framebuffer object or at the back buffer. BindToStage records which texture sits on each stage,
 * so DeviceApplySampler can push a changed state straight to that texture. ApplySampler compares
 * the wanted states with the ones the texture object already holds and skips the GL calls when
 * they match. UnbindEverywhere clears those records before a texture object is deleted.
 * DeviceApplyTargets attaches the current colour and depth textures to one framebuffer and sizes
 * the draw target from them.
 */
#include "engine/render/gl/cGLTextureDevice.h"

#include <string>

#include "engine/core/cLog.h"
#include "engine/render/gl/cGLTexture.h"
#include "engine/resource/eSamplerState.h"

namespace Engine {
namespace {

// GL folds the mip filter into the min filter. A mip filter other than point, linear or
// anisotropic gives a filter without mipmaps. Anisotropic counts as linear here, since its amount
// is set apart. Example: min linear with mip point gives GL_LINEAR_MIPMAP_NEAREST.
GLint GLMinFilter(int32_t min_filter, int32_t mip_filter) {
    const bool linear = min_filter == SF_Linear || min_filter == SF_Anisotropic;
    switch (mip_filter) {
        case SF_Point: return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
        case SF_Linear:
        case SF_Anisotropic: return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
        default: return linear ? GL_LINEAR : GL_NEAREST;
    }
}

GLint GLMagFilter(int32_t mag_filter) {
    return mag_filter == SF_Linear || mag_filter == SF_Anisotropic ? GL_LINEAR : GL_NEAREST;
}

// Any address mode other than mirror or clamp becomes GL_REPEAT.
GLint GLWrap(int32_t address) {
    switch (address) {
        case SA_Mirror: return GL_MIRRORED_REPEAT;
        case SA_Clamp: return GL_CLAMP_TO_EDGE;
        default: return GL_REPEAT;
    }
}

}  // namespace

// Anisotropy is decided once, here; the extension queries run only when the renderer is
// initialised.
cGLTextureDevice::cGLTextureDevice(cGLRenderer& renderer)
    : cTextureDevice(renderer),
      gl_renderer(renderer),
      anisotropy(renderer.IsInitialised() && !renderer.SoftwareRasterizer() &&
                 (epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic") ||
                  epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))) {}

cGLTextureDevice::~cGLTextureDevice() {
    if (framebuffer != 0 && gl_renderer.IsInitialised()) glDeleteFramebuffers(1, &framebuffer);
}

void cGLTextureDevice::BindToStage(uint32_t stage, cGLTexture& texture) {
    gl_renderer.BindTexture(stage, texture.GLTarget(), texture.GLName());
    // Every stage is bound through the renderer, but only stages below kStages are recorded and
    // given sampler parameters.
    if (stage >= kStages) return;
    bound[stage] = &texture;
    ApplySampler(stage, texture);
}

void cGLTextureDevice::UnbindStage(uint32_t stage, GLenum target) { gl_renderer.BindTexture(stage, target, 0); }

void cGLTextureDevice::UnbindEverywhere(cGLTexture& texture) {
    for (uint32_t stage = 0; stage < kStages; ++stage) {
        if (bound[stage] == &texture) bound[stage] = nullptr;
        // The GL binding is cleared only where the renderer still holds this object on the stage.
        // A name of 0 is skipped, since it would match any empty stage.
        if (texture.GLName() != 0 && gl_renderer.Texture(stage) == texture.GLName()) {
            UnbindStage(stage, texture.GLTarget());
        }
    }
}

void cGLTextureDevice::DeviceApplySampler(uint32_t stage) {
    cGLTexture* texture = bound[stage];
    // glTexParameteri reaches whatever object is bound on the unit, so states go only to a
    // recorded texture that the renderer still has on that stage.
    if (texture != nullptr && texture->GLName() != 0 && gl_renderer.Texture(stage) == texture->GLName()) {
        ApplySampler(stage, *texture);
    }
}

void cGLTextureDevice::DeviceApplyTargets() {
    auto* colour = static_cast<cGLTexture*>(ColourTarget());
    auto* depth = static_cast<cGLTexture*>(DepthTarget());
    if (colour == nullptr && depth == nullptr) {
        const Presentation& back_buffer = gl_renderer.GetPresentation();
        gl_renderer.SetDrawTarget(0, back_buffer.width, back_buffer.height);
        return;
    }
    // The framebuffer is made on first use and kept until the device is destroyed.
    if (framebuffer == 0) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Both attachment points are set on every call, with 0 detaching, so a target from an earlier
    // call never lingers.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           colour != nullptr ? colour->GLName() : 0, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           depth != nullptr ? depth->GLName() : 0, 0);
    // With only a depth target, no colour buffer is drawn or read.
    glDrawBuffer(colour != nullptr ? GL_COLOR_ATTACHMENT0 : GL_NONE);
    glReadBuffer(colour != nullptr ? GL_COLOR_ATTACHMENT0 : GL_NONE);
    // An incomplete framebuffer is only logged; the draw target is still set to it.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("the render target " + (colour != nullptr ? colour->Name() : depth->Name()) +
                 " cannot be drawn into; the drawing is lost");
    }
    // The size comes from the colour target when there is one, otherwise from the depth target.
    const cGLTexture& sized = colour != nullptr ? *colour : *depth;
    gl_renderer.SetDrawTarget(framebuffer, sized.Width(), sized.Height());
}

void cGLTextureDevice::ApplySampler(uint32_t stage, cGLTexture& texture) {
    // The amount stays 1 unless the min or mag filter is anisotropic. It is part of the compared
    // set, so changing it alone re-applies the parameters.
    const int32_t max_anisotropy =
        SamplerState(stage, SS_MinFilter) == SF_Anisotropic || SamplerState(stage, SS_MagFilter) == SF_Anisotropic
            ? MaxAnisotropy(stage)
            : 1;
    const cGLTexture::SamplerParameters wanted{
        SamplerState(stage, SS_MinFilter), SamplerState(stage, SS_MagFilter), SamplerState(stage, SS_MipFilter),
        SamplerState(stage, SS_AddressU),  SamplerState(stage, SS_AddressV),  SamplerState(stage, SS_AddressW),
        max_anisotropy};
    // Parameters live in the texture object, so binding the same texture again under unchanged
    // states costs no GL call.
    if (texture.AppliedSampler() == wanted) return;
    const GLenum target = texture.GLTarget();
    glActiveTexture(GL_TEXTURE0 + stage);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GLMinFilter(wanted[SS_MinFilter], wanted[SS_MipFilter]));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GLMagFilter(wanted[SS_MagFilter]));
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GLWrap(wanted[SS_AddressU]));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GLWrap(wanted[SS_AddressV]));
    glTexParameteri(target, GL_TEXTURE_WRAP_R, GLWrap(wanted[SS_AddressW]));
    // Without the extension the amount is still recorded but never sent to GL.
    if (anisotropy) glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, static_cast<GLfloat>(max_anisotropy));
    glActiveTexture(GL_TEXTURE0);
    texture.AppliedSampler() = wanted;
}

}  // namespace Engine
