/*
 * Works out which compound, body or shape answers to a callback type, and holds it by shared
 * pointer so it stays alive as long as the interactor does. The typed accessors give null when
 * another kind is held.
 */
#include "engine/physics/Interactor.h"

#include "engine/physics/Body.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Shape.h"

namespace engine::physics {

Interactor Interactor::carrying(const Shape& shape, CbType type) {
    Body* body = shape.body();
    if (!body) return {};
    // Tested first because a CbTypeSet never holds anyBody(); the side is then the body, even
    // inside a compound.
    if (type.isAnyBody()) return Interactor(body->shared_from_this());
    if (Compound* compound = body->compound(); compound && compound->cbTypes().has(type))
        return Interactor(compound->shared_from_this());
    if (body->cbTypes().has(type)) return Interactor(body->shared_from_this());
    if (shape.cbTypes().has(type)) {
        // The caller passes a plain reference, so the owning pointer is looked up in the body's
        // shape list.
        for (const auto& own : body->shapes())
            if (own.get() == &shape) return Interactor(own);
    }
    return {};
}

Body* Interactor::body() const { return bodyPtr().get(); }

std::shared_ptr<Body> Interactor::bodyPtr() const {
    const auto* body = std::get_if<std::shared_ptr<Body>>(&item_);
    return body ? *body : nullptr;
}

Compound* Interactor::compound() const { return compoundPtr().get(); }

std::shared_ptr<Compound> Interactor::compoundPtr() const {
    const auto* compound = std::get_if<std::shared_ptr<Compound>>(&item_);
    return compound ? *compound : nullptr;
}

Shape* Interactor::shape() const {
    const auto* shape = std::get_if<std::shared_ptr<Shape>>(&item_);
    return shape ? shape->get() : nullptr;
}

bool Interactor::contains(const Shape& shape) const {
    // A shape on no body belongs to nothing, not even to an interactor that holds it.
    if (shape.body() == nullptr) return false;
    if (Shape* own = this->shape()) return own == &shape;
    if (Body* body = this->body()) return body == shape.body();
    if (Compound* compound = this->compound()) return compound == shape.body()->compound();
    return false;
}

const void* Interactor::identity() const {
    return std::visit(
        [](const auto& item) -> const void* {
            // std::monostate has no get(), so this branch must be chosen at compile time.
            if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::monostate>)
                return nullptr;
            else
                return item.get();
        },
        item_);
}

}  // namespace engine::physics
