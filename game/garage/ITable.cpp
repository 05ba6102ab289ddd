/*
 * Shared entry and exit of strip pages; both calls need the same name, so the started event ends.
 */
#include "game/garage/ITable.h"

#include "game/TazuAnalytics.h"
#include "game/garage/Table.h"

namespace game {

void ITable::enter(CameraSetting camera, const char* name) {
    if (table) table->changeCamera(camera);
    TazuAnalytics::logGView(name);
    TazuAnalytics::startEvent(name);
}

void ITable::leave(const char* name) { TazuAnalytics::endEvent(name); }

}  // namespace game
