#pragma once
// The parental gate: a small sum or difference with six answer buttons, in
// front of every link that leaves the game. Only the right answer calls
// onCorrect; a wrong answer, the close button and the backdrop call onFailed.
// The gate never removes itself; its host does, in either callback.

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Keeper.h"
#include "engine/overlay/Clip.h"

namespace game {

class KidLock : public engine::overlay::Clip {
public:
    struct Question {
        std::string text;             // "7+5=?"
        std::vector<int> candidates;  // six distinct numbers, one of them the answer
        int answer;
    };

    // Throws std::logic_error("Kidlock is Singleton") once getInstance has made the shared gate.
    KidLock();
    ~KidLock() override;

    // The shared gate, made on the first call; hosts add it to the overlay stage and take it off.
    static engine::display::Keeper<KidLock>& getInstance();

    // Picks a question, shows it with its candidates shuffled, and keeps both callbacks.
    void setup(std::function<void()> onCorrect = {}, std::function<void()> onFailed = {});
    // Fits the gate to the screen; nothing while it is not on a stage.
    void center();

    const std::vector<Question>& questions() const { return questions_; }
    // The question on show, an index into questions().
    int current() const { return current_; }

private:
    std::vector<Question> questions_;
    int current_ = 0;
    std::function<void()> onCorrect_, onFailed_;
};

}  // namespace game
