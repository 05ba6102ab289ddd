#pragma once
// Reads the packaged settings file once at start and answers lookups by key:
// root element `data`, one child element per key, its text the value. When
// the main file cannot be read (or is not well-formed XML) the one fallback
// file is read instead. Each file that fails gives one log line.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pugi {
class xml_document;
}

namespace game {

class SetupProxy {
public:
    SetupProxy() = delete;

    // Starts reading `address` (relative to the application folder); the
    // callbacks run in a later turn: onComplete when a file has loaded,
    // onError when the fallback failed too, or when the main file is not
    // well-formed and no fallback is named (with one log line).
    static void init(const std::string& address = "setup.xml",
                     std::function<void()> onComplete = {},
                     std::function<void(const std::string& error)> onError = {});
    // Names the file read when the main one fails.
    static void setAlternativeXml(const std::string& address);

    static bool loaded();
    // Null before a file has loaded; the empty text for an absent key.
    static std::optional<std::string> getString(const std::string& key);
    // NaN before a file has loaded; 0 for empty text, NaN for text that is no number.
    static double getNumber(const std::string& key);
    // True only for the exact text "true".
    static bool getBoolean(const std::string& key);

    // Forgets everything read (for tests).
    static void reset();

private:
    static void read(const std::string& address, bool fallback);
};

}  // namespace game
