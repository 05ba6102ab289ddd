#pragma once
// Base of everything a tween can move: it names its float properties and
// carries a life token, so a tween never touches a target that is gone.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Lifetime.h"
#include "engine/anim/Prop.h"

namespace engine::anim {

// Reads and writes one float property of a target.
struct FloatAccessor {
    std::function<float()> get;
    std::function<void(float)> set;
    explicit operator bool() const { return get && set; }
};

class Tweenable : public Lifetime {
public:
    Tweenable() = default;
    // A copy is a new object: its own life token and no named properties yet.
    Tweenable(const Tweenable& other) : Lifetime(other) {}
    Tweenable& operator=(const Tweenable&) { return *this; }
    virtual ~Tweenable() = default;

    // The accessor of a named property, or an empty one when there is none.
    virtual FloatAccessor accessor(std::string_view name) {
        for (auto& field : fields_)
            if (field.name == name) return field.access();
        return {};
    }
    // The accessor of a property code names; the field exposed as it, else
    // the by-name path, else an empty one.
    virtual FloatAccessor accessorFor(Prop prop) {
        for (auto& field : fields_)
            if (field.prop == prop) return field.access();
        return accessor(propName(prop));
    }

protected:
    // Makes a plain float member tweenable by name (a belt speed, a volume).
    void exposeFloat(std::string name, float* value) {
        fields_.push_back({std::move(name), std::nullopt, value});
    }
    // Makes a plain float member tweenable as a typed property and by its name.
    void exposeFloat(Prop prop, float* value) {
        fields_.push_back({std::string(propName(prop)), prop, value});
    }

private:
    struct Field {
        std::string name;
        std::optional<Prop> prop;
        float* value;
        FloatAccessor access() const {
            return {[p = value] { return *p; }, [p = value](float v) { *p = v; }};
        }
    };
    std::vector<Field> fields_;
};

}  // namespace engine::anim
