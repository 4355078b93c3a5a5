/*
 * Looks up libcurl's functions at run time and keeps them in one table of function pointers shared
 * by the whole process. The first get() fills the table through resolve() and then runs libcurl's
 * global setup, so a caller that receives the pointer can go straight to the easy and multi
 * functions. The outcome of that first call is repeated to later callers.
 */
#include "engine/net/CurlApi.h"

#include <mutex>

namespace engine::net {

core::LateLibrary& CurlApi::library() {
    static core::LateLibrary lib(PELIO_CURL_SONAME);
    return lib;
}

// The && chain stops at the first name not found, so after false `out` is filled only up to that
// point and must not be used.
bool CurlApi::resolve(core::LateLibrary& lib, CurlApi& out, std::string* error) {
    bool ok = lib.symbol("curl_global_init", out.global_init) &&
              lib.symbol("curl_easy_init", out.easy_init) &&
              lib.symbol("curl_easy_cleanup", out.easy_cleanup) &&
              lib.symbol("curl_easy_setopt", out.easy_setopt) &&
              lib.symbol("curl_easy_getinfo", out.easy_getinfo) &&
              lib.symbol("curl_easy_strerror", out.easy_strerror) &&
              lib.symbol("curl_slist_append", out.slist_append) &&
              lib.symbol("curl_slist_free_all", out.slist_free_all) &&
              lib.symbol("curl_mime_init", out.mime_init) &&
              lib.symbol("curl_mime_free", out.mime_free) &&
              lib.symbol("curl_mime_addpart", out.mime_addpart) &&
              lib.symbol("curl_mime_name", out.mime_name) &&
              lib.symbol("curl_mime_data", out.mime_data) &&
              lib.symbol("curl_mime_filename", out.mime_filename) &&
              lib.symbol("curl_mime_type", out.mime_type) &&
              lib.symbol("curl_multi_init", out.multi_init) &&
              lib.symbol("curl_multi_cleanup", out.multi_cleanup) &&
              lib.symbol("curl_multi_add_handle", out.multi_add_handle) &&
              lib.symbol("curl_multi_remove_handle", out.multi_remove_handle) &&
              lib.symbol("curl_multi_perform", out.multi_perform) &&
              lib.symbol("curl_multi_info_read", out.multi_info_read) &&
              lib.symbol("curl_multi_poll", out.multi_poll);
    if (!ok && error) *error = lib.error();
    return ok;
}

const CurlApi* CurlApi::get(std::string* error) {
    static CurlApi api{};
    static std::string why;
    // The initialiser runs once, even when several threads arrive together. A failure therefore
    // lasts for the process, and `why` keeps its reason for later callers.
    static const bool ok = [] {
        if (!resolve(library(), api, &why)) return false;
        if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            why = "libcurl did not start";
            return false;
        }
        return true;
    }();
    if (!ok && error) *error = why;
    return ok ? &api : nullptr;
}

}  // namespace engine::net
