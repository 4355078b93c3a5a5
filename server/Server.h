#pragma once
#include <memory>
#include <string>

#include "server/HttpServer.h"
#include "server/ServerConfig.h"

namespace server {

class ActionService;
class Database;
class DatabasePool;
class FailureLog;
class ImageFolder;
class StoreKey;
struct ActionContext;

// The game server: HTTP services on top of the database. start() binds and serves on a
// few threads of its own; stop() ends it. Tests run it in-process on port 0.
class Server {
  public:
    static constexpr const char* VERSION_PATH = "/manager/game_action_v1.0.php";
    static constexpr const char* ACTION_PATH = "/game/tavo/game_action_v1.0.php";
    static constexpr const char* CONTEST_UPLOAD_PATH = "/game/tavo/contest_upload.php";
    static constexpr const char* ROOM_UPLOAD_PATH = "/game/tavo/lumi_upload.php";
    static constexpr const char* IMAGE_PREFIX = "/fileupload/game/tavo/";
    static constexpr size_t MAX_UPLOAD = 4 * 1024 * 1024;

    explicit Server(ServerConfig config);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Opens the data directory and starts listening; false with a message on failure.
    bool start(std::string* error = nullptr);
    void stop();
    int port() const { return _port; }
    std::string baseUrl() const;
    const ServerConfig& config() const { return _config; }
    // A connection of its own for tests and tools; the workers each use theirs.
    Database& database();
    // The HTTP server itself, for adding routes (benchmarks) before start().
    HttpServer& http();
    // The action service, for tests that speak for client addresses other than loopback.
    ActionService& actions();

  private:
    void install();

    ServerConfig _config;
    std::unique_ptr<HttpServer> _http;
    std::unique_ptr<Database> _db;
    std::unique_ptr<DatabasePool> _pool;
    std::unique_ptr<StoreKey> _storeKey;
    std::unique_ptr<FailureLog> _failures;
    std::unique_ptr<ActionContext> _ctx;
    std::unique_ptr<ActionService> _service;
    std::unique_ptr<ImageFolder> _images;
    int _port = 0;
    bool _running = false;
};

}  // namespace server
