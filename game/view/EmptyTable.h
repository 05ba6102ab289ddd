#pragma once
// A page of the table strip that offers no choices yet: it takes its camera setting and logs its
// analytics like every page, and ignores unlocked keys. The items page stands in the strip as
// one until its table is built.

#include <string>

#include "game/view/ITable.h"

namespace game {

class EmptyTable : public ITable {
public:
    EmptyTable(CameraSetting camera, const char* name) : camera_(camera), name_(name) {}

    void start() override { enter(camera_, name_); }
    void stop() override { leave(name_); }
    void unlockItem(const std::string&) override {}

private:
    CameraSetting camera_;
    const char* name_;
};

}  // namespace game
