#pragma once

#include <curl/curl.h>

#include <string>

#include "engine/core/LateLibrary.h"

namespace engine::net {

// libcurl's functions as the HTTP client uses them, opened at run time (see LateLibrary): the
// game does not load libcurl, and the forty libraries it brings, before its first frame.
struct CurlApi {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_mime_init) mime_init;
    decltype(&::curl_mime_free) mime_free;
    decltype(&::curl_mime_addpart) mime_addpart;
    decltype(&::curl_mime_name) mime_name;
    decltype(&::curl_mime_data) mime_data;
    decltype(&::curl_mime_filename) mime_filename;
    decltype(&::curl_mime_type) mime_type;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_poll) multi_poll;

    // The library the game's HTTP opens; the game starts it loading once its window is up.
    static core::LateLibrary& library();
    // The functions of library(), resolved once and set up (curl_global_init), waiting for
    // the load; nullptr when the library or a function is missing, with the reason in `error`.
    static const CurlApi* get(std::string* error = nullptr);
    // The functions of any library; false, with the reason in `error`, when one is missing.
    static bool resolve(core::LateLibrary& lib, CurlApi& out, std::string* error);
};

}  // namespace engine::net
