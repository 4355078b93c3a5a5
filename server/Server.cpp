#include "server/Server.h"

#include <cctype>
#include <filesystem>
#include <optional>
#include <utility>

#include "server/ActionContext.h"
#include "server/ActionService.h"
#include "server/Database.h"
#include "server/DatabasePool.h"
#include "server/FormData.h"
#include "server/ImageFolder.h"
#include "server/StoreKey.h"

namespace server {

namespace {

namespace fs = std::filesystem;

void sendReply(HttpResponse& res, Reply reply) {
    res.status = 200;
    res.contentType = "application/json; charset=utf-8";
    res.body = std::move(reply).take();
}

std::string boundaryOf(const HttpRequest& req) {
    const std::string_view* type = req.header("Content-Type");
    return type ? FormData::boundary(*type) : std::string();
}

// The value of the form variable myObject, read from the body (form-encoded or multipart) or
// the query, into out (empty when there is none). The HTTP layer has already held the body to
// the cap.
void myObject(const HttpRequest& req, std::string& out) {
    out.clear();
    bool found = false;
    std::string boundary = boundaryOf(req);
    if (!boundary.empty()) {
        FormData::parts(req.body, boundary, [&](const FormData::Part& part) {
            if (part.name != "myObject") return;
            found = true;
            out.append(part.data);
        });
    } else {
        found = FormData::valueInto(req.body, "myObject", out);
    }
    if (!found) FormData::valueInto(req.query, "myObject", out);
}

// Room a thread keeps for the next request object's text; a larger one's room is let go.
constexpr size_t KEPT_OBJECT_ROOM = 16 * 1024;

// Answers use(the text of myObject), the text decoded into room the thread keeps.
template <class Use>
Reply withMyObject(const HttpRequest& req, const Use& use) {
    thread_local std::string text;
    if (text.capacity() > KEPT_OBJECT_ROOM) std::string().swap(text);
    myObject(req, text);
    Reply rep = use(std::string_view(text));
    if (text.capacity() > KEPT_OBJECT_ROOM) std::string().swap(text);
    return rep;
}

// Whether a Transfer-Encoding names no coding but chunked (and identity).
bool onlyChunked(std::string_view codings) {
    std::string coding;
    for (size_t i = 0; i <= codings.size(); ++i) {
        char c = i < codings.size() ? static_cast<char>(std::tolower(codings[i])) : ',';
        if (c != ',') {
            if (c != ' ' && c != '\t') coding += c;
            continue;
        }
        if (!coding.empty() && coding != "chunked" && coding != "identity") return false;
        coding.clear();
    }
    return true;
}

constexpr size_t MAX_FIELD = 128 * 1024;

// The text fields and the picture "img" of an upload; nullopt when the body is not a readable
// form.
std::optional<UploadForm> uploadForm(const HttpRequest& req) {
    UploadForm form;
    std::string boundary = boundaryOf(req);
    if (!boundary.empty()) {
        bool readable = FormData::parts(req.body, boundary, [&](const FormData::Part& part) {
            std::string* target = nullptr;
            if (part.name == "img") {
                form.hasFile = true;
                target = &form.file;
            } else if (part.filename.empty()) {
                target = &form.fields[std::string(part.name)];
            }
            if (target) target->assign(part.data);  // a repeated part replaces the earlier one
        });
        if (!readable) return std::nullopt;
    } else {
        FormData::pairs(req.body, [&](const std::string& name, const std::string& v) {
            form.fields[name] = v;
            return true;
        });
    }
    std::erase_if(form.fields, [](const auto& f) { return f.second.size() > MAX_FIELD; });
    FormData::pairs(req.query, [&](const std::string& name, const std::string& value) {
        if (!form.fields.count(name) && name != "nocashe" && value.size() <= MAX_FIELD)
            form.fields[name] = value;
        return true;
    });
    return form;
}

}  // namespace

Server::Server(ServerConfig config)
    : _config(std::move(config)), _http(std::make_unique<HttpServer>()) {}

Server::~Server() {
    stop();
}

HttpServer& Server::http() {
    return *_http;
}

ActionService& Server::actions() {
    return *_service;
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
    const std::string dbPath = (fs::path(_config.dataDir) / "pelio.sqlite").string();
    _db = std::make_unique<Database>();
    try {
        _db->open(dbPath, _config.dbBusyTimeoutMs);  // brings the schema up to date first
    } catch (const std::exception& e) {
        return fail(std::string("database: ") + e.what());
    }
    _pool = std::make_unique<DatabasePool>(dbPath, _config.dbBusyTimeoutMs);
    std::string imageDir = (fs::path(_config.dataDir) / "images").string();
    _failures = std::make_unique<FailureLog>(_config);
    _ctx = std::make_unique<ActionContext>(
        ActionContext{*_pool, _config, *_storeKey, imageDir, *_failures});
    _service = std::make_unique<ActionService>(*_ctx);
    _images = std::make_unique<ImageFolder>(imageDir);
    install();

    HttpServer::Limits limits;
    limits.threads = _config.threads;
    limits.maxBodyBytes = MAX_UPLOAD;
    limits.maxHeaderBytes = static_cast<size_t>(_config.maxHeaderBytes);
    limits.requestDeadline = std::chrono::milliseconds(_config.requestTimeoutMs);
    limits.maxConnections = _config.maxConnections;
    limits.maxConnectionsPerAddress = _config.maxConnectionsPerAddress;
    limits.maxBodyMemory = static_cast<size_t>(_config.maxBodyMemoryMb) << 20;
    std::string why;
    if (!_http->listen(_config.host, _config.port, limits, &why))
        return fail("cannot listen on " + _config.host + ":" + std::to_string(_config.port) + ": " +
                    why);
    _port = _http->port();
    _running = true;
    return true;
}

void Server::stop() {
    if (!_running) return;
    _http->stop();
    _running = false;
    _pool->close();
    _db->close();
}

void Server::install() {
    HttpServer& h = *_http;
    h.route("POST", VERSION_PATH, [this](const HttpRequest& req, HttpResponse& res) {
        sendReply(res, withMyObject(req, [&](std::string_view o) { return _service->version(o); }));
    });
    h.route("POST", ACTION_PATH, [this](const HttpRequest& req, HttpResponse& res) {
        sendReply(res, withMyObject(
                           req, [&](std::string_view o) { return _service->action(o, req.peer); }));
    });
    h.route("POST", CONTEST_UPLOAD_PATH, [this](const HttpRequest& req, HttpResponse& res) {
        auto form = uploadForm(req);
        sendReply(res, form ? _service->contestUpload(*form) : Reply::refuse(errcode::MALFORMED));
    });
    h.route("POST", ROOM_UPLOAD_PATH, [this](const HttpRequest& req, HttpResponse& res) {
        auto form = uploadForm(req);
        sendReply(res, form ? _service->roomUpload(*form) : Reply::refuse(errcode::MALFORMED));
    });
    // Ranges are not served: a picture is small, and overlapping ranges multiply a reply.
    h.routePrefix("GET", IMAGE_PREFIX, [this](const HttpRequest& req, HttpResponse& res) {
        auto file = _images->read(req.path.substr(std::string_view(IMAGE_PREFIX).size()));
        if (!file) {
            sendReply(res, Reply::refuse(errcode::NOT_FOUND));
            res.status = 404;
            return;
        }
        res.status = 200;
        res.headers = {{"Cache-Control", "public, max-age=60"},
                       {"X-Content-Type-Options", "nosniff"}};
        res.contentType = file->contentType;
        res.body = std::move(file->bytes);
    });
    // Our services read their bodies within the body cap; anywhere else a body of unstated
    // length is refused before it is read.
    h.setHeadCheck([](const HttpRequest& req, HttpResponse& res) {
        bool ours = req.method == "POST" &&
                    (req.path == VERSION_PATH || req.path == ACTION_PATH ||
                     req.path == CONTEST_UPLOAD_PATH || req.path == ROOM_UPLOAD_PATH);
        bool unstated =
            req.header("Transfer-Encoding") ||
            (!req.header("Content-Length") && (req.method == "POST" || req.method == "PUT" ||
                                               req.method == "PATCH" || req.method == "DELETE"));
        // A compressed body would inflate without bound wherever it were inflated, whether
        // its content or its transfer is coded.
        const std::string_view* transfer = req.header("Transfer-Encoding");
        bool encoded =
            req.header("Content-Encoding") != nullptr || (transfer && !onlyChunked(*transfer));
        if (ours || (!unstated && !encoded)) return false;
        sendReply(res, Reply::refuse(errcode::MALFORMED));
        res.status = encoded ? 415 : 411;
        return true;
    });
    // Whatever went wrong at the HTTP level, the body is still an envelope.
    h.setErrorReply([](int status, HttpResponse& res) {
        const char* code = status == 413                    ? errcode::TOO_LARGE
                           : status == 404                  ? errcode::NOT_FOUND
                           : status == 500 || status == 503 ? errcode::INTERNAL
                                                            : errcode::MALFORMED;
        sendReply(res, Reply::refuse(code));
    });
}

}  // namespace server
