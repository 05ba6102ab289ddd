#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "tests/support/LoopbackListener.h"

namespace {

constexpr std::size_t MAX_CONNECTIONS = 64;
constexpr std::size_t MAX_REQUEST_BYTES = 16 * 1024;

const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

void sendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Reads up to the end of the request head; the requests of these tests have no body.
std::string readHead(int socket) {
    std::string head;
    char buffer[2048];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < MAX_REQUEST_BYTES) {
        ssize_t n = recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    return head;
}

}  // namespace

TestHttpServer::TestHttpServer() {
    // The loads under test go straight to the loopback server, whatever the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
    listener_ = nettest::listenOnLoopback(port_);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    stopping_ = true;
    wake_.notify_all();
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    close(listener_);
}

void TestHttpServer::route(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int TestHttpServer::requests(const std::string& path) const {
    return static_cast<int>(methods(path).size());
}

std::vector<std::string> TestHttpServer::methods(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = seen_.find(path);
    return found == seen_.end() ? std::vector<std::string>{} : found->second;
}

void TestHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        if (connections_.size() >= MAX_CONNECTIONS) {
            close(client);
            continue;
        }
        connections_.emplace_back([this, client] { serve(client); });
    }
}

void TestHttpServer::serve(int client) {
    timeval timeout{5, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::istringstream line(readHead(client));
    std::string method, target;
    line >> method >> target;
    if (!method.empty()) answer(client, method, target);
    shutdown(client, SHUT_WR);
    close(client);
}

void TestHttpServer::answer(int client, const std::string& method, const std::string& path) {
    Route route(404, "no such path");
    {
        std::lock_guard lock(mutex_);
        seen_[path].push_back(method);
        if (auto found = routes_.find(path); found != routes_.end()) route = found->second;
    }
    if (!waitOrStop(route.delay)) return;
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) +
                       "\r\nConnection: close\r\n";
    if (route.sendLength) head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    for (const auto& [name, value] : route.headers) head += name + ": " + value + "\r\n";
    sendAll(client, head + "\r\n");
    if (method == "HEAD") return;
    sendAll(client, route.body.substr(0, route.cutAfter.value_or(route.body.size())));
}

bool TestHttpServer::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, delay, [this] { return stopping_.load(); });
}
