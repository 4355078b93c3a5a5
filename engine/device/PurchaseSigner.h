#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine::device {

// RSA signatures of purchase data as the store makes them: SHA1withRSA (PKCS #1 v1.5),
// Base64 on one line. The public key travels as the Base64 of its DER SubjectPublicKeyInfo.
class PurchaseSigner {
  public:
    // nullopt when the file is missing or holds no RSA private key.
    static std::optional<PurchaseSigner> fromPemFile(const std::string& path);
    static std::optional<PurchaseSigner> fromPem(const std::string& pem);

    // Writes a new RSA key as PEM, readable by the owner only. For test and local runs.
    static bool createKeyFile(const std::string& path, int bits = 2048);

    std::string sign(const std::string& data) const;  // empty on failure
    std::string publicKeyBase64() const;

    static bool verify(const std::string& publicKeyBase64, const std::string& data,
                       const std::string& signatureBase64);

  private:
    struct Key;
    std::shared_ptr<Key> _key;
};

}  // namespace engine::device
