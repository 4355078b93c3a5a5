#include "server/ServerConfig.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace server {

namespace {

struct Key {
    const char* name;
    const char* env;
    const char* help;
};

const Key KEYS[] = {
    {"host", "PELIO_SERVER_HOST", "address to listen on (default 127.0.0.1)"},
    {"port", "PELIO_SERVER_PORT", "port; 0 picks a free one (default 8080)"},
    {"data-dir", "PELIO_SERVER_DATA_DIR", "directory of the database and the image folder"},
    {"utc-offset", "PELIO_SERVER_UTC_OFFSET",
     "time zone of the day boundary, e.g. +09:00 (default UTC)"},
    {"data-code-lifetime", "PELIO_SERVER_DATA_CODE_LIFETIME",
     "seconds a data-transfer code lasts (default 86400)"},
    {"data-code-tries", "PELIO_SERVER_DATA_CODE_TRIES",
     "data-code attempts per device and hour (default 10)"},
    {"store-public-key", "PELIO_SERVER_STORE_PUBLIC_KEY", "PEM file of the store's public key"},
    {"receipt-url", "PELIO_SERVER_RECEIPT_URL", "address of the receipt verification service"},
    {"ios-bundle-id", "PELIO_SERVER_IOS_BUNDLE_ID",
     "the game's iOS bundle id; receipts of any other are refused"},
    {"current-version", "PELIO_SERVER_CURRENT_VERSION",
     "current application version (default 1.0)"},
    {"interstitial-prob", "PELIO_SERVER_INTERSTITIAL_PROB",
     "interstitial probability 0..1 (default 0.5)"},
    {"ios-url", "PELIO_SERVER_IOS_URL", "store page answered to iOS clients"},
    {"more-url", "PELIO_SERVER_MORE_URL", "more-games page answered to iOS clients"},
    {"threads", "PELIO_SERVER_THREADS",
     "worker threads: connections are served on these, handlers run on them (default 8)"},
    {"request-timeout-ms", "PELIO_SERVER_REQUEST_TIMEOUT_MS",
     "milliseconds to receive a whole request, idle wait included (default 10000)"},
    {"max-connections", "PELIO_SERVER_MAX_CONNECTIONS", "open connections (default 1000)"},
    {"max-connections-per-address", "PELIO_SERVER_MAX_CONNECTIONS_PER_ADDRESS",
     "open connections per client address (default 100)"},
    {"max-header-bytes", "PELIO_SERVER_MAX_HEADER_BYTES",
     "request line and headers (default 16384)"},
    {"max-body-memory-mb", "PELIO_SERVER_MAX_BODY_MEMORY_MB",
     "megabytes of request bodies held at once; past it requests are refused with 503 "
     "(default 64)"},
    {"db-busy-timeout-ms", "PELIO_SERVER_DB_BUSY_TIMEOUT_MS",
     "milliseconds to wait for a busy database (default 3000)"},
    {"data-code-fails-per-address", "PELIO_SERVER_DATA_CODE_FAILS_PER_ADDRESS",
     "failed data-code redemptions per client address and hour (default 30)"},
    {"data-code-fails-per-minute", "PELIO_SERVER_DATA_CODE_FAILS_PER_MINUTE",
     "failed data-code redemptions per minute in total (default 120)"},
    {"data-code-cooldown", "PELIO_SERVER_DATA_CODE_COOLDOWN",
     "seconds redemptions stay refused past either limit (default 900)"},
};

bool parseLong(const std::string& s, long long lo, long long hi, long long* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno || *end || v < lo || v > hi) return false;
    *out = v;
    return true;
}

bool parseDouble(const std::string& s, double lo, double hi, double* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end || !(v >= lo && v <= hi)) return false;
    *out = v;
    return true;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

}  // namespace

int64_t ServerConfig::now() const {
    if (clock) return clock();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t ServerConfig::dayOf(int64_t seconds) const {
    int64_t t = seconds + static_cast<int64_t>(utcOffsetMinutes) * 60;
    return t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
}

std::optional<int> ServerConfig::parseUtcOffset(const std::string& text) {
    const std::string s = trim(text);
    if (s == "UTC" || s == "Z" || s == "utc") return 0;
    if (s.size() < 2 || (s[0] != '+' && s[0] != '-')) return std::nullopt;
    const int sign = s[0] == '-' ? -1 : 1;
    // Digits of hours, then optionally ':' and minutes, or four digits HHMM.
    int values[2] = {0, 0};
    int digits[2] = {0, 0};
    int part = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == ':' && part == 0) {
            part = 1;
        } else if (c >= '0' && c <= '9') {
            if (++digits[part] > 2 && !(part == 0 && digits[0] <= 4)) return std::nullopt;
            values[part] = values[part] * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    int h = values[0], m = values[1];
    if (part == 0 && digits[0] == 4) {
        h = values[0] / 100;
        m = values[0] % 100;
    } else if (digits[0] == 0 || digits[0] > 2 || (part == 1 && digits[1] == 0)) {
        return std::nullopt;
    }
    if (h > 14 || m > 59) return std::nullopt;
    return sign * (h * 60 + m);
}

bool ServerConfig::set(const std::string& key, const std::string& value, std::string* error) {
    long long n = 0;
    double d = 0;
    bool ok = true;
    if (key == "host") {
        ok = !value.empty();
        host = value;
    } else if (key == "port") {
        ok = parseLong(value, 0, 65535, &n);
        port = static_cast<int>(n);
    } else if (key == "data-dir") {
        ok = !value.empty();
        dataDir = value;
    } else if (key == "utc-offset") {
        auto off = parseUtcOffset(value);
        ok = off.has_value();
        if (ok) utcOffsetMinutes = *off;
    } else if (key == "data-code-lifetime") {
        ok = parseLong(value, 60, 365LL * 86400, &n);
        dataCodeLifetime = n;
    } else if (key == "data-code-tries") {
        ok = parseLong(value, 1, 1000, &n);
        dataCodeTriesPerHour = static_cast<int>(n);
    } else if (key == "store-public-key") {
        storePublicKeyFile = value;
    } else if (key == "receipt-url") {
        receiptVerifyUrl = value;
    } else if (key == "ios-bundle-id") {
        iosBundleId = value;
    } else if (key == "current-version") {
        ok = parseDouble(value, 0, 1e9, &d);
        currentVersion = d;
    } else if (key == "interstitial-prob") {
        ok = parseDouble(value, 0, 1, &d);
        interstitialProbability = d;
    } else if (key == "ios-url") {
        iosUrl = value;
    } else if (key == "more-url") {
        moreUrl = value;
    } else if (key == "threads") {
        ok = parseLong(value, 1, 1024, &n);
        threads = static_cast<int>(n);
    } else if (key == "request-timeout-ms") {
        ok = parseLong(value, 100, 600000, &n);
        requestTimeoutMs = static_cast<int>(n);
    } else if (key == "max-connections") {
        ok = parseLong(value, 1, 1000000, &n);
        maxConnections = static_cast<int>(n);
    } else if (key == "max-connections-per-address") {
        ok = parseLong(value, 1, 1000000, &n);
        maxConnectionsPerAddress = static_cast<int>(n);
    } else if (key == "max-header-bytes") {
        ok = parseLong(value, 1024, 1024 * 1024, &n);
        maxHeaderBytes = static_cast<int>(n);
    } else if (key == "max-body-memory-mb") {
        ok = parseLong(value, 8, 1024 * 1024, &n);
        maxBodyMemoryMb = static_cast<int>(n);
    } else if (key == "db-busy-timeout-ms") {
        ok = parseLong(value, 0, 600000, &n);
        dbBusyTimeoutMs = static_cast<int>(n);
    } else if (key == "data-code-fails-per-address") {
        ok = parseLong(value, 1, 1000000, &n);
        dataCodeFailsPerAddress = static_cast<int>(n);
    } else if (key == "data-code-fails-per-minute") {
        ok = parseLong(value, 1, 1000000, &n);
        dataCodeFailsPerMinute = static_cast<int>(n);
    } else if (key == "data-code-cooldown") {
        ok = parseLong(value, 0, 86400 * 30, &n);
        dataCodeCooldown = n;
    } else {
        if (error) *error = "unknown setting: " + key;
        return false;
    }
    if (!ok && error) *error = "invalid value for " + key;
    return ok;
}

bool ServerConfig::load(const std::vector<std::string>& args, std::string* error) {
    // The config file named on the command line or in the environment comes first.
    std::string configFile;
    if (const char* e = std::getenv("PELIO_SERVER_CONFIG")) configFile = e;
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--config") configFile = args[i + 1];
    if (!configFile.empty()) {
        std::ifstream in(configFile);
        if (!in) {
            if (error) *error = "cannot read config file " + configFile;
            return false;
        }
        std::string line;
        while (std::getline(in, line)) {
            line = trim(line);
            if (line.empty() || line[0] == '#') continue;
            size_t eq = line.find('=');
            if (eq == std::string::npos) {
                if (error) *error = "bad line in config file: " + line;
                return false;
            }
            if (!set(trim(line.substr(0, eq)), trim(line.substr(eq + 1)), error)) return false;
        }
    }
    for (const Key& k : KEYS)
        if (const char* e = std::getenv(k.env))
            if (!set(k.name, e, error)) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            if (error) *error = "unexpected argument: " + a;
            return false;
        }
        std::string key = a.substr(2), value;
        size_t eq = key.find('=');
        if (eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        } else {
            if (i + 1 >= args.size()) {
                if (error) *error = "missing value for " + a;
                return false;
            }
            value = args[++i];
        }
        if (key == "config") continue;
        if (!set(key, value, error)) return false;
    }
    return true;
}

std::string ServerConfig::usage() {
    std::string s =
        "usage: pelio_server [--setting value ...]\n  --config FILE (key=value lines)\n";
    for (const Key& k : KEYS)
        s += std::string("  --") + k.name + "  " + k.help + "  [" + k.env + "]\n";
    return s;
}

}  // namespace server
