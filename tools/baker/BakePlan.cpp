/*
 * Turns the layout of the sources folder into a list of bake units, each with an id, its input
 * files, its output names and a function that makes the outputs. Planning sorts files by folder
 * and suffix and refuses misplaced ones; rendering, synthesis and reading of most contents wait
 * until a unit's function runs. The planning steps append to one shared unit list and note the
 * first emoji source seen, which decides whether the emoji licence is shipped. That licence step
 * must therefore follow every step that handles pictures, and the check for clashing outputs must
 * come last.
 */
#include "tools/baker/BakePlan.h"

#include <algorithm>
#include <map>
#include <thread>

#include "engine/json/Document.h"
#include "tools/baker/AtlasBuilder.h"
#include "tools/baker/AudioEncoder.h"
#include "tools/baker/BakeError.h"
#include "tools/baker/EmojiLicence.h"
#include "tools/baker/EmojiSet.h"
#include "tools/baker/Files.h"
#include "tools/baker/ParallelFor.h"
#include "tools/baker/SkeletonBake.h"
#include "tools/baker/SoundRecipe.h"
#include "tools/baker/SvgRenderer.h"
#include "tools/baker/Synthesizer.h"
#include "tools/baker/VoiceMaker.h"

namespace baker {

namespace fs = std::filesystem;

// The error text in planAtlases spells these names out again, and the array size is repeated in
// the header, so a new atlas means changing all three places.
const char* const BakePlan::kAtlases[5] = {"backgrounds", "01", "02", "garage", "hood"};

namespace {

constexpr const char* kEmojiSuffix = ".emoji.json";
constexpr const char* kVoiceSuffix = ".voice.json";
// This is also the tail of the voice, emoji and armature suffixes, so the longer suffix has to be
// tested before this one.
constexpr const char* kRecipeSuffix = ".json";
constexpr const char* kNoteSuffix = ".md";

struct SourceFile {
    fs::path file;        // absolute
    std::string rel;      // relative to its kind's folder, "/"-separated
    std::string display;  // for messages, e.g. "assets-src/textures/01/playbut.svg"
};

struct PictureFile {
    std::string name;
    SourceFile source;
};

// Lives only for the length of BakePlan::make, while the units it returns run later. Their
// functions must therefore hold copies of what they need and never capture `this`; the one thing
// they point to is the caller's EmojiSet, which has to outlive them.
class Planner {
public:
    Planner(const BakeOptions& options, EmojiSet& emoji)
        : o_(options),
          emoji_(emoji),
          jobs_(options.jobs ? options.jobs : std::max(1u, std::thread::hardware_concurrency())),
          label_(label(options.sources)) {}

    // Can be called once per Planner, because the unit list is moved out at the end. The picture
    // steps come before the licence test since they fill in firstEmoji_.
    std::vector<BakeUnit> make() {
        planAtlases();
        planPlainPictures("bytes", "assets/textures/ani/", ".png_byte");
        planPlainPictures("pictures", "", ".png");
        planSkeletons();
        planSounds();
        planCopies();
        planFont();
        if (!firstEmoji_.empty()) planEmojiLicence();
        checkOutputsUnique();
        return std::move(units_);
    }

private:
    // Two units writing one file would leave whichever finished last; refuse the plan instead.
    void checkOutputsUnique() const {
        // Outputs are compared as exact strings. A name listed twice within one unit is refused
        // too, with the same id shown on both sides of the message.
        std::map<std::string, std::string> maker;  // output -> unit id
        for (const BakeUnit& unit : units_) {
            for (const std::string& out : unit.outputs) {
                auto [it, fresh] = maker.emplace(out, unit.id);
                if (!fresh)
                    throw BakeError(out + ": made by both \"" + it->second + "\" and \"" + unit.id +
                                    "\"");
            }
        }
    }

    std::vector<SourceFile> list(const std::string& kind) const {
        std::vector<SourceFile> files;
        fs::path root = o_.sources / kind;
        for (const fs::path& rel : Files::listRecursive(root)) {
            files.push_back(
                {root / rel, rel.generic_string(), (label_ / kind / rel).generic_string()});
        }
        return files;
    }

    // The sources folder's own name, which starts every source's name in messages.
    static fs::path label(const fs::path& sources) {
        // Normalising keeps a trailing slash, which leaves the path without a filename:
        // "x/assets-src/" has an empty last part, so the name is taken from its parent path,
        // giving "assets-src" just as "x/assets-src" does.
        fs::path normal = sources.lexically_normal();
        return normal.has_filename() ? normal.filename() : normal.parent_path().filename();
    }

    // "a/b.svg" and "a/b.emoji.json" name the picture "a/b"; anything else is not a picture.
    static std::string pictureName(const std::string& rel) {
        if (Files::endsWith(rel, kEmojiSuffix))
            return rel.substr(0, rel.size() - std::string(kEmojiSuffix).size());
        if (Files::endsWith(rel, ".svg")) return rel.substr(0, rel.size() - 4);
        return "";
    }

    // `rel` is the path the name is cut from, which for textures lacks the atlas folder that
    // source.rel still has. A file called just ".svg" leaves an empty name and is refused like a
    // foreign file. Has a side effect: the first emoji source is remembered for planEmojiLicence.
    PictureFile picture(const SourceFile& source, const std::string& rel) {
        std::string name = pictureName(rel);
        if (name.empty())
            throw BakeError(source.display + ": not a picture source (.svg or .emoji.json)");
        if (Files::endsWith(rel, kEmojiSuffix) && firstEmoji_.empty()) firstEmoji_ = source.display;
        return {name, source};
    }

    // Returns the source files of all the pictures, not just the emoji ones. If at least one is an
    // emoji, the package's package.json is added once, so that the unit also depends on the
    // installed emoji set.
    std::vector<fs::path> emojiInputs(const std::vector<PictureFile>& pictures) const {
        std::vector<fs::path> inputs;
        for (const PictureFile& p : pictures) inputs.push_back(p.source.file);
        bool emoji = std::any_of(pictures.begin(), pictures.end(), [](const PictureFile& p) {
            return Files::endsWith(p.source.rel, kEmojiSuffix);
        });
        if (emoji) inputs.push_back(o_.emojiPackage / "package.json");
        return inputs;
    }

    void planAtlases() {
        std::map<std::string, std::vector<PictureFile>> atlases;
        // Names must be unique over all atlases, not just within one: 01/a.svg clashes with
        // 02/a.svg, and also with 01/a.emoji.json, since both give the name "a".
        std::map<std::string, std::string> owner;  // texture name -> source, across all atlases
        for (const SourceFile& source : list("textures")) {
            auto slash = source.rel.find('/');
            std::string atlas = source.rel.substr(0, slash);
            bool known = std::any_of(std::begin(BakePlan::kAtlases), std::end(BakePlan::kAtlases),
                                     [&](const char* a) { return atlas == a; });
            // Both tests are needed. Without a slash, substr returns the whole file name, so a
            // plain file called "01" directly in textures/ would pass as a known atlas.
            if (slash == std::string::npos || !known) {
                throw BakeError(source.display +
                                ": textures go in textures/<atlas>/ with atlas one of backgrounds, "
                                "01, 02, garage, hood");
            }
            PictureFile p = picture(source, source.rel.substr(slash + 1));
            auto [it, fresh] = owner.emplace(p.name, source.display);
            if (!fresh)
                throw BakeError(source.display + ": texture name \"" + p.name +
                                "\" is already used by " + it->second);
            atlases[atlas].push_back(p);
        }
        // Units come out in the map's sorted order, and an atlas folder without pictures gets no
        // unit.
        for (auto& [atlas, pictures] : atlases) {
            std::string base = "assets/textures/1x/" + atlas;
            units_.push_back(
                {"atlas " + atlas,
                 emojiInputs(pictures),
                 {base + ".png", base + ".xml"},
                 [emoji = &emoji_, jobs = jobs_, atlas = atlas, base, pictures = pictures](
                     const fs::path&) { return buildAtlas(atlas, base, pictures, *emoji, jobs); }});
        }
    }

    static BakeOutputs buildAtlas(const std::string& atlas, const std::string& base,
                                  const std::vector<PictureFile>& pictures, EmojiSet& emoji,
                                  unsigned jobs) {
        // Sized up front so that each parallel call writes only its own slot; the sprites keep the
        // order of `pictures` whichever finishes first. The calls share one EmojiSet.
        std::vector<AtlasSprite> sprites(pictures.size());
        ParallelFor::run(pictures.size(), jobs, [&](std::size_t i) {
            const PictureFile& p = pictures[i];
            sprites[i] = AtlasBuilder::prepare(
                Picture::load(p.name, p.source.file.string(), p.source.display, emoji));
        });
        AtlasFiles files = AtlasBuilder::build(atlas, std::move(sprites));
        return {{base + ".png", std::move(files.png)}, {base + ".xml", std::move(files.xml)}};
    }

    // A picture baked whole, untrimmed, into a PNG file of its own at prefix + name + suffix.
    // Markdown notes beside the pictures (their anchors, for the code) are not baked.
    void planPlainPictures(const std::string& kind, const std::string& prefix,
                           const std::string& suffix) {
        // Names are not checked here: bytes/a.svg and bytes/a.emoji.json get different unit ids
        // but the same output, which checkOutputsUnique refuses. Subfolders survive, so
        // bytes/x/y.svg becomes assets/textures/ani/x/y.png_byte, whose content is ordinary PNG
        // data.
        for (const SourceFile& source : list(kind)) {
            if (Files::endsWith(source.rel, kNoteSuffix)) continue;
            PictureFile p = picture(source, source.rel);
            std::string out = prefix + p.name + suffix;
            units_.push_back(
                {kind + " " + source.rel,
                 emojiInputs({p}),
                 {out},
                 [emoji = &emoji_, p, out](const fs::path&) -> BakeOutputs {
                     Picture picture =
                         Picture::load(p.name, p.source.file.string(), p.source.display, *emoji);
                     return {{out, SvgRenderer::render(picture.svg, picture.source).encodePng()}};
                 }});
        }
    }

    // Armature sources at the top of skeletons/ and the pictures they show, anywhere below it,
    // make one pack. Markdown notes are not baked.
    void planSkeletons() {
        std::vector<SkeletonSource> armatures, pictures;
        std::vector<PictureFile> pictureFiles;
        std::map<std::string, std::string> owner;  // picture name -> source
        for (const SourceFile& source : list("skeletons")) {
            if (Files::endsWith(source.rel, kNoteSuffix)) continue;
            // Tested before picture(), which would reject an armature file as no picture source.
            if (Files::endsWith(source.rel, SkeletonBake::kArmatureSuffix)) {
                if (source.rel.find('/') != std::string::npos)
                    throw BakeError(source.display +
                                    ": armature sources go at the top of skeletons/");
                std::string name = source.rel.substr(
                    0, source.rel.size() - std::string(SkeletonBake::kArmatureSuffix).size());
                armatures.push_back({name, source.file, source.display});
                continue;
            }
            PictureFile p = picture(source, source.rel);
            auto [it, fresh] = owner.emplace(p.name, source.display);
            if (!fresh)
                throw BakeError(source.display + ": picture name \"" + p.name +
                                "\" is already used by " + it->second);
            pictures.push_back({p.name, source.file, source.display});
            pictureFiles.push_back(p);
        }
        // An empty folder plans no pack at all; armatures alone or pictures alone still make one.
        if (armatures.empty() && pictures.empty()) return;
        std::vector<fs::path> inputs = emojiInputs(pictureFiles);
        for (const SkeletonSource& a : armatures) inputs.push_back(a.file);
        units_.push_back({"skeletons",
                          inputs,
                          {SkeletonBake::kOutput},
                          [emoji = &emoji_, jobs = jobs_, armatures, pictures](const fs::path&) {
                              return BakeOutputs{
                                  {SkeletonBake::kOutput,
                                   SkeletonBake::build(armatures, pictures, *emoji, jobs)}};
                          }});
    }

    // "audio/Dovana.mp3" -> folder "audio", stem "Dovana", extension ".mp3".
    static void splitSound(const SourceFile& source, const std::string& base, std::string& folder,
                           std::string& stem, std::string& extension) {
        // Only the last dot splits off the extension, so "audio/a.b.mp3" has the stem "a.b". A
        // sound directly in sounds/ has an empty folder and is refused.
        fs::path path(base);
        folder = path.parent_path().generic_string();
        stem = path.stem().string();
        extension = path.extension().string();
        if (folder.empty() || !AudioEncoder::knownFormat(extension)) {
            throw BakeError(
                source.display +
                ": sounds are sounds/<folder>/<name>.<mp3|ogg|wav>.json or .voice.json");
        }
    }

    // Read while planning, unlike the recipes themselves, because each letter in drivers.json adds
    // an output file to every voice unit and outputs must be known before baking.
    std::map<std::string, VoiceStyle> drivers() const {
        fs::path file = o_.sources / "sounds" / "drivers.json";
        std::string where = "sounds/drivers.json";
        if (!fs::exists(file))
            throw BakeError(where + ": missing; voices need the drivers' voices");
        engine::json::Document document = engine::json::Document::parse(Files::read(file), where);
        std::vector<std::pair<std::string, engine::json::Value>> drivers =
            document.root().members();
        if (drivers.empty()) throw BakeError(where + ": expected {\"B\": {...}, ...}");
        std::map<std::string, VoiceStyle> styles;
        for (const auto& [letter, driver] : drivers) styles[letter] = VoiceMaker::style(driver);
        return styles;
    }

    void planSounds() {
        std::map<std::string, VoiceStyle> voices;
        bool voicesRead = false;
        for (const SourceFile& source : list("sounds")) {
            if (source.rel == "drivers.json") continue;
            bool voice = Files::endsWith(source.rel, kVoiceSuffix);
            if (!voice && !Files::endsWith(source.rel, kRecipeSuffix)) {
                throw BakeError(source.display + ": not a sound recipe (.json or .voice.json)");
            }
            // The voice suffix has to go as a whole: "audio/Hi.mp3.voice.json" becomes
            // "audio/Hi.mp3". Removing only ".json" would leave the extension ".voice", which
            // splitSound refuses.
            std::string base = source.rel.substr(
                0, source.rel.size() - std::string(voice ? kVoiceSuffix : kRecipeSuffix).size());
            std::string folder, stem, extension;
            splitSound(source, base, folder, stem, extension);
            if (!voice) {
                std::string out = "assets/" + base;
                units_.push_back({"sound " + base,
                                  {source.file},
                                  {out},
                                  [source, out, extension](const fs::path& work) -> BakeOutputs {
                                      return {{out, synthesize(source, extension, work)}};
                                  }});
                continue;
            }
            // Loaded at the first voice recipe and then reused, so a sources folder without voices
            // needs no drivers.json.
            if (!voicesRead) {
                voices = drivers();
                voicesRead = true;
            }
            std::vector<std::string> outs;
            // One output per driver: letter "B" and "audio/Hi.mp3" give "assets/audio/BHi.mp3".
            // speak builds the same names again when it runs, so the two expressions must change
            // together.
            for (const auto& [letter, style] : voices)
                outs.push_back("assets/" + folder + "/" + letter + stem + extension);
            units_.push_back({"voice " + base,
                              {source.file, o_.sources / "sounds" / "drivers.json"},
                              outs,
                              [source, voices, folder, stem, extension](const fs::path& work) {
                                  return speak(source, voices, folder, stem, extension, work);
                              }});
        }
    }

    static std::string synthesize(const SourceFile& source, const std::string& extension,
                                  const fs::path& work) {
        SoundRecipe recipe = SoundRecipe::parse(Files::read(source.file), source.display);
        // The file name is fixed, as is the encoder's own output name, so units running at the
        // same time need separate work folders.
        fs::path wav = work / "sound.wav";
        Files::write(wav, Synthesizer::wavFile(Synthesizer::render(recipe)));
        return AudioEncoder::encode(wav, extension, recipe.bitrate, work, source.display);
    }

    static BakeOutputs speak(const SourceFile& source,
                             const std::map<std::string, VoiceStyle>& voices,
                             const std::string& folder, const std::string& stem,
                             const std::string& extension, const fs::path& work) {
        std::string text = Files::read(source.file);
        // The recipe is parsed here only for its bitrate, 128 if absent; VoiceMaker gets the raw
        // text.
        int bitrate =
            int(engine::json::Document::parse(text, source.display).root().number("bitrate", 128));
        BakeOutputs outputs;
        // Drivers take turns in one work folder. Each encode overwrites the previous encoded file,
        // which is harmless because its bytes are already in `outputs`.
        for (const auto& [letter, style] : voices) {
            fs::path wav =
                VoiceMaker::make(text, style, work, source.display + " (" + letter + ")");
            outputs["assets/" + folder + "/" + letter + stem + extension] =
                AudioEncoder::encode(wav, extension, bitrate, work, source.display);
        }
        return outputs;
    }

    void planCopies() {
        for (const SourceFile& source : list("copy")) {
            units_.push_back({"copy " + source.rel,
                              {source.file},
                              {source.rel},
                              [source](const fs::path&) -> BakeOutputs {
                                  return {{source.rel, Files::read(source.file)}};
                              }});
        }
    }

    void planFont() {
        std::vector<fs::path> inputs;
        std::vector<std::string> outputs;
        for (const fs::path& rel : Files::listRecursive(o_.fontDir)) {
            if (rel.extension() != ".ttf") continue;
            inputs.push_back(o_.fontDir / rel);
            // Subfolders are dropped here, so two fonts with the same file name in different
            // folders collide and checkOutputsUnique stops the plan.
            outputs.push_back("assets/fonts/" + rel.filename().string());
        }
        if (inputs.empty())
            throw BakeError("font: no .ttf files in " + o_.fontDir.string() +
                            " (install fonts-comfortaa)");
        if (!fs::exists(o_.fontLicence))
            throw BakeError("font: licence missing at " + o_.fontLicence.string());
        std::string licence = "licenses/" + o_.fontDir.filename().string() + "-OFL.txt";
        // The licence must be added last to both lists: the function below pairs inputs and
        // outputs by index and treats the final pair as the licence.
        inputs.push_back(o_.fontLicence);
        outputs.push_back(licence);
        units_.push_back({"font", inputs, outputs, [inputs, outputs](const fs::path&) {
                              BakeOutputs files;
                              // Stops one short of the end to leave out the licence, which may
                              // need unpacking.
                              for (std::size_t i = 0; i + 1 < inputs.size(); ++i)
                                  files[outputs[i]] = Files::read(inputs[i]);
                              const fs::path& text = inputs.back();
                              files[outputs.back()] = text.extension() == ".gz"
                                                          ? Files::readGzip(text)
                                                          : Files::read(text);
                              return files;
                          }});
    }

    // Runs only when an emoji source was found, so the package may be absent otherwise. The error
    // names that first source to show why the package is needed.
    void planEmojiLicence() {
        fs::path info = o_.emojiPackage / "info.json", package = o_.emojiPackage / "package.json";
        if (!fs::exists(info) || !fs::exists(package)) {
            throw BakeError(firstEmoji_ + ": emoji pictures need the emoji set at " +
                            o_.emojiPackage.string() + " (run scripts/install-deps)");
        }
        std::string where = o_.emojiPackage.string();
        units_.push_back(
            {"licence emoji",
             {info, package},
             {"licenses/fluent-emoji-flat.txt"},
             [info, package, where](const fs::path&) -> BakeOutputs {
                 return {{"licenses/fluent-emoji-flat.txt",
                          EmojiLicence::text(Files::read(info), Files::read(package), where)}};
             }});
    }

    // Used only while planning; the units copy the paths they need and do not refer to the
    // options.
    const BakeOptions& o_;
    EmojiSet& emoji_;
    unsigned jobs_;
    fs::path label_;
    std::string firstEmoji_;  // the first emoji source, if any
    std::vector<BakeUnit> units_;
};

}  // namespace

std::vector<BakeUnit> BakePlan::make(const BakeOptions& options, EmojiSet& emoji) {
    return Planner(options, emoji).make();
}

}  // namespace baker
