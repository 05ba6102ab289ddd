/*
 * Plans the units, removes leftovers of the previous bake, then rebuilds in parallel the units
 * whose digest or outputs no longer match the manifest kept in the cache folder. The workers
 * record errors in one slot per unit, so of the state declared here only the log needs a lock. The
 * manifest is rewritten once the workers are done, and the collected failures are thrown last as
 * one BakeError.
 */
#include "tools/baker/Baker.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/json/Error.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/BakePlan.h"
#include "tools/baker/EmojiSet.h"
#include "tools/baker/Files.h"
#include "tools/baker/Hasher.h"
#include "tools/baker/ParallelFor.h"

namespace baker {

namespace fs = std::filesystem;

namespace {

// Bumped when the baker's output for the same inputs changes.
constexpr const char* kFormat = "baker-1";

// Output names and input paths are hashed along with the input bytes, so renaming either one
// forces a rebuild even when the contents stay the same.
std::string digest(const BakeUnit& unit, const BakeOptions& options) {
    Hasher hash;
    hash.add(kFormat).add(options.toolStamp).add(unit.id);
    for (const std::string& out : unit.outputs) hash.add(out);
    for (const fs::path& input : unit.inputs) hash.add(input.generic_string()).addFile(input);
    return hash.hex();
}

nlohmann::json readManifest(const fs::path& file) {
    if (!fs::exists(file)) return nlohmann::json::object();
    try {
        nlohmann::json manifest = nlohmann::json::parse(Files::read(file));
        if (manifest.is_object()) return manifest;
    } catch (const nlohmann::json::exception&) {
    }
    return nlohmann::json::object();  // an unreadable manifest only costs a full rebuild
}

// A matching digest says nothing about the application folder, so a deleted output is caught here.
// A unit without outputs counts as present.
bool outputsPresent(const BakeUnit& unit, const fs::path& appDir) {
    return std::all_of(unit.outputs.begin(), unit.outputs.end(),
                       [&](const std::string& out) { return fs::exists(appDir / out); });
}

void writeOutputs(const BakeUnit& unit, const BakeOutputs& outputs, const fs::path& appDir) {
    std::set<std::string> expected(unit.outputs.begin(), unit.outputs.end());
    for (const auto& [path, bytes] : outputs) {
        if (!expected.count(path)) throw BakeError(unit.id + ": made an unplanned file " + path);
        Files::write(appDir / path, bytes);
    }
    // Every path was found in the plan above and map keys are unique, so equal sizes mean equal
    // sets: with a and b planned and only a made, 1 differs from 2.
    if (outputs.size() != expected.size())
        throw BakeError(unit.id + ": did not make all its files");
}

// Deletes files the previous bake made that no unit makes now.
void removeStale(const nlohmann::json& old, const std::vector<BakeUnit>& units,
                 const fs::path& appDir) {
    // Collected over all units, so a file that moved from one unit to another is kept.
    std::set<std::string> current;
    for (const BakeUnit& unit : units) current.insert(unit.outputs.begin(), unit.outputs.end());
    for (const auto& item : old.items()) {
        for (const auto& out : item.value().value("outputs", nlohmann::json::array())) {
            if (out.is_string() && !current.count(out.get<std::string>())) {
                fs::remove(appDir / out.get<std::string>());
            }
        }
    }
}

}  // namespace

BakeReport Baker::run() {
    EmojiSet emoji(options_.emojiPackage);
    std::vector<BakeUnit> units;
    try {
        units = BakePlan::make(options_, emoji);
    } catch (const engine::json::Error& error) {
        throw BakeError(error.what());
    }
    fs::path manifestFile = options_.cacheDir / "manifest.json";
    nlohmann::json old = readManifest(manifestFile);
    removeStale(old, units, options_.appDir);

    std::vector<std::string> hashes(units.size());
    std::vector<std::size_t> dirty;
    BakeReport report;
    for (std::size_t i = 0; i < units.size(); ++i) {
        hashes[i] = digest(units[i], options_);
        // The contains test must come first: operator[] would insert a null for a new id, and
        // value() throws on null.
        bool same = old.contains(units[i].id) && old[units[i].id].value("hash", "") == hashes[i];
        if (same && outputsPresent(units[i], options_.appDir)) {
            report.skipped.push_back(units[i].id);
        } else {
            dirty.push_back(i);
        }
    }

    std::vector<std::string> errors(units.size());
    std::mutex logLock;
    // Zero jobs means one per hardware thread; hardware_concurrency may itself return 0, hence the
    // minimum of 1.
    unsigned jobs =
        options_.jobs ? options_.jobs : std::max(1u, std::thread::hardware_concurrency());
    ParallelFor::run(dirty.size(), jobs, [&](std::size_t d) {
        const BakeUnit& unit = units[dirty[d]];
        // Named by the unit's index in the plan, so no two builds share a folder. It is emptied
        // first because an interrupted bake may have left files in it.
        fs::path work = options_.cacheDir / "work" / std::to_string(dirty[d]);
        try {
            fs::remove_all(work);
            fs::create_directories(work);
            writeOutputs(unit, unit.build(work), options_.appDir);
            std::lock_guard<std::mutex> lock(logLock);
            if (options_.log) *options_.log << "baked " << unit.id << "\n";
        } catch (const BakeError& error) {
            errors[dirty[d]] = error.what();
        } catch (const engine::json::Error& error) {  // names its source like a BakeError
            errors[dirty[d]] = error.what();
        } catch (const std::exception& error) {
            // Other exceptions don't name their source, so the unit id is put in front.
            errors[dirty[d]] = unit.id + ": " + error.what();
        }
        fs::remove_all(work);
    });

    nlohmann::json manifest = nlohmann::json::object();
    std::string failures;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A failed unit gets no manifest entry, so the next run finds no hash for it and builds it
        // again.
        if (!errors[i].empty()) {
            failures += (failures.empty() ? "" : "\n") + errors[i];
            continue;
        }
        manifest[units[i].id] = {{"hash", hashes[i]}, {"outputs", units[i].outputs}};
    }
    for (std::size_t i : dirty) {
        if (errors[i].empty()) report.built.push_back(units[i].id);
    }
    // Written before the throw, so units that succeeded are not rebuilt after a partly failed
    // bake.
    Files::write(manifestFile, manifest.dump(1) + "\n");
    if (!failures.empty()) throw BakeError(failures);
    return report;
}

}  // namespace baker
