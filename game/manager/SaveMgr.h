#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/media/Bitmap.h"
#include "engine/storage/Storage.h"
#include "engine/storage/Value.h"

namespace engine::device {
class HelperPlugin;
}

namespace game::manager {

// The eight local files: a file is a plain sequence of values (big-endian integers, texts with a
// two-byte length, AMF3 object trees), always rewritten whole through the storage layer.
class SaveMgr {
  public:
    static constexpr const char* FILE_ADID = "com.oru.px.adid";
    static constexpr const char* FILE_OPTION = "com.oru.px.option";
    static constexpr const char* FILE_DATA = "com.oru.px.data";
    static constexpr const char* FILE_SHOP = "com.oru.px.shop";
    static constexpr const char* FILE_DECO = "com.oru.px.deco";
    static constexpr const char* FILE_QUEST = "com.oru.px.quest";
    static constexpr const char* FILE_KING = "com.oru.px.king";
    static constexpr const char* FILE_VIDEO = "com.oru.px.video";

    // null writes (and reads) nothing; an integer is 4 bytes; a text 2 + its bytes; a tree AMF3.
    using Item = std::variant<std::monostate, int32_t, std::string, engine::storage::Value>;

    static SaveMgr& getInstance();
    static void resetInstance();

    // The application storage directory; until set, the default data folder is used.
    void setStorage(std::shared_ptr<engine::storage::Storage> storage) {
        _storage = std::move(storage);
    }
    engine::storage::Storage& storage();

    // Hands the file to the storage's writer, which replaces it whole, in the order asked for;
    // reads see it at once. False when a value cannot be encoded (nothing is written).
    bool saveLocalFile(const std::string& name, const std::vector<Item>& values);
    // Waits until every file handed over is on disk (the game paused, or quitting).
    void flush();
    // The files saved while one lives reach the disk together (a dish's experience, gold and
    // count): a kill keeps all of them or none.
    class Together {
      public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

      private:
        std::shared_ptr<engine::storage::Storage> _storage;
    };
    // False when the file is missing or does not hold the expected values: the template is then
    // left as it was, so the caller keeps its defaults.
    bool loadLocalFile(const std::string& name, std::vector<Item>& tmpl);
    void removeLocal(const std::string& name);

    // The option record, or nullopt when the file is missing or unreadable.
    std::optional<engine::storage::Value> loadOptionLocal();
    void saveOptionLocal(int sound, int music);

    // Device toast through the helper plug-in (kept for tests to read too); none in debug
    // builds and on iOS.
    void showToast(const std::string& text);

    // ---- photos ----
    // The device folder photos go to; callers name files inside it.
    static constexpr const char* PHOTO_FOLDER = "/sdcard/TAVO_LUMI/";
    // The helper plug-in (toasts, media scan, share); not owned.
    void setHelper(engine::device::HelperPlugin* helper) { _helper = helper; }
    // Writes the picture as a JPEG (quality 90) and answers the path, or the empty text when
    // it could not be written or the path is not a plain file of the photo folder. On iOS the
    // picture goes to the album and the answer is always empty.
    std::string saveFileImage(const engine::media::Bitmap& picture, const std::string& path);
    // Saves first (Android) and shares the saved file; nothing is shared when the save failed.
    // False when the picture could not be saved.
    bool shareImage(const engine::media::Bitmap& picture, const std::string& path);
    // What the iOS album, alert and share sheet were asked for (desktop stand-in).
    const std::vector<std::string>& iosLog() const { return _iosLog; }
    const std::vector<std::string>& toasts() const { return _toasts; }

  private:
    std::shared_ptr<engine::storage::Storage> _storage;
    std::vector<std::string> _toasts;
    std::vector<std::string> _iosLog;
    engine::device::HelperPlugin* _helper = nullptr;
};

}  // namespace game::manager
