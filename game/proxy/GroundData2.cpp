#include "game/proxy/GroundData2.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/json/Document.h"
#include "engine/json/Value.h"
#include "game/log.h"

namespace game {

namespace {

GroundData2::Pos readPos(const engine::json::Value& pos) {
    auto p = pos.keys({"x", "y", "length"});
    return {p.number("x"), p.number("y"), p.number("length", 0)};
}

}  // namespace

void GroundData2::dataFromJSON(const engine::json::Value& value) {
    auto file = value.keys({"startPos", "finishPos", "setup", "finishBlock", "dataString"});
    startPos = readPos(file.object("startPos"));
    if (auto finish = file.find("finishPos")) finishPos = readPos(finish->object());
    finishBlock = file.integer("finishBlock", 0);
    setup = file.has("setup") ? file.object("setup").raw() : nlohmann::json::object();

    auto list =
        engine::json::Document::parse(file.text("dataString"), file.at("dataString").where(),
                                      [](const std::string& line) { trace(line); });
    std::vector<GroundBlockDataItem2> blocks;
    for (const auto& block : list.root().array().elements()) blocks.emplace_back(block);
    if (blocks.empty()) file.at("dataString").fail("the block list is empty");
    blocks_ = std::move(blocks);
}

const GroundBlockDataItem2& GroundData2::at(int i) const {
    if (blocks_.empty()) throw std::logic_error("a level record without blocks");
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
    return c != 0 && std::isfinite(c) ? c : 1;
}

std::string GroundData2::backgroundPlanB() const {
    auto it = setup.find("bacground_planb");
    std::string name = it != setup.end() && it->is_string() ? it->get<std::string>() : "";
    return name == "planB_2" || name == "planB_3" ? name : "planB_4";
}

}  // namespace game
