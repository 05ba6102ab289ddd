#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <stdexcept>

namespace engine::skeleton {

namespace {

using nlohmann::json;

constexpr int FORMAT_VERSION = 1;
constexpr float DEGREES = std::numbers::pi_v<float> / 180;

// A fault in the data; its text is the whole message.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw Fault(where + ": " + what);
}

const json& member(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) fail(where, std::string("missing \"") + key + "\"");
    return *it;
}

float number(const json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) fail(where, std::string("\"") + key + "\" is not a number");
    double v = it->get<double>();
    if (!std::isfinite(v)) fail(where, std::string("\"") + key + "\" is not finite");
    return float(v);
}

std::string text(const json& object, const char* key, const std::string& where) {
    const json& v = member(object, key, where);
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
        fail(where, std::string("\"") + key + "\" is not a non-empty string");
    return v.get<std::string>();
}

const json& array(const json& object, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) fail(where, std::string("\"") + key + "\" is not an array");
    return *it;
}

const json& objectOf(const json& v, const std::string& where) {
    if (!v.is_object()) fail(where, "not an object");
    return v;
}

// Keeps names unique within one list.
void claim(std::set<std::string>& names, const std::string& name, const std::string& where) {
    if (!names.insert(name).second) fail(where, "the name is used twice");
}

Color readColor(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 4) fail(where, "a colour is [r, g, b, a]");
    float c[4];
    for (int i = 0; i < 4; ++i) {
        if (!v[i].is_number()) fail(where, "a colour is [r, g, b, a]");
        c[i] = std::clamp(v[i].get<float>(), 0.0f, 1.0f);
    }
    return {c[0], c[1], c[2], c[3]};
}

Curve readCurve(const json& key, const std::string& where) {
    auto it = key.find("curve");
    if (it == key.end() || *it == "linear") return {};
    if (*it == "stepped") return {Curve::Kind::Stepped};
    if (it->is_array() && it->size() == 4 &&
        std::all_of(it->begin(), it->end(), [](const json& n) { return n.is_number(); })) {
        Curve c{Curve::Kind::Bezier, (*it)[0].get<float>(), (*it)[1].get<float>(),
                (*it)[2].get<float>(), (*it)[3].get<float>()};
        if (c.x1 < 0 || c.x1 > 1 || c.x2 < 0 || c.x2 > 1)
            fail(where, "a curve's x1 and x2 lie in [0, 1]");
        return c;
    }
    fail(where, "\"curve\" is \"linear\", \"stepped\" or [x1, y1, x2, y2]");
}

// Reads one timeline's keys, each made by `value`; times ascend within [0, duration].
template <class Value>
std::vector<Keyframe<Value>> readKeys(
    const json& keys, float duration, const std::string& where,
    const std::function<Value(const json&, const std::string&)>& value) {
    if (!keys.is_array() || keys.empty()) fail(where, "a timeline is a non-empty array of keys");
    std::vector<Keyframe<Value>> out;
    for (const json& k : keys) {
        objectOf(k, where);
        Keyframe<Value> key;
        key.time = number(k, "time", 0, where);
        if (key.time < 0 || key.time > duration)
            fail(where, "a key's time lies outside the animation");
        if (!out.empty() && key.time < out.back().time) fail(where, "key times go backwards");
        key.value = value(k, where);
        key.curve = readCurve(k, where);
        out.push_back(key);
    }
    return out;
}

class Reader {
public:
    SkeletonData read(const json& root) {
        objectOf(root, "pack");
        int version = int(number(root, "version", 0, "pack"));
        if (version != FORMAT_VERSION)
            fail("pack", "version " + std::to_string(version) + " is not " +
                             std::to_string(FORMAT_VERSION));
        readRegions(array(root, "atlas", "pack"));
        const json& armatures = array(root, "armatures", "pack");
        std::set<std::string> names;
        for (const json& a : armatures) {
            std::string name = text(objectOf(a, "armature"), "name", "armature");
            claim(names, name, "armature '" + name + "'");
        }
        for (const json& a : armatures) data_.armatures.push_back(readArmature(a));
        checkNesting();
        return std::move(data_);
    }

private:
    void readRegions(const json& regions) {
        std::set<std::string> names;
        for (const json& r : regions) {
            std::string where = "atlas region";
            AtlasRegion out;
            out.name = text(objectOf(r, where), "name", where);
            where += " '" + out.name + "'";
            claim(names, out.name, where);
            out.region = {number(r, "x", 0, where), number(r, "y", 0, where),
                          number(r, "width", 0, where), number(r, "height", 0, where)};
            if (out.region.x < 0 || out.region.y < 0 || out.region.width <= 0 ||
                out.region.height <= 0)
                fail(where, "the rectangle is empty or negative");
            if (r.contains("frameWidth"))
                out.frame = render::Rect{
                    number(r, "frameX", 0, where), number(r, "frameY", 0, where),
                    number(r, "frameWidth", 0, where), number(r, "frameHeight", 0, where)};
            if (r.contains("pivotX") || r.contains("pivotY"))
                out.pivot = Vec2{number(r, "pivotX", 0, where), number(r, "pivotY", 0, where)};
            data_.regions.push_back(std::move(out));
        }
    }

    ArmatureData readArmature(const json& a) {
        ArmatureData out;
        out.name = text(a, "name", "armature");
        const std::string where = "armature '" + out.name + "'";
        readBones(array(a, "bones", where), out, where);
        readSlots(array(a, "slots", where), out, where);
        std::set<std::string> names;
        for (const json& anim : array(a, "animations", where)) {
            out.animations.push_back(readAnimation(anim, out, where));
            claim(names, out.animations.back().name,
                  where + " animation '" + out.animations.back().name + "'");
        }
        if (a.contains("defaultAnimation")) {
            std::string name = text(a, "defaultAnimation", where);
            const AnimationData* found = out.animation(name);
            if (!found) fail(where, "no default animation '" + name + "'");
            out.defaultAnimation = int(found - out.animations.data());
        } else if (!out.animations.empty()) {
            out.defaultAnimation = 0;
        }
        return out;
    }

    static int indexOf(const auto& list, const std::string& name) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].name == name) return int(i);
        return -1;
    }

    static Transform readTransform(const json& o, const std::string& where) {
        return {number(o, "x", 0, where), number(o, "y", 0, where),
                number(o, "rotation", 0, where) * DEGREES, number(o, "scaleX", 1, where),
                number(o, "scaleY", 1, where)};
    }

    void readBones(const json& bones, ArmatureData& out, const std::string& owner) {
        std::set<std::string> names;
        for (const json& b : bones) {
            BoneData bone;
            bone.name = text(objectOf(b, owner + " bone"), "name", owner + " bone");
            const std::string where = owner + " bone '" + bone.name + "'";
            claim(names, bone.name, where);
            if (b.contains("parent")) {
                std::string parent = text(b, "parent", where);
                bone.parent = indexOf(out.bones, parent);
                if (bone.parent < 0) fail(where, "parent '" + parent + "' is not an earlier bone");
            }
            bone.setup = readTransform(b, where);
            out.bones.push_back(std::move(bone));
        }
    }

    void readSlots(const json& slots, ArmatureData& out, const std::string& owner) {
        std::set<std::string> names;
        for (const json& s : slots) {
            SlotData slot;
            slot.name = text(objectOf(s, owner + " slot"), "name", owner + " slot");
            const std::string where = owner + " slot '" + slot.name + "'";
            claim(names, slot.name, where);
            std::string bone = text(s, "bone", where);
            slot.bone = indexOf(out.bones, bone);
            if (slot.bone < 0) fail(where, "no bone '" + bone + "'");
            if (s.contains("color")) slot.color = readColor(s["color"], where);
            for (const json& d : array(s, "displays", where))
                slot.displays.push_back(readDisplay(d, where));
            slot.displayIndex = int(number(s, "display", 0, where));
            checkDisplayIndex(slot.displayIndex, slot, where);
            out.slots.push_back(std::move(slot));
        }
    }

    static void checkDisplayIndex(int index, const SlotData& slot, const std::string& where) {
        if (index < -1 || (index >= 0 && index >= int(slot.displays.size())))
            fail(where, "display index " + std::to_string(index) + " is out of range");
    }

    DisplayData readDisplay(const json& d, const std::string& owner) {
        DisplayData out;
        const std::string where = owner + " display";
        objectOf(d, where);
        std::string type = d.contains("type") ? text(d, "type", where) : "image";
        if (type == "image")
            out.kind = DisplayData::Kind::Image;
        else if (type == "armature")
            out.kind = DisplayData::Kind::Armature;
        else
            fail(where, "type '" + type + "' is neither \"image\" nor \"armature\"");
        out.name = text(d, "name", where);
        if (out.kind == DisplayData::Kind::Image && indexOf(data_.regions, out.name) < 0)
            fail(where, "no atlas region '" + out.name + "'");
        out.transform = readTransform(d, where);
        if (d.contains("pivotX") || d.contains("pivotY"))
            out.pivot = Vec2{number(d, "pivotX", 0, where), number(d, "pivotY", 0, where)};
        return out;
    }

    AnimationData readAnimation(const json& a, const ArmatureData& armature,
                                const std::string& owner) {
        AnimationData out;
        out.name = text(objectOf(a, owner + " animation"), "name", owner + " animation");
        const std::string where = owner + " animation '" + out.name + "'";
        out.duration = number(a, "duration", 0, where);
        if (out.duration < 0) fail(where, "the duration is negative");
        float loop = number(a, "loop", 1, where);
        if (loop < 0 || loop != std::floor(loop)) fail(where, "\"loop\" is a whole number >= 0");
        out.loop = int(loop);
        readBoneTimelines(a, armature, out, where);
        readSlotTimelines(a, armature, out, where);
        for (const json& e : array(a, "events", where)) {
            EventData event{number(objectOf(e, where), "time", 0, where), text(e, "name", where)};
            if (event.time < 0 || event.time > out.duration)
                fail(where, "event '" + event.name + "' lies outside the animation");
            out.events.push_back(std::move(event));
        }
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const EventData& l, const EventData& r) { return l.time < r.time; });
        return out;
    }

    static void readBoneTimelines(const json& a, const ArmatureData& armature, AnimationData& out,
                                  const std::string& owner) {
        if (!a.contains("bones")) return;
        for (const auto& [name, t] : objectOf(a["bones"], owner).items()) {
            const std::string where = owner + " bone '" + name + "'";
            BoneTimeline line;
            line.bone = indexOf(armature.bones, name);
            if (line.bone < 0) fail(where, "no such bone");
            objectOf(t, where);
            auto pair = [](const char* x, const char* y, float fallback) {
                return std::function<Vec2(const json&, const std::string&)>(
                    [=](const json& k, const std::string& w) {
                        return Vec2{number(k, x, fallback, w), number(k, y, fallback, w)};
                    });
            };
            if (t.contains("translate"))
                line.translate = readKeys<Vec2>(t["translate"], out.duration, where + " translate",
                                                pair("x", "y", 0));
            if (t.contains("rotate"))
                line.rotate = readKeys<float>(t["rotate"], out.duration, where + " rotate",
                                              [](const json& k, const std::string& w) {
                                                  return number(k, "angle", 0, w) * DEGREES;
                                              });
            if (t.contains("scale"))
                line.scale =
                    readKeys<Vec2>(t["scale"], out.duration, where + " scale", pair("x", "y", 1));
            out.bones.push_back(std::move(line));
        }
    }

    static void readSlotTimelines(const json& a, const ArmatureData& armature, AnimationData& out,
                                  const std::string& owner) {
        if (!a.contains("slots")) return;
        for (const auto& [name, t] : objectOf(a["slots"], owner).items()) {
            const std::string where = owner + " slot '" + name + "'";
            SlotTimeline line;
            line.slot = indexOf(armature.slots, name);
            if (line.slot < 0) fail(where, "no such slot");
            objectOf(t, where);
            const SlotData& slot = armature.slots[line.slot];
            if (t.contains("display"))
                line.display = readKeys<int>(t["display"], out.duration, where + " display",
                                             [&slot](const json& k, const std::string& w) {
                                                 int index = int(number(k, "index", 0, w));
                                                 checkDisplayIndex(index, slot, w);
                                                 return index;
                                             });
            if (t.contains("color"))
                line.color = readKeys<Color>(t["color"], out.duration, where + " color",
                                             [](const json& k, const std::string& w) {
                                                 return readColor(member(k, "color", w), w);
                                             });
            out.slots.push_back(std::move(line));
        }
    }

    // Nested armatures name armatures of the pack, and none contains itself.
    void checkNesting() const {
        enum Mark { Unseen, Open, Done };
        std::vector<Mark> marks(data_.armatures.size(), Unseen);
        std::function<void(int)> visit = [&](int i) {
            const ArmatureData& a = data_.armatures[i];
            marks[i] = Open;
            for (const SlotData& slot : a.slots)
                for (const DisplayData& d : slot.displays) {
                    if (d.kind != DisplayData::Kind::Armature) continue;
                    int child = indexOf(data_.armatures, d.name);
                    const std::string where = "armature '" + a.name + "' slot '" + slot.name + "'";
                    if (child < 0) fail(where, "no armature '" + d.name + "'");
                    if (marks[child] == Open)
                        fail(where, "armature '" + d.name + "' contains itself");
                    if (marks[child] == Unseen) visit(child);
                }
            marks[i] = Done;
        };
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i] == Unseen) visit(int(i));
    }

    SkeletonData data_;
};

}  // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view jsonText, std::string* error) {
    json root = json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) {
        if (error) *error = "the skeleton JSON does not parse";
        return std::nullopt;
    }
    try {
        return Reader().read(root);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

const ArmatureData* SkeletonData::armature(std::string_view name) const {
    for (const ArmatureData& a : armatures)
        if (a.name == name) return &a;
    return nullptr;
}

int SkeletonData::regionIndex(std::string_view name) const {
    for (size_t i = 0; i < regions.size(); ++i)
        if (regions[i].name == name) return int(i);
    return -1;
}

}  // namespace engine::skeleton
