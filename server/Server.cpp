#include "server/Server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <filesystem>
#include <optional>

#include "server/ActionContext.h"
#include "server/ActionService.h"
#include "server/Database.h"
#include "server/ImageFolder.h"
#include "server/StoreKey.h"

namespace server {

namespace {

namespace fs = std::filesystem;

void sendReply(httplib::Response& res, const Reply& reply) {
    res.status = 200;
    res.set_content(reply.dump(), "application/json; charset=utf-8");
}

constexpr size_t MAX_FORM_BODY = 4 * 1024 * 1024;

// Pairs of a form-encoded text, decoded, for each name until visit returns false.
template <typename Visit>
void formPairs(const std::string& body, Visit visit) {
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string_view pair(body.data() + start, end - start);
        size_t eq = pair.find('=');
        if (eq != std::string_view::npos &&
            !visit(httplib::detail::decode_url(std::string(pair.substr(0, eq)), true),
                   httplib::detail::decode_url(std::string(pair.substr(eq + 1)), true)))
            return;
        start = end + 1;
    }
}

// Reads a whole body of at most MAX_FORM_BODY bytes; false when it is longer. The HTTP layer
// caps only bodies that state their length, so every body is read through here.
bool readBody(const httplib::ContentReader& reader, std::string& body) {
    bool tooLarge = false;
    reader([&](const char* data, size_t len) {
        if (body.size() + len > MAX_FORM_BODY) return !(tooLarge = true);
        body.append(data, len);
        return true;
    });
    return !tooLarge;
}

// The value of the form variable myObject, read from the body (form-encoded or multipart) or
// the query; empty when the body is over the cap.
std::string myObject(const httplib::Request& req, const httplib::ContentReader& reader) {
    std::string value;
    bool found = false;
    size_t total = 0;
    bool tooLarge = false;
    if (req.is_multipart_form_data()) {
        std::string current;
        reader(
            [&](const httplib::MultipartFormData& part) {
                current = part.name;
                return true;
            },
            [&](const char* data, size_t len) {
                total += len;
                if (total > MAX_FORM_BODY) return !(tooLarge = true);
                if (current == "myObject") {
                    value.append(data, len);
                    found = true;
                }
                return true;
            });
    } else {
        std::string body;
        tooLarge = !readBody(reader, body);
        if (!tooLarge)
            formPairs(body, [&](const std::string& name, const std::string& v) {
                if (name != "myObject") return true;
                value = v;
                found = true;
                return false;
            });
    }
    if (tooLarge) return {};
    if (!found && req.has_param("myObject")) value = req.get_param_value("myObject");
    return value;
}

constexpr size_t MAX_FIELD = 128 * 1024;

// The text fields and the picture "img" of an upload; nullopt with *refusal set when the body
// is over the cap or not a readable form.
std::optional<UploadForm> uploadForm(const httplib::Request& req,
                                     const httplib::ContentReader& reader, const char** refusal) {
    UploadForm form;
    size_t total = 0;
    bool tooLarge = false;
    bool readable = true;
    if (req.is_multipart_form_data()) {
        std::string* target = nullptr;
        readable = reader(
            [&](const httplib::MultipartFormData& part) {
                target = nullptr;
                if (part.name == "img") {
                    form.hasFile = true;
                    target = &form.file;
                } else if (part.filename.empty()) {
                    target = &form.fields[part.name];
                }
                if (target) target->clear();  // a repeated part replaces the earlier one
                return true;
            },
            [&](const char* data, size_t len) {
                total += len;
                if (total > Server::MAX_UPLOAD) return !(tooLarge = true);
                if (target) target->append(data, len);
                return true;
            });
    } else {
        std::string body;
        tooLarge = !readBody(reader, body);
        formPairs(body, [&](const std::string& name, const std::string& v) {
            form.fields[name] = v;
            return true;
        });
    }
    if (tooLarge || !readable) {
        *refusal = tooLarge ? errcode::TOO_LARGE : errcode::MALFORMED;
        return std::nullopt;
    }
    std::erase_if(form.fields, [](const auto& f) { return f.second.size() > MAX_FIELD; });
    for (const auto& [name, value] : req.params)
        if (!form.fields.count(name) && name != "nocashe" && value.size() <= MAX_FIELD)
            form.fields[name] = value;
    return form;
}

}  // namespace

Server::Server(ServerConfig config)
    : _config(std::move(config)), _http(std::make_unique<httplib::Server>()) {}

Server::~Server() {
    stop();
}

httplib::Server& Server::http() {
    return *_http;
}

Database& Server::database() {
    return *_db;
}

std::string Server::baseUrl() const {
    return "http://" + _config.host + ":" + std::to_string(_port);
}

bool Server::start(std::string* error) {
    if (_running) return true;
    auto fail = [&](const std::string& msg) {
        if (error) *error = msg;
        return false;
    };
    std::error_code ec;
    fs::create_directories(fs::path(_config.dataDir) / "images", ec);
    if (ec) return fail("cannot create data directory " + _config.dataDir);
    _storeKey = std::make_unique<StoreKey>();
    if (!_config.storePublicKeyFile.empty() && !_storeKey->loadFile(_config.storePublicKeyFile))
        return fail("cannot read the store public key " + _config.storePublicKeyFile);
    _db = std::make_unique<Database>();
    try {
        _db->open((fs::path(_config.dataDir) / "pelio.sqlite").string());
    } catch (const std::exception& e) {
        return fail(std::string("database: ") + e.what());
    }
    std::string imageDir = (fs::path(_config.dataDir) / "images").string();
    _ctx = std::make_unique<ActionContext>(ActionContext{*_db, _config, *_storeKey, imageDir});
    _service = std::make_unique<ActionService>(*_ctx);
    _images = std::make_unique<ImageFolder>(imageDir);
    install();

    int threads = _config.threads;
    _http->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<size_t>(threads));
    };
    _http->set_payload_max_length(MAX_UPLOAD);
    _http->set_read_timeout(10, 0);
    _http->set_write_timeout(10, 0);
    _http->set_keep_alive_max_count(1000);
    _http->set_tcp_nodelay(true);
    // The HTTP layer listens with a tiny backlog; remember the socket to widen it after bind,
    // or bursts of new connections stall for seconds in the handshake.
    auto listenSocket = std::make_shared<int>(-1);
    _http->set_socket_options([listenSocket](socket_t sock) {
        httplib::default_socket_options(sock);
        *listenSocket = static_cast<int>(sock);
    });
    if (_config.port == 0) {
        _port = _http->bind_to_any_port(_config.host);
    } else {
        _port = _http->bind_to_port(_config.host, _config.port) ? _config.port : -1;
    }
    if (_port <= 0)
        return fail("cannot listen on " + _config.host + ":" + std::to_string(_config.port));
    if (*listenSocket >= 0) ::listen(*listenSocket, 1024);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    _thread = std::thread([this, finished] {
        _http->listen_after_bind();
        finished->store(true);
    });
    // stop() is only heard once the accept loop runs.
    while (!_http->is_running() && !finished->load()) std::this_thread::yield();
    _running = true;
    return true;
}

void Server::stop() {
    if (!_running) return;
    _http->stop();
    if (_thread.joinable()) _thread.join();
    _running = false;
    _db->close();
}

void Server::install() {
    httplib::Server& h = *_http;
    h.Post(VERSION_PATH, [this](const httplib::Request& req, httplib::Response& res,
                                const httplib::ContentReader& reader) {
        sendReply(res, _service->version(myObject(req, reader)));
    });
    h.Post(ACTION_PATH, [this](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
        sendReply(res, _service->action(myObject(req, reader)));
    });
    h.Post(CONTEST_UPLOAD_PATH, [this](const httplib::Request& req, httplib::Response& res,
                                       const httplib::ContentReader& reader) {
        const char* refusal = nullptr;
        auto form = uploadForm(req, reader, &refusal);
        sendReply(res, form ? _service->contestUpload(*form) : Reply::refuse(refusal));
    });
    h.Post(ROOM_UPLOAD_PATH, [this](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& reader) {
        const char* refusal = nullptr;
        auto form = uploadForm(req, reader, &refusal);
        sendReply(res, form ? _service->roomUpload(*form) : Reply::refuse(refusal));
    });
    h.Get(R"(/fileupload/game/tavo/(.*))",
          [this](const httplib::Request& req, httplib::Response& res) {
              auto file = _images->read(req.matches[1].str());
              if (!file) {
                  res.status = 404;
                  return;
              }
              res.status = 200;
              res.set_header("Cache-Control", "public, max-age=60");
              res.set_content(file->bytes, file->contentType.c_str());
          });
    // The HTTP layer caps only bodies that state their length: the services above read theirs
    // with a cap of their own, and anywhere else a body of unstated length is refused before it
    // is read.
    h.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        bool ours = req.method == "POST" &&
                    (req.path == VERSION_PATH || req.path == ACTION_PATH ||
                     req.path == CONTEST_UPLOAD_PATH || req.path == ROOM_UPLOAD_PATH);
        bool unstated = req.has_header("Transfer-Encoding") ||
                        (!req.has_header("Content-Length") &&
                         (req.method == "POST" || req.method == "PUT" || req.method == "PATCH" ||
                          req.method == "DELETE"));
        // A compressed body inflates without bound where no cap of ours applies.
        bool encoded = req.has_header("Content-Encoding");
        if (ours || (!unstated && !encoded)) return httplib::Server::HandlerResponse::Unhandled;
        sendReply(res, Reply::refuse(errcode::MALFORMED));
        res.status = encoded ? 415 : 411;
        res.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    });
    h.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            res.status = 500;
            sendReply(res, Reply::refuse(errcode::INTERNAL));
            res.status = 500;
        });
    // Whatever went wrong at the HTTP level, the body is still an envelope.
    h.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        int status = res.status;
        const char* code = status == 413   ? errcode::TOO_LARGE
                           : status == 404 ? errcode::NOT_FOUND
                                           : errcode::MALFORMED;
        sendReply(res, Reply::refuse(code));
        res.status = status;
    });
}

}  // namespace server
