/*
 * Answers the item interface from values fixed at construction, except whether the item is on the
 * car, which a test can flip through a public field. Flame switches change none of those answers;
 * they are only listed in the order of the calls.
 */
#pragma once
// An add-on item as the particle manager sees it, with the flame switches it was given.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/utils/IParticleItem.h"

namespace testsupport {

class FakeItem : public engine::display::Sprite, public game::IParticleItem {
public:
    struct Kind {
        std::string type;
        std::optional<game::ExhaustKind> particles;
        engine::render::Point point;
        std::optional<double> freq;
        bool flame;
    };

    explicit FakeItem(Kind kind) : kind_(std::move(kind)) {}

    const std::string& type() const override { return kind_.type; }
    bool onCar() const override { return onCar_; }
    std::optional<game::ExhaustKind> particles() const override { return kind_.particles; }
    engine::render::Point particlesPosition() const override { return kind_.point; }
    std::optional<double> freq() const override { return kind_.freq; }
    bool hasFlame() const override { return kind_.flame; }
    // The view is copied into a string, so the record stays valid after the caller's text is gone.
    void flameTurn(std::string_view state) override { flameStates.emplace_back(state); }

    bool onCar_ = true;
    std::vector<std::string> flameStates;

private:
    Kind kind_;
};

}  // namespace testsupport
