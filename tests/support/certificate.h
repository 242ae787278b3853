#pragma once

#include <openssl/x509.h>

#include <memory>
#include <string>

namespace harvelle {

/// A key, and a certificate for 127.0.0.1 that the key signs itself: sound, but nobody vouches for it unless told to.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();

    X509* Certificate() const { return mCertificate.get(); }
    EVP_PKEY* Key() const { return mKey.get(); }
    /// The certificate in PEM, as a file of trusted authorities holds it.
    std::string Pem() const;

private:
    std::shared_ptr<EVP_PKEY> mKey;
    std::shared_ptr<X509> mCertificate;
};

}  // namespace harvelle
