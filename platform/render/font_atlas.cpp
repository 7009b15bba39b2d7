/*
 * Turns TrueType faces into one distance-field texture plus a glyph table per weight. Loading
 * derives a key from the build and the font files, tries the cached atlas first, and otherwise
 * bakes both faces and stores the result. Both bakes share one pen and one pixel buffer, so the
 * second face continues where the first stopped. Cells are in texels during baking and are divided
 * by the atlas size only afterwards, once the height is fixed; the cached form holds the divided
 * cells.
 */
#include "platform/render/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/render/font_files.h"

namespace render {
namespace {

constexpr float kBakeEm = 40.0f;
constexpr int kPadding = 5;
constexpr unsigned char kOnEdge = 128;
// Distances fall by 128 / 5 = 25.6 per texel, so the value reaches 0 just at the padding's outer
// rim, 5 texels from the edge.
constexpr float kDistanceScale = 128.0f / kPadding;
constexpr int kAtlasWidth = 1024;
constexpr const char* kCacheName = "font.atlas";

// A file that cannot be opened gives an empty vector, which the constructor treats as no font.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Which font files these are, as the file system tells it, without reading them.
uint64_t fileIdentity(const std::optional<std::string>& path, uint64_t seed) {
    // A missing file adds nothing to the key, so installing the bold face later changes the key
    // and leads to a new bake.
    if (!path) return seed;
    std::error_code error;
    const auto size = std::filesystem::file_size(*path, error);
    const auto changed = std::filesystem::last_write_time(*path, error).time_since_epoch().count();
    const uint64_t facts[] = {static_cast<uint64_t>(size), static_cast<uint64_t>(changed)};
    return hashBytes(facts, sizeof facts, hashBytes(path->data(), path->size(), seed));
}

// Printable ASCII and the upper half of Latin-1; the control codes 127 to 159 between them are
// left out.
bool wanted(char32_t c) {
    return (c >= 32 && c < 127) || (c >= 160 && c < 256);
}

}  // namespace

// `info` points into `data`, so the bytes must stay alive and unchanged for as long as the face is
// used.
struct FontAtlas::Face {
    std::vector<uint8_t> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;
};

std::unique_ptr<FontAtlas> FontAtlas::load(const BakedCache& cache) {
    auto regular = findFontFile("DejaVuSans.ttf");
    if (!regular) {
        engine::log("Font DejaVuSans.ttf not found; text is drawn in the built-in line font");
        return nullptr;
    }
    auto bold = findFontFile("DejaVuSans-Bold.ttf");
    const uint64_t key = fileIdentity(bold, fileIdentity(regular, buildIdentity()));
    if (auto kept = cache.read(kCacheName, key)) {
        // The default constructor is private, which std::make_unique cannot reach. When restoring
        // fails, this partly filled atlas is dropped and a fresh one is baked below.
        std::unique_ptr<FontAtlas> atlas(new FontAtlas);
        if (atlas->restore(*kept)) return atlas;
    }
    try {
        auto atlas =
            std::make_unique<FontAtlas>(readFile(*regular), bold ? readFile(*bold) : std::vector<uint8_t>{});
        cache.write(kCacheName, key, atlas->saved());
        return atlas;
    } catch (const std::exception& e) {
        engine::log(std::string("Font ") + *regular + " cannot be read (" + e.what() +
                    "); text is drawn in the built-in line font");
        return nullptr;
    }
}

FontAtlas::FontAtlas(std::vector<uint8_t> regular, std::vector<uint8_t> bold) {
    auto open = [](std::vector<uint8_t> data) -> std::unique_ptr<Face> {
        auto face = std::make_unique<Face>();
        face->data = std::move(data);
        int offset = face->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->data.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) return nullptr;
        face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, kBakeEm);
        return face;
    };
    regular_ = open(std::move(regular));
    if (!regular_) throw std::runtime_error("not a TrueType font");
    bold_ = open(std::move(bold));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&regular_->info, &ascent, &descent, &gap);
    // Font units to ems: with 2048 units per em the factor is 1 / 2048, so an ascent of 1536
    // becomes 0.75.
    float em = regular_->scale / kBakeEm;
    ascent_ = ascent * em;
    // TrueType gives the descent as a negative number below the baseline; it is kept here as a
    // positive length.
    descent_ = -descent * em;
    lineHeight_ = (ascent - descent + gap) * em;
    width_ = kAtlasWidth;
    bake(*regular_, regularGlyphs_);
    // Without a bold face the regular one is baked a second time, so the bold table is filled
    // either way and lookups need no special case.
    bake(bold_ ? *bold_ : *regular_, boldGlyphs_);
    // Cells were kept in texels while the atlas grew; now that its height is known they become 0..1.
    height_ = static_cast<int>(pixels_.size()) / width_;
    for (auto* table : {&regularGlyphs_, &boldGlyphs_})
        for (auto& entry : *table) {
            AtlasCell& cell = entry.second.cell;
            // A left edge at texel 256 becomes 256 / 1024 = 0.25.
            cell = {cell.u0 / width_, cell.v0 / height_, cell.u1 / width_, cell.v1 / height_};
        }
}

FontAtlas::~FontAtlas() = default;

void FontAtlas::bake(Face& face, std::unordered_map<char32_t, Glyph>& glyphs) {
    for (char32_t c = 32; c < 256; ++c) {
        // Characters the font lacks get no entry, but '?' is baked even then, as its missing-glyph
        // shape, because lookups fall back to it.
        if (!wanted(c) || (c != U'?' && stbtt_FindGlyphIndex(&face.info, static_cast<int>(c)) == 0)) continue;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face.info, static_cast<int>(c), &advance, &bearing);
        // The entry is made before the shape is asked for, so a character without an outline, such
        // as the space, keeps its advance with an empty box.
        Glyph& glyph = glyphs[c];
        glyph.advance = advance * face.scale / kBakeEm;
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* sdf = stbtt_GetCodepointSDF(&face.info, face.scale, static_cast<int>(c), kPadding,
                                                   kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
        if (!sdf) continue;
        // Starts a new shelf when the glyph would cross the right edge: at pen 1000 a 30-texel
        // glyph would end at 1030, past 1024. The 2-texel gaps keep neighbouring glyphs apart when
        // the texture is sampled.
        if (penX_ + w > width_) {
            penX_ = 0;
            penY_ += rowHeight_ + 2;
            rowHeight_ = 0;
        }
        // The buffer grows by whole rows at the bottom, so texels already placed keep their
        // position and the size stays a multiple of the width.
        if (static_cast<int>(pixels_.size()) < (penY_ + h) * width_)
            pixels_.resize(static_cast<size_t>((penY_ + h) * width_), 0);
        for (int row = 0; row < h; ++row)
            std::copy_n(sdf + row * w, w, pixels_.begin() + (penY_ + row) * width_ + penX_);
        stbtt_FreeSDF(sdf, nullptr);
        // stb_truetype counts y downwards from the baseline, hence the sign: an offset of -30 puts
        // the box's top 0.75 em above it.
        glyph.topLeft = {xoff / kBakeEm, -yoff / kBakeEm};
        glyph.size = {w / kBakeEm, h / kBakeEm};
        glyph.cell = {static_cast<float>(penX_), static_cast<float>(penY_), static_cast<float>(penX_ + w),
                      static_cast<float>(penY_ + h)};
        penX_ += w + 2;
        rowHeight_ = std::max(rowHeight_, h);
    }
}

std::vector<uint8_t> FontAtlas::saved() const {
    ByteWriter out;
    out.put(ascent_);
    out.put(descent_);
    out.put(lineHeight_);
    out.put(width_);
    out.put(height_);
    out.put(pixels_);
    for (const auto* table : {&regularGlyphs_, &boldGlyphs_}) {
        out.put(static_cast<uint32_t>(table->size()));
        for (const auto& [codepoint, glyph] : *table) {
            out.put(codepoint);
            // Glyphs are stored as raw memory, so Glyph must stay trivially copyable and free of
            // pointers.
            out.put(glyph);
        }
    }
    return out.bytes();
}

bool FontAtlas::restore(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes);
    // Fields are read in the order saved() writes them, and the pixel count must equal width times
    // height.
    if (!in.get(ascent_) || !in.get(descent_) || !in.get(lineHeight_) || !in.get(width_) ||
        !in.get(height_) || !in.get(pixels_) || width_ <= 0 || height_ <= 0 ||
        pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_))
        return false;
    for (auto* table : {&regularGlyphs_, &boldGlyphs_}) {
        uint32_t count = 0;
        if (!in.get(count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
            char32_t codepoint = 0;
            Glyph glyph;
            if (!in.get(codepoint) || !in.get(glyph)) return false;
            (*table)[codepoint] = glyph;
        }
    }
    // The fallback glyph must be there in both faces.
    return in.atEnd() && regularGlyphs_.count(U'?') && boldGlyphs_.count(U'?');
}

const FontAtlas::Glyph& FontAtlas::glyph(char32_t codepoint, bool bold) const {
    const auto& table = bold ? boldGlyphs_ : regularGlyphs_;
    auto it = table.find(codepoint);
    // The result is dereferenced unchecked: baking and restoring both make sure that each table
    // holds '?'.
    if (it == table.end()) it = table.find(U'?');
    return it->second;
}

}  // namespace render
