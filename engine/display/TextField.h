#pragma once
// A box of text drawn with a TrueType font, wrapped to the box width and
// aligned inside it. The text is rasterised again only when it changes.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/render/GpuTexture.h"

namespace engine::display {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text, float fontSize = 12,
              uint32_t color = 0x000000);
    ~TextField() override;

    // The font file every new text field uses, and the pixels per point at
    // which text is rasterised (the stage's stretch, for sharp text).
    static void setDefaultFont(std::string path);
    static void setResolution(float pixelsPerPoint);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }
    void setFont(std::string path);
    void setAlign(HAlign h, VAlign v);
    void setBoxSize(float width, float height);

    // The width and height of the laid-out text in points.
    float textWidth();
    float textHeight();

    void render(render::Painter& painter, const render::Matrix& toStage,
                float parentAlpha) override;

protected:
    render::Rect localBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    void stampContent(LookStamp& stamp) const override;

private:
    void rasterise();

    std::string text_;
    std::string font_;
    float fontSize_;
    uint32_t color_;
    float boxWidth_, boxHeight_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Center;
    bool dirty_ = true;
    float resolution_ = 1;
    std::unique_ptr<render::GpuTexture> texture_;
    float textWidth_ = 0, textHeight_ = 0;
};

}  // namespace engine::display
