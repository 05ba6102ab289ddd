/*
 * Builds the skeleton pack from armature JSON and picture sources. build reads the armatures and
 * checks their picture names before the costly rendering, then packs the pictures into one atlas
 * and describes it as JSON regions. Each armature is parsed alone against that atlas, so that an
 * error can name its file, and then the whole document is parsed once more before it is written
 * together with the PNG. sources[i] belongs to armatures[i] throughout, so the two lists must keep
 * the same order.
 */
#include "tools/baker/SkeletonBake.h"

#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "engine/json/Document.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPack.h"
#include "tools/baker/AtlasBuilder.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"
#include "tools/baker/ParallelFor.h"
#include "tools/baker/Picture.h"

namespace baker {

namespace {

using nlohmann::json;

// Prepares the pictures in parallel and packs them on the calling thread. The vector has its full
// size beforehand and a worker writes only the element of its own index, so the vector needs no
// lock; emoji is one object shared by the workers.
AtlasPage renderAtlas(const std::vector<SkeletonSource>& pictures, EmojiSet& emoji, unsigned jobs) {
    std::vector<AtlasSprite> sprites(pictures.size());
    ParallelFor::run(pictures.size(), jobs, [&](std::size_t i) {
        const SkeletonSource& p = pictures[i];
        sprites[i] =
            AtlasBuilder::prepare(Picture::load(p.name, p.file.string(), p.display, emoji));
    });
    return AtlasBuilder::pack("skeletons", std::move(sprites));
}

// The atlas regions of the pack, one per picture, with the frame it was trimmed from.
json regions(const AtlasPage& page) {
    json out = json::array();
    for (std::size_t i = 0; i < page.sprites.size(); ++i) {
        const AtlasSprite& s = page.sprites[i];
        const PixelRect& r = page.rects[i];
        // The frame offset is the negated trim: a sprite with trimX 3 gets frameX -3, so its frame
        // starts 3 pixels left of the region.
        json region = {{"name", s.name},
                       {"x", r.x},
                       {"y", r.y},
                       {"width", r.width},
                       {"height", r.height},
                       {"frameX", -s.trimX},
                       {"frameY", -s.trimY},
                       {"frameWidth", s.frameWidth},
                       {"frameHeight", s.frameHeight}};
        if (s.pivotX) region["pivotX"] = *s.pivotX;
        if (s.pivotY) region["pivotY"] = *s.pivotY;
        out.push_back(std::move(region));
    }
    return out;
}

// The source's armature object; its name is the file's.
json readArmature(const SkeletonSource& source) {
    engine::json::Document file =
        engine::json::Document::parse(Files::read(source.file), source.display);
    json armature = file.root().object().raw();
    auto name = armature.find("name");
    if (name != armature.end() && *name != source.name) {
        throw BakeError(source.display + ": \"name\" must be \"" + source.name +
                        "\", the file's name, or left out");
    }
    armature["name"] = source.name;
    return armature;
}

// A missing key or a value that is not an array counts as an empty list. The result refers into
// object or to the static array, so object must outlive it.
const json& listOf(const json& object, const char* key) {
    static const json empty = json::array();
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

// Every image display names a picture source; the runtime's check would only say "region".
void checkPictures(const json& armature, const std::set<std::string>& pictures,
                   const SkeletonSource& source) {
    for (const json& slot : listOf(armature, "slots")) {
        if (!slot.is_object()) continue;
        for (const json& display : listOf(slot, "displays")) {
            // Without a type a display counts as an image; other types need no picture here.
            if (!display.is_object() || display.value("type", "image") != "image") continue;
            auto name = display.find("name");
            // An image display without a string name is passed over here; checkAlone still parses
            // it.
            if (name == display.end() || !name->is_string() || pictures.count(*name)) continue;
            std::string picture = name->get<std::string>();
            throw BakeError(source.display + ": slot '" + slot.value("name", "") +
                            "' shows the picture '" + picture + "', but there is no skeletons/" +
                            picture + ".svg or .emoji.json");
        }
    }
}

json document(json atlas, json armatures) {
    return {{"version", 1}, {"atlas", std::move(atlas)}, {"armatures", std::move(armatures)}};
}

// Checks one armature on its own with the runtime's reader, so that the fault is named by its
// file; the other armatures stand in as empty ones for its nested displays. The checked armature
// is the pack's first, and its faults are told by their key path in the file.
void checkAlone(const json& armature, const json& atlas,
                const std::vector<SkeletonSource>& armatures, const SkeletonSource& source) {
    json list = json::array({armature});
    for (const SkeletonSource& other : armatures) {
        if (other.name != source.name) list.push_back({{"name", other.name}});
    }
    std::string error;
    if (engine::skeleton::SkeletonData::parse(document(atlas, std::move(list)).dump(), &error,
                                              source.display))
        return;
    // armatures[0].slots[1] becomes slots[1], the path as it stands in the file; an error without
    // this prefix is passed on unchanged.
    const std::string inPack = source.display + ": armatures[0].";
    if (error.starts_with(inPack)) error = source.display + ": " + error.substr(inPack.size());
    throw BakeError(error);
}

// Borrows the bytes without copying, so text must outlive the span.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string SkeletonBake::build(const std::vector<SkeletonSource>& armatures,
                                const std::vector<SkeletonSource>& pictures, EmojiSet& emoji,
                                unsigned jobs) {
    std::set<std::string> names;
    for (const SkeletonSource& p : pictures) names.insert(p.name);
    json sources = json::array();
    for (const SkeletonSource& a : armatures) {
        sources.push_back(readArmature(a));
        checkPictures(sources.back(), names, a);
    }
    AtlasPage page = renderAtlas(pictures, emoji, jobs);
    json atlas = regions(page);
    for (std::size_t i = 0; i < armatures.size(); ++i)
        checkAlone(sources[i], atlas, armatures, armatures[i]);

    std::string text = document(std::move(atlas), std::move(sources)).dump();
    std::string error;
    if (!engine::skeleton::SkeletonData::parse(text, &error, "skeletons")) throw BakeError(error);
    auto pack =
        engine::skeleton::SkeletonPack::write(bytesOf(page.sheet.encodePng()), text, &error);
    if (!pack) throw BakeError("skeletons: " + error);
    return {pack->begin(), pack->end()};
}

}  // namespace baker
