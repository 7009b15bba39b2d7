#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/texture.h"
#include "platform/engine/ui.h"
#include "platform/render/gl_api.h"
#include "platform/render/shader_program.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/texture.h"

namespace render {

/// How a UI quad is filled in.
enum class QuadMode { Frame = 0, Sprite = 1, Glyph = 2 };
/// Looks of a frame drawn by the shader at any size.
enum class FrameStyle { Panel = 0, Button = 1, Bar = 2, Flat = 3 };

/// One rectangle of UI, in canvas pixels.
struct UiQuad {
    engine::Rect rect;
    engine::Color color = engine::colors::white;
    QuadMode mode = QuadMode::Frame;
    /// Atlas cell for sprites and glyphs, or the part of `picture` drawn.
    AtlasCell cell;
    /// Sprite mode: a picture made at run time, drawn instead of the atlas.
    std::shared_ptr<const engine::Texture> picture;
    /// Sprite mode: a texture the renderer drew itself (a widget's layer), drawn instead of the atlas.
    const Texture* layer = nullptr;
    FrameStyle style = FrameStyle::Panel;
    float corner = 0;
    engine::FillMethod fill = engine::FillMethod::None;
    float fillAmount = 1;
    /// Glyphs only: a dark edge so light text reads over the scenery.
    bool outline = false;
    /// Turned counter-clockwise by this many degrees about the point `pivot` (the steering wheel turns).
    float rotation = 0;
    engine::Vec2 pivot{0, 0};
};

/// Where a point of a quad, in fractions of its rectangle from the bottom left, lies on the canvas, turned as
/// the quad is.
engine::Vec2 quadPoint(const UiQuad& quad, engine::Vec2 at);
/// A quad's corners on the canvas: bottom left, bottom right, top right, top left.
std::array<engine::Vec2, 4> quadCorners(const UiQuad& quad);

/// Collects the quads of one frame's UI and draws them in the order they were added, one call for each run of
/// quads that share a program.
class UiBatch {
public:
    explicit UiBatch(const ProgramBuilder& programs);
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    void clear() {
        vertices_.clear();
        keys_.clear();
        sources_.clear();
    }
    void add(const UiQuad& quad);
    /// Binds a run's picture to unit 0 (null: the sprite atlas again).
    using PictureBinder = std::function<void(const std::shared_ptr<const engine::Texture>&)>;
    /// Draws the part `area` of the canvas over the bound viewport, sprite atlas on unit 0, glyphs on unit 1;
    /// leaves the atlas bound.
    void draw(const engine::Rect& area, const PictureBinder& bindPicture);
    /// Shader programs built so far.
    size_t programCount() const { return programs_.size(); }

private:
    struct Vertex {
        engine::Vec2 position, uv, local, fill;
        engine::Vec4 color, shape, extra;
    };
    /// Where a quad's texels come from: the atlases, a picture or a layer.
    struct Source {
        std::shared_ptr<const engine::Texture> picture;
        const Texture* layer = nullptr;
        bool operator==(const Source&) const = default;
    };
    /// Which program a quad needs: its mode, and whether it is filled radially.
    static int programKey(const UiQuad& quad);
    ShaderProgram& program(int key);
    static void bind(const Source& source, const PictureBinder& bindPicture);

    const ProgramBuilder& builder_;
    std::map<int, std::unique_ptr<ShaderProgram>> programs_;
    std::vector<int> keys_;
    std::vector<Source> sources_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t vertexCapacity_ = 0, indexCapacity_ = 0;
};

}  // namespace render
