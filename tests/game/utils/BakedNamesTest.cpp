// Every asset name the game asks for against the baked application folder: each resolves once
// the group that must bring it has loaded, and no name is made twice within a kind. The voices
// (an emotion's sound under a driver's letter) are checked by the voice-table test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonPack.h"
#include "game/physics/CarSetup.h"
#include "tests/game/utils/BakedGroups.h"

namespace fs = std::filesystem;
using game::AssetsOrganizer;

namespace {

// Each kind has its own lookup in resolves(), and names need to be unique only within a kind. A
// new kind needs an entry in KIND_NAMES at the same position and a case in resolves().
enum class Kind { Texture, Sound, Armature, Object, Bytes };
// Indexed by int(kind), so the order must follow the enum.
const char* const KIND_NAMES[] = {"texture", "sound", "armature", "object", "bytes"};

// A name the game asks for, and the group after which it must resolve.
struct Asked {
    Kind kind;
    std::string name;
    // The name must resolve once this group is in, and must still do so after the groups loaded
    // later.
    std::string group;
};

// Both tests load the groups in this order, START, GARAGE, RIDING, into the same assets.
const char* const START = AssetsOrganizer::START_ASSETS;
const char* const GARAGE = AssetsOrganizer::GARAGE;
const char* const RIDING = AssetsOrganizer::RIDING;

// The names the code asks for, by the group that must bring them. Screens add their rows here.
const std::vector<Asked>& codeNames() {
    // Built once, on the first call, and handed out by reference. After the fixed rows, loops add
    // the names made from a number or a shared ending. Sticker numbers below ten take a leading
    // zero: sticks/stick09 is followed by sticks/stick10.
    static const std::vector<Asked> names = [] {
        std::vector<Asked> rows{
            // Root and start screen, black cover.
            {Kind::Texture, "pivot", START},
            {Kind::Texture, "hitarea", START},
            {Kind::Texture, "garage_back", START},
            {Kind::Texture, "playbut", START},
            {Kind::Texture, "for_parents", START},
            {Kind::Texture, "100x100_black", START},
            {Kind::Sound, "lev_09", START},
            {Kind::Sound, "Pauksciukai", START},
            {Kind::Armature, "TazuLogo", START},
            {Kind::Armature, "CarWhite", START},
            {Kind::Bytes, "dragon_exp", START},
            {Kind::Bytes, "bus_mask_bitmap", START},
            {Kind::Bytes, "palete_bitmap", START},
            // Car shelf, car pictures, conveyor, level-end window.
            {Kind::Texture, "home_button", GARAGE},
            {Kind::Texture, "black_100", GARAGE},
            {Kind::Texture, "brickwall", GARAGE},
            {Kind::Texture, "spiral", GARAGE},
            {Kind::Texture, "disc", GARAGE},
            {Kind::Texture, "100x100_alpha", GARAGE},
            {Kind::Texture, "shade", GARAGE},
            {Kind::Texture, "bus_top", GARAGE},
            {Kind::Texture, "bus_back", GARAGE},
            {Kind::Texture, "garage_conveyor", GARAGE},
            {Kind::Texture, "conveyor_lines", GARAGE},
            {Kind::Texture, "conveyor_wheel", GARAGE},
            {Kind::Texture, "monkey_big", GARAGE},
            {Kind::Texture, "restart_banner", GARAGE},
            {Kind::Texture, "map_butto_restart", GARAGE},
            {Kind::Texture, "next_button", GARAGE},
            {Kind::Sound, "Muzika_meniu", GARAGE},
            {Kind::Sound, "Paspaudimas_rodykle_game_etc", GARAGE},
            {Kind::Armature, "Boy", GARAGE},
            {Kind::Armature, "Girl", GARAGE},
            {Kind::Armature, "Monkey", GARAGE},
            {Kind::Armature, "Dog", GARAGE},
            {Kind::Object, "data", GARAGE},
            {Kind::Bytes, "logo", GARAGE},
            // Level run: sparks and dust, iris, background, HUD.
            {Kind::Texture, "dust1", GARAGE},
            {Kind::Texture, "starpart_05", GARAGE},
            {Kind::Texture, "black_hole", GARAGE},
            {Kind::Texture, "clouds_cows", START},
            {Kind::Texture, "cloud", START},
            {Kind::Texture, "close_button", GARAGE},
            {Kind::Texture, "button_drivepedal", GARAGE},
            {Kind::Texture, "button_drivepedal_leg", GARAGE},
            {Kind::Texture, "button_jump", GARAGE},
            {Kind::Texture, "button_jump_leg", GARAGE},
            {Kind::Texture, "speedometer", GARAGE},
            {Kind::Texture, "speedometer_arrow", GARAGE},
            {Kind::Texture, "gift_boxH", GARAGE},
            {Kind::Texture, "giftH", GARAGE},
            {Kind::Sound, "Pasoka", GARAGE},
            {Kind::Object, "level_1", RIDING},
        };
        // Two textures for each: planB_2 also brings planB_2_bot.
        for (const char* planB : {"planB_2", "planB_3", "planB_4"}) {
            rows.push_back({Kind::Texture, planB, START});
            rows.push_back({Kind::Texture, std::string(planB) + "_bot", START});
        }
        for (int i = 1; i <= 10; ++i)
            rows.push_back({Kind::Texture, "irankiai" + std::to_string(i), GARAGE});
        // Sticker board, level grounds by block name, and the scenes' decorations.
        for (int i = 1; i <= 30; ++i)
            rows.push_back({Kind::Texture,
                            (i < 10 ? "sticks/stick0" : "sticks/stick") + std::to_string(i),
                            GARAGE});
        // Starts at ground4; lower numbers are asked for only if a level file uses them, through
        // levelNames().
        for (int i = 4; i <= 12; ++i)
            rows.push_back({Kind::Texture, "ground" + std::to_string(i), GARAGE});
        // Level items may ask for the same names again through itemNames(). A name listed by both
        // is merely checked twice.
        for (const char* scenery : {"fir", "bush", "shell", "umbrella", "crystal_red", "stalactite",
                                    "tower", "banner", "crystal_blue", "boulder_bg", "bare_tree",
                                    "haystack", "snow_pine", "peak", "snowman"})
            rows.push_back({Kind::Texture, scenery, GARAGE});
        // The garage's table strip and painting table.
        for (const char* name : {"table", "nextgarage", "backgarage", "palete", "color_selector",
                                 "draw_shadow", "draw_brush", "draw_brush_color", "draw_pencil",
                                 "draw_pencil_color", "draw_spray", "draw_spray_color"})
            rows.push_back({Kind::Texture, name, GARAGE});
        for (int i = 0; i <= 6; ++i)
            rows.push_back({Kind::Texture, "spr" + std::to_string(i), GARAGE});
        for (const char* sound : {"Spalva_pasirinkimas", "Pasirinkimas_dazai_teptukas_piestukas"})
            rows.push_back({Kind::Sound, sound, GARAGE});
        // Painting: the dabs, the line, the spatters, the particles and the tools' loops.
        for (const char* name : {"brush1", "brush1_l", "brush10", "brush10_2", "draw_spray_3",
                                 "draw_spray_4", "draw_spray_5", "draw_spray_6", "draw_spray_7",
                                 "draw_spray_8", "draw_spray_9", "paint_brush", "spray_brush"})
            rows.push_back({Kind::Texture, name, GARAGE});
        for (const char* loop : {"Tepa", "Paiso", "Purskia"})
            rows.push_back({Kind::Sound, loop, GARAGE});
        // The wheels table: a grab and a wheel's pop.
        for (const char* sound : {"Paemimas_ratas", "Ratas_atsiranda"})
            rows.push_back({Kind::Sound, sound, GARAGE});
        // The items table: the dispensers' pieces, the grab and plug sounds.
        for (const char* name : {"itemsholder_bot", "itemsholder_top", "items_mask"})
            rows.push_back({Kind::Texture, name, GARAGE});
        for (const char* sound : {"Paemimas_raketa_kaminas_etc", "Raketa_kaminas_etc_Prilimpa"})
            rows.push_back({Kind::Sound, sound, GARAGE});
        return rows;
    }();
    return names;
}

// Serves as the failure message and as the key by which levelNames() drops repeats, so kind, name
// and group must all stay in the text. Without the group, a name asked of two groups would be
// checked for only one of them.
std::string describe(const Asked& a) {
    return std::string(KIND_NAMES[int(a.kind)]) + " \"" + a.name + "\" of " + a.group;
}

// Decorations drawn by their own classes rather than by a texture of their type's name.
const std::set<std::string> DRAWN_KINDS = {"finish_flag", "finishTop", "torch"};
// What follows this prefix in an item's type is the armature's name: animation_Dog would ask for
// the armature Dog.
const std::string ANIMATION = "animation_";

// The names one level item asks for: its picture, its armature, its sounds.
void itemNames(const nlohmann::json& item, std::vector<Asked>& rows) {
    // at() throws when a level item lacks the key, so a malformed item fails the test instead of
    // being passed over.
    const std::string type = item.at("type");
    // The parameters are JSON text held in a string, so they are parsed a second time. With
    // exceptions off, unreadable text gives a discarded value, which is not an object, and text()
    // then returns an empty string for each key.
    const auto params = nlohmann::json::parse(item.at("params").get<std::string>(), nullptr, false);
    // The contains() check must come first: on a const object, operator[] with an absent key is
    // undefined. An absent key gives an empty string, which the callers take as nothing asked for.
    auto text = [&](const char* key) {
        return params.is_object() && params.contains(key) ? params[key].get<std::string>() : "";
    };
    // Sounds are independent of how the item is drawn, so they are collected before the branches
    // below. An item may name both, one or neither.
    for (const char* key : {"event_sound", "sound"})
        if (!text(key).empty()) rows.push_back({Kind::Sound, text(key), RIDING});
    // The order of the branches matters. The arrow type also begins with the animation prefix, so
    // it is tested first; otherwise it would be asked for as an armature named ArrowAni instead of
    // the texture arror. Types in DRAWN_KINDS add no picture.
    if (item.at("graphic")) {
        if (type == "animation_ArrowAni")
            rows.push_back({Kind::Texture, "arror", GARAGE});
        else if (type.starts_with(ANIMATION))
            rows.push_back({Kind::Armature, type.substr(ANIMATION.size()), RIDING});
        else if (!DRAWN_KINDS.count(type))
            rows.push_back({Kind::Texture, type, GARAGE});
    } else if (item.at("complex")) {
        // A complex item asks for a picture only when its parameters name one; its type is not
        // used as a texture name.
        if (!text("image").empty()) rows.push_back({Kind::Texture, text("image"), GARAGE});
    } else if (type != "oneway" && type != "empty") {
        // What is neither graphic nor complex is looked up by its type, except for the two types
        // left out here, which ask for no picture.
        rows.push_back({Kind::Texture, type, GARAGE});
    }
}

// The ground pictures and item names the shipped level files use, each once ("ground0" and
// "ground1" have no picture).
std::vector<Asked> levelNames() {
    // rows takes each use as it comes, repeats included; once receives the first of each.
    std::vector<Asked> rows, once;
    for (const auto& file : std::filesystem::directory_iterator(APP_DIR "/assets/levels")) {
        // Each entry of the folder is read as a level, so a file there that is not JSON throws and
        // fails the test.
        auto level = nlohmann::json::parse(std::ifstream(file.path()));
        // The blocks are a JSON array stored as text under dataString, hence the second parse. The
        // loop keeps the parsed array alive, so block and item may be references into it.
        for (const auto& block : nlohmann::json::parse(level.at("dataString").get<std::string>())) {
            std::string name = block.at("name");
            if (name != "ground0" && name != "ground1")
                rows.push_back({Kind::Texture, name, GARAGE});
            for (const auto& item : block.at("itemsArray")) itemNames(item, rows);
        }
    }
    std::set<std::string> seen;
    // insert() reports true only for a text not seen before. A ground used by twenty blocks makes
    // twenty rows but is kept once.
    for (const Asked& row : rows)
        if (seen.insert(describe(row)).second) once.push_back(row);
    return once;
}

// The pictures the car catalogue names: bodies, masks, tops, backs and wheels.
std::vector<Asked> catalogueNames() {
    std::vector<Asked> rows;
    const game::CarSetup catalogue;
    for (const auto& car : catalogue.cars) {
        // Body and mask are asked for on each car, whereas the top and the back below are optional
        // and are tested before they are read.
        for (const std::string& name : {car->carbody, car->carbodyImg})
            rows.push_back({Kind::Texture, name, GARAGE});
        for (const auto& name : {car->carbodyTop, car->carbodyBack})
            if (name) rows.push_back({Kind::Texture, *name, GARAGE});
    }
    for (const auto& wheel : catalogue.wheels)
        rows.push_back({Kind::Texture, wheel->image, GARAGE});
    return rows;
}

// Looks the name up strictly within its kind, so a namesake of another kind does not help: logo is
// loaded as bytes, and asking for it as a texture would fail. Armatures come from the skeleton
// factory, the other kinds from the asset manager.
bool resolves(const BakedGroups& baked, const Asked& a) {
    switch (a.kind) {
        case Kind::Texture:
            return bool(baked.assets->getTexture(a.name));
        case Kind::Sound:
            return baked.assets->getSound(a.name) != nullptr;
        case Kind::Armature:
            return baked.factory().hasArmature(a.name);
        case Kind::Object:
            return baked.assets->getObject(a.name) != nullptr;
        case Kind::Bytes:
            return baked.assets->getByteArray(a.name) != nullptr;
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about a kind without a case.
    return false;
}

// Every file the groups queue in the baked folder, folders opened.
std::vector<fs::path> queuedFiles() {
    std::vector<fs::path> files;
    for (const char* group : {START, GARAGE, RIDING})
        for (const char* entry : AssetsOrganizer::files(group)) {
            // Entries are relative to the application folder. One that does not exist adds nothing
            // here. A file reached through two entries, or through two groups, is listed twice,
            // and the uniqueness test then counts its name twice.
            const fs::path path = fs::path(APP_DIR) / entry;
            if (fs::is_directory(path)) {
                for (const auto& f : fs::recursive_directory_iterator(path))
                    if (f.is_regular_file()) files.push_back(f.path());
            } else if (fs::exists(path)) {
                files.push_back(path);
            }
        }
    return files;
}

}  // namespace

// Collects the rows of the code, the car catalogue and the level files, then loads the groups one
// after another into the same assets. After each load, the rows of all groups loaded so far are
// checked again: a START name three times, a GARAGE name twice, a RIDING name once. This also
// catches a later group that makes an earlier name unreachable.
TEST(BakedNames, EveryNameAskedForResolvesOnceItsGroupHasLoaded) {
    std::vector<Asked> asked = codeNames();
    for (const Asked& row : catalogueNames()) asked.push_back(row);
    for (const Asked& row : levelNames()) asked.push_back(row);
    BakedGroups baked;
    std::set<std::string> loaded;
    for (const char* group : {START, GARAGE, RIDING}) {
        // Ends the test when a group never completes, since each of its names would then fail as
        // well.
        ASSERT_TRUE(baked.load(group)) << group;
        loaded.insert(group);
        for (const Asked& a : asked) {
            // Rows of groups still to come are skipped; a name that resolves earlier than its
            // group is not reported.
            if (!loaded.count(a.group)) continue;
            EXPECT_TRUE(resolves(baked, a)) << describe(a) << ", after " << group;
        }
    }
}

// A lookup by name gives one result and cannot show that two things share the name, so the makers
// of each name are counted instead. Sounds, objects and bytes are counted from the files on disk,
// textures from the names the loaded assets report, and armatures from the skeleton pack.
TEST(BakedNames, NoNameIsMadeTwiceWithinAKind) {
    std::map<std::string, int> counts;  // "kind name" to how many make it
    // The kind is part of the key, so a texture and a sound may share a name. Two files such as
    // lev_09.ogg and lev_09.mp3 would both count for "sound lev_09" and give 2.
    auto count = [&](Kind kind, const std::string& name) {
        ++counts[std::string(KIND_NAMES[int(kind)]) + " " + name];
    };
    const std::map<std::string, Kind> byEnding = {{".wav", Kind::Sound},
                                                  {".ogg", Kind::Sound},
                                                  {".mp3", Kind::Sound},
                                                  {".json", Kind::Object},
                                                  {".png_byte", Kind::Bytes}};
    for (const fs::path& file : queuedFiles()) {
        // Files with other endings are skipped here, among them plain pictures, whose textures are
        // counted after loading.
        auto kind = byEnding.find(file.extension().string());
        if (kind != byEnding.end())
            count(kind->second, engine::assets::AssetManager::assetName(file));
    }

    BakedGroups baked;
    for (const char* group : {START, GARAGE, RIDING}) ASSERT_TRUE(baked.load(group)) << group;
    for (const std::string& name : baked.assets->getTextureNames("")) count(Kind::Texture, name);

    // The pack is unpacked here stage by stage, because the factory's hasArmature() answers only
    // yes or no and would hide a repeated name. Each stage must succeed before the next reads its
    // result, hence the assertions with the error text.
    const auto* pack = baked.assets->getByteArray("dragon_exp");
    ASSERT_NE(pack, nullptr);
    std::string error;
    auto json = engine::skeleton::SkeletonPack::readJson(*pack, &error);
    ASSERT_TRUE(json) << error;
    auto data = engine::skeleton::SkeletonData::parse(*json, &error);
    ASSERT_TRUE(data) << error;
    for (const auto& armature : data->armatures) count(Kind::Armature, armature.name);

    // A key exists only once it has been counted, so a value other than 1 means at least two
    // makers.
    for (const auto& [name, times] : counts) EXPECT_EQ(times, 1) << name;
}
