#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Owner.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace game::net {

// How the server client reaches the server: one form post per request, answered once with a
// body or an error, and dropped when its owner is gone.
class Transport {
  public:
    using OnBody = std::function<void(const std::string& body)>;
    using OnError = std::function<void(const engine::net::HttpError& error)>;
    virtual ~Transport() = default;
    virtual uint64_t postForm(const std::string& url,
                              const engine::net::HttpRequest::Fields& fields,
                              engine::core::LifeToken owner, OnBody onBody, OnError onError) = 0;
    // A multipart post: text fields, then one file. Transports without one post the file's
    // bytes as one more form field.
    virtual uint64_t postMultipart(const std::string& url,
                                   const engine::net::HttpRequest::Fields& fields,
                                   const engine::net::HttpFilePart& file,
                                   engine::core::LifeToken owner, OnBody onBody, OnError onError) {
        auto all = fields;
        all.push_back({file.fieldName, file.data});
        return postForm(url, all, std::move(owner), std::move(onBody), std::move(onError));
    }
    virtual void cancel(uint64_t id) = 0;
};

}  // namespace game::net
