#include "server/HttpServer.h"

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <charconv>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/ClientNetwork.h"

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

struct HttpServer::Impl {
    struct Route {
        std::string method;
        std::string path;
        bool prefix;
        Handler handler;
    };
    std::vector<Route> routes;
    HeadCheck headCheck;
    ErrorReply errorReply;
    Limits limits;

    // What one client address holds: its connections and the bytes of its bodies.
    struct Peer {
        int connections = 0;
        size_t bodyHeld = 0;
    };
    // Declared before the I/O context: sessions it still holds uncount themselves when it goes.
    std::mutex countMutex;
    std::unordered_map<std::string, Peer> perAddress;
    int total = 0;
    size_t bodyHeld = 0;   // bytes of request bodies held, under countMutex
    size_t bodyShare = 0;  // what one address may hold of them

    std::unique_ptr<net::io_context> ioc;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<net::steady_timer> retry;
    std::vector<std::thread> threads;
    int port = 0;

    bool admit(const std::string& peer) {
        std::lock_guard<std::mutex> lock(countMutex);
        Peer& p = perAddress[peer];
        if (total >= limits.maxConnections || p.connections >= limits.maxConnectionsPerAddress) {
            if (p.connections == 0) perAddress.erase(peer);
            return false;
        }
        ++p.connections;
        ++total;
        return true;
    }
    void release(const std::string& peer) {
        std::lock_guard<std::mutex> lock(countMutex);
        auto it = perAddress.find(peer);
        if (it != perAddress.end() && --it->second.connections <= 0) perAddress.erase(it);
        --total;
    }
    // Whether n more bytes of body fit, in the whole budget and in the address's share.
    bool fits(const Peer& p, size_t n) const {
        return n <= limits.maxBodyMemory - std::min(bodyHeld, limits.maxBodyMemory) &&
               n <= bodyShare - std::min(p.bodyHeld, bodyShare);
    }
    // Whether a body of n bytes would fit beside what is held now; nothing is taken.
    bool roomFor(const std::string& peer, size_t n) {
        std::lock_guard<std::mutex> lock(countMutex);
        auto it = perAddress.find(peer);
        return it != perAddress.end() && fits(it->second, n);
    }
    // Moves a body's holding from `from` bytes to `to`; false, holding `from`, when the
    // growth does not fit.
    bool holdBody(const std::string& peer, size_t from, size_t to) {
        std::lock_guard<std::mutex> lock(countMutex);
        auto it = perAddress.find(peer);
        if (it == perAddress.end()) return false;
        Peer& p = it->second;
        if (to > from && !fits(p, to - from)) return false;
        bodyHeld = bodyHeld - from + to;
        p.bodyHeld = p.bodyHeld - from + to;
        return true;
    }
    const Route* find(const std::string& method, const std::string& path) const {
        for (const Route& r : routes)
            if (r.method == method &&
                (r.prefix ? path.compare(0, r.path.size(), r.path) == 0 : path == r.path))
                return &r;
        return nullptr;
    }
    void refuse(int status, HttpResponse& res) const {
        res = HttpResponse();
        if (errorReply) errorReply(status, res);
        res.status = status;
        res.close = true;
    }
    void accept();
};

namespace {

// A connection's executor is a concrete strand, not the type-erased one, which took memory for
// every operation.
using Strand = net::strand<net::io_context::executor_type>;
using Socket = tcp::socket::rebind_executor<Strand>::other;
using Timer = net::basic_waitable_timer<std::chrono::steady_clock,
                                        net::wait_traits<std::chrono::steady_clock>, Strand>;

// Room for a request head's fields, one block a connection keeps and reuses for each of its
// requests; a head past it takes the rest from the heap.
class HeadArena {
  public:
    void* take(size_t n, size_t align) {
        size_t at = (_used + align - 1) & ~(align - 1);
        if (at + n <= sizeof _block) {
            _used = at + n;
            return _block + at;
        }
        return ::operator new(n);
    }
    void give(void* p) {
        auto at = reinterpret_cast<uintptr_t>(p);
        auto begin = reinterpret_cast<uintptr_t>(_block);
        if (at < begin || at >= begin + sizeof _block) ::operator delete(p);
    }
    // Only once nothing taken from the block is in use.
    void reset() { _used = 0; }

  private:
    alignas(std::max_align_t) char _block[4096];
    size_t _used = 0;
};

template <class T>
struct ArenaAllocator {
    using value_type = T;
    HeadArena* arena;
    explicit ArenaAllocator(HeadArena* a) : arena(a) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}
    T* allocate(size_t n) { return static_cast<T*>(arena->take(n * sizeof(T), alignof(T))); }
    void deallocate(T* p, size_t) { arena->give(p); }
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena == other.arena;
    }
    template <class U>
    bool operator!=(const ArenaAllocator<U>& other) const {
        return arena != other.arena;
    }
};

std::string_view view(beast::string_view s) {
    return {s.data(), s.size()};
}

// Where a body asks for room as its bytes arrive.
class BodyMeter {
  public:
    // Room for a body of `need` bytes, more when it fits; the capacity granted, 0 when refused.
    virtual size_t grow(size_t need, size_t wanted) = 0;

  protected:
    ~BodyMeter() = default;
};

// A request body that takes its room from the body budget as its bytes arrive, never for the
// length its head states: a head alone, or a body that trickles in, holds next to nothing.
struct MeteredBody {
    struct value_type {
        std::string text;
        BodyMeter* meter = nullptr;
        bool drop = false;  // a refused body read only to reach its end
    };

    class reader {
      public:
        template <bool isRequest, class Fields>
        reader(http::header<isRequest, Fields>&, value_type& body) : _body(body) {}

        void init(const boost::optional<std::uint64_t>& length, beast::error_code& ec) {
            if (length) _stated = static_cast<size_t>(*length);
            ec = {};
        }

        template <class Buffers>
        size_t put(const Buffers& buffers, beast::error_code& ec) {
            std::string& text = _body.text;
            const size_t extra = beast::buffer_bytes(buffers);
            if (_body.drop) {
                ec = {};
                return extra;
            }
            const size_t need = text.size() + extra;
            if (need > text.capacity()) {
                // Doubling, up to the stated length: a few copies, never room not yet earned.
                size_t wanted = std::max(need, std::max<size_t>(2 * text.capacity(), MIN_ROOM));
                if (_stated) wanted = std::max(need, std::min(wanted, *_stated));
                size_t granted = _body.meter ? _body.meter->grow(need, wanted) : 0;
                if (granted < need) {
                    ec = net::error::no_buffer_space;
                    return 0;
                }
                // A fresh string of exactly the room granted, so the budget counts what is held.
                std::string next;
                next.reserve(granted);
                next.append(text);
                text.swap(next);
            }
            for (auto b : beast::buffers_range_ref(buffers))
                text.append(static_cast<const char*>(b.data()), b.size());
            ec = {};
            return extra;
        }

        void finish(beast::error_code& ec) { ec = {}; }

      private:
        static constexpr size_t MIN_ROOM = 4096;
        value_type& _body;
        std::optional<size_t> _stated;
    };
};

// One connection: reads a request (head, then body) under one deadline, answers it, and reads
// the next while the client keeps the connection.
class Session : public std::enable_shared_from_this<Session>, private BodyMeter {
  public:
    // peer: the client's address; network: what the per-address caps count it as.
    Session(Socket socket, HttpServer::Impl& srv, std::string peer, std::string network)
        : _stream(std::move(socket)),
          _timer(_stream.get_executor()),
          _srv(srv),
          _peer(std::move(peer)),
          _network(std::move(network)),
          _buffer(srv.limits.maxHeaderBytes + READ_CHUNK) {}
    ~Session() {
        releaseBody();
        _srv.release(_network);
    }

    void start() {
        net::dispatch(_stream.get_executor(), [self = shared_from_this()] { self->readHead(); });
    }

  private:
    void readHead() {
        _req.clear();
        _parser.reset();
        _arena.reset();
        _parser.emplace(std::piecewise_construct, std::make_tuple(),
                        std::make_tuple(ArenaAllocator<char>(&_arena)));
        releaseBody();  // the previous request's body went with its parser
        _headRead = false;
        _skipLimit = SKIP_MAX;
        _parser->header_limit(static_cast<std::uint32_t>(_srv.limits.maxHeaderBytes));
        _parser->body_limit(_srv.limits.maxBodyBytes);
        _parser->get().body().meter = this;
        _continued = false;
        _refusedWithHead = false;
        expiresAfter(_srv.limits.requestDeadline);
        http::async_read_header(
            _stream, _buffer, *_parser,
            [self = shared_from_this()](beast::error_code ec, size_t) { self->onHead(ec); });
    }

    void onHead(beast::error_code ec) {
        if (ec) return fail(ec);
        _headRead = true;
        const auto& head = _parser->get();
        _version = head.version();
        _req.method.assign(view(head.method_string()));
        std::string_view target = view(head.target());
        size_t q = target.find('?');
        _req.path.assign(target.substr(0, q));
        if (q != std::string_view::npos) _req.query.assign(target.substr(q + 1));
        for (const auto& field : head)
            _req.addHeader(view(field.name_string()), view(field.value()));
        _req.peer = _peer;
        HttpResponse res;
        if (_version != 10 && _version != 11) {
            // Well formed, but no HTTP we speak: nothing of it can be read further.
            _srv.refuse(400, res);
            _answerAnyway = true;
            return send(std::move(res));
        }
        if (_srv.headCheck && _srv.headCheck(_req, res)) {
            res.close = true;
            _refusedWithHead = true;
            return send(std::move(res));
        }
        // A body is let in only when all it states (one of unstated length: the cap) fits
        // beside what is held now, in the budget and in its address's share; it then holds
        // only the room its bytes take as they arrive.
        size_t need = 0;
        if (!_parser->is_done())
            need = _parser->chunked()
                       ? _srv.limits.maxBodyBytes
                       : static_cast<size_t>(_parser->content_length_remaining().value_or(0));
        // A large body is read in large pieces, through a read buffer it also pays for.
        _large = need > READ_CHUNK;
        if (_large) need += READ_CHUNK;
        if (need > 0 && !_srv.roomFor(_network, need)) {
            _refusedWithHead = true;
            return refuseBusy();
        }
        if (askedToContinue() && !_parser->is_done()) {
            static const std::string CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
            _continued = true;
            return net::async_write(_stream, net::buffer(CONTINUE),
                                    [self = shared_from_this()](beast::error_code e, size_t) {
                                        if (e) return self->closeNow();
                                        self->readBody();
                                    });
        }
        readBody();
    }

    void readBody() {
        // A body already in the buffer is parsed here: one trip through the I/O queue less.
        while (!_parser->is_done() && _buffer.size() > 0) {
            beast::error_code ec;
            size_t used = _parser->put(_buffer.data(), ec);
            _buffer.consume(used);
            if (ec == http::error::need_more) break;
            if (ec) return fail(ec);
            if (used == 0) break;
        }
        if (_parser->is_done()) return onBody({});
        // The read buffer grows with the room the body has earned (never while the parser
        // reads from it).
        if (_buffer.capacity() < _bufferRoom) _buffer.reserve(_bufferRoom);
        http::async_read_some(_stream, _buffer, *_parser,
                              [self = shared_from_this()](beast::error_code ec, size_t) {
                                  if (ec || self->_parser->is_done()) return self->onBody(ec);
                                  self->readBody();
                              });
    }

    size_t grow(size_t need, size_t wanted) override {
        wanted = std::max(need, std::min(wanted, _srv.limits.maxBodyBytes));
        const size_t buffer = _large ? std::min(wanted, READ_CHUNK) : 0;
        if (!_srv.holdBody(_network, _held, wanted + buffer)) {
            if (wanted == need || !_srv.holdBody(_network, _held, need + buffer)) return 0;
            wanted = need;
        }
        _held = wanted + buffer;
        _bufferRoom = std::max(_bufferRoom, buffer);
        return wanted;
    }

    // Too busy for this body now: answered 503 before its body is held.
    void refuseBusy() {
        releaseBody();
        HttpResponse res;
        _srv.refuse(503, res);
        res.headers.emplace_back("Retry-After", "1");
        _skipLimit = _srv.limits.maxBodyBytes;  // read and dropped, so it is answered
        send(std::move(res));
    }

    void onBody(beast::error_code ec) {
        if (ec) return fail(ec);
        bool keepAlive = _parser->get().keep_alive();
        _req.body = std::move(_parser->get().body().text);
        HttpResponse res;
        const HttpServer::Impl::Route* route = _srv.find(_req.method, _req.path);
        if (!route) {
            _srv.refuse(404, res);
            res.close = !keepAlive;
        } else {
            try {
                route->handler(_req, res);
            } catch (const std::exception&) {
                _srv.refuse(500, res);
            }
        }
        _req.body.clear();
        _req.body.shrink_to_fit();
        if (_buffer.capacity() > READ_CHUNK / 2) _buffer.shrink_to_fit();
        releaseBody();
        if (!keepAlive) res.close = true;
        send(std::move(res));
    }

    void fail(beast::error_code ec) {
        // The budget has no room for the next piece of a body let in before: what it held is
        // given back and the rest is dropped, as for a body refused with its head.
        if (ec == net::error::no_buffer_space) {
            std::string().swap(_parser->get().body().text);
            return refuseBusy();
        }
        HttpResponse res;
        if (ec == http::error::header_limit) {
            // Answered even mid-head: a client that sent its whole head waits for this.
            _srv.refuse(431, res);
            _answerAnyway = true;
        } else if (ec == http::error::body_limit) {
            // A stated length past the cap is refused with the head, before any body is sent
            // or read; a body of unstated length only once it passes the cap, mid-body.
            _srv.refuse(413, res);
            _answerAnyway = !_headRead;
        } else if (ec.category() == http::make_error_code(http::error::end_of_stream).category() &&
                   ec != http::error::end_of_stream && ec != http::error::partial_message) {
            // What could not be parsed is the end of what the client sends: it waits for this.
            _srv.refuse(400, res);
            _answerAnyway = true;
        } else {
            return closeNow();  // gone, reset or past the deadline: nobody to answer
        }
        send(std::move(res));
    }

    void send(HttpResponse res) {
        _close = res.close;
        if (_close && _parser && !_parser->is_done() && !_continued && !askedToContinue() &&
            !_answerAnyway) {
            // A body of stated length within the limit is read and dropped, never held, so
            // the reply is read too.
            auto rest = _parser->content_length_remaining();
            if (!_parser->chunked() && rest && *rest <= _skipLimit) {
                size_t buffered = std::min(_buffer.size(), static_cast<size_t>(*rest));
                _buffer.consume(buffered);
                return skip(static_cast<size_t>(*rest) - buffered, std::move(res));
            }
            // So is a body of unstated length refused with its head, through its chunks.
            if (_parser->chunked() && _refusedWithHead) {
                _parser->get().body().drop = true;
                _parser->body_limit(_skipLimit);
                return skipChunks(std::move(res));
            }
            return finish();
        }
        write(std::move(res));
    }

    void skipChunks(HttpResponse res) {
        while (!_parser->is_done() && _buffer.size() > 0) {
            beast::error_code ec;
            size_t used = _parser->put(_buffer.data(), ec);
            _buffer.consume(used);
            if (ec == http::error::need_more) break;
            if (ec) return finish();  // past the limit, or not chunks at all
            if (used == 0) break;
        }
        if (_parser->is_done()) return write(std::move(res));
        http::async_read_some(
            _stream, _buffer, *_parser,
            [self = shared_from_this(), r = std::move(res)](beast::error_code ec, size_t) mutable {
                if (ec == http::error::body_limit) return self->finish();
                if (ec) return self->closeNow();
                self->skipChunks(std::move(r));
            });
    }

    void skip(size_t left, HttpResponse res) {
        if (left == 0) return write(std::move(res));
        // Nobody reads what lands in the discard buffer, so every session shares one.
        static std::array<char, READ_CHUNK> discard;
        _stream.async_read_some(net::buffer(discard.data(), std::min(left, discard.size())),
                                [self = shared_from_this(), left, r = std::move(res)](
                                    beast::error_code ec, size_t n) mutable {
                                    if (ec) return self->closeNow();
                                    self->skip(left - n, std::move(r));
                                });
    }

    // The reply's head is written into a buffer the connection keeps for all its replies.
    void write(HttpResponse res) {
        auto number = [this](size_t n) {
            char digits[24];
            auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
            _head.append(digits, end);
        };
        _head.assign(_version == 10 ? "HTTP/1.0 " : "HTTP/1.1 ");
        number(static_cast<size_t>(res.status));
        _head += ' ';
        _head +=
            view(http::obsolete_reason(http::int_to_status(static_cast<unsigned>(res.status))));
        _head += "\r\n";
        auto field = [this](std::string_view name, std::string_view value) {
            _head.append(name).append(": ").append(value).append("\r\n");
        };
        for (const auto& [name, value] : res.headers) field(name, value);
        if (!res.contentType.empty()) field("Content-Type", res.contentType);
        if (_close && _version != 10) field("Connection", "close");
        if (!_close && _version == 10) field("Connection", "keep-alive");
        _head += "Content-Length: ";
        number(res.body.size());
        _head += "\r\n\r\n";
        _body = std::move(res.body);
        expiresAfter(_srv.limits.writeDeadline);
        const std::array<net::const_buffer, 2> buffers{net::buffer(_head), net::buffer(_body)};
        net::async_write(
            _stream, buffers,
            [self = shared_from_this()](beast::error_code ec, size_t) { self->onWrite(ec); });
    }

    void onWrite(beast::error_code ec) {
        std::string().swap(_body);
        if (ec) return closeNow();
        if (!_close) return readHead();
        finish();
    }

    // A client that sends a body without waiting for a go-ahead reads nothing until it is
    // done, so a refusal mid-body is only a half-close: it sees the end of the stream between
    // two writes and stops. The drain after it is bounded in time and bytes, and keeps the
    // client from a reset while it still writes.
    void finish() {
        beast::error_code ignored;
        _stream.shutdown(tcp::socket::shutdown_send, ignored);
        expiresAfter(std::chrono::milliseconds(1000));
        drain();
    }

    // Read from the parser, so that it holds also for a request refused with its head.
    bool askedToContinue() const {
        if (!_parser) return false;
        const auto& fields = _parser->get();
        auto it = fields.find(http::field::expect);
        return it != fields.end() && beast::iequals(it->value(), "100-continue");
    }

    void releaseBody() {
        if (_held) _srv.holdBody(_network, _held, 0);
        _held = 0;
        _bufferRoom = 0;
    }

    void drain() {
        _stream.async_read_some(net::buffer(_scratch),
                                [self = shared_from_this()](beast::error_code ec, size_t n) {
                                    self->_drained += n;
                                    if (ec || self->_drained > DRAIN_MAX) return self->closeNow();
                                    self->drain();
                                });
    }

    // One deadline for what the connection waits for now, watched by one timer that is set
    // again only when the deadline comes sooner than it would fire: a request on a kept
    // connection sets no timer. Past the deadline the connection is closed, which ends
    // whatever it waits for.
    void expiresAfter(std::chrono::steady_clock::duration d) {
        _deadline = std::chrono::steady_clock::now() + d;
        if (!_watching || _deadline < _timer.expiry()) watch();
    }

    void watch() {
        _watching = true;
        _timer.expires_at(_deadline);
        // Weak: the timer keeps no connection alive that nothing else waits for.
        _timer.async_wait([weak = weak_from_this(), round = ++_watchRound](beast::error_code ec) {
            auto self = weak.lock();
            if (ec || !self || round != self->_watchRound || !self->_stream.is_open()) return;
            if (std::chrono::steady_clock::now() >= self->_deadline) return self->closeNow();
            self->watch();
        });
    }

    void closeNow() {
        beast::error_code ignored;
        _stream.close(ignored);
    }

    static constexpr size_t DRAIN_MAX = 8 << 20;
    static constexpr size_t SKIP_MAX = 1 << 20;
    static constexpr size_t READ_CHUNK = 64 * 1024;

    Socket _stream;
    Timer _timer;
    std::chrono::steady_clock::time_point _deadline;
    bool _watching = false;
    unsigned _watchRound = 0;  // only the latest wait of the timer counts
    HttpServer::Impl& _srv;
    std::string _peer;
    std::string _network;
    // Bounded: the parser waits for a chunk's whole size line, and for the whole trailer after
    // the last chunk, in this buffer; one longer than it is unparsable.
    beast::flat_buffer _buffer;
    HeadArena _arena;  // before the parser, which gives its fields back to it
    std::optional<http::request_parser<MeteredBody, ArenaAllocator<char>>> _parser;
    std::string _head;  // the reply's head, its room kept
    std::string _body;  // the reply's body while it is written
    HttpRequest _req;
    unsigned _version = 11;
    bool _close = false;
    bool _continued = false;
    bool _answerAnyway = false;
    bool _headRead = false;
    bool _refusedWithHead = false;  // refused before any of its body was read
    size_t _skipLimit = SKIP_MAX;
    size_t _held = 0;        // bytes of the body budget this request holds
    size_t _bufferRoom = 0;  // of them, the read buffer's
    bool _large = false;     // read through a large buffer
    size_t _drained = 0;
    std::array<char, 4096> _scratch{};
};

}  // namespace

void HttpServer::Impl::accept() {
    acceptor->async_accept(net::make_strand(*ioc), [this](beast::error_code ec, Socket socket) {
        if (!acceptor->is_open()) return;
        if (ec) {
            // Out of descriptors or the like: pause instead of spinning.
            retry->expires_after(std::chrono::milliseconds(50));
            retry->async_wait([this](beast::error_code e) {
                if (!e && acceptor->is_open()) accept();
            });
            return;
        }
        beast::error_code e;
        auto remote = socket.remote_endpoint(e);
        if (!e) {
            std::string peer = remote.address().to_string();
            // One subscriber holds a whole IPv6 /64: its addresses share one address's caps.
            std::string network = ClientNetwork::of(peer);
            if (admit(network)) {
                socket.set_option(tcp::no_delay(true), e);
                std::make_shared<Session>(std::move(socket), *this, std::move(peer),
                                          std::move(network))
                    ->start();
            }
        }
        accept();  // a refused socket closes here
    });
}

HttpServer::HttpServer() : _impl(std::make_unique<Impl>()) {}

HttpServer::~HttpServer() {
    stop();
}

void HttpServer::route(const std::string& method, const std::string& path, Handler h) {
    _impl->routes.push_back({method, path, false, std::move(h)});
}

void HttpServer::routePrefix(const std::string& method, const std::string& prefix, Handler h) {
    _impl->routes.push_back({method, prefix, true, std::move(h)});
}

void HttpServer::setHeadCheck(HeadCheck check) {
    _impl->headCheck = std::move(check);
}

void HttpServer::setErrorReply(ErrorReply reply) {
    _impl->errorReply = std::move(reply);
}

int HttpServer::port() const {
    return _impl->port;
}

size_t HttpServer::bodyBytesHeld() const {
    std::lock_guard<std::mutex> lock(_impl->countMutex);
    return _impl->bodyHeld;
}

bool HttpServer::listen(const std::string& host, int port, const Limits& limits,
                        std::string* error) {
    Impl& m = *_impl;
    m.limits = limits;
    // A quarter of the budget, and room for one whole body: a few clients behind one address
    // never hold it all.
    m.bodyShare = std::min(limits.maxBodyMemory,
                           std::max(limits.maxBodyMemory / 4, limits.maxBodyBytes + 64 * 1024));
    m.ioc = std::make_unique<net::io_context>(std::max(1, limits.threads));
    m.acceptor = std::make_unique<tcp::acceptor>(*m.ioc);
    m.retry = std::make_unique<net::steady_timer>(*m.ioc);
    beast::error_code ec;
    auto address = net::ip::make_address(host, ec);
    if (ec) {
        if (error) *error = "not an address: " + host;
        return false;
    }
    tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    m.acceptor->open(endpoint.protocol(), ec);
    if (!ec) m.acceptor->set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) m.acceptor->bind(endpoint, ec);
    if (!ec) m.acceptor->listen(1024, ec);
    if (ec) {
        if (error) *error = ec.message();
        m.acceptor.reset();
        m.retry.reset();
        m.ioc.reset();
        return false;
    }
    m.port = m.acceptor->local_endpoint().port();
    m.accept();
    for (int i = 0; i < std::max(1, limits.threads); ++i)
        m.threads.emplace_back([&m] {
            for (;;) {
                try {
                    m.ioc->run();
                    return;
                } catch (const std::exception&) {
                    // A handler threw past its own guard: keep serving.
                }
            }
        });
    return true;
}

void HttpServer::stop() {
    Impl& m = *_impl;
    if (!m.ioc) return;
    m.ioc->stop();
    for (auto& t : m.threads) t.join();
    m.threads.clear();
    // Closes the listening socket, then every connection still held by a pending operation.
    m.retry.reset();
    m.acceptor.reset();
    m.ioc.reset();
}

}  // namespace server
