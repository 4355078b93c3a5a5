#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace server {

// The store's RSA public key, with which purchase records are checked.
class StoreKey {
  public:
    StoreKey();
    ~StoreKey();
    StoreKey(StoreKey&&) noexcept;
    StoreKey& operator=(StoreKey&&) noexcept;

    // A PEM public key, or the bare Base64 text of one (a single line); false if unreadable.
    bool loadText(std::string_view text);
    bool loadFile(const std::string& path);
    bool loaded() const;
    // True when signatureBase64 is a valid SHA1-with-RSA signature of data.
    bool verify(std::string_view data, std::string_view signatureBase64) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace server
