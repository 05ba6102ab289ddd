#pragma once
// The base of everything on the display list: a transform (position, pivot,
// scale, clockwise rotation in radians), opacity, visibility, touchability, a
// name and a parent, with bounds and point conversion between any two objects.

#include <memory>
#include <string>

#include "engine/display/EventDispatcher.h"
#include "engine/display/LookStamp.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Matrix.h"
#include "engine/render/Painter.h"
#include "engine/render/Rect.h"

namespace engine::display {

class Sprite;
class Stage;

class DisplayObject : public EventDispatcher {
public:
    DisplayObject() = default;
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    float x() const { return x_; }
    float y() const { return y_; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    float rotation() const { return rotation_; }
    float alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool touchable() const { return touchable_; }
    const std::string& name() const { return name_; }
    render::BlendMode blendMode() const { return blendMode_; }

    void setX(float v) { x_ = v; }
    void setY(float v) { y_ = v; }
    void setPosition(float x, float y) { x_ = x, y_ = y; }
    void setPivotX(float v) { pivotX_ = v; }
    void setPivotY(float v) { pivotY_ = v; }
    void setPivot(float x, float y) { pivotX_ = x, pivotY_ = y; }
    void setScaleX(float v) { scaleX_ = v; }
    void setScaleY(float v) { scaleY_ = v; }
    void setScale(float v) { scaleX_ = scaleY_ = v; }
    // Keeps the angle in (-pi, pi].
    void setRotation(float radians);
    void setAlpha(float v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    void setVisible(bool v) { visible_ = v; }
    void setTouchable(bool v) { touchable_ = v; }
    void setName(std::string v) { name_ = std::move(v); }
    void setBlendMode(render::BlendMode mode) { blendMode_ = mode; }

    // Width and height of the bounds in the parent's space; setting them stretches.
    float width() const;
    float height() const;
    void setWidth(float w);
    void setHeight(float h);

    Sprite* parent() const { return parent_; }
    // The topmost ancestor, and the stage when that ancestor is one.
    DisplayObject* root();
    Stage* stage();

    // This object's transform into its parent's space.
    render::Matrix transformationMatrix() const;
    // This object's transform into `space` (nullptr: the topmost ancestor's space).
    render::Matrix transformationMatrixTo(const DisplayObject* space) const;
    // Bounds in `space` (nullptr: the topmost ancestor's space).
    render::Rect bounds(const DisplayObject* space) const;
    render::Point localToGlobal(render::Point p) const;
    render::Point globalToLocal(render::Point p) const;

    // The object under a point given in this object's space, or nullptr. Objects
    // at any opacity take touches; invisible or untouchable ones do not.
    virtual DisplayObject* hitTest(render::Point local);

    // Draws this object (already known to be visible) with the transform from
    // its space to the stage and the product of its ancestors' opacities.
    virtual void render(render::Painter& painter, const render::Matrix& toStage,
                        float parentAlpha) = 0;
    // Adds to `stamp` all that decides how this object draws in its parent: whether it shows,
    // its transform, opacity and blend mode, and then what it draws.
    void stampLook(LookStamp& stamp) const;

    // Removes this object from its parent and destroys it.
    void removeFromParent();
    // Removes this object from its parent and hands it to the caller.
    [[nodiscard]] std::unique_ptr<DisplayObject> detach();

    anim::FloatAccessor accessor(std::string_view name) override;
    anim::FloatAccessor accessorFor(anim::Prop prop) override;

protected:
    // Bounds of the object's own content in its own space.
    virtual render::Rect localBounds() const = 0;
    // Adds to `stamp` all that decides what this object draws in its own space: whatever its
    // render reads beyond the transform, opacity and blend mode.
    virtual void stampContent(LookStamp& stamp) const = 0;
    EventDispatcher* bubbleParent() const override;
    // Sends a non-bubbling event to this object and everything below it that
    // listens for its type.
    virtual void broadcast(Event& event);

private:
    friend class Sprite;
    float x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true;
    std::string name_;
    render::BlendMode blendMode_ = render::BlendMode::Normal;
    Sprite* parent_ = nullptr;
};

}  // namespace engine::display
