/*
 * Packs lists of typed values into named local files and unpacks them again, and also saves and
 * shares pictures and shows toasts. A file carries no description of its contents, so the reader
 * must pass a template with the same types in the same order as the writer used. Disk access goes
 * through one Storage object, created on first use unless setStorage has supplied one.
 */
#include "game/manager/SaveMgr.h"

#include "engine/device/HelperPlugin.h"
#include "engine/media/PictureCodec.h"
#include "engine/storage/Amf3.h"
#include "game/Main.h"
#include "game/manager/OptionSaveObj.h"

namespace game::manager {

using engine::storage::Value;

namespace {
std::unique_ptr<SaveMgr>& slot() {
    static std::unique_ptr<SaveMgr> instance;
    return instance;
}
}  // namespace

SaveMgr& SaveMgr::getInstance() {
    if (!slot()) slot() = std::make_unique<SaveMgr>();
    return *slot();
}

// Destroys the object, so references obtained from getInstance before this must not be used again.
void SaveMgr::resetInstance() {
    slot().reset();
}

engine::storage::Storage& SaveMgr::storage() {
    if (!_storage) {
        _storage =
            std::make_shared<engine::storage::Storage>(engine::storage::Storage::defaultDataDir());
    }
    return *_storage;
}

bool SaveMgr::saveLocalFile(const std::string& name, const std::vector<Item>& values) {
    std::vector<uint8_t> bytes;
    for (const Item& item : values) {
        if (const auto* i = std::get_if<int32_t>(&item)) {
            // Unsigned, so the shifts work on the plain bit pattern of negative numbers too. The
            // highest byte goes first: 258 is written as 0, 0, 1, 2.
            const auto u = static_cast<uint32_t>(*i);
            for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<uint8_t>(u >> s));
        } else if (const auto* t = std::get_if<std::string>(&item)) {
            // The length has two bytes, so 65535 is the longest text. A longer one fails before
            // anything is handed to the storage, leaving the file as it was.
            if (t->size() > 0xFFFF) return false;
            bytes.push_back(static_cast<uint8_t>(t->size() >> 8));
            bytes.push_back(static_cast<uint8_t>(t->size() & 0xFF));
            bytes.insert(bytes.end(), t->begin(), t->end());
        } else if (const auto* v = std::get_if<Value>(&item)) {
            if (!engine::storage::amf3::encode(*v, bytes)) return false;
        }
    }
    // Written on the storage's thread: the frame that saves (a reward, a purchase) goes on.
    return storage().saveFile(name, std::move(bytes));
}

SaveMgr::Together::Together() {
    SaveMgr& save = getInstance();
    // Called for its side effect: it creates the default storage if none is set, so the pointer
    // copied next is not null.
    save.storage();
    _storage = save._storage;
    _storage->beginGroup();
}

SaveMgr::Together::~Together() {
    // Ends the group on the storage where it began, even if setStorage has replaced the manager's
    // own since; the shared pointer keeps that one alive until here.
    _storage->endGroup();
}

void SaveMgr::flush() {
    // Without a storage nothing has been handed over, so none is created just to be flushed.
    if (_storage) _storage->flush();
}

bool SaveMgr::loadLocalFile(const std::string& name, std::vector<Item>& tmpl) {
    auto bytes = storage().readFile(name);
    if (!bytes) return false;
    // Values are read into a copy that replaces the template only at the end, so a file that
    // breaks off halfway leaves the caller's defaults untouched.
    std::vector<Item> out = tmpl;
    size_t pos = 0;
    const size_t n = bytes->size();
    for (Item& item : out) {
        // The type already in the template decides how the next bytes are read; its value plays no
        // part.
        if (std::holds_alternative<int32_t>(item)) {
            if (n - pos < 4) return false;
            uint32_t u = 0;
            for (int k = 0; k < 4; ++k) u = u << 8 | (*bytes)[pos++];
            item = static_cast<int32_t>(u);
        } else if (std::holds_alternative<std::string>(item)) {
            if (n - pos < 2) return false;
            const size_t len = static_cast<size_t>((*bytes)[pos]) << 8 | (*bytes)[pos + 1];
            pos += 2;
            // The stored length is checked against the bytes that remain before the text is built,
            // so a damaged length cannot read past the end.
            if (n - pos < len) return false;
            item = std::string(reinterpret_cast<const char*>(bytes->data() + pos), len);
            pos += len;
        } else if (std::holds_alternative<Value>(item)) {
            auto v = engine::storage::amf3::decode(*bytes, pos);
            if (!v) return false;  // damaged: read as absent
            item = std::move(*v);
        }
    }
    if (pos != n) return false;  // bytes after the last value: damaged, read as absent
    tmpl = std::move(out);
    return true;
}

void SaveMgr::removeLocal(const std::string& name) {
    storage().removeFile(name);
}

std::optional<Value> SaveMgr::loadOptionLocal() {
    std::vector<Item> tmpl{Value(engine::storage::Object{})};
    if (!loadLocalFile(FILE_OPTION, tmpl)) return std::nullopt;
    const Value& v = std::get<Value>(tmpl[0]);
    if (!v.isObject()) return std::nullopt;
    return v;
}

void SaveMgr::saveOptionLocal(int sound, int music) {
    saveLocalFile(FILE_OPTION, {OptionSaveObj{sound, music}.toValue()});
}

void SaveMgr::showToast(const std::string& text) {
    // Returns before the list is touched, so toasts() shows nothing for these calls either.
    if (Main::PLATFORM == Main::IOS || Main::debug) return;
    _toasts.push_back(text);
    if (_helper) _helper->toastMsg(text);
}

std::string SaveMgr::saveFileImage(const engine::media::Bitmap& picture, const std::string& path) {
    const bool ko = Main::LANG == "ko";
    if (Main::PLATFORM == Main::IOS) {
        _iosLog.push_back("album");
        _iosLog.push_back(ko ? "alert 사진 저장|사진을 저장했습니다.|확인"
                             : "alert Save photo|Photo save success.|OK");
        return "";
    }
    // Only a plain file of the photo folder: the name never steers the write elsewhere.
    const std::string folder = PHOTO_FOLDER;
    // A path that does not start with the folder leaves the name empty; otherwise the name is what
    // follows it, so "/sdcard/TAVO_LUMI/a.jpg" gives "a.jpg".
    std::string name = path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : std::string();
    bool written = false;
    if (engine::storage::Storage::validName(name) && !picture.empty()) {
        auto jpeg = engine::media::PictureCodec::encodeJpeg(picture, 90);
        written = !jpeg.empty() && storage().writePhoto(name, jpeg);
    }
    if (!written) {
        showToast(ko ? "파일 저장 실패! " + path : std::string("File save failed!"));
        return "";
    }
    showToast((ko ? "파일 저장 성공! " : "File saved! ") + path);
    if (_helper) _helper->mediaScan(path);
    return path;
}

bool SaveMgr::shareImage(const engine::media::Bitmap& picture, const std::string& path) {
    const bool ko = Main::LANG == "ko";
    if (Main::PLATFORM == Main::IOS) {
        _iosLog.push_back(std::string("share ") + (ko ? "타보루미!" : "Tavo Lumi!"));
        return true;
    }
    const std::string saved = saveFileImage(picture, path);
    // The iOS case, where the answer is empty even on success, has returned above, so empty here
    // means the save failed.
    if (saved.empty()) return false;
    if (!_helper) return true;
    auto dir = storage().photoDir();
    // A path that was saved is known to start with the photo folder, so cutting off that prefix
    // stays within the text. The rest is joined to the real directory, or the device path is used
    // when there is none.
    std::string local =
        dir ? (*dir / saved.substr(std::string(PHOTO_FOLDER).size())).string() : saved;
    _helper->shareImage(local, ko ? "공유" : "SHARE", "", "");
    return true;
}

}  // namespace game::manager
