/*
 * Turns a claimed account number and token into credentials and matches them against the hashes in
 * the devices table. The JSON, flat and text forms of credentials end in the text one, and the
 * forms of check end in the one that takes Credentials, so format rules and comparison each live
 * in one place. issue() is the writing side: it stores the token's hash and hands the token itself
 * to the caller.
 */
#include "server/Auth.h"

#include <openssl/crypto.h>

#include "server/Crypto.h"
#include "server/JsonInput.h"

namespace server {

namespace {

bool lowerHex32(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

std::optional<Auth::Credentials> Auth::credentials(std::string_view custnoText,
                                                   std::string_view token) {
    // At most 18 digits keep the number below 10^18, so the sum built below cannot overflow an
    // int64_t.
    if (!lowerHex32(token) || custnoText.empty() || custnoText.size() > 18) return std::nullopt;
    int64_t custno = 0;
    for (char c : custnoText) {
        if (c < '0' || c > '9') return std::nullopt;
        // "42" gives 0 * 10 + 4 = 4, then 4 * 10 + 2 = 42; leading zeros are accepted, so "042"
        // names the same account.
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

bool Auth::sameHash(std::string_view stored, const Crypto::Sha256& h) {
    // The sizes are compared first because CRYPTO_memcmp reads h.size() bytes from both sides and
    // would run past a shorter blob.
    return stored.size() == h.size() && CRYPTO_memcmp(stored.data(), h.data(), h.size()) == 0;
}

bool Auth::matches(const Credentials& who, std::string_view storedHash) {
    return sameHash(storedHash, who.tokenHash);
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
    // An account may have several device rows, so a mismatch moves on to the next one; the row
    // that matches tells which device is calling.
    while (st.step())
        if (matches(who, st.blobView(1))) return Device{st.getText(0), who.custno};
    return std::nullopt;
}

std::string Auth::issue(Database& db, const std::string& adid, int64_t custno,
                        const Crypto::Sha256& secretHash) {
    std::string token = Crypto::newToken();
    auto hash = Crypto::sha256(token);
    // A known adid keeps its single row, which moves to the new custno. Its former token stops
    // matching at once, while other devices of the account keep theirs.
    Statement st = db.prepare(
        "INSERT INTO devices(adid, custno, token_hash, secret_hash) VALUES (?, ?, ?, ?) "
        "ON CONFLICT(adid) DO UPDATE SET custno = excluded.custno, token_hash = "
        "excluded.token_hash, secret_hash = excluded.secret_hash");
    st.bind(1, adid).bind(2, custno).bindBlob(3, hash.data(), hash.size());
    st.bindBlob(4, secretHash.data(), secretHash.size());
    st.run();
    return token;
}

bool Auth::validSecret(std::string_view secret) {
    return lowerHex32(secret);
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
