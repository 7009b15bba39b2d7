/*
 * Owns one OpenGL texture from creation to deletion, with uploads and copies that go through
 * texture unit 0. The format chosen from the channel count at construction is kept, so later
 * updates must bring pixels of the same layout. All of it needs a current GL context, the
 * destructor included.
 */
#include "platform/render/texture.h"

namespace render {

Texture::Texture(int width, int height, int channels, const std::vector<uint8_t>& pixels, Filter filter) {
    glGenTextures(1, &id_);
    // Made on unit 0, so the textures bound to the others (the glyphs') stay.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows come without padding. GL's default alignment of 4 would misread one-channel rows whose
    // width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    format_ = channels == 1 ? GL_RED : GL_RGBA;
    GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format_, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    const GLint filtering = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // There are no mipmaps, and GL's default minifying filter needs them: left as it is, the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtering);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtering);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::update(int x, int y, int width, int height, const std::vector<uint8_t>& pixels) {
    bind(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format_, GL_UNSIGNED_BYTE, pixels.data());
}

void Texture::copyInto(const Texture& other, int width, int height) const {
    // Remembered because the copy needs the read binding for itself, and the caller may be in the
    // middle of using it.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    // glCopyTexSubImage2D writes to the texture bound to the active unit, so this makes other the
    // target while the framebuffer supplies this texture as the source.
    other.bind(0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &framebuffer);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace render
