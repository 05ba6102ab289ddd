/*
 * Builds a throwaway certificate chain with OpenSSL: a self-signed root with its own P-256 key,
 * and server certificates signed by that root. The constructor makes the root and writes it out as
 * PEM for clients to load; serverContext() then signs a certificate for a fresh key with the
 * root's key. The root's key, certificate and file last as long as the object, and the destructor
 * removes them.
 */
#include "tests/support/TestAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Extensions = std::vector<std::pair<int, std::string>>;

// A certificate for `key` named `commonName`, valid for an hour either side of now, signed by
// `issuerKey` under `issuer` (itself when both are null).
X509* makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                      const Extensions& extensions) {
    // The counter outlives the call, so certificates from the same issuer get different serial
    // numbers.
    static long serial = 1;
    X509* certificate = X509_new();
    // The field counts from zero: 2 means X.509 v3, the version that allows the extensions added
    // below.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // A self-signed certificate is its own signer, so its subject must be filled in before this
    // point: the issuer name is copied from it.
    X509* signer = issuer ? issuer : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(signer));
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, signer, certificate, nullptr, nullptr, 0);
    for (const auto& [nid, value] : extensions) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    X509_sign(certificate, issuerKey ? issuerKey : key, EVP_sha256());
    return certificate;
}

std::string writePem(X509* certificate) {
    char path[] = "/tmp/test-authority-XXXXXX";
    int fd = mkstemp(path);
    FILE* file = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!file) throw std::runtime_error("cannot write the test authority's certificate");
    PEM_write_X509(file, certificate);
    fclose(file);
    return path;
}

}  // namespace

TestAuthority::TestAuthority() {
    key_ = EVP_EC_gen("P-256");
    certificate_ = makeCertificate(key_, "loopback test authority", nullptr, nullptr,
                                   {{NID_basic_constraints, "critical,CA:TRUE"},
                                    {NID_key_usage, "critical,keyCertSign,cRLSign"}});
    file_ = writePem(certificate_);
}

TestAuthority::~TestAuthority() {
    std::remove(file_.c_str());
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

SSL_CTX* TestAuthority::serverContext(const std::string& subjectAltName) const {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = makeCertificate(key, "loopback test server", certificate_, key_,
                                        {{NID_subject_alt_name, subjectAltName},
                                         {NID_basic_constraints, "critical,CA:FALSE"},
                                         {NID_ext_key_usage, "serverAuth"}});
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, certificate);
    SSL_CTX_use_PrivateKey(context, key);
    // The context keeps its own references to the certificate and key, so the local ones are
    // dropped here.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return context;
}
