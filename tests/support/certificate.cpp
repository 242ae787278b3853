/*
 * Builds a short-lived P-256 certificate in memory and signs it with its own key. The fields are
 * filled in first and the signature comes last, as it covers them all.
 */
#include "support/certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace harvelle {

SelfSignedCertificate::SelfSignedCertificate()
    : mKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), mCertificate(X509_new(), X509_free) {
    X509* certificate = mCertificate.get();
    static std::atomic<long> made = 0;
    // Counted up atomically, so certificates made in one process differ in their serial numbers.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), ++made);
    // Versions count from 0, so 2 means version 3, the one that allows extensions.
    X509_set_version(certificate, 2);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, as self-signing requires.
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, mKey.get());
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // Clients match an IP address against this extension. Adding it stores a copy, so the original
    // is freed here.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    X509_EXTENSION_free(address);
    if (!X509_sign(certificate, mKey.get(), EVP_sha256())) throw std::runtime_error("cannot sign a certificate");
}

std::string SelfSignedCertificate::Pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), mCertificate.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The text lies in the BIO's memory without a closing null, so it is copied by size before the
    // BIO is freed.
    return {text, static_cast<size_t>(size)};
}

}  // namespace harvelle
