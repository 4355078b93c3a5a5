#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/Storage.h"
#include "engine/storage/Value.h"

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

    // False when a value cannot be encoded or the file cannot be written; the old file stays.
    bool saveLocalFile(const std::string& name, const std::vector<Item>& values);
    // False when the file is missing or does not hold the expected values: the template is then
    // left as it was, so the caller keeps its defaults.
    bool loadLocalFile(const std::string& name, std::vector<Item>& tmpl);
    void removeLocal(const std::string& name);

    // The option record, or nullopt when the file is missing or unreadable.
    std::optional<engine::storage::Value> loadOptionLocal();
    void saveOptionLocal(int sound, int music);

    // Device toast (desktop stand-in: kept for the screen and tests to read).
    void showToast(const std::string& text);
    const std::vector<std::string>& toasts() const { return _toasts; }

  private:
    std::shared_ptr<engine::storage::Storage> _storage;
    std::vector<std::string> _toasts;
};

}  // namespace game::manager
