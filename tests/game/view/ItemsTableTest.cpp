// The items table: the dispensers' choice of the next item, and dragging items from the
// dispensers onto the car body of a hand-made garage and off it again.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/view/ItemsSelector.h"

using game::ItemsSelector;

namespace {

// One letter per item: '.' free, 'n' free and newly unlocked, 'c' on the car, 'l' locked.
std::vector<ItemsSelector::Offer> offers(const std::string& letters) {
    std::vector<ItemsSelector::Offer> all;
    for (char c : letters) all.push_back({c == 'c', c == 'l', c == 'n'});
    return all;
}

TEST(ItemsSelectorChoice, NewKindsFirstThenTheFreeOnesFromTheLastOnwardsThenFromTheStart) {
    const struct {
        const char* items;
        int last;
        std::optional<int> next;
        int lastAfter;
    } cases[] = {
        {".....", -1, 0, 0},         // a fresh dispenser starts at its first kind
        {".....", 1, 2, 2},
        {".....", 4, 0, 0},          // past the end it wraps round
        {"cc...", -1, 2, 0},         // kinds on the car are skipped
        {"l.l..", 1, 3, 2},          // and locked ones
        {"..n..", -1, 2, 0},         // a new kind comes before the free ones
        {"n....", 0, 1, 1},          // but not one behind the search's start
        {".n.n.", 1, 3, 2},
        {"..c.l", 3, 0, 4},          // nothing free from the start on: from the first kind
        {"cc.cc", 2, 2, 3},          // the only free kind again, itself
        {"ccllc", 1, std::nullopt, 2},  // none: the search start stays advanced
        {"", -1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.items) + " after " + std::to_string(c.last));
        int last = c.last;
        EXPECT_EQ(ItemsSelector::getNext(offers(c.items), last), c.next);
        EXPECT_EQ(last, c.lastAfter);
    }
}

}  // namespace
