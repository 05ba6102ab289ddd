#pragma once
// The record of one scene's level file: the car's start point, the scene tuning and the block
// list, which repeats endlessly to the right.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/proxy/GroundBlockDataItem2.h"

namespace engine::json {
class Value;
}

namespace game {

class GroundData2 {
public:
    struct Pos {
        double x = 0, y = 0, length = 0;
    };

    Pos startPos, finishPos;  // finishPos is kept, not used
    int finishBlock = 0;      // kept, not used
    nlohmann::json setup = nlohmann::json::object();

    // Fills the record from the parsed file; the block list comes from the JSON text under
    // "dataString". Throws engine::json::Error (naming the file and the key path) for a record
    // the level run cannot play: a missing number, a block list that does not parse or is empty,
    // anything past the bounds of a level (LevelBounds.h).
    void dataFromJSON(const engine::json::Value& file);

    // The block at |i| mod the number of blocks.
    const GroundBlockDataItem2& at(int i) const;
    GroundBlockDataItem2& at(int i);
    size_t size() const { return blocks_.size(); }
    // Every item is present again.
    void renew();

    // The scene tuning read by the level run: the camera scale (1 when absent or 0) and the far
    // background texture ("planB_4" unless one of the three known names).
    double cameraZoom() const;
    std::string backgroundPlanB() const;

private:
    std::vector<GroundBlockDataItem2> blocks_;
};

}  // namespace game
