/*
 * Makes a fresh key pair and a certificate signed with that same key, then writes both as PEM
 * files for a loopback server and its client. The certificate is built step by step, with one flag
 * carrying any failure forward, and nothing is written unless the signing worked. The paths in the
 * result are set before writing, so they count only when the function returns true.
 */
#pragma once
// A self-signed certificate for 127.0.0.1, made at test time, for a loopback
// HTTPS server.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace velkolib_test {

struct CertFiles {
    std::filesystem::path cert;  // PEM certificate (also the file a client trusts)
    std::filesystem::path key;   // PEM private key
};

// Writes NAME.crt and NAME.key into dir; false when OpenSSL fails.
inline bool MakeSelfSignedCert(const std::filesystem::path& dir, const std::string& name,
                               long serial, CertFiles& out) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) return false;
    X509* x = cert.get();
    // The stored number is one less than the version: 2 means version 3, which extensions need.
    bool ok = X509_set_version(x, 2) == 1;
    ok = ok && ASN1_INTEGER_set(X509_get_serialNumber(x), serial) == 1;
    // Starting an hour ago tolerates small clock differences; the end is seven days ahead.
    ok = ok && X509_gmtime_adj(X509_getm_notBefore(x), -3600) != nullptr;
    ok = ok && X509_gmtime_adj(X509_getm_notAfter(x), 7 * 86400) != nullptr;
    ok = ok && X509_set_pubkey(x, key.get()) == 1;
    X509_NAME* subject = X509_get_subject_name(x);
    ok = ok && X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                          reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                          -1, 0) == 1;
    ok = ok && X509_set_issuer_name(x, subject) == 1;
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    // Clients match an IP host against the alternative name, and the CA and signing flags let the
    // certificate vouch for itself.
    const std::pair<int, const char*> extensions[] = {
        {NID_subject_alt_name, "IP:127.0.0.1"},
        {NID_basic_constraints, "critical,CA:TRUE"},
        {NID_key_usage, "critical,digitalSignature,keyCertSign"},
    };
    for (const auto& [nid, value] : extensions) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        // X509_add_ext adds a copy, so the extension is freed here either way; freeing null does
        // nothing.
        ok = ok && ext != nullptr && X509_add_ext(x, ext, -1) == 1;
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers every field set above. It returns the
    // signature's size, hence the comparison with zero.
    ok = ok && X509_sign(x, key.get(), EVP_sha256()) > 0;
    if (!ok) return false;

    out.cert = dir / (name + ".crt");
    out.key = dir / (name + ".key");
    auto write = [](const std::filesystem::path& path, auto&& writer) {
        std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"),
                                                           std::fclose);
        return file && writer(file.get()) == 1;
    };
    return write(out.cert, [&](FILE* f) { return PEM_write_X509(f, x); }) &&
           write(out.key, [&](FILE* f) {
               return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
           });
}

}  // namespace velkolib_test
