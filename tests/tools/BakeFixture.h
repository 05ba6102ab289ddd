/*
 * Keys the scratch root by process id, suite name and test name, so test processes running side by
 * side don't write into each other's folders. Sources, application folder and cache sit under that
 * root, which is wiped before a test as well as after it, so leftovers of a killed run can't leak
 * in.
 */
#pragma once
// A scratch sources folder and application folder for one test, removed afterwards, with options
// pointing the baker at the installed emoji set and font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tools/baker/BakeOptions.h"
#include "tools/baker/Files.h"

namespace baker::test {

class BakeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ =
            std::filesystem::temp_directory_path() / ("baker-" + std::to_string(::getpid()) + "-" +
                                                      info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets-src");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path sources() const { return root_ / "assets-src"; }
    void source(const std::string& rel, const std::string& text) const {
        Files::write(sources() / rel, text);
    }
    BakeOptions options(const std::string& app = "app") const {
        BakeOptions o;
        o.sources = sources();
        o.appDir = root_ / app;
        // Named after the application folder: options("one") and options("two") share the sources
        // but no cache, while repeated calls with one name see the earlier bake's state.
        o.cacheDir = root_ / (app + "-cache");
        o.emojiPackage = EMOJI_DIR;
        o.fontDir = FONT_DIR;
        o.fontLicence = FONT_LICENCE;
        o.jobs = 4;
        return o;
    }
    std::filesystem::path root_;
};

}  // namespace baker::test
