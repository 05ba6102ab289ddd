/*
 * Fills the level record from JSON in two passes: the outer object gives positions and tuning,
 * then the text under dataString is parsed as a document of its own for the blocks. Later reads go
 * through the filled record: at() wraps an index onto the block list, and the tuning getters fall
 * back to defaults. The record must be filled before at() is called.
 */
#include "game/proxy/GroundData2.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/json/Document.h"
#include "engine/json/Value.h"
#include "game/log.h"
#include "game/proxy/LevelBounds.h"

namespace game {

namespace {

// Both coordinates are required, while a missing length counts as 0.
GroundData2::Pos readPos(const engine::json::Value& pos) {
    auto p = pos.keys({"x", "y", "length"});
    auto length = p.find("length");
    return {p.at("x").numberWithin(level::MAX_COORDINATE),
            p.at("y").numberWithin(level::MAX_COORDINATE),
            length ? length->numberWithin(level::MAX_COORDINATE) : 0};
}

nlohmann::json readSetup(const engine::json::Value& file) {
    auto setup = file.find("setup");
    if (!setup) return nlohmann::json::object();
    level::checkNumbers(setup->object(), level::MAX_TUNING);
    return setup->raw();
}

// The blocks in order, refused past the bounds of a level: too many blocks before any is read,
// too many items in all as soon as the block that passes the bound is read.
std::vector<GroundBlockDataItem2> readBlocks(const engine::json::Value& list) {
    level::checkCount(list, level::MAX_BLOCKS, "blocks", "level");
    std::vector<GroundBlockDataItem2> blocks;
    // Summed over the blocks, because blocks within their own limit can still pass this one
    // together: 17 blocks of 256 items make 4352, more than 4096.
    std::size_t items = 0;
    for (const auto& block : list.elements()) {
        blocks.emplace_back(block);
        items += blocks.back().itemsArray.size();
        if (items > level::MAX_ITEMS)
            block.fail("more than the " + std::to_string(level::MAX_ITEMS) +
                       " items a level may hold");
    }
    return blocks;
}

}  // namespace

void GroundData2::dataFromJSON(const engine::json::Value& value) {
    auto file = value.keys({"startPos", "finishPos", "setup", "finishBlock", "dataString"});
    startPos = readPos(file.object("startPos"));
    if (auto finish = file.find("finishPos")) finishPos = readPos(finish->object());
    finishBlock = file.integer("finishBlock", 0);
    setup = readSetup(file);

    auto list =
        engine::json::Document::parse(file.text("dataString"), file.at("dataString").where(),
                                      [](const std::string& line) { trace(line); });
    std::vector<GroundBlockDataItem2> blocks = readBlocks(list.root());
    if (blocks.empty()) file.at("dataString").fail("the block list is empty");
    // Replaced last, so a list that fails to parse or is empty leaves the earlier blocks in place.
    blocks_ = std::move(blocks);
}

const GroundBlockDataItem2& GroundData2::at(int i) const {
    if (blocks_.empty()) throw std::logic_error("a level record without blocks");
    // Widened before negating, since the lowest int has no positive int counterpart. With 23
    // blocks, 25 gives block 2 and -1 gives block 1.
    auto magnitude = size_t(i < 0 ? -int64_t(i) : int64_t(i));
    return blocks_[magnitude % blocks_.size()];
}

GroundBlockDataItem2& GroundData2::at(int i) {
    return const_cast<GroundBlockDataItem2&>(std::as_const(*this).at(i));
}

void GroundData2::renew() {
    for (auto& block : blocks_)
        for (auto& item : block.itemsArray) item.destroyed = false;
}

double GroundData2::cameraZoom() const {
    auto it = setup.find("camera_zoom");
    double c = it != setup.end() && it->is_number() ? it->get<double>() : 0;
    // A missing, non-numeric, zero or non-finite zoom gives 1; a zoom of 0.8 comes back as 0.8.
    return c != 0 && std::isfinite(c) ? c : 1;
}

std::string GroundData2::backgroundPlanB() const {
    auto it = setup.find("bacground_planb");
    std::string name = it != setup.end() && it->is_string() ? it->get<std::string>() : "";
    return name == "planB_2" || name == "planB_3" ? name : "planB_4";
}

}  // namespace game
