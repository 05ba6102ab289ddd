/*
 * Turns the JSON text of a skeleton pack into SkeletonData and refuses input that the live classes
 * could not build or play. Reader works in order of dependence: regions before the displays that
 * name them, bones before slots, and both before animations, so that most names become indices by
 * looking back at what is already read. Names of nested armatures may point forward, so they are
 * set aside and resolved at the end by checkNesting. A failed check calls fail on the JSON value
 * at fault, and parse turns the resulting json::Error into a message and an empty result.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <utility>

#include "engine/json/Document.h"
#include "engine/json/Error.h"

namespace engine::skeleton {

namespace {

using json::Value;

constexpr int FORMAT_VERSION = 1;
// Radians per degree: the text gives angles in degrees, and 90 is stored as about 1.5708.
constexpr float DEGREES = std::numbers::pi_v<float> / 180;

// A number that becomes a float: finite and within the float range.
float toFloat(const Value& v) {
    const double d = v.number();
    // Checked while still a double, because converting a value beyond the float range is
    // undefined. 1e39 is refused, as the largest float is about 3.4e38.
    if (std::fabs(d) > double(std::numeric_limits<float>::max()))
        v.fail("the number is out of range");
    return float(d);
}

// The fallback stands in only for an absent key; a value that is present still goes through the
// range check.
float number(const Value& object, std::string_view key, float fallback) {
    auto v = object.find(key);
    return v ? toFloat(*v) : fallback;
}

// Names are non-empty strings.
std::string name(const Value& object, std::string_view key = "name") {
    Value v = object.at(key);
    std::string text = v.text();
    if (text.empty()) v.fail("expected a non-empty string");
    return text;
}

// Keeps names unique within one list.
void claim(std::set<std::string>& names, const Value& object) {
    // The caller owns the set and uses one per list, so a bone and a slot may share a name while
    // two bones may not. Lookups by name return the first match and depend on this.
    std::string n = name(object);
    if (!names.insert(n).second) object.at("name").fail("the name '" + n + "' is used twice");
}

Color readColor(const Value& v) {
    const nlohmann::json& raw = v.raw();
    if (!raw.is_array() || raw.size() != 4 ||
        !std::all_of(raw.begin(), raw.end(), [](const nlohmann::json& c) { return c.is_number(); }))
        v.fail("a colour is [r, g, b, a]");
    float c[4];
    // Components out of range are clamped rather than refused, so [2, -1, 0.5, 1] reads as 1, 0,
    // 0.5, 1. Clamping the double first also keeps the conversion to float in range.
    for (int i = 0; i < 4; ++i) c[i] = float(std::clamp(raw[i].get<double>(), 0.0, 1.0));
    return {c[0], c[1], c[2], c[3]};
}

Curve readCurve(const Value& key) {
    auto curve = key.find("curve");
    // A key without a curve is linear, which is what a default Curve holds.
    if (!curve || curve->raw() == "linear") return {};
    if (curve->raw() == "stepped") return {Curve::Kind::Stepped};
    const nlohmann::json& c = curve->raw();
    if (c.is_array() && c.size() == 4 &&
        std::all_of(c.begin(), c.end(), [](const nlohmann::json& n) { return n.is_number(); })) {
        std::vector<Value> p = curve->elements();
        Curve out{Curve::Kind::Bezier, toFloat(p[0]), toFloat(p[1]), toFloat(p[2]), toFloat(p[3])};
        // Curve::apply searches for the parameter at a given x, which needs x to grow along the
        // curve, and control values in [0, 1] ensure that. y1 and y2 are left free, so an easing
        // may swing below 0 or above 1 on its way.
        if (out.x1 < 0 || out.x1 > 1 || out.x2 < 0 || out.x2 > 1)
            curve->fail("a curve's x1 and x2 lie in [0, 1]");
        return out;
    }
    curve->fail("a curve is \"linear\", \"stepped\" or [x1, y1, x2, y2]");
}

// Reads one timeline's keys, each made by `value`; times ascend within [0, duration].
template <class T>
std::vector<Keyframe<T>> readKeys(const Value& keys, float duration,
                                  const std::function<T(const Value&)>& value) {
    // An empty timeline is refused because sample needs at least one key, and because applyPose
    // takes an empty vector to mean that the timeline is absent.
    if (!keys.raw().is_array() || keys.raw().empty())
        keys.fail("a timeline is a non-empty array of keys");
    std::vector<Keyframe<T>> out;
    for (const Value& k : keys.elements()) {
        Keyframe<T> key;
        key.time = number(k.object(), "time", 0);
        if (key.time < 0 || key.time > duration) k.fail("a key's time lies outside the animation");
        // sample finds its place by binary search, so the order matters. Equal times are allowed
        // and make a jump: with values 5 and 9 both at time 1, the blend runs towards 5 and the
        // value is 9 from time 1 on.
        if (!out.empty() && key.time < out.back().time) k.fail("key times go backwards");
        key.value = value(k);
        key.curve = readCurve(k);
        out.push_back(key);
    }
    return out;
}

// Makes the reader for x and y keys. The fallback is the value that changes nothing, 0 for
// translate and 1 for scale, so a scale key with only x 2 reads as (2, 1).
std::function<render::Point(const Value&)> pair(float fallback) {
    return [=](const Value& k) {
        k.keys({"time", "curve", "x", "y"});
        return render::Point{number(k, "x", fallback), number(k, "y", fallback)};
    };
}

// Reads one pack and is then spent, since read moves data_ out. The methods fill data_ and nested_
// side by side, both indexed by armature, and checkNesting relies on the two lining up.
class Reader {
public:
    SkeletonData read(const Value& root) {
        int version = root.keys({"version", "atlas", "armatures"}).integer("version", 0);
        if (version != FORMAT_VERSION)
            root.fail("version " + std::to_string(version) + " is not " +
                      std::to_string(FORMAT_VERSION));
        readRegions(root.elements("atlas"));
        std::vector<Value> armatures = root.elements("armatures");
        std::set<std::string> names;
        // Names are claimed for the whole list before any armature is read, so a duplicate is
        // reported ahead of faults inside the armatures.
        for (const Value& a : armatures) claim(names, a.object());
        // Sized up front because readArmature picks its entry by index.
        nested_.resize(armatures.size());
        for (const Value& a : armatures) data_.armatures.push_back(readArmature(a));
        checkNesting(armatures);
        return std::move(data_);
    }

private:
    // An armature display, kept until every armature is read.
    struct Nested {
        std::string name;
        // Where the name stands in the JSON, so that a fault found after reading can still point
        // at the display that caused it.
        Value where;
    };

    void readRegions(const std::vector<Value>& regions) {
        std::set<std::string> names;
        for (const Value& r : regions) {
            AtlasRegion out;
            claim(names, r.keys({"name", "x", "y", "width", "height", "frameX", "frameY",
                                 "frameWidth", "frameHeight", "pivotX", "pivotY"}));
            out.name = name(r);
            out.region = {number(r, "x", 0), number(r, "y", 0), number(r, "width", 0),
                          number(r, "height", 0)};
            // A missing width or height reads as 0 and is refused here too.
            if (out.region.x < 0 || out.region.y < 0 || out.region.width <= 0 ||
                out.region.height <= 0)
                r.fail("the rectangle is empty or negative");
            if (r.has("frameWidth"))
                out.frame = render::Rect{number(r, "frameX", 0), number(r, "frameY", 0),
                                         number(r, "frameWidth", 0), number(r, "frameHeight", 0)};
            // Either coordinate is enough to set a pivot and the other reads as 0, so pivotX 12
            // alone gives (12, 0). With neither, the pivot stays absent and Armature falls back to
            // the centre.
            if (r.has("pivotX") || r.has("pivotY"))
                out.pivot = render::Point{number(r, "pivotX", 0), number(r, "pivotY", 0)};
            data_.regions.push_back(std::move(out));
        }
    }

    ArmatureData readArmature(const Value& a) {
        ArmatureData out;
        out.name = name(a.keys({"name", "defaultAnimation", "bones", "slots", "animations"}));
        readBones(a.elements("bones"), out);
        // The armature joins data_.armatures only after this method returns, so the current size
        // is its own index.
        readSlots(a.elements("slots"), out, nested_[data_.armatures.size()]);
        std::set<std::string> names;
        for (const Value& anim : a.elements("animations")) {
            claim(names, anim.object());
            // Timelines look up bones and slots in out, so both lists must be complete by now.
            out.animations.push_back(readAnimation(anim, out));
        }
        if (a.has("defaultAnimation")) {
            std::string wanted = name(a, "defaultAnimation");
            const AnimationData* found = out.animation(wanted);
            if (!found) a.at("defaultAnimation").fail("no animation '" + wanted + "'");
            // Stored as an index rather than a pointer, so it stays right when the armature is
            // moved or copied. Without a named default the first animation is used, and with no
            // animations the index stays -1.
            out.defaultAnimation = int(found - out.animations.data());
        } else if (!out.animations.empty()) {
            out.defaultAnimation = 0;
        }
        return out;
    }

    static int indexOf(const auto& list, const std::string& wanted) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].name == wanted) return int(i);
        return -1;
    }

    static Transform readTransform(const Value& o) {
        return {number(o, "x", 0), number(o, "y", 0), number(o, "rotation", 0) * DEGREES,
                number(o, "scaleX", 1), number(o, "scaleY", 1)};
    }

    static void readBones(const std::vector<Value>& bones, ArmatureData& out) {
        std::set<std::string> names;
        for (const Value& b : bones) {
            BoneData bone;
            claim(names, b.keys({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}));
            bone.name = name(b);
            if (b.has("parent")) {
                std::string parent = name(b, "parent");
                // The bone itself is not in the list yet, so naming itself, a later bone or an
                // unknown one fails alike. This gives the parent-first order that building and
                // posing depend on, and rules out cycles.
                bone.parent = indexOf(out.bones, parent);
                if (bone.parent < 0) b.at("parent").fail("'" + parent + "' is not an earlier bone");
            }
            bone.setup = readTransform(b);
            out.bones.push_back(std::move(bone));
        }
    }

    void readSlots(const std::vector<Value>& slots, ArmatureData& out,
                   std::vector<Nested>& nested) {
        std::set<std::string> names;
        for (const Value& s : slots) {
            SlotData slot;
            claim(names, s.keys({"name", "bone", "display", "color", "displays"}));
            slot.name = name(s);
            std::string bone = name(s, "bone");
            slot.bone = indexOf(out.bones, bone);
            if (slot.bone < 0) s.at("bone").fail("no bone '" + bone + "'");
            if (auto color = s.find("color")) slot.color = readColor(*color);
            for (const Value& d : s.elements("displays"))
                slot.displays.push_back(readDisplay(d, nested));
            auto index = s.find("display");
            // An absent index means 0, so a slot with no displays has to say -1 or the check below
            // refuses it. The check follows the displays because it needs their number.
            slot.displayIndex = index ? index->integer() : 0;
            checkDisplayIndex(slot.displayIndex, slot, index ? *index : s);
            out.slots.push_back(std::move(slot));
        }
    }

    static void checkDisplayIndex(int index, const SlotData& slot, const Value& where) {
        // With three displays, -1 to 2 pass while -2 and 3 fail. -1 selects none of them.
        if (index < -1 || (index >= 0 && index >= int(slot.displays.size())))
            where.fail("display index " + std::to_string(index) + " is out of range");
    }

    DisplayData readDisplay(const Value& d, std::vector<Nested>& nested) {
        DisplayData out;
        d.keys({"type", "name", "x", "y", "rotation", "scaleX", "scaleY", "pivotX", "pivotY"});
        std::string type = d.has("type") ? name(d, "type") : "image";
        if (type == "image")
            out.kind = DisplayData::Kind::Image;
        else if (type == "armature")
            out.kind = DisplayData::Kind::Armature;
        else
            d.at("type").fail("'" + type + "' is neither \"image\" nor \"armature\"");
        out.name = name(d);
        // All regions are read by now, so a picture's name can be checked at once.
        if (out.kind == DisplayData::Kind::Image && indexOf(data_.regions, out.name) < 0)
            d.at("name").fail("no atlas region '" + out.name + "'");
        // The armature named may come later in the pack, so the check waits for checkNesting.
        if (out.kind == DisplayData::Kind::Armature) nested.push_back({out.name, d.at("name")});
        out.transform = readTransform(d);
        if (d.has("pivotX") || d.has("pivotY"))
            out.pivot = render::Point{number(d, "pivotX", 0), number(d, "pivotY", 0)};
        return out;
    }

    static AnimationData readAnimation(const Value& a, const ArmatureData& armature) {
        AnimationData out;
        out.name = name(a.keys({"name", "duration", "loop", "bones", "slots", "events"}));
        // Read ahead of the timelines and events, whose times are checked against it.
        out.duration = number(a, "duration", 0);
        if (out.duration < 0) a.at("duration").fail("the duration is negative");
        // One pass is the default; 0 makes the animation repeat without ever completing.
        out.loop = a.integer("loop", 1);
        if (out.loop < 0) a.at("loop").fail("expected a whole number >= 0");
        if (auto bones = a.find("bones")) readBoneTimelines(*bones, armature, out);
        if (auto slots = a.find("slots")) readSlotTimelines(*slots, armature, out);
        for (const Value& e : a.elements("events")) {
            EventData event{number(e.keys({"time", "name"}), "time", 0), name(e)};
            if (event.time < 0 || event.time > out.duration)
                e.fail("event '" + event.name + "' lies outside the animation");
            out.events.push_back(std::move(event));
        }
        // AnimationState reports events in list order, so they are sorted by time here, whatever
        // their order in the text. The stable sort keeps events at the same time in the order they
        // were written.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const EventData& l, const EventData& r) { return l.time < r.time; });
        return out;
    }

    static void readBoneTimelines(const Value& bones, const ArmatureData& armature,
                                  AnimationData& out) {
        for (const auto& [bone, t] : bones.members()) {
            BoneTimeline line;
            line.bone = indexOf(armature.bones, bone);
            if (line.bone < 0) t.fail("no such bone");
            t.keys({"translate", "rotate", "scale"});
            // A timeline that is not given stays empty, and applyPose then leaves that part of the
            // bone at its setup value.
            if (auto keys = t.find("translate"))
                line.translate = readKeys<render::Point>(*keys, out.duration, pair(0));
            if (auto keys = t.find("rotate"))
                line.rotate = readKeys<float>(*keys, out.duration, [](const Value& k) {
                    return number(k.keys({"time", "curve", "angle"}), "angle", 0) * DEGREES;
                });
            if (auto keys = t.find("scale"))
                line.scale = readKeys<render::Point>(*keys, out.duration, pair(1));
            out.bones.push_back(std::move(line));
        }
    }

    static void readSlotTimelines(const Value& slots, const ArmatureData& armature,
                                  AnimationData& out) {
        for (const auto& [slotName, t] : slots.members()) {
            SlotTimeline line;
            line.slot = indexOf(armature.slots, slotName);
            if (line.slot < 0) t.fail("no such slot");
            t.keys({"display", "color"});
            const SlotData& slot = armature.slots[line.slot];
            if (auto keys = t.find("display"))
                line.display = readKeys<int>(*keys, out.duration, [&slot](const Value& k) {
                    int index = k.keys({"time", "curve", "index"}).integer("index", 0);
                    // Each key is checked on its own, so sampling never yields an index outside
                    // the slot's displays: indices hold and do not blend.
                    checkDisplayIndex(index, slot, k);
                    return index;
                });
            if (auto keys = t.find("color"))
                line.color = readKeys<Color>(*keys, out.duration, [](const Value& k) {
                    return readColor(k.keys({"time", "curve", "color"}).at("color"));
                });
            out.slots.push_back(std::move(line));
        }
    }

    // Nested armatures name armatures of the pack, none contains itself, and
    // none builds deeper than MAX_NESTING or more than MAX_BUILT armatures.
    // Worked out without recursion, children before their parents, so that a
    // long chain cannot overflow the stack.
    void checkNesting(const std::vector<Value>& armatures) const {
        // Entry n of children[i] comes from entry n of nested_[i], which lets the loop below find
        // the display to blame.
        const auto children = nestedIndices();
        // Open marks an armature still on the stack, so meeting one again means a cycle. If A
        // shows B and B shows A, the walk opens A, then B, then meets A open and fails at B's
        // display.
        enum Mark { Unseen, Open, Done };
        std::vector<Mark> marks(children.size(), Unseen);
        std::vector<Built> built(children.size());
        std::vector<std::pair<int, size_t>> stack;  // an armature and its next child
        for (size_t root = 0; root < children.size(); ++root) {
            if (marks[root] != Unseen) continue;
            marks[root] = Open;
            stack.push_back({int(root), 0});
            while (!stack.empty()) {
                // Copied, not referenced: the next line advances the stored position and a push
                // may move the stack's storage, while next must keep its old value.
                const auto [at, next] = stack.back();
                if (next < children[at].size()) {
                    ++stack.back().second;
                    const int child = children[at][next];
                    if (marks[child] == Open)
                        nested_[at][next].where.fail("armature '" + nested_[at][next].name +
                                                     "' contains itself");
                    if (marks[child] == Unseen) {
                        marks[child] = Open;
                        stack.push_back({child, 0});
                    }
                    continue;
                }
                // All the children are Done here, so their figures are final. Each armature is
                // measured once, however many others show it.
                built[at] = measure(at, children[at], built, armatures[at]);
                marks[at] = Done;
                stack.pop_back();
            }
        }
    }

    // How one armature builds: the levels of armatures and their count, itself included.
    struct Built {
        int depth = 1;
        int64_t count = 1;
    };

    // The armature with its children built, refused when it exceeds the bounds.
    Built measure(int armature, const std::vector<int>& children, const std::vector<Built>& built,
                  const Value& where) const {
        Built out;
        for (int child : children) {
            // If A shows B twice and B shows C three times, C counts 1, B counts 4 and A counts 9,
            // at a depth of 3. Every display counts, shown or not, because Armature builds them
            // all in its constructor.
            out.depth = std::max(out.depth, built[child].depth + 1);
            out.count += built[child].count;
        }
        const std::string name = "armature '" + data_.armatures[armature].name + "'";
        if (out.depth > SkeletonData::MAX_NESTING)
            where.fail(name + " nests armatures " + std::to_string(out.depth) +
                       " deep, more than " + std::to_string(SkeletonData::MAX_NESTING));
        if (out.count > SkeletonData::MAX_BUILT)
            where.fail(name + " builds more than " + std::to_string(SkeletonData::MAX_BUILT) +
                       " armatures");
        return out;
    }

    // Per armature, the index of each armature it shows; a name of none fails.
    std::vector<std::vector<int>> nestedIndices() const {
        // The keys are views of names in data_.armatures, which does not change while the map is
        // in use.
        std::map<std::string_view, int> index;
        for (size_t i = 0; i < data_.armatures.size(); ++i)
            index.emplace(data_.armatures[i].name, int(i));
        std::vector<std::vector<int>> out(nested_.size());
        for (size_t i = 0; i < nested_.size(); ++i)
            for (const Nested& n : nested_[i]) {
                auto found = index.find(n.name);
                if (found == index.end()) n.where.fail("no armature '" + n.name + "'");
                // An armature shown twice is listed twice, which keeps the positions matched to
                // nested_ and the build count right.
                out[i].push_back(found->second);
            }
        return out;
    }

    SkeletonData data_;
    std::vector<std::vector<Nested>> nested_;  // per armature, its armature displays
};

}  // namespace

std::optional<SkeletonData> SkeletonData::parse(std::string_view jsonText, std::string* error,
                                                std::string_view source, Warn warn) {
    try {
        // The document stays alive for the whole read, since the reader works on values taken from
        // it.
        json::Document document =
            json::Document::parse(jsonText, std::string(source), std::move(warn));
        return Reader().read(document.root());
    } catch (const json::Error& e) {
        // error may be null, and it is written only on failure. Exceptions of other types pass
        // through to the caller.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

const ArmatureData* SkeletonData::armature(std::string_view name) const {
    // The result points into armatures and lasts only as long as that vector is left unchanged.
    for (const ArmatureData& a : armatures)
        if (a.name == name) return &a;
    return nullptr;
}

int SkeletonData::regionIndex(std::string_view name) const {
    for (size_t i = 0; i < regions.size(); ++i)
        if (regions[i].name == name) return int(i);
    // Callers that use the result as an index need a name that exists, which parsing ensures for
    // image displays.
    return -1;
}

}  // namespace engine::skeleton
