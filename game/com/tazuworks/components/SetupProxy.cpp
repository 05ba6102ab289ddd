/*
 * Reads a settings XML from the application folder in the background and answers lookups from the
 * children of its "data" element. init starts the read; if the main file fails, read runs once
 * more for the alternative, provided setAlternativeXml has named one by then. The methods share
 * one static State, and the getters give nullopt, NaN or false until a document is in place.
 */
#include "game/com/tazuworks/components/SetupProxy.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <pugixml.hpp>

#include "engine/app/Files.h"
#include "game/log.h"

namespace game {

namespace {

struct State {
    std::unique_ptr<pugi::xml_document> document;
    std::string mainAddress;
    std::string alternative;
    std::function<void()> onComplete;
    std::function<void(const std::string&)> onError;
    bool readingFallback = false;
    unsigned generation = 0;  // a reset forgets reads still under way
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void SetupProxy::init(const std::string& address, std::function<void()> onComplete,
                      std::function<void(const std::string&)> onError) {
    State& s = state();
    s.mainAddress = address;
    s.onComplete = std::move(onComplete);
    s.onError = std::move(onError);
    s.readingFallback = false;
    read(address, false);
}

void SetupProxy::setAlternativeXml(const std::string& address) { state().alternative = address; }

void SetupProxy::read(const std::string& address, bool fallback) {
    // Remembered with the read, so that its result is dropped without a callback if reset has run
    // since.
    unsigned generation = state().generation;
    engine::app::Files::readAsync(
        engine::app::Files::appDir() / address,
        [address, fallback, generation](std::optional<engine::app::Files::Bytes> bytes) {
            State& s = state();
            if (generation != s.generation) return;
            // Parsed into a document of its own, so a failed read leaves the settings loaded
            // earlier in place.
            auto doc = std::make_unique<pugi::xml_document>();
            std::string error;
            if (!bytes) {
                error = "cannot read " + address;
            } else if (!doc->load_buffer(bytes->data(), bytes->size())) {
                error = "settings file " + address + " is not well-formed XML";
            }
            if (!error.empty()) trace(error);
            if (error.empty()) {
                // Stored before the callback, which can then read the settings at once.
                s.document = std::move(doc);
                if (s.onComplete) s.onComplete();
            } else if (!fallback && !s.alternative.empty()) {
                s.readingFallback = true;
                // Passing true keeps a failing alternative from being tried again and again.
                read(s.alternative, true);
            } else if ((fallback || bytes) && s.onError) {
                // The fallback failed too, or a main file that is there but broken has none to
                // fall back on: the caller hears of it rather than waiting for ever. (A missing
                // main file with no fallback named ends in neither callback.)
                s.onError(error);
            }
        });
}

bool SetupProxy::loaded() { return state().document != nullptr; }

std::optional<std::string> SetupProxy::getString(const std::string& key) {
    if (!loaded()) return std::nullopt;
    // A missing element gives an empty string, as pugixml's null nodes have empty text; nullopt
    // means that nothing is loaded.
    return std::string(state().document->child("data").child(key.c_str()).text().get());
}

double SetupProxy::getNumber(const std::string& key) {
    auto text = getString(key);
    if (!text) return std::numeric_limits<double>::quiet_NaN();
    // A missing or empty value counts as 0, unlike text that is not a number.
    if (text->empty()) return 0;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    // The whole text must be used up: "12.5" gives 12.5, while "12px" stops at the "p" and gives
    // NaN.
    return end && *end == '\0' ? value : std::numeric_limits<double>::quiet_NaN();
}

// Only the exact text "true" counts; "True", "1" and a missing key give false.
bool SetupProxy::getBoolean(const std::string& key) { return getString(key) == "true"; }

void SetupProxy::reset() {
    State& s = state();
    unsigned next = s.generation + 1;
    s = State{};
    // The count outlives the clearing. Starting again from 0 could make an old read match. The
    // callbacks and the alternative address are gone and have to be set again.
    s.generation = next;
}

}  // namespace game
