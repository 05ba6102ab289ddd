#pragma once
// Loads http and https URLs asynchronously over libcurl's multi interface. The frame
// loop calls pump() once a frame; every completion and failure is delivered from
// pump() on its caller's thread, never inside the load() that started it. Used from
// one thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/LoadLimits.h"
#include "engine/net/LoadResult.h"

namespace engine::net {

enum class Method { Get, Head };

// What one load asks for beyond the loader's limits.
struct LoadOptions {
    Method method = Method::Get;
    // Plain http is refused, for the address and for every redirect, before it is sent.
    bool httpsOnly = false;
    // A smaller cap on this load's body than the loader's; 0 keeps the loader's.
    std::size_t maxBodyBytes = 0;
};

class UrlLoader {
public:
    using LoadId = std::uint64_t;
    using Callback = std::function<void(const LoadResult&)>;
    struct Transfer;  // one load in flight, private to the implementation

    explicit UrlLoader(LoadLimits limits = {});
    // Abandons every load still running; their callbacks are not called.
    ~UrlLoader();
    UrlLoader(const UrlLoader&) = delete;
    UrlLoader& operator=(const UrlLoader&) = delete;

    // Starts a load; `done` runs once, from a later pump(), unless the load is
    // cancelled first. Callbacks may start and cancel loads, but must not destroy
    // the loader.
    LoadId load(const std::string& url, Callback done, LoadOptions options = {});
    LoadId load(const std::string& url, Callback done, Method method) {
        return load(url, std::move(done), LoadOptions{.method = method});
    }
    // Forgets a load; its callback will not run. False when it was not pending.
    bool cancel(LoadId id);
    // Moves the transfers on without blocking and delivers what has finished.
    void pump();
    // Loads whose callbacks have not run yet.
    std::size_t pending() const { return transfers_.size(); }

private:
    void start(Transfer& transfer, const LoadOptions& options);
    void collectFinished();
    void deliver();

    LoadLimits limits_;
    void* multi_;  // CURLM, which libcurl declares as void
    LoadId nextId_ = 1;
    std::map<LoadId, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<LoadId, LoadResult>> finished_;
};

}  // namespace engine::net
