// The asset baker's command line: bakes a sources folder into an application folder.
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "tools/baker/BakeError.h"
#include "tools/baker/Baker.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: baker --sources DIR --app DIR --cache DIR --emoji DIR --fonts DIR --font-licence FILE "
    "[--jobs N]\n";

// Size and time of the running program, so that a rebuilt baker re-bakes everything.
std::string toolStamp() {
    std::error_code error;
    // The link is resolved first so that size and time belong to the program file itself. Where it
    // can't be read, the stamp is empty.
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return "";
    auto size = fs::file_size(self, error);
    auto time = fs::last_write_time(self, error).time_since_epoch().count();
    // A size of 1000 and a time count of 5 give "1000:5", so a change in either one changes the
    // stamp.
    return std::to_string(size) + ":" + std::to_string(time);
}

}  // namespace

// Exit status is 0 after a bake, 1 when the bake throws and 2 for a bad command line.
int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    // Arguments are taken as flag and value pairs. The bound keeps argv[i + 1] in range, and a
    // flag given twice keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
    for (const char* key :
         {"--sources", "--app", "--cache", "--emoji", "--fonts", "--font-licence"}) {
        // argc counts the program name, so complete pairs make it odd. An even argc, as in "baker
        // --sources", means a flag has no value.
        if (!args.count(key) || argc % 2 == 0) {
            std::cerr << kUsage;
            return 2;
        }
    }
    baker::BakeOptions options;
    options.sources = args["--sources"];
    options.appDir = args["--app"];
    options.cacheDir = args["--cache"];
    options.emojiPackage = args["--emoji"];
    options.fontDir = args["--fonts"];
    options.fontLicence = args["--font-licence"];
    // Without --jobs the count passed on is 0.
    options.jobs = args.count("--jobs") ? static_cast<unsigned>(std::stoul(args["--jobs"])) : 0;
    options.toolStamp = toolStamp();
    options.log = &std::cout;
    try {
        baker::BakeReport report = baker::Baker(options).run();
        std::cout << "assets: " << report.built.size() << " baked, " << report.skipped.size()
                  << " unchanged\n";
    } catch (const baker::BakeError& error) {
        // This message starts on a line of its own, while the handler below keeps its message on
        // the same line.
        std::cerr << "asset bake failed:\n" << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "asset bake failed: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
