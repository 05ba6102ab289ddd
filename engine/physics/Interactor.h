#pragma once
// One side of an interaction: the compound, body or shape carrying a callback type.

#include <memory>
#include <variant>

#include "engine/physics/CbType.h"

namespace engine::physics {

class Body;
class Compound;
class Shape;

/// One side of an interaction as a listener sees it: the compound, body or shape that carries the
/// listener's callback type (the outermost of them when several do).
class Interactor {
public:
    Interactor() = default;
    explicit Interactor(std::shared_ptr<Shape> shape) : item_(std::move(shape)) {}
    explicit Interactor(std::shared_ptr<Body> body) : item_(std::move(body)) {}
    explicit Interactor(std::shared_ptr<Compound> compound) : item_(std::move(compound)) {}

    /// The side of `shape` that answers to `type`: its body's compound, its body or the shape
    /// itself, whichever carries the type first in that order; empty when none does.
    static Interactor carrying(const Shape& shape, CbType type);

    Body* body() const;
    Compound* compound() const;
    Shape* shape() const;
    std::shared_ptr<Body> bodyPtr() const;
    std::shared_ptr<Compound> compoundPtr() const;

    bool empty() const { return std::holds_alternative<std::monostate>(item_); }
    /// Whether `shape` is, or belongs to, this interactor.
    bool contains(const Shape& shape) const;
    const void* identity() const;

private:
    std::variant<std::monostate, std::shared_ptr<Shape>, std::shared_ptr<Body>,
                 std::shared_ptr<Compound>>
        item_;
};

}  // namespace engine::physics
