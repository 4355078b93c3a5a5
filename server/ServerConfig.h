#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace server {

// Every setting of the game server. Read from the command line, PELIO_SERVER_* environment
// variables and an optional key=value file (command line wins, then environment, then file).
struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = 8080;  // 0 picks a free port
    std::string dataDir = "pelio-server-data";
    int utcOffsetMinutes = 0;          // the day boundary's time zone, as a fixed offset
    int64_t dataCodeLifetime = 86400;  // seconds a data-transfer code stays redeemable
    int dataCodeTriesPerHour = 10;     // redeem attempts per device and hour
    std::string storePublicKeyFile;    // PEM (or bare Base64) RSA key of the store
    std::string receiptVerifyUrl;  // receipt verification service, e.g. https://host/verifyReceipt
    std::string iosBundleId;       // the game's own iOS bundle id: other apps' receipts are refused
    double currentVersion = 1.0;
    double interstitialProbability = 0.5;
    std::string iosUrl;
    std::string moreUrl;
    int threads = 8;
    // The HTTP layer's limits.
    int requestTimeoutMs = 10000;  // to read a request's head and body, idle wait included
    int maxConnections = 1000;
    int maxConnectionsPerAddress = 100;
    int maxHeaderBytes = 16 * 1024;
    int maxBodyMemoryMb = 64;  // request bodies held at once, over every connection
    // How long a request waits for a writer busy elsewhere before it fails.
    int dbBusyTimeoutMs = 3000;
    // Failed data-code redemptions, whatever the device: per client address and hour, and in
    // total per minute; past either, redemptions are refused for the cooling period.
    int dataCodeFailsPerAddress = 30;
    int dataCodeFailsPerMinute = 120;
    int64_t dataCodeCooldown = 900;

    // Seconds since the epoch; tests replace it to move the server's clock.
    std::function<int64_t()> clock;
    // Where the server's log lines go (standard error when unset); tests read them.
    std::function<void(const std::string&)> logSink;

    int64_t now() const;
    // Day number at the configured time zone.
    int64_t dayOf(int64_t seconds) const;
    int64_t today() const { return dayOf(now()); }

    // "+09:00", "-0530", "UTC", "+9" ...; nullopt when unreadable.
    static std::optional<int> parseUtcOffset(const std::string& text);
    // Applies one setting by its long name (without dashes); false with a message when invalid.
    bool set(const std::string& key, const std::string& value, std::string* error);
    // Applies file, environment and arguments; false with a message on a bad setting.
    bool load(const std::vector<std::string>& args, std::string* error);
    static std::string usage();
};

}  // namespace server
