#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace engine::media {

class FontFace;

// FreeType and the font files it has open. A library belongs to the thread that made it until
// it is handed over: the start-up opens the game's faces on a worker thread and hands the whole
// library to the game thread through a future, which the game checks once a frame (and waits
// for only when a text needs a font before the worker is done). Nothing is shared between the
// two threads while the worker runs, so no lock is needed.
class FontLibrary {
  public:
    // The game's font files: collections whose face 0 is Japanese and face 1 Korean.
    static constexpr const char* REGULAR_PATH =
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* BOLD_PATH = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    static constexpr long FACE_JP = 0;
    static constexpr long FACE_KR = 1;

    struct FaceName {
        std::string path;
        long index = 0;
    };
    // The faces nearly every text of the game uses (regular and bold).
    static std::vector<FaceName> standardFaces();

    // Opens FreeType and the named faces (a missing file is skipped); stops early when asked.
    // Runs on any thread.
    static std::unique_ptr<FontLibrary> open(const std::vector<FaceName>& faces,
                                             std::stop_token stop = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face of that file (opened now when it is not open yet); null when it cannot be read.
    std::shared_ptr<FontFace> face(const std::string& path, long index);
    int openFaces() const { return static_cast<int>(_faces.size()); }

    // The library the fonts use, on the game thread; a background open still running is
    // waited for, and without one a library is opened here.
    static FontLibrary& current();
    // Starts opening the standard faces on a worker thread (nothing when a library is in use
    // or an open is already running).
    static void openInBackground();
    // Installs a finished background open; true when none is pending any more. Never waits.
    static bool poll();
    // Whether a background open was started and is not installed yet.
    static bool backgroundPending();
    // Stops a background open and joins its thread; nothing is installed.
    static void cancelBackground();
    // Drops the library in use (and every font): tests, and the end of the process.
    static void reset();

  private:
    struct Handle;
    FontLibrary() = default;
    std::shared_ptr<Handle> _ft;
    struct Open {
        std::string path;
        long index;
        std::shared_ptr<FontFace> face;
    };
    std::vector<Open> _faces;
};

}  // namespace engine::media
