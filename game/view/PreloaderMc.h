#pragma once
// The full-screen start-up animation of the overlay: in its timeline `Intro_2` a
// clown wakes up, tips over onto the grass and smiles; on the 145th frame the
// timeline sends "preloader_complete" bubbling up to the stage and stops.
// Drawn in the 960 x 640 pixels of its backdrop, from pictures read at once.

#include <array>

#include "engine/overlay/Clip.h"

namespace game {

class PreloaderMc : public engine::overlay::Clip {
public:
    static constexpr const char* COMPLETE = "preloader_complete";

    // Reads its pictures from the application folder; a picture that cannot be
    // read is logged and left out, and the timeline runs all the same.
    PreloaderMc();

    engine::overlay::Clip* intro() const { return intro_; }
    engine::overlay::Clip* clown() const { return clown_; }

private:
    void buildIntro();
    void buildClown(engine::display::Sprite& tipper);
    void drawIntro(int frame);
    void drawClown(int frame);

    engine::overlay::Clip* intro_ = nullptr;
    engine::overlay::Clip* clown_ = nullptr;
    engine::display::DisplayObject* shadow_ = nullptr;
    engine::display::DisplayObject* tipper_ = nullptr;
    engine::display::DisplayObject* hat_ = nullptr;
    std::array<engine::display::DisplayObject*, 3> stars_{};
    engine::display::DisplayObject* eyesOpen_ = nullptr;
    engine::display::DisplayObject* eyesClosed_ = nullptr;
    std::array<engine::display::DisplayObject*, 3> mouths_{};  // small, "oh", big smile
};

}  // namespace game
