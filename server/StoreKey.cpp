/*
 * Loads an RSA public key and checks signatures against it with OpenSSL. Both loaders end in
 * loadText(), which parses either PEM or bare Base64 DER and replaces the held key only once the
 * new one is accepted, so a failed load leaves the earlier key in use. Until a load succeeds,
 * verify() refuses everything.
 */
#include "server/StoreKey.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>
#include <sstream>

#include "server/Crypto.h"

namespace server {

struct StoreKey::Impl {
    EVP_PKEY* key = nullptr;
    ~Impl() { EVP_PKEY_free(key); }
};

StoreKey::StoreKey() : _impl(std::make_unique<Impl>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete Impl to destroy
// it.
StoreKey::~StoreKey() = default;
StoreKey::StoreKey(StoreKey&&) noexcept = default;
StoreKey& StoreKey::operator=(StoreKey&&) noexcept = default;

bool StoreKey::loadText(std::string_view text) {
    EVP_PKEY* key = nullptr;
    if (text.find("-----BEGIN") != std::string_view::npos) {
        BIO* bio = BIO_new_mem_buf(text.data(), static_cast<int>(text.size()));
        if (!bio) return false;
        key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
    } else {
        std::string trimmed;
        // Drops whitespace, so a trailing newline or wrapped lines do not reach the Base64
        // decoder.
        for (char c : text)
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') trimmed.push_back(c);
        auto der = Crypto::base64Decode(trimmed);
        if (!der || der->empty()) return false;
        const unsigned char* p = der->data();
        key = d2i_PUBKEY(nullptr, &p, static_cast<long>(der->size()));
    }
    if (!key) return false;
    // verify() is meant for RSA signatures, so a well-formed key of another kind, such as EC, is
    // freed and refused.
    if (EVP_PKEY_base_id(key) != EVP_PKEY_RSA) {
        EVP_PKEY_free(key);
        return false;
    }
    EVP_PKEY_free(_impl->key);
    _impl->key = key;
    return true;
}

bool StoreKey::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.size() > 64 * 1024) return false;
    return loadText(text);
}

bool StoreKey::loaded() const {
    return _impl->key != nullptr;
}

bool StoreKey::verify(std::string_view data, std::string_view signatureBase64) const {
    if (!_impl->key) return false;
    auto sig = Crypto::base64Decode(signatureBase64);
    // 1024 bytes is the signature length of an 8192-bit RSA key; anything longer is refused before
    // OpenSSL sees it.
    if (!sig || sig->empty() || sig->size() > 1024) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (!ctx) return false;
    // Compared with 1 because OpenSSL returns 0 for a mismatch and may return a negative value for
    // other errors; both must count as false.
    bool ok =
        EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, _impl->key) == 1 &&
        EVP_DigestVerify(ctx, sig->data(), sig->size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

}  // namespace server
