#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

enum class HttpMethod { Get, Post };

enum class HttpBodyKind { None, Form, Multipart, Raw };

struct HttpFilePart {
    std::string fieldName;
    std::string fileName;
    std::string contentType;
    std::string data;  // bytes
};

// One request. Build it with the factories; a GET whose url has no scheme, or a file://
// url, is read from the local disk instead of the network.
struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    HttpMethod method = HttpMethod::Get;
    HttpBodyKind bodyKind = HttpBodyKind::None;
    std::string url;
    Fields fields;                     // form variables, or multipart text fields in order
    std::optional<HttpFilePart> file;  // multipart file field, after the text fields
    std::string body;                  // raw body
    std::string contentType;           // raw body's type
    std::vector<std::string> headers;  // extra "Name: value" lines

    static HttpRequest get(std::string url) {
        HttpRequest r;
        r.url = std::move(url);
        return r;
    }
    static HttpRequest postForm(std::string url, Fields vars) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.bodyKind = HttpBodyKind::Form;
        r.url = std::move(url);
        r.fields = std::move(vars);
        return r;
    }
    static HttpRequest postMultipart(std::string url, Fields textFields,
                                     std::optional<HttpFilePart> file) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.bodyKind = HttpBodyKind::Multipart;
        r.url = std::move(url);
        r.fields = std::move(textFields);
        r.file = std::move(file);
        return r;
    }
    static HttpRequest postRaw(std::string url, std::string body, std::string contentType) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.bodyKind = HttpBodyKind::Raw;
        r.url = std::move(url);
        r.body = std::move(body);
        r.contentType = std::move(contentType);
        return r;
    }
};

}  // namespace engine::net
