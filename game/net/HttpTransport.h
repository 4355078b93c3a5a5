/*
 * Passes each post on to the engine's HTTP client, hands the caller only the response's body, and
 * returns the client's own request id, which is the one cancel expects.
 */
#pragma once

#include "engine/net/HttpClient.h"
#include "game/net/Transport.h"

namespace game::net {

// The transport over the engine's HTTP client.
class HttpTransport : public Transport {
  public:
    explicit HttpTransport(engine::net::HttpClient& client) : _client(client) {}
    uint64_t postForm(const std::string& url, const engine::net::HttpRequest::Fields& fields,
                      engine::core::LifeToken owner, OnBody onBody, OnError onError) override {
        return _client.send(
            engine::net::HttpRequest::postForm(url, fields), std::move(owner),
            [onBody = std::move(onBody)](const engine::net::HttpResponse& r) { onBody(r.body); },
            std::move(onError));
    }
    // Replaces the base class's fallback, so the file goes out as a real multipart part and not as
    // one more form field.
    uint64_t postMultipart(const std::string& url, const engine::net::HttpRequest::Fields& fields,
                           const engine::net::HttpFilePart& file, engine::core::LifeToken owner,
                           OnBody onBody, OnError onError) override {
        return _client.send(
            engine::net::HttpRequest::postMultipart(url, fields, file), std::move(owner),
            [onBody = std::move(onBody)](const engine::net::HttpResponse& r) { onBody(r.body); },
            std::move(onError));
    }
    void cancel(uint64_t id) override { _client.cancel(id); }

  private:
    // Held by reference and not owned: the client must outlive this transport.
    engine::net::HttpClient& _client;
};

}  // namespace game::net
