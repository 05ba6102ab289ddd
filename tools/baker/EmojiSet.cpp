/*
 * Looks up icons in a JSON set parsed on the first request, following aliases to a real entry and
 * folding their flips into the returned body. Concurrent first requests wait for one parse;
 * afterwards the JSON is only read.
 */
#include "tools/baker/EmojiSet.h"

#include "tools/baker/BakeError.h"
#include "tools/baker/Files.h"

namespace baker {

namespace fs = std::filesystem;

void EmojiSet::load(const std::string& requester) {
    // If the callback throws, the flag stays unset, so the next request tries again and reports
    // its own requester.
    std::call_once(loaded_, [&] {
        fs::path file = packageDir_ / "icons.json";
        if (!fs::exists(file)) {
            throw BakeError(requester + ": emoji set missing at " + file.string() +
                            " (run scripts/install-deps)");
        }
        icons_ = nlohmann::json::parse(Files::read(file));
    });
}

EmojiIcon EmojiSet::icon(const std::string& name, const std::string& requester) {
    load(requester);
    const auto& icons = icons_.at("icons");
    const auto& aliases =
        icons_.contains("aliases") ? icons_.at("aliases") : nlohmann::json::object();
    bool flipX = false, flipY = false;
    std::string current = name;
    // The depth limit ends alias cycles: nine steps are followed, a tenth is refused.
    for (int depth = 0; !icons.contains(current); ++depth) {
        if (!aliases.contains(current) || depth > 8) {
            throw BakeError(requester + ": unknown emoji icon \"" + name + "\"");
        }
        const auto& alias = aliases.at(current);
        // Exclusive or, so two flips along a chain cancel out.
        flipX ^= alias.value("hFlip", false);
        flipY ^= alias.value("vFlip", false);
        current = alias.at("parent").get<std::string>();
    }
    const auto& entry = icons.at(current);
    EmojiIcon icon;
    // The entry's own size wins, then the set's default, then 16.
    icon.width = entry.value("width", icons_.value("width", 16.0));
    icon.height = entry.value("height", icons_.value("height", 16.0));
    icon.body = entry.at("body").get<std::string>();
    if (flipX || flipY) {
        // Mirrors within the icon's own box: at width 32, x 5 becomes 27.
        icon.body = "<g transform=\"translate(" + std::to_string(flipX ? icon.width : 0) + " " +
                    std::to_string(flipY ? icon.height : 0) + ") scale(" + (flipX ? "-1" : "1") +
                    " " + (flipY ? "-1" : "1") + ")\">" + icon.body + "</g>";
    }
    return icon;
}

}  // namespace baker
