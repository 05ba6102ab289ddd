#include "tools/autoplay/Storm.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/app/Browser.h"
#include "engine/app/Files.h"
#include "engine/store/Store.h"
#include "game/Application.h"
#include "game/Launcher.h"
#include "game/Main.h"
#include "game/tools/utils/DataUtil.h"
#include "tools/autoplay/Storage.h"
#include "tools/autoplay/StormTour.h"

namespace autoplay {

namespace {

// The browser the storm gives the game: it writes each address it is asked to open to a file.
class StandInBrowser {
public:
    explicit StandInBrowser(const std::filesystem::path& folder)
        : script_(folder / "browser.sh"), opened_(folder / "browsed.txt") {
        std::ofstream(script_) << "#!/bin/sh\necho \"$1\" >> \"" << opened_.string() << "\"\n";
        std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
        engine::app::Browser::setOpener(script_.string());
    }
    ~StandInBrowser() { engine::app::Browser::setOpener("xdg-open"); }
    StandInBrowser(const StandInBrowser&) = delete;
    StandInBrowser& operator=(const StandInBrowser&) = delete;

    // How many addresses it has been asked to open.
    int opened() const {
        std::ifstream lines(opened_);
        int count = 0;
        for (std::string line; std::getline(lines, line);) ++count;
        return count;
    }

private:
    std::filesystem::path script_, opened_;
};

// The stored lists of keys compared as sets: the order they were unlocked in is no concern.
nlohmann::json sortedKeys(const std::optional<nlohmann::json>& stored) {
    if (!stored || !stored->is_array()) return stored.value_or(nullptr);
    nlohmann::json sorted = *stored;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// What the store holds that the storm did not make; empty when it holds what the storm made.
std::string storeDifference(const std::filesystem::path& folder, const StormModel& model) {
    engine::store::Store store("map_state", folder);
    const nlohmann::json& map = model.mapList();
    // The map writes its list when it is first made.
    const auto stored = store.get("map");
    std::string found = !stored && map.empty() ? "" : storedDifference(stored, map, "map");
    if (!found.empty()) return found;
    found =
        storedDifference(sortedKeys(store.get("lockedItems")), model.keys.locked, "lockedItems");
    if (!found.empty()) return found;
    const auto fresh = store.get("newUnlocked");
    if (!fresh && model.keys.fresh.empty()) return {};
    return storedDifference(sortedKeys(fresh), model.keys.fresh, "newUnlocked");
}

}  // namespace

bool storm(const StormOptions& options, const std::function<void(const std::string&)>& say) {
    const Storage storage(options.storage, "storm-storage");
    engine::app::Files::setAppDir(options.app);
    engine::app::Files::setStorageDir(storage.folder());
    game::DataUtil::seed(uint32_t(options.seed));
    const StandInBrowser browser(storage.folder());
    StormModel model;
    std::string failure;
    long steps = 0;
    {
        game::Application app(
            engine::app::Runtime::Options{.width = 960, .height = 640, .hidden = true});
        if (!app.ok()) {
            say("storm: " + app.runtime().error());
            return false;
        }
        app.runtime().useManualClock();
        game::Main::launch(app);
        StormTour tour(app, options, model, say);
        failure = tour.run([&] { return browser.opened(); });
        steps = tour.steps();
    }
    if (failure.empty()) {
        const std::string stored = storeDifference(storage.folder(), model);
        if (!stored.empty())
            failure = "seed " + std::to_string(options.seed) + ", step " + std::to_string(steps) +
                      ": " + stored;
    }
    if (failure.empty()) {
        say("storm: " + std::to_string(steps) + " steps: " + model.describe());
        say("storm: seed " + std::to_string(options.seed) +
            ": every screen led on, every record and the store hold what the storm did");
        return true;
    }
    say("storm: " + failure);
    return false;
}

}  // namespace autoplay
