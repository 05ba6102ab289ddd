#pragma once
// Base of anything that others may outlive: it carries a token that expires when the object is
// destroyed, so a Handle to it can tell whether it is still there.

#include <memory>

namespace engine::anim {

class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>()) {}
    // A copy is a new object with a life of its own.
    Lifetime(const Lifetime&) : token_(std::make_shared<char>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    // Expires when this object is destroyed.
    std::weak_ptr<const void> lifeToken() const { return token_; }

protected:
    ~Lifetime() = default;

private:
    std::shared_ptr<char> token_;
};

}  // namespace engine::anim
