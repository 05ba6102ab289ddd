#pragma once
// The installed Fluent Emoji Flat icon set (icons.json of the npm package), loaded on first use.
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace baker {

struct EmojiIcon {
    std::string body;  // SVG content in the icon's own units
    double width = 0;
    double height = 0;
};

class EmojiSet {
public:
    explicit EmojiSet(std::filesystem::path packageDir) : packageDir_(std::move(packageDir)) {}

    // Resolves aliases and their flips; throws BakeError naming the icon (and who asked for it).
    EmojiIcon icon(const std::string& name, const std::string& requester);
    const std::filesystem::path& packageDir() const { return packageDir_; }

private:
    void load(const std::string& requester);

    std::filesystem::path packageDir_;
    std::once_flag loaded_;
    nlohmann::json icons_;
};

}  // namespace baker
