#include "engine/media/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
#include <future>
#include <thread>

#include "engine/media/Font.h"
#include "engine/media/FontFace.h"

namespace engine::media {

namespace {

// A Unicode character map, the full one (UCS-4) first.
void selectUnicode(FT_Face face) {
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap m = face->charmaps[i];
        if (m->platform_id == 3 && m->encoding_id == 10) {
            FT_Set_Charmap(face, m);
            return;
        }
    }
    for (int i = 0; i < face->num_charmaps; ++i) {
        FT_CharMap m = face->charmaps[i];
        if ((m->platform_id == 3 && (m->encoding_id == 1 || m->encoding_id == 0)) ||
            (m->platform_id == 2 && m->encoding_id == 1) || m->platform_id == 0) {
            FT_Set_Charmap(face, m);
            return;
        }
    }
}

// The background open: its thread and the future its library arrives through.
struct Background {
    std::future<std::unique_ptr<FontLibrary>> result;
    std::jthread worker;
};

std::unique_ptr<FontLibrary>& installed() {
    static std::unique_ptr<FontLibrary> lib;
    return lib;
}

Background& background() {
    static Background bg;
    return bg;
}

void install(std::unique_ptr<FontLibrary> lib) {
    Font::clearCache();
    installed() = std::move(lib);
}

void joinBackground() {
    Background& bg = background();
    if (bg.worker.joinable()) bg.worker.join();
}

}  // namespace

struct FontLibrary::Handle {
    FT_Library ft = nullptr;
    ~Handle() {
        if (ft) FT_Done_FreeType(ft);
    }
};

std::vector<FontLibrary::FaceName> FontLibrary::standardFaces() {
    // The Korean face is the one every text but the Japanese device font's uses; a face costs
    // megabytes, so the Japanese one opens when it is first needed.
    return {{REGULAR_PATH, FACE_KR}, {BOLD_PATH, FACE_KR}};
}

std::unique_ptr<FontLibrary> FontLibrary::open(const std::vector<FaceName>& faces,
                                               std::stop_token stop) {
    std::unique_ptr<FontLibrary> lib(new FontLibrary());
    lib->_ft = std::make_shared<Handle>();
    if (FT_Init_FreeType(&lib->_ft->ft) != 0) lib->_ft->ft = nullptr;
    for (const FaceName& f : faces) {
        if (stop.stop_requested()) break;
        // Warmed here too: the frame that first draws a text of it would pay for that.
        if (auto face = lib->face(f.path, f.index)) face->warm();
    }
    return lib;
}

FontLibrary::~FontLibrary() = default;

std::shared_ptr<FontFace> FontLibrary::face(const std::string& path, long index) {
    for (const Open& o : _faces)
        if (o.path == path && o.index == index) return o.face;
    std::shared_ptr<FontFace> face;
    FT_Face ft = nullptr;
    if (_ft && _ft->ft && FT_New_Face(_ft->ft, path.c_str(), index, &ft) == 0) {
        selectUnicode(ft);
        face = std::make_shared<FontFace>(_ft, ft, path, index);
    }
    // A file that cannot be read is remembered too, so it is not tried on every text.
    _faces.push_back({path, index, face});
    return face;
}

FontLibrary& FontLibrary::current() {
    Background& bg = background();
    if (bg.result.valid()) {
        // A text needs a font before the worker is done: wait for it.
        install(bg.result.get());
        joinBackground();
    }
    auto& lib = installed();
    if (!lib) lib = open({});
    return *lib;
}

void FontLibrary::openInBackground() {
    Background& bg = background();
    if (installed() || bg.result.valid()) return;
    std::promise<std::unique_ptr<FontLibrary>> promise;
    bg.result = promise.get_future();
    bg.worker = std::jthread([p = std::move(promise)](std::stop_token stop) mutable {
        p.set_value(open(standardFaces(), stop));
    });
}

bool FontLibrary::poll() {
    Background& bg = background();
    if (!bg.result.valid()) return true;
    if (bg.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    install(bg.result.get());
    joinBackground();
    return true;
}

bool FontLibrary::backgroundPending() {
    return background().result.valid();
}

void FontLibrary::cancelBackground() {
    Background& bg = background();
    if (bg.worker.joinable()) {
        bg.worker.request_stop();
        bg.worker.join();
    }
    bg.result = {};
}

void FontLibrary::reset() {
    cancelBackground();
    install(nullptr);
}

}  // namespace engine::media
