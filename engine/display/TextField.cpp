/*
 * Renders text with SDL_ttf into a white picture and draws it tinted and aligned in its box.
 * Setters that affect the picture mark it dirty; rasterise then runs at the next draw or size
 * query, and also when the shared resolution has changed. Measures are kept in points and the
 * picture in pixels, with the resolution as the factor between them. The default font is copied at
 * construction, so changing it later leaves existing fields alone.
 */
#include "engine/display/TextField.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/log/Log.h"

namespace engine::display {

namespace {

std::string& defaultFont() {
    static std::string path;
    return path;
}

float& resolution() {
    static float pixelsPerPoint = 1;
    return pixelsPerPoint;
}

// Open fonts by file and pixel size; they live for the run.
TTF_Font* openFont(const std::string& path, int pixels) {
    // The map is allocated and never freed, so no destructor runs on it at exit.
    static auto& fonts = *new std::map<std::pair<std::string, int>, TTF_Font*>();
    auto key = std::make_pair(path, pixels);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::log("text", std::string("cannot start the font library: ") + TTF_GetError());
        // A failure is stored as nullptr too, so the same font and size is neither tried nor
        // logged again.
        return fonts[key] = nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
    if (!font) engine::log("text", "cannot open font " + path + ": " + TTF_GetError());
    return fonts[key] = font;
}

}  // namespace

TextField::TextField(float width, float height, std::string text, float fontSize, uint32_t color)
    : text_(std::move(text)),
      font_(defaultFont()),
      fontSize_(fontSize),
      color_(color),
      boxWidth_(width),
      boxHeight_(height) {}

TextField::~TextField() = default;

void TextField::setDefaultFont(std::string path) { defaultFont() = std::move(path); }
void TextField::setResolution(float pixelsPerPoint) {
    // Must stay above zero, because rasterise divides by it.
    resolution() = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextField::setFontSize(float size) {
    fontSize_ = size;
    dirty_ = true;
}

void TextField::setFont(std::string path) {
    font_ = std::move(path);
    dirty_ = true;
}

// The alignment is applied in render, so the picture stays valid and is not marked dirty.
void TextField::setAlign(HAlign h, VAlign v) { hAlign_ = h, vAlign_ = v; }

void TextField::setBoxSize(float width, float height) {
    boxWidth_ = width, boxHeight_ = height;
    dirty_ = true;
}

float TextField::textWidth() {
    if (dirty_ || resolution_ != resolution()) rasterise();
    return textWidth_;
}

float TextField::textHeight() {
    if (dirty_ || resolution_ != resolution()) rasterise();
    return textHeight_;
}

// Stamps the inputs rather than the picture, so the stamp is right even while the picture is still
// out of date.
void TextField::stampContent(LookStamp& stamp) const {
    stamp.text(text_);
    stamp.text(font_);
    for (float v : {fontSize_, boxWidth_, boxHeight_, resolution()}) stamp.number(v);
    stamp.word(color_);
    stamp.word(uint64_t(hAlign_) << 8 | uint64_t(vAlign_));
}

void TextField::rasterise() {
    // Cleared before anything can fail: a missing font or a failed render leaves no picture and a
    // size of 0, and is not tried again until something changes.
    dirty_ = false;
    resolution_ = resolution();
    texture_.reset();
    textWidth_ = textHeight_ = 0;
    if (text_.empty()) return;
    // Size 12 at resolution 2 opens the font at 24 pixels; tiny or negative sizes are raised to 1.
    TTF_Font* font = openFont(font_, std::max(1, int(std::lround(fontSize_ * resolution_))));
    if (!font) return;
    const SDL_Color white{255, 255, 255, 255};
    // The wrap width is in pixels as well: a box 100 points wide at resolution 2 wraps at 200.
    auto wrap = Uint32(std::max(1.0f, boxWidth_ * resolution_));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text_.c_str(), white, wrap);
    if (!rendered) return;
    // On a little-endian machine this format lies in memory as R, G, B, A, which is why the alpha
    // is read from byte 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    render::Pixels pixels(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond 4 bytes per pixel.
        auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            uint8_t* out = pixels.at(x, y);
            uint8_t a = row[x * 4 + 3];
            out[0] = out[1] = out[2] = a;  // white text, premultiplied
            out[3] = a;
        }
    }
    SDL_FreeSurface(rgba);
    textWidth_ = float(pixels.width) / resolution_;
    textHeight_ = float(pixels.height) / resolution_;
    texture_ = std::make_unique<render::GpuTexture>(std::move(pixels));
}

void TextField::render(render::Painter& painter, const render::Matrix& toStage, float parentAlpha) {
    if (dirty_ || resolution_ != resolution()) rasterise();
    if (!texture_) return;
    float w = textWidth_, h = textHeight_;
    // Centred text 40 wide in a box of 100 starts at 30; text wider than the box gets a negative
    // start and sticks out on both sides.
    float left = hAlign_ == HAlign::Left     ? 0
                 : hAlign_ == HAlign::Center ? (boxWidth_ - w) / 2
                                             : boxWidth_ - w;
    float top = vAlign_ == VAlign::Top      ? 0
                : vAlign_ == VAlign::Center ? (boxHeight_ - h) / 2
                                            : boxHeight_ - h;
    render::Painter::State state;
    state.texture = texture_.get();
    state.blend = blendMode();
    // color_ tints the white picture here, so the colour plays no part in rasterise.
    painter.drawRect(toStage, {left, top, w, h}, {0, 0, 1, 1}, color_, parentAlpha * alpha(),
                     state);
}

}  // namespace engine::display
