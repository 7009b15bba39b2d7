/*
 * Creates and owns the GL objects behind off-screen colour pictures and depth maps. In both
 * classes ensure comes first, then bindForDrawing, then the drawing. A multisampled
 * OffscreenTarget is drawn into renderbuffers, so resolve must run before its texture is read;
 * without samples the drawing lands in the texture directly. ensure, resolve and copyFrom can
 * change the bound framebuffer, so bind the wanted target again after them. Destruction calls GL
 * as well, so the context must outlive these objects.
 */
#include "platform/render/offscreen_target.h"

#include <algorithm>

namespace render {
namespace {

GLuint renderbuffer(GLenum format, int samples, int width, int height) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    // Zero samples gives ordinary single-sample storage, so one helper serves both kinds of
    // target.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return id;
}

}  // namespace

OffscreenTarget::~OffscreenTarget() {
    release();
}

void OffscreenTarget::release() {
    // GL ignores the name 0 when deleting, so this also works on a target that was never made or
    // that holds just one of the two sets of buffers.
    glDeleteFramebuffers(1, &textureFramebuffer_);
    glDeleteFramebuffers(1, &multisampleFramebuffer_);
    glDeleteRenderbuffers(1, &textureDepth_);
    glDeleteRenderbuffers(1, &multisampleColor_);
    glDeleteRenderbuffers(1, &multisampleDepth_);
    glDeleteTextures(1, &texture_);
    texture_ = textureFramebuffer_ = textureDepth_ = 0;
    multisampleFramebuffer_ = multisampleColor_ = multisampleDepth_ = 0;
}

void OffscreenTarget::ensure(int width, int height, int samples) {
    // The texture_ test lets the first call through even when the requested values equal the
    // initial zeros.
    if (width == width_ && height == height_ && samples == samples_ && texture_) return;
    release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &textureFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    // Without samples the texture's framebuffer is drawn into directly and needs depth and
    // stencil. With samples it just receives the resolved colour, so it gets neither.
    if (samples == 0) {
        textureDepth_ = renderbuffer(GL_DEPTH24_STENCIL8, 0, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, textureDepth_);
        return;
    }
    multisampleColor_ = renderbuffer(GL_RGBA8, samples, width, height);
    multisampleDepth_ = renderbuffer(GL_DEPTH24_STENCIL8, samples, width, height);
    glGenFramebuffers(1, &multisampleFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampleFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampleColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, multisampleDepth_);
}

void OffscreenTarget::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampleFramebuffer_ : textureFramebuffer_);
    glViewport(0, 0, width_, height_);
}

void OffscreenTarget::resolve() const {
    if (samples_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampleFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFramebuffer_);
    // GL demands rectangles of equal size when the source is multisampled, so any scaling has to
    // happen later, when the texture is drawn.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::ensure(int size, bool soft) {
    size = std::max(size, 1);
    // This must come before the filter check: allocate sets nearest filtering and clears soft_, so
    // a soft map that was resized gets its linear filter back below.
    if (size != size_) allocate(size);
    if (soft == soft_) return;
    soft_ = soft;
    const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void ShadowMap::allocate(int size) {
    size_ = size;
    if (!texture_) glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 16 bits are steps of under 5 mm over the light's 300 m, far finer than the shadow bias.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup now returns the result of comparing a reference depth with the stored one, passing
    // where the reference is less or equal. The shader has to read the map through a shadow
    // sampler.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    soft_ = false;
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // The framebuffer has no colour attachment, and some GL versions call it incomplete unless
    // colour drawing and reading are turned off.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::bindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
}

void ShadowMap::copyFrom(const ShadowMap& other, TexelRect area, int x, int y) const {
    if (area.empty()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // The target is as large as the source, so nothing is scaled: area (10, 20) to (14, 26) copied
    // to (0, 0) ends at (4, 6). Depth blits require GL_NEAREST and matching formats, which holds
    // because allocate gives each map the same one.
    glBlitFramebuffer(area.x0, area.y0, area.x1, area.y1, x, y, x + area.x1 - area.x0, y + area.y1 - area.y0,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace render
