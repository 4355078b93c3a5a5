#include "server/Auth.h"

#include <openssl/crypto.h>

#include "server/Crypto.h"
#include "server/JsonInput.h"

namespace server {

std::optional<Auth::Device> Auth::check(Database& db, const std::string& custnoText,
                                        const std::string& token) {
    if (token.size() != 32 || custnoText.empty() || custnoText.size() > 18) return std::nullopt;
    for (char c : token)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    int64_t custno = 0;
    for (char c : custnoText) {
        if (c < '0' || c > '9') return std::nullopt;
        custno = custno * 10 + (c - '0');
    }
    auto hash = Crypto::sha256(token);
    // Look the account up, then compare the stored hash in constant time: how long a refusal
    // takes says nothing about how close a guessed token came.
    Statement st = db.prepare("SELECT adid, token_hash FROM devices WHERE custno = ?");
    st.bind(1, custno);
    while (st.step()) {
        std::string stored = st.getBlob(1);
        if (stored.size() == hash.size() &&
            CRYPTO_memcmp(stored.data(), hash.data(), hash.size()) == 0)
            return Device{st.getText(0), custno};
    }
    return std::nullopt;
}

std::optional<Auth::Device> Auth::check(Database& db, const nlohmann::json& obj) {
    auto custno = JsonInput::getText(obj, "custno", 18);
    auto token = JsonInput::getText(obj, "token", 64);
    if (!custno || !token) return std::nullopt;
    return check(db, *custno, *token);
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
