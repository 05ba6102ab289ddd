#pragma once
// A display object that holds an ordered list of children, drawn first to last
// (the last on top). It owns its children.

#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine::display {

class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    // Adds on top (or at an index) and returns the child; a child that had a
    // parent must be detached from it first.
    template <class T>
    T* addChild(std::unique_ptr<T> child) {
        return static_cast<T*>(addChildAt(std::move(child), int(children_.size())));
    }
    template <class T>
    T* addChildAt(std::unique_ptr<T> child, int index) {
        T* raw = child.get();
        insert(std::unique_ptr<DisplayObject>(std::move(child)), index);
        return raw;
    }
    // Makes a child in place on top.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }

    // Removes and destroys a child (nothing when it is not a child).
    void removeChild(DisplayObject* child);
    void removeChildAt(int index);
    void removeChildren();
    // Removes a child and hands it to the caller.
    [[nodiscard]] std::unique_ptr<DisplayObject> detachChild(DisplayObject* child);
    template <class T>
    [[nodiscard]] std::unique_ptr<T> detachAs(T* child) {
        return std::unique_ptr<T>(static_cast<T*>(detachChild(child).release()));
    }

    int numChildren() const { return int(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(const std::string& name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    bool contains(const DisplayObject* descendant) const;

    DisplayObject* hitTest(render::Point local) override;
    void render(render::Painter& painter, const render::Matrix& toStage,
                float parentAlpha) override;

protected:
    render::Rect localBounds() const override;
    void stampContent(LookStamp& stamp) const override;
    void broadcast(Event& event) override;
    // Draws the visible children, first to last, at the given opacity.
    void renderChildren(render::Painter& painter, const render::Matrix& toStage, float alpha);

private:
    void insert(std::unique_ptr<DisplayObject> child, int index);
    std::unique_ptr<DisplayObject> take(int index);

    std::vector<std::unique_ptr<DisplayObject>> children_;
};

}  // namespace engine::display
