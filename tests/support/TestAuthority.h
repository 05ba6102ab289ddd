#pragma once
// A certificate authority made for one test program, and the server certificates it signs:
// https clients trust the loopback servers through its one PEM file, and nothing else does.
// Test-only: its keys live in memory and its file in the temporary folder.

#include <string>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;
typedef struct ssl_ctx_st SSL_CTX;

class TestAuthority {
public:
    TestAuthority();
    ~TestAuthority();
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    // The authority's certificate as a PEM file, for a client that is to trust it.
    const std::string& file() const { return file_; }
    // A server context holding a new key and a certificate for `subjectAltName`
    // ("IP:127.0.0.1", "DNS:elsewhere.invalid") signed by the authority; the caller frees it.
    SSL_CTX* serverContext(const std::string& subjectAltName) const;

private:
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
    std::string file_;
};
