// A certificate authority made on the spot, so that no key needs to be kept in the repository.
#pragma once

#include <memory>
#include <string>

#include "tests/support/sdk/temporary_directory.h"

namespace Vantor {

/// Both in PEM.
struct ServerIdentity {
    std::string Certificate;
    std::string PrivateKey;
};

class TestCertificateAuthority {
public:
    /// Its name is "CN=Test Authority".
    TestCertificateAuthority();
    ~TestCertificateAuthority();

    /// A trust store that holds this authority alone.
    std::string TrustStorePath() const { return _directory.PathOf("authority.pem"); }

    /// `subjectAltNames` reads like "DNS:localhost,IP:127.0.0.1". A negative validity gives an expired certificate.
    ServerIdentity Issue(const std::string& subjectAltNames, int validDays = 1) const;

private:
    struct Signer;

    TemporaryDirectory _directory;
    std::unique_ptr<Signer> _root;
};

} // namespace Vantor
