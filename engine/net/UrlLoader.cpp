/*
 * Runs HTTP transfers side by side on one libcurl multi handle, moved on by pump. load registers a
 * Transfer under a new id, then starts a curl handle or queues a failure in finished_. pump lets
 * curl move data, turns completed handles into results and then calls the callbacks, so none of
 * them runs inside load. transfers_ decides what is still wanted: cancel erases the entry, and a
 * result whose id is gone is dropped.
 */
#include "engine/net/UrlLoader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/log/Log.h"

namespace engine::net {

// curl keeps this object's address as private data, write target and error buffer, so it must stay
// in place for as long as its easy handle lives. easy is null until a start succeeds and again
// once the transfer has been collected.
struct UrlLoader::Transfer {
    LoadId id = 0;
    std::string url;
    Callback done;
    CURL* easy = nullptr;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

// curl's global setup must precede its other calls and is needed once per process, however many
// loaders are made.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

LoadResult failure(LoadError error, std::string text) {
    LoadResult result;
    result.error = error;
    result.errorText = std::move(text);
    return result;
}

// Only absolute http and https URLs are loaded, https alone when asked; the answer names what
// was refused.
std::string refusal(const std::string& url, bool httpsOnly) {
    CURLU* parsed = curl_url();
    char* scheme = nullptr;
    std::string reason;
    // The flag lets a URL with a scheme unknown to curl still parse, so the refusal can name the
    // scheme instead of calling the URL malformed.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        reason = "not an absolute URL: '" + url + "'";
    } else {
        std::string name = scheme;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (name != "https" && (name != "http" || httpsOnly))
            reason = "scheme '" + name + "' is not allowed";
    }
    // scheme is still null when parsing failed, which curl_free accepts.
    curl_free(scheme);
    curl_url_cleanup(parsed);
    return reason;
}

// curl calls this for each piece of the body as it arrives. A body of exactly maxBodyBytes passes;
// the first byte beyond it ends the transfer.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<UrlLoader::Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
        // curl reports the abort as a plain CURLE_WRITE_ERROR, so this flag is what lets classify
        // answer TooLarge.
        transfer.tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

LoadError classify(CURLcode code, bool tooLarge) {
    switch (code) {
        case CURLE_OK:
            return LoadError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return LoadError::Timeout;
        case CURLE_TOO_MANY_REDIRECTS:
            return LoadError::TooManyRedirects;
        case CURLE_FILESIZE_EXCEEDED:
            return LoadError::TooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return LoadError::Refused;
        case CURLE_WRITE_ERROR:
            return tooLarge ? LoadError::TooLarge : LoadError::Transfer;
        default:
            return LoadError::Transfer;
    }
}

// Whether a timed-out transfer ran into the overall deadline rather than a speed or connect limit.
// libcurl checks the deadline on its own clock, which may end a transfer a few milliseconds before
// the total time it reports has reached it.
bool pastDeadline(CURL* easy, CURLcode code, const LoadLimits& limits) {
    constexpr curl_off_t CLOCK_SLACK_MICROS = 20000;
    curl_off_t micros = 0;
    if (code != CURLE_OPERATION_TIMEDOUT ||
        curl_easy_getinfo(easy, CURLINFO_TOTAL_TIME_T, &micros) != CURLE_OK)
        return false;
    // With a deadline of 60000 ms, a reported total of 59980 ms or more counts as having reached
    // it.
    return micros + CLOCK_SLACK_MICROS >= curl_off_t(limits.deadline.count()) * 1000;
}

// Needs the easy handle alive, since the status and the final URL are read from it. Size and
// deadline come first because they have texts of their own, then other curl faults; the HTTP
// status is judged only once curl has succeeded.
LoadResult resultOf(UrlLoader::Transfer& transfer, CURLcode code, const LoadLimits& limits) {
    LoadResult result;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.status);
    char* finalUrl = nullptr;
    if (curl_easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl)
        result.finalUrl = finalUrl;
    result.error = classify(code, transfer.tooLarge);
    if (result.error == LoadError::TooLarge) {
        result.errorText = "body larger than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    } else if (pastDeadline(transfer.easy, code, limits)) {
        result.errorText = "not done within " + std::to_string(limits.deadline.count()) + " ms";
        engine::log("net", "gave up on " + transfer.url + ": " + result.errorText);
    } else if (code != CURLE_OK) {
        // The buffer stays empty when curl has no detail to give; the generic text for the code
        // stands in.
        result.errorText = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
        result.error = LoadError::HttpStatus;
        result.errorText = "HTTP status " + std::to_string(result.status);
    }
    // A 404 page is kept because curl itself succeeded, while a body cut short is dropped so it
    // cannot pass for a whole one.
    if (code == CURLE_OK) result.body = std::move(transfer.body);
    return result;
}

void configure(CURL* easy, UrlLoader::Transfer& transfer, const LoadLimits& limits,
               const LoadOptions& options) {
    const char* protocols = options.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    // Keeps curl from using signals for its timeouts, which do not mix well with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    // Holds redirects to the same schemes, so an https-only load cannot be led to http. curl then
    // fails with CURLE_UNSUPPORTED_PROTOCOL, which classify turns into Refused.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, limits.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.lowSpeedTime.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.deadline.count()));
    // Stops a body whose announced length is too large before it is read; receive catches those
    // that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(transfer.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    if (options.method == Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
}

}  // namespace

UrlLoader::UrlLoader(LoadLimits limits) : limits_(std::move(limits)) {
    initCurlOnce();
    multi_ = curl_multi_init();
}

// Loads still pending end without their callbacks. Each easy handle must leave the multi handle
// before either is cleaned up.
UrlLoader::~UrlLoader() {
    for (auto& [id, transfer] : transfers_) {
        if (!transfer->easy) continue;
        curl_multi_remove_handle(multi_, transfer->easy);
        curl_easy_cleanup(transfer->easy);
    }
    curl_multi_cleanup(multi_);
}

UrlLoader::LoadId UrlLoader::load(const std::string& url, Callback done, LoadOptions options) {
    LoadId id = nextId_++;
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->url = url;
    transfer->done = std::move(done);
    // A load may lower the loader's size limit but not raise it, and 0 means no limit of its own:
    // under 16 MiB, asking for 1 MiB gives 1 and asking for 32 gives 16.
    transfer->maxBodyBytes = options.maxBodyBytes
                                 ? std::min(options.maxBodyBytes, limits_.maxBodyBytes)
                                 : limits_.maxBodyBytes;
    Transfer& started = *transfer;
    // Registered even if the URL is then refused, since deliver finds the callback by id. The
    // reference taken above stays valid because only the pointer moves.
    transfers_.emplace(id, std::move(transfer));
    if (std::string reason = refusal(url, options.httpsOnly); !reason.empty()) {
        finished_.emplace_back(id, failure(LoadError::Refused, reason));
    } else {
        start(started, options);
    }
    return id;
}

// On failure easy stays null, so cancel and the destructor have no curl handle to release, and the
// queued failure reaches the callback through pump.
void UrlLoader::start(Transfer& transfer, const LoadOptions& options) {
    CURL* easy = curl_easy_init();
    if (!easy) {
        finished_.emplace_back(transfer.id,
                               failure(LoadError::Transfer, "cannot start a transfer"));
        return;
    }
    configure(easy, transfer, limits_, options);
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        finished_.emplace_back(transfer.id,
                               failure(LoadError::Transfer, "cannot start a transfer"));
        return;
    }
    transfer.easy = easy;
}

// Returns false for an unknown id and for a load whose callback has begun. A result already in
// finished_ is left there for deliver to skip.
bool UrlLoader::cancel(LoadId id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return false;
    if (CURL* easy = found->second->easy) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
    }
    transfers_.erase(found);
    return true;
}

void UrlLoader::pump() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    collectFinished();
    deliver();
}

void UrlLoader::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied out now, because the message is no longer valid once its handle leaves the multi
        // handle.
        CURLcode code = message->data.result;
        finished_.emplace_back(transfer->id, resultOf(*transfer, code, limits_));
        curl_multi_remove_handle(multi_, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        // The entry stays in transfers_ until delivery, and the null keeps cancel or the
        // destructor from freeing the handle twice.
        transfer->easy = nullptr;
    }
}

// Loads that finish while callbacks run wait for the next pump.
void UrlLoader::deliver() {
    std::vector<std::pair<LoadId, LoadResult>> batch;
    // The swap lets a callback start a load that is refused, which appends to finished_, without
    // disturbing the loop below.
    batch.swap(finished_);
    for (auto& [id, result] : batch) {
        auto found = transfers_.find(id);
        if (found == transfers_.end()) continue;  // cancelled after it finished
        // The callback is moved out and the entry erased before the call, so a callback may start
        // or cancel loads, and cancelling its own id does nothing.
        Callback done = std::move(found->second->done);
        transfers_.erase(found);
        if (done) done(result);
    }
}

}  // namespace engine::net
