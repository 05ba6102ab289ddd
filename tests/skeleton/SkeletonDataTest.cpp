/*
 * Checks how skeleton JSON becomes SkeletonData: which units and defaults it gets, which faults
 * refuse it, and how far armatures may nest. The small builders wrap a fragment of bones, slots or
 * animations in an otherwise valid pack, so a refusal can be traced to that fragment. The fault
 * tests are tables of JSON and an expected piece of the error text, which names the path to the
 * faulty value. One test passes a line callback and gets a warning where the plain call gives an
 * error.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/SkeletonData.h"

using namespace engine::skeleton;
using skeletontest::nestedPack;

namespace {

// A pack with one armature "A" whose bones, slots and animations are given.
std::string pack(const std::string& bones, const std::string& slots = "[]",
                 const std::string& animations = "[]", const std::string& more = "") {
    // The atlas has a single region "pic", so a picture display by another name is a fault. The
    // text in `more` lands after the closing brace of armature "A" and inside the armatures array,
    // so it has to begin with a comma, as in `, {"name": "B"}`.
    return R"({"version": 1, "atlas": [{"name": "pic", "x": 0, "y": 0, "width": 4, "height": 4}],
               "armatures": [{"name": "A", "bones": )" +
           bones + R"(, "slots": )" + slots + R"(, "animations": )" + animations + "}" + more +
           "]}";
}

const std::string ROOT = R"([{"name": "root"}])";

std::string animation(const std::string& body) {
    // The body follows a comma, so it must hold at least one key. The duration of 1 is what makes
    // a key at time 2 or an event at time 3 fall outside the animation.
    return R"([{"name": "go", "duration": 1, )" + body + "}]";
}

}  // namespace

TEST(SkeletonData, ReadsUnitsAndDefaults) {
    std::string error;
    auto data = SkeletonData::parse(
        pack(R"([{"name": "root", "rotation": 90, "x": 3}, {"name": "arm", "parent": "root"}])",
             R"([{"name": "s", "bone": "arm", "displays": [{"name": "pic", "scaleX": 2}]}])",
             animation(R"("bones": {"arm": {"rotate": [{"time": 0.5, "angle": -45}]}})")),
        &error);
    ASSERT_TRUE(data) << error;
    const ArmatureData& a = data->armatures.at(0);
    EXPECT_FLOAT_EQ(a.bones[0].setup.rotation, std::numbers::pi_v<float> / 2) << "degrees in";
    EXPECT_FLOAT_EQ(a.bones[0].setup.x, 3);
    // Names in the JSON are resolved to positions: "root" is bone 0, and the slot on "arm" gets
    // bone 1.
    EXPECT_EQ(a.bones[1].parent, 0);
    EXPECT_EQ(a.slots[0].bone, 1);
    EXPECT_EQ(a.slots[0].displayIndex, 0);
    EXPECT_EQ(a.slots[0].color, Color{});
    EXPECT_FLOAT_EQ(a.slots[0].displays[0].transform.scaleX, 2);
    EXPECT_FLOAT_EQ(a.slots[0].displays[0].transform.scaleY, 1);
    EXPECT_EQ(a.defaultAnimation, 0) << "the first animation when none is named";
    EXPECT_EQ(a.animations[0].loop, 1);
    // Index 0 here is the first timeline of the animation, not bone 0: the timeline belongs to
    // "arm", which is bone 1. Its -45 degrees are stored as -pi/4.
    EXPECT_FLOAT_EQ(a.animations[0].bones[0].rotate[0].value, -std::numbers::pi_v<float> / 4);
}

TEST(SkeletonData, FaultsAreRefusedNamingWhere) {
    // A valid slot, so that the animation cases below can fail on their animation alone.
    const std::string slot = R"([{"name": "s", "bone": "root", "displays": [{"name": "pic"}]}])";
    struct Case {
        const char* what;
        std::string json;
        const char* message;
    };
    // Each message is a fragment, long enough to tell the intended fault from another. Several
    // numbers sit just past a type's range: 4294967297 is 2^32 + 1 and would become the accepted
    // version 1 if cut to 32 bits, 1e39 fits a double but not a float, and 1e400 doesn't fit a
    // double either. The whole-number cases need the range checked before the conversion to int,
    // since converting an out-of-range double is undefined behaviour.
    const Case cases[] = {
        {"not JSON", "{", "does not parse"},
        {"wrong version", R"({"version": 2})", "version 2"},
        {"child before parent", pack(R"([{"name": "a", "parent": "b"}, {"name": "b"}])"),
         "bones[0].parent: 'b' is not an earlier bone"},
        {"bone twice", pack(R"([{"name": "a"}, {"name": "a"}])"),
         "bones[1].name: the name 'a' is used twice"},
        {"slot on no bone", pack(ROOT, R"([{"name": "s", "bone": "x"}])"),
         "slots[0].bone: no bone 'x'"},
        {"unknown picture",
         pack(ROOT, R"([{"name": "s", "bone": "root", "displays": [{"name": "x"}]}])"),
         "no atlas region 'x'"},
        {"display index too big", pack(ROOT, R"([{"name": "s", "bone": "root", "display": 1}])"),
         "display index 1 is out of range"},
        {"unknown display type",
         pack(ROOT,
              R"([{"name": "s", "bone": "root", "displays": [{"type": "mesh", "name": "p"}]}])"),
         "displays[0].type: 'mesh' is neither"},
        {"nested armature absent",
         pack(
             ROOT,
             R"([{"name": "s", "bone": "root", "displays": [{"type": "armature", "name": "B"}]}])"),
         "slots[0].displays[0].name: no armature 'B'"},
        {"armature inside itself",
         pack(
             ROOT,
             R"([{"name": "s", "bone": "root", "displays": [{"type": "armature", "name": "A"}]}])"),
         "armature 'A' contains itself"},
        {"keys backwards",
         pack(ROOT, slot,
              animation(R"("bones": {"root": {"translate": [{"time": 0.5}, {"time": 0.2}]}})")),
         "animations[0].bones.root.translate[1]: key times go backwards"},
        {"key past the end",
         pack(ROOT, slot, animation(R"("bones": {"root": {"rotate": [{"time": 2, "angle": 1}]}})")),
         "outside the animation"},
        {"timeline of no bone",
         pack(ROOT, slot, animation(R"("bones": {"leg": {"rotate": [{"time": 0}]}})")),
         "animations[0].bones.leg: no such bone"},
        {"display key out of range",
         pack(ROOT, slot, animation(R"("slots": {"s": {"display": [{"time": 0, "index": 3}]}})")),
         "display index 3 is out of range"},
        {"bad curve",
         pack(ROOT, slot,
              animation(R"("bones": {"root": {"rotate": [{"time": 0, "curve": [2, 0, 1, 1]}]}})")),
         "x1 and x2 lie in [0, 1]"},
        {"fractional loop", pack(ROOT, slot, animation(R"("loop": 1.5)")), "whole number"},
        {"event past the end",
         pack(ROOT, slot, animation(R"("events": [{"time": 3, "name": "e"}])")),
         "event 'e' lies outside"},
        {"key outside the format", pack(R"([{"name": "root", "rotaton": 3}])"),
         "bones[0]: unknown key \"rotaton\""},
        {"string for a number", pack(R"([{"name": "root", "x": "3"}])"),
         "bones[0].x: expected a number"},
        {"unknown default", pack(ROOT, "[]", "[]", R"(, {"name": "B", "defaultAnimation": "z"})"),
         "armatures[1].defaultAnimation: no animation 'z'"},
        {"version past int", R"({"version": 4294967297})", "version: expected a whole number"},
        {"display past int", pack(ROOT, R"([{"name": "s", "bone": "root", "display": 1e10}])"),
         "slots[0].display: expected a whole number"},
        {"display key past int",
         pack(ROOT, slot,
              animation(R"("slots": {"s": {"display": [{"time": 0, "index": -3e9}]}})")),
         "display[0].index: expected a whole number"},
        {"infinite rotation", pack(R"([{"name": "root", "rotation": 1e39}])"),
         "bones[0].rotation: the number is out of range"},
        {"number past double", pack(R"([{"name": "root", "rotation": 1e400}])"), "1e400"},
        {"curve past float",
         pack(ROOT, slot,
              animation(
                  R"("bones": {"root": {"rotate": [{"time": 0, "curve": [0, 1e300, 1, 1]}]}})")),
         "curve[1]: the number is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(SkeletonData::parse(c.json, &error));
        // The error text is searched as well as the result, so a pack refused for some unrelated
        // reason still fails its case.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(SkeletonData, KeysOutsideTheFormatAreOneWarningLineWhenAsked) {
    std::vector<std::string> lines;
    std::string error;
    // The same misspelt key is refused in the fault table above; passing a line callback is what
    // turns it into a warning and lets the data through.
    auto data =
        SkeletonData::parse(pack(R"([{"name": "root", "rotaton": 3, "colour": 1}])"), &error,
                            "walker", [&](const std::string& l) { lines.push_back(l); });
    ASSERT_TRUE(data) << error;
    // The misspelt key has no effect on the bone, whose rotation keeps its default of 0.
    EXPECT_EQ(data->armatures[0].bones[0].setup.rotation, 0);
    // Two unknown keys in one object give one line, sorted by name: "colour" comes first although
    // the JSON has "rotaton" first. The prefix is the source name handed to parse.
    EXPECT_EQ(lines, std::vector<std::string>{
                         "walker: armatures[0].bones[0]: unknown keys \"colour\", \"rotaton\""});
}

TEST(SkeletonData, NestedArmaturesAreBoundedInDepthAndCountAndHoldNoCycle) {
    // The expected messages below spell the bound out as "9 deep, more than 8", so a change of
    // MAX_NESTING needs those strings changed too.
    constexpr int DEPTH = SkeletonData::MAX_NESTING;
    struct Case {
        const char* what;
        std::string json;
        const char* message;  // empty: read
    };
    // The count bound is tested from both sides: width 31 gives 1 + 31 + 961 = 993 armatures and
    // is read, while width 32 gives 1 + 32 + 1024 = 1057 and passes 1024. Both stay well within
    // the depth bound, so depth can't be what refuses the second. The chain of 20000 must come
    // back as an ordinary error, not as an exhausted stack.
    const Case cases[] = {
        {"as deep as the bound", nestedPack(DEPTH, 1), ""},
        {"one level deeper", nestedPack(DEPTH + 1, 1),
         "armatures[0]: armature 'N0' nests armatures 9 deep, more than 8"},
        {"a long chain", nestedPack(20000, 1), "nests armatures 9 deep"},
        {"just under the count", nestedPack(3, 31), ""},  // 1 + 31 + 31 * 31 armatures
        {"a nesting bomb", nestedPack(3, 32), "armature 'N0' builds more than 1024 armatures"},
        {"a cycle through two", nestedPack(2, 1, true),
         "armatures[1].slots[0].displays[0].name: armature 'N0' contains itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // An empty message marks a case that must be read: the first character is then 0 and the
        // comparison expects a value.
        EXPECT_EQ(SkeletonData::parse(c.json, &error).has_value(), *c.message == 0) << error;
        // Searching for an empty string succeeds at position 0, so this check says something just
        // for the refused cases.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
