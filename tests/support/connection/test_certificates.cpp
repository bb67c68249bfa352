/*
 * Makes a self-signed root certificate and, from it, server certificates with their keys, all in
 * memory through OpenSSL. A signer builds its key and certificate as it is constructed, and the
 * authority keeps one as its root. The constructor writes the root's PEM to the trust store path;
 * issuing builds a short-lived signer under that root and returns its two parts as text.
 */
#include "tests/support/connection/test_certificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "sdk/core/exceptions.h"
#include "sdk/core/files/disk_file_system.h"

namespace Vantor {
namespace {

// Validity starts in the past, so that a small negative `validDays` still ends after it starts: -1
// runs from seven days ago until yesterday.
constexpr int BackdatedDays = 7;

void Check(bool succeeded) {
    if (!succeeded) throw InvalidOperationException("Could not make a test certificate");
}

std::string Pem(const auto& write) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    Check(write(text.get()));
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the text has to be copied into the string
    // before the BIO is freed on return.
    const auto size = static_cast<size_t>(BIO_get_mem_data(text.get(), &data));
    return {data, size};
}

} // namespace

struct TestCertificateAuthority::Signer {
    /// Signs itself when there is no issuer.
    Signer(const char* name, int extensionId, const std::string& extensionValue, int validDays, const Signer* issuer) {
        if (!issuer) issuer = this;
        X509* const certificate = Certificate.get();
        X509_set_version(certificate, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer == this ? 1 : 2);
        X509_time_adj_ex(X509_getm_notBefore(certificate), -BackdatedDays, 0, nullptr);
        X509_time_adj_ex(X509_getm_notAfter(certificate), validDays, 0, nullptr);
        X509_set_pubkey(certificate, Key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        X509_set_issuer_name(certificate, X509_get_subject_name(issuer->Certificate.get()));

        const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
            X509V3_EXT_conf_nid(nullptr, nullptr, extensionId, extensionValue.c_str()), X509_EXTENSION_free);
        // `X509_add_ext` stores a copy, so the extension made here still has to be freed by its
        // own pointer.
        Check(extension && X509_add_ext(certificate, extension.get(), -1));
        // Signing comes last, because the signature covers every field set above.
        Check(X509_sign(certificate, issuer->Key.get(), EVP_sha256()));
    }

    std::string CertificatePem() const {
        return Pem([&](BIO* text) { return PEM_write_bio_X509(text, Certificate.get()); });
    }

    std::string KeyPem() const {
        return Pem([&](BIO* text) {
            return PEM_write_bio_PrivateKey(text, Key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
    }

    // Both are made before the constructor's body runs, which lets a root use its own key and name
    // as the issuer's.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> Certificate{X509_new(), X509_free};
};

TestCertificateAuthority::TestCertificateAuthority()
    : _root(std::make_unique<Signer>("Test Authority", NID_basic_constraints, "critical,CA:TRUE", 1, nullptr)) {
    // OpenSSL reads the disk, whatever file system the test has put in its place.
    DiskFileSystem().WriteAllText(TrustStorePath(), _root->CertificatePem());
}

TestCertificateAuthority::~TestCertificateAuthority() = default;

ServerIdentity TestCertificateAuthority::Issue(const std::string& subjectAltNames, int validDays) const {
    const Signer server("Test Server", NID_subject_alt_name, subjectAltNames, validDays, _root.get());
    return {server.CertificatePem(), server.KeyPem()};
}

} // namespace Vantor
