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
    // Fits the gate to a screen of `dpi` dots per inch: centred on the stage it is on, scaled to
    // the stage's long side over 960 times a factor for small screens, the backdrop over the
    // stage; nothing while it is not on a stage.
    void center(float dpi);
    // Forgets the shared gate, so that gates may be constructed again (for tests).
    static void resetInstance();

    const std::vector<Question>& questions() const { return questions_; }
    // The question on show, an index into questions().
    int current() const { return current_; }

private:
    void addPanel();
    void addButton(int index);
    void answer(int index);
    void fail();

    std::vector<Question> questions_;
    int current_ = 0;
    std::function<void()> onCorrect_, onFailed_;
};

}  // namespace game
