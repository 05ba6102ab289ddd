#pragma once
// An https server on 127.0.0.1 at a random port for tests, with a self-signed
// certificate made on the spot for the given subject alternative name ("IP:127.0.0.1",
// "DNS:elsewhere.invalid"). It answers every request with 200 "over tls", one
// connection at a time.

#include <atomic>
#include <string>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;

class TestTlsServer {
public:
    explicit TestTlsServer(const std::string& subjectAltName);
    ~TestTlsServer();
    TestTlsServer(const TestTlsServer&) = delete;
    TestTlsServer& operator=(const TestTlsServer&) = delete;

    std::string url(const std::string& path) const;
    // A PEM file holding the certificate, for a client that is to trust it.
    const std::string& certificateFile() const { return certificateFile_; }

private:
    void acceptLoop();
    void serve(int client);

    SSL_CTX* context_ = nullptr;
    std::string certificateFile_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
};
