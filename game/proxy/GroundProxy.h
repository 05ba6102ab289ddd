#pragma once
// The level loader: reads a scene's level file once per run through the asset manager, parses
// it into its record and keeps the record for every later entry into the scene.

#include <functional>
#include <map>
#include <memory>

namespace engine::assets {
class AssetManager;
}

namespace game {

class GroundData2;

class GroundProxy {
public:
    // Gets the record, or nullptr when the file could not give one (after one log line).
    using SceneCallback = std::function<void(GroundData2*)>;

    static GroundProxy* instance;

    // Local loading is the only mode: ready at once, `onReady` is called before this returns.
    GroundProxy(engine::assets::AssetManager& assets, bool loadlocal,
                const std::function<void()>& onReady);
    ~GroundProxy();

    // The records read so far, by scene index.
    std::map<int, std::unique_ptr<GroundData2>> scenes;

    // Hands the scene's record to `callback`: at once when cached, else after reading the file
    // (in a later turn; a file past the bytes of a level is not read at all).
    // A request made while another reads replaces it: only the later callback is called.
    void getScene(int index, SceneCallback callback);

private:
    // `fits`: the file was within a level's bytes and was read.
    void onRead(int index, int request, bool fits);
    // The record of the file read for the scene, or nullptr after one log line.
    std::unique_ptr<GroundData2> parse(int index) const;

    engine::assets::AssetManager& assets_;
    SceneCallback pending_;
    int request_ = 0;
};

}  // namespace game
