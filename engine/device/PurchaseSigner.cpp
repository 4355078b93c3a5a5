#include "engine/device/PurchaseSigner.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstdio>

#include "engine/device/AtomicFile.h"
#include "engine/device/Base64.h"

namespace engine::device {

struct PurchaseSigner::Key {
    EVP_PKEY* pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

std::optional<PurchaseSigner> PurchaseSigner::fromPemFile(const std::string& path) {
    auto pem = AtomicFile::read(path);
    if (!pem) return std::nullopt;
    return fromPem(*pem);
}

std::optional<PurchaseSigner> PurchaseSigner::fromPem(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return std::nullopt;
    EVP_PKEY* pkey = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!pkey) return std::nullopt;
    if (EVP_PKEY_get_base_id(pkey) != EVP_PKEY_RSA) {
        EVP_PKEY_free(pkey);
        return std::nullopt;
    }
    PurchaseSigner s;
    s._key = std::make_shared<Key>();
    s._key->pkey = pkey;
    return s;
}

bool PurchaseSigner::createKeyFile(const std::string& path, int bits) {
    EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned>(bits));
    if (!key) return false;
    BIO* bio = BIO_new(BIO_s_mem());
    bool ok = bio && PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::string pem;
    if (ok) {
        char* data = nullptr;
        long len = BIO_get_mem_data(bio, &data);
        pem.assign(data, static_cast<size_t>(len));
    }
    BIO_free(bio);
    EVP_PKEY_free(key);
    return ok && AtomicFile::write(path, pem);
}

std::string PurchaseSigner::sign(const std::string& data) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (!ctx) return {};
    std::string sig;
    size_t len = 0;
    if (EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, _key->pkey) == 1 &&
        EVP_DigestSign(ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) == 1) {
        sig.resize(len);
        if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &len,
                           reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1)
            sig.resize(len);
        else
            sig.clear();
    }
    EVP_MD_CTX_free(ctx);
    return sig.empty() ? std::string() : Base64::encode(sig);
}

std::string PurchaseSigner::publicKeyBase64() const {
    unsigned char* der = nullptr;
    int len = i2d_PUBKEY(_key->pkey, &der);
    if (len <= 0) return {};
    std::string out = Base64::encode(std::string(reinterpret_cast<char*>(der), len));
    OPENSSL_free(der);
    return out;
}

bool PurchaseSigner::verify(const std::string& publicKeyBase64, const std::string& data,
                            const std::string& signatureBase64) {
    auto der = Base64::decode(publicKeyBase64);
    auto sig = Base64::decode(signatureBase64);
    if (!der || !sig || sig->empty()) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(der->data());
    EVP_PKEY* pkey = d2i_PUBKEY(nullptr, &p, static_cast<long>(der->size()));
    if (!pkey) return false;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok =
        ctx && EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, pkey) == 1 &&
        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(sig->data()), sig->size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(pkey);
    return ok;
}

}  // namespace engine::device
