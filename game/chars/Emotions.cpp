/*
 * Maps emotion ids to voice sound names and publishes the current table through a static pointer
 * that callers test before use. A lookup puts a driver's letter before the name found, while the
 * random pick needs no table object.
 */
#include "game/chars/Emotions.h"

#include <array>

#include "game/log.h"
#include "game/tools/utils/DataUtil.h"

namespace game {

Emotions* Emotions::instance = nullptr;

Emotions::Emotions()
    : sounds{
          {"E_UAA", "garage_emocijos_01"},       {"E_CHOHUAAA", "garage_emocijos_02"},
          {"E_CHICHICHI", "garage_emocijos_03"}, {"E_CHOHA", "garage_emocijos_04"},
          {"E_HOHOHA", "garage_emocijos_05"},    {"EJ_1", "game_emocijos_01"},
          {"EJ_2", "game_emocijos_02"},          {"EJ_3", "game_emocijos_03"},
          {"EJ_4", "game_emocijos_04"},          {"EJ_5", "game_emocijos_05_nesigavo"},
          {"EJ_6", "game_emocijos_06"},          {"EJ_7", "game_emocijos_07_paeme_dovana"},
          {"EJ_8", "game_emocijos_08_krenta"},   {"EJ_9", "game_emocijos_09_atsitrenke_i_siena"},
          {"EJ_10", "game_emocijos_10"},
      } {
    // A table made later takes the place of an earlier one.
    instance = this;
}

Emotions::~Emotions() {
    // Clears the pointer only if it is still this object's, so destroying an older table leaves a
    // newer one in place.
    if (instance == this) instance = nullptr;
}

std::string Emotions::getRandomWau() {
    static constexpr std::array<const char*, 5> cheers{E_UAA, E_CHOHUAAA, E_CHICHICHI, E_CHOHA,
                                                       E_HOHOHA};
    // Picks among the "E_" cheers only; the "EJ_" ids are shown by name.
    return DataUtil::randomFromArray(cheers);
}

std::string Emotions::getSound(const std::string& id, const std::string& letter) const {
    auto it = sounds.find(id);
    if (it == sounds.end()) {
        trace("ERROR: there is no such Emotion '" + id + "' " + std::string(45, '-'));
        return "";
    }
    // With the letter "B", "EJ_1" gives "Bgame_emocijos_01".
    return letter + it->second;
}

}  // namespace game
