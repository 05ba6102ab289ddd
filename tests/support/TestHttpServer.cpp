/*
 * Serves canned HTTP answers from a polling acceptor thread that starts one thread per accepted
 * client. Each client thread reads a request head, notes its method under the requested path,
 * copies the matching route and sends it, with the delay, cut or drip the route asks for. The
 * routes and the noted requests are shared with the test's thread under mutex_, while stopping_
 * and wake_ end the loops and waits. Destroying the server joins its threads.
 */
#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "tests/support/LoopbackListener.h"
#include "tests/support/TestAuthority.h"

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

}  // namespace

// Reads and writes one client's bytes, through TLS when the server has a context.
class TestHttpServer::Connection {
public:
    // Borrows the socket, which serve() closes. A failed handshake leaves open_ false, so later
    // reads and writes do nothing.
    Connection(int socket, SSL_CTX* tls) : socket_(socket) {
        if (!tls) return;
        ssl_ = SSL_new(tls);
        SSL_set_fd(ssl_, socket);
        if (SSL_accept(ssl_) != 1) open_ = false;
    }
    ~Connection() {
        // The TLS closing notice is skipped after a failed handshake or write, when the session
        // can no longer be used.
        if (ssl_ && open_) SSL_shutdown(ssl_);
        SSL_free(ssl_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool open() const { return open_; }
    // Up to the end of the request head; the requests of these tests have no body.
    std::string readHead() {
        std::string head;
        char buffer[2048];
        // The limit is checked before each read, so a head may overshoot it: with 16383 bytes
        // held, one more read can add 2048. A closed or timed-out connection returns what has
        // arrived so far.
        while (open_ && head.find("\r\n\r\n") == std::string::npos &&
               head.size() < MAX_REQUEST_BYTES) {
            long n = ssl_ ? SSL_read(ssl_, buffer, sizeof buffer)
                          : recv(socket_, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        return head;
    }
    void sendAll(const std::string& bytes) {
        std::size_t sent = 0;
        // One write may take only part of the bytes, so the loop goes on from `sent` until all are
        // out or a write fails.
        while (open_ && sent < bytes.size()) {
            long n = ssl_ ? SSL_write(ssl_, bytes.data() + sent, int(bytes.size() - sent))
                          : send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) open_ = false;
            sent += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
    }

private:
    int socket_;
    SSL* ssl_ = nullptr;
    bool open_ = true;
};

TestHttpServer::TestHttpServer() { start(); }

TestHttpServer::TestHttpServer(const TestAuthority& authority, const std::string& subjectAltName)
    : tls_(authority.serverContext(subjectAltName)) {
    // OpenSSL writes to sockets the client may already have closed.
    std::signal(SIGPIPE, SIG_IGN);
    start();
}

void TestHttpServer::start() {
    // The loads under test go straight to the loopback server, whatever the environment.
    setenv("no_proxy", "127.0.0.1", 1);
    setenv("NO_PROXY", "127.0.0.1", 1);
    // The listener must exist before the thread starts, since acceptLoop() polls it at once.
    listener_ = nettest::listenOnLoopback(port_);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    stopping_ = true;
    wake_.notify_all();
    // The acceptor goes first: it appends to connections_, which must not change while the loop
    // below joins its threads. The listener and TLS context are released once no thread uses them.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    close(listener_);
    SSL_CTX_free(tls_);
}

void TestHttpServer::route(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string TestHttpServer::url(const std::string& path) const {
    return (tls_ ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(port_) + path;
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
        // The 20 ms limit brings the loop back to check stopping_ even when no client comes.
        if (poll(&waiting, 1, 20) <= 0) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // Finished threads stay in connections_ until the destructor, so the limit counts clients
        // over the server's whole life: the 65th is closed unanswered.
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
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    {
        // This scope ends the TLS session before the socket under it is shut down and closed.
        Connection connection(client, tls_);
        std::istringstream line(connection.readHead());
        std::string method, target;
        line >> method >> target;
        // The method is empty when the handshake failed or nothing arrived; such a client is
        // neither answered nor counted.
        if (!method.empty()) answer(connection, method, target);
    }
    shutdown(client, SHUT_WR);
    close(client);
}

void TestHttpServer::answer(Connection& client, const std::string& method,
                            const std::string& path) {
    Route route(404, "no such path");
    {
        std::lock_guard lock(mutex_);
        // Noted before the delay and the answer, so a client holding its answer has already been
        // counted. The path is the raw request target, query included, and must equal a route's
        // path exactly.
        seen_[path].push_back(method);
        if (auto found = routes_.find(path); found != routes_.end()) route = found->second;
    }
    if (!waitOrStop(route.delay)) return;
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) +
                       "\r\nConnection: close\r\n";
    if (route.sendLength) head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    for (const auto& [name, value] : route.headers) head += name + ": " + value + "\r\n";
    client.sendAll(head + "\r\n");
    // HEAD gets the same headers as GET, Content-Length included, but no body.
    if (method != "HEAD") sendBody(client, route);
}

void TestHttpServer::sendBody(Connection& client, const Route& route) {
    // With body "hello" and cutAfter 2, "he" goes out under a Content-Length of 5; a cut beyond
    // the end sends the whole body.
    std::string body = route.body.substr(0, route.cutAfter.value_or(route.body.size()));
    if (!route.drip) return client.sendAll(body);
    for (std::size_t i = 0; i < body.size() && client.open(); ++i) {
        if (i > 0 && !waitOrStop(*route.drip)) return;
        client.sendAll(body.substr(i, 1));
    }
}

bool TestHttpServer::waitOrStop(std::chrono::milliseconds delay) {
    // Waiting releases the mutex, so other clients are served meanwhile. True means the delay ran
    // out without a stop.
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, delay, [this] { return stopping_.load(); });
}
