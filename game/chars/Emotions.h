#pragma once
// The one table from emotion id to voice sound name, and the voice asset of an id for a driver:
// the driver's letter followed by the sound name.

#include <map>
#include <string>

namespace game {

class Emotions {
public:
    static Emotions* instance;

    static constexpr const char* E_UAA = "E_UAA";
    static constexpr const char* E_CHOHUAAA = "E_CHOHUAAA";
    static constexpr const char* E_CHICHICHI = "E_CHICHICHI";
    static constexpr const char* E_CHOHA = "E_CHOHA";
    static constexpr const char* E_HOHOHA = "E_HOHOHA";
    // The mouth's resting animation; it has no voice.
    static constexpr const char* E_NEAUTRAL = "E_NEAUTRAL";

    // Becomes `instance`.
    Emotions();
    ~Emotions();
    Emotions(const Emotions&) = delete;
    Emotions& operator=(const Emotions&) = delete;

    // Emotion id to voice sound name.
    const std::map<std::string, std::string> sounds;

    // One of the five cheers, picked at random.
    static std::string getRandomWau();
    // `letter` followed by the id's sound name; for an unknown id a debug line and "".
    std::string getSound(const std::string& id, const std::string& letter = "B") const;
};

}  // namespace game
