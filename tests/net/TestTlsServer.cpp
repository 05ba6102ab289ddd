/*
 * Makes a key and a self-signed certificate, writes the certificate to a temporary file for
 * clients, and serves https on a loopback port. The constructor sets up the TLS context and the
 * listener before it starts the thread that uses them. That thread polls for connections and
 * serves them in turn until the destructor raises stopping_; the listener and context are released
 * only after it is joined.
 */
#include "tests/net/TestTlsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "tests/support/LoopbackListener.h"

namespace {

X509* makeCertificate(EVP_PKEY* key, const std::string& subjectAltName) {
    X509* certificate = X509_new();
    // The value 2 stands for X.509 version 3, which extensions need.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("loopback test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // The certificate is marked as an authority so that a client can take this same certificate as
    // its trusted root.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, subjectAltName.c_str()},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        X509_add_ext(certificate, extension, -1);
        // X509_add_ext adds a copy, so the original is freed here.
        X509_EXTENSION_free(extension);
    }
    // The signature covers the fields set above, so it comes last.
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
}

std::string writePem(X509* certificate) {
    // mkstemp replaces the six X's in place, so this must be a writable array, and path then holds
    // the real name.
    char path[] = "/tmp/tls-test-XXXXXX";
    int fd = mkstemp(path);
    FILE* file = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!file) throw std::runtime_error("cannot write the test certificate");
    PEM_write_X509(file, certificate);
    fclose(file);
    return path;
}

}  // namespace

TestTlsServer::TestTlsServer(const std::string& subjectAltName) {
    // OpenSSL writes to sockets the client may already have closed.
    std::signal(SIGPIPE, SIG_IGN);
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = makeCertificate(key, subjectAltName);
    certificateFile_ = writePem(certificate);
    context_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context_, certificate);
    SSL_CTX_use_PrivateKey(context_, key);
    // The context keeps its own references to both, so these can go.
    X509_free(certificate);
    EVP_PKEY_free(key);

    listener_ = nettest::listenOnLoopback(port_);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

TestTlsServer::~TestTlsServer() {
    stopping_ = true;
    acceptor_.join();
    close(listener_);
    SSL_CTX_free(context_);
    std::remove(certificateFile_.c_str());
}

std::string TestTlsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void TestTlsServer::acceptLoop() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // Waits at most 20 ms at a time so that a raised stopping_ is noticed even when no client
        // comes; timeouts and errors both go round again.
        if (poll(&waiting, 1, 20) <= 0) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) serve(client);
    }
}

void TestTlsServer::serve(int client) {
    // Bounds each socket read and write to five seconds, so a silent client cannot hold the only
    // thread, and the destructor's join, for good.
    timeval timeout{5, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    SSL* ssl = SSL_new(context_);
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) {
        std::string request;
        char buffer[2048];
        int n;
        // Headers may come in pieces; reading ends at the blank line, or when the client closes or
        // times out.
        while (request.find("\r\n\r\n") == std::string::npos &&
               (n = SSL_read(ssl, buffer, sizeof buffer)) > 0)
            request.append(buffer, static_cast<std::size_t>(n));
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n\r\nover tls";
        SSL_write(ssl, answer.data(), static_cast<int>(answer.size()));
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    // SSL_free leaves a descriptor set by SSL_set_fd open, so it is closed here.
    close(client);
}
