#pragma once
// A small HTTP/1.1 server on 127.0.0.1 at a random port for tests: one request per
// connection, each on its own thread (a bounded number), answering from a table of
// routes and counting the requests per path. Unknown paths get 404 "no such path".
// Made with a TestAuthority, it speaks https with a certificate that authority signs.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct Route {
    Route(int answerStatus = 200, std::string answerBody = "")
        : status(answerStatus), body(std::move(answerBody)) {}
    Route& withHeader(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    Route& withDelay(std::chrono::milliseconds wait) {
        delay = wait;
        return *this;
    }
    Route& cutOffAfter(std::size_t bytes) {
        cutAfter = bytes;
        return *this;
    }
    Route& withoutLength() {
        sendLength = false;
        return *this;
    }
    Route& dripEvery(std::chrono::milliseconds wait) {
        drip = wait;
        return *this;
    }

    int status;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};  // before anything is sent
    // Sends only this many body bytes, then closes, while Content-Length promises all.
    std::optional<std::size_t> cutAfter;
    // Leaves Content-Length out: the body ends where the connection closes.
    bool sendLength = true;
    // Sends the body one byte at a time, this long apart.
    std::optional<std::chrono::milliseconds> drip;
};

class TestAuthority;
typedef struct ssl_ctx_st SSL_CTX;

class TestHttpServer {
public:
    TestHttpServer();
    // An https server whose certificate, for `subjectAltName`, `authority` signs.
    explicit TestHttpServer(const TestAuthority& authority,
                            const std::string& subjectAltName = "IP:127.0.0.1");
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void route(const std::string& path, Route route);
    std::string url(const std::string& path) const;
    int port() const { return port_; }
    int requests(const std::string& path) const;
    std::vector<std::string> methods(const std::string& path) const;

    class Connection;  // one accepted client, plain or over TLS

private:
    void start();
    void acceptLoop();
    void serve(int client);
    void answer(Connection& client, const std::string& method, const std::string& path);
    void sendBody(Connection& client, const Route& route);
    bool waitOrStop(std::chrono::milliseconds delay);

    SSL_CTX* tls_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Route> routes_;
    std::map<std::string, std::vector<std::string>> seen_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};
