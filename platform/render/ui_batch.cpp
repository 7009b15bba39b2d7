/*
 * Collects UI rectangles as vertices and draws them in as few calls as their order allows. add()
 * turns a quad into four vertices and notes its shader key and texel source; draw() uploads them
 * all and issues one call for each run of neighbours with equal key and source. vertices_, keys_
 * and sources_ stay in step, with four vertices to one key and one source. A frame goes clear(),
 * add() in back-to-front order, then draw(), which may be repeated for other areas.
 */
#include "platform/render/ui_batch.h"

#include <cmath>
#include <cstddef>

#include "platform/render/ui_shaders.h"

namespace render {
namespace {

// With a buffer bound, GL takes byte offsets into it through pointer parameters.
const void* offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

engine::Vec2 quadPoint(const UiQuad& quad, engine::Vec2 at) {
    const engine::Rect& r = quad.rect;
    const float turn = glm::radians(quad.rotation);
    const float cosTurn = std::cos(turn), sinTurn = std::sin(turn);
    // Rotation works on the offset from the pivot, so the pivot itself stays put and needn't lie
    // inside the rectangle.
    const engine::Vec2 d = engine::Vec2(r.x + at.x * r.width, r.y + at.y * r.height) - quad.pivot;
    return quad.pivot + engine::Vec2(d.x * cosTurn - d.y * sinTurn, d.x * sinTurn + d.y * cosTurn);
}

std::array<engine::Vec2, 4> quadCorners(const UiQuad& quad) {
    return {quadPoint(quad, {0, 0}), quadPoint(quad, {1, 0}), quadPoint(quad, {1, 1}),
            quadPoint(quad, {0, 1})};
}

// Keeps a reference to the builder, which must outlive the batch: programs are built as draw()
// first needs them.
UiBatch::UiBatch(const ProgramBuilder& programs) : builder_(programs) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this binding, so draw() gets the index buffer back by binding vao_
    // alone. It doesn't record GL_ARRAY_BUFFER, which draw() binds again before uploading.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    struct Attribute {
        GLint size;
        size_t at;
    };
    // The position in this table is the attribute location, so its order has to match the vertex
    // shader's inputs.
    const Attribute attributes[] = {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)},
                                    {2, offsetof(Vertex, local)},    {2, offsetof(Vertex, fill)},
                                    {4, offsetof(Vertex, color)},    {4, offsetof(Vertex, shape)},
                                    {4, offsetof(Vertex, extra)}};
    for (GLuint i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              offset(attributes[i].at));
    }
    glBindVertexArray(0);
}

int UiBatch::programKey(const UiQuad& quad) {
    // Mode and radial flag packed into one number that program() takes apart again: a radial
    // sprite is 1 * 2 + 1 = 3.
    return static_cast<int>(quad.mode) * 2 + (quad.fill == engine::FillMethod::Radial ? 1 : 0);
}

ShaderProgram& UiBatch::program(int key) {
    auto& slot = programs_[key];
    if (!slot) {
        int mode = key / 2;
        std::string defines =
            "#define MODE " + std::to_string(mode) + "\n#define RADIAL " + std::to_string(key % 2) + "\n";
        slot = std::make_unique<ShaderProgram>(builder_, "ui", shaders::kUiVertex, shaders::kUiFragment,
                                               defines);
        slot->use();
        // Glyphs sample unit 1, the rest unit 0. A sampler uniform stays with its program, so
        // setting it once after building is enough, but the program has to be in use first.
        slot->set("uImage", mode == static_cast<int>(QuadMode::Glyph) ? 1 : 0);
    }
    return *slot;
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiBatch::bind(const Source& source, const PictureBinder& bindPicture) {
    // A layer wins over a picture. A source with neither passes a null picture, which asks the
    // binder for the sprite atlas.
    if (!source.layer) {
        bindPicture(source.picture);
        return;
    }
    source.layer->bind(0);
}

void UiBatch::add(const UiQuad& quad) {
    keys_.push_back(programKey(quad));
    // The picture is held by shared pointer until clear(), but the layer is a bare pointer, so the
    // layer must live until the last draw().
    sources_.push_back({quad.picture, quad.layer});
    const engine::Rect& r = quad.rect;
    const engine::Vec2 half{r.width / 2, r.height / 2};
    const engine::Vec4 color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    const engine::Vec4 shape{static_cast<float>(quad.mode), half.x, half.y, quad.corner};
    // One slot serves two uses: the outline flag for glyphs, the frame style for the other modes.
    const float extraStyle =
        quad.mode == QuadMode::Glyph ? (quad.outline ? 1.0f : 0.0f) : static_cast<float>(quad.style);
    const engine::Vec4 extra{static_cast<float>(quad.fill), quad.fillAmount, extraStyle, 0};
    const AtlasCell& c = quad.cell;
    // A fill across or up is the quad cut short; a radial one is cut by the shader.
    const engine::Vec2 shown{quad.fill == engine::FillMethod::Horizontal ? quad.fillAmount : 1.0f,
                             quad.fill == engine::FillMethod::Vertical ? quad.fillAmount : 1.0f};
    const engine::Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const engine::Vec2& corner : corners) {
        const engine::Vec2 f = corner * shown;
        // Atlas rows run top down.
        const engine::Vec2 uv{glm::mix(c.u0, c.u1, f.x), glm::mix(c.v1, c.v0, f.y)};
        // The local position counts pixels from the centre of the uncut quad: 200 wide and filled
        // to 0.25 across, the right edge has x = (0.25 - 0.5) * 2 * 100 = -50. Texture coordinates
        // stop at the same fraction, so the image is cut and not squeezed.
        vertices_.push_back({quadPoint(quad, f), uv, (f - 0.5f) * 2.0f * half, f, color, shape, extra});
    }
}

void UiBatch::draw(const engine::Rect& area, const PictureBinder& bindPicture) {
    if (vertices_.empty()) return;
    const size_t quads = vertices_.size() / 4;
    // The index pattern is the same whatever the quads hold, so it is kept across clear() and only
    // extended. Quad 2 adds 8, 9, 10 and 8, 10, 11.
    for (size_t q = indices_.size() / 6; q < quads; ++q) {
        auto base = static_cast<uint32_t>(q * 4);
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Grows to twice the need so that a UI gaining a few quads a frame doesn't reallocate each
    // time; otherwise the storage is reused.
    if (vertices_.size() > vertexCapacity_) {
        vertexCapacity_ = vertices_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(Vertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                    vertices_.data());
    // indices_ never shrinks, so a larger size is the one sign of new content, and smaller frames
    // use the front of the buffer.
    if (indices_.size() > indexCapacity_) {
        indexCapacity_ = indices_.size();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_STATIC_DRAW);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // This blend takes colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // An empty source stands for the atlas, which the caller has bound to unit 0, so leading atlas
    // quads cause no bind.
    const Source atlas;
    const Source* bound = &atlas;
    // Merges only neighbours, since reordering would change what covers what: sprite, sprite,
    // glyph, sprite from the atlases takes three calls.
    for (size_t first = 0; first < quads;) {
        size_t end = first + 1;
        while (end < quads && keys_[end] == keys_[first] && sources_[end] == sources_[first]) ++end;
        if (!(sources_[first] == *bound)) bind(sources_[first], bindPicture);
        bound = &sources_[first];
        ShaderProgram& shader = program(keys_[first]);
        shader.use();
        shader.set("uArea", engine::Vec4(area.x, area.y, area.width, area.height));
        // Six indices of 4 bytes to a quad: a run starting at quad 10 begins at byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_INT,
                       offset(first * 6 * sizeof(uint32_t)));
        first = end;
    }
    if (!(*bound == atlas)) bind(atlas, bindPicture);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace render
