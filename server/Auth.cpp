#include "server/Auth.h"

#include <openssl/crypto.h>

#include "server/Crypto.h"
#include "server/JsonInput.h"

namespace server {

std::optional<Auth::Credentials> Auth::credentials(std::string_view custnoText,
                                                   std::string_view token) {
    if (token.size() != 32 || custnoText.empty() || custnoText.size() > 18) return std::nullopt;
    for (char c : token)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    int64_t custno = 0;
    for (char c : custnoText) {
        if (c < '0' || c > '9') return std::nullopt;
        custno = custno * 10 + (c - '0');
    }
    return Credentials{custno, Crypto::sha256(token)};
}

std::optional<Auth::Credentials> Auth::credentials(const nlohmann::json& obj) {
    auto custno = JsonInput::getText(obj, "custno", 18);
    auto token = JsonInput::getText(obj, "token", 64);
    if (!custno || !token) return std::nullopt;
    return credentials(*custno, *token);
}

std::optional<Auth::Credentials> Auth::credentials(const JsonInput::Flat& obj) {
    auto custno = obj.text("custno", 18);
    auto token = obj.text("token", 64);
    if (!custno || !token) return std::nullopt;
    return credentials(*custno, *token);
}

bool Auth::matches(const Credentials& who, std::string_view storedHash) {
    return storedHash.size() == who.tokenHash.size() &&
           CRYPTO_memcmp(storedHash.data(), who.tokenHash.data(), storedHash.size()) == 0;
}

std::optional<Auth::Device> Auth::check(Database& db, const std::string& custno,
                                        const std::string& token) {
    auto who = credentials(custno, token);
    return who ? check(db, *who) : std::nullopt;
}

std::optional<Auth::Device> Auth::check(Database& db, const nlohmann::json& obj) {
    auto who = credentials(obj);
    return who ? check(db, *who) : std::nullopt;
}

std::optional<Auth::Device> Auth::check(Database& db, const Credentials& who) {
    // Look the account up, then compare each stored hash in constant time.
    Statement st = db.prepare("SELECT adid, token_hash FROM devices WHERE custno = ?");
    st.bind(1, who.custno);
    while (st.step())
        if (matches(who, st.blobView(1))) return Device{st.getText(0), who.custno};
    return std::nullopt;
}

std::string Auth::issue(Database& db, const std::string& adid, int64_t custno) {
    std::string token = Crypto::newToken();
    auto hash = Crypto::sha256(token);
    Statement st = db.prepare(
        "INSERT INTO devices(adid, custno, token_hash) VALUES (?, ?, ?) "
        "ON CONFLICT(adid) DO UPDATE SET custno = excluded.custno, token_hash = "
        "excluded.token_hash");
    st.bind(1, adid).bind(2, custno).bindBlob(3, hash.data(), hash.size());
    st.run();
    return token;
}

bool Auth::validAdid(const std::string& adid) {
    if (adid.empty() || adid.size() > 100) return false;
    for (char c : adid) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  c == '-' || c == '_' || c == '.' || c == ':';
        if (!ok) return false;
    }
    return true;
}

}  // namespace server
