/*
 * Gives each manager test its own temporary folder, reset singletons, and time sources that read
 * plain members, so a test moves time by changing a number. SetUp resets the managers before
 * openStorage, because the storage is handed to the SaveMgr instance that exists at that moment.
 * restart repeats those two steps over the same folder, and the clock and date members keep their
 * values across it.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/Storage.h"
#include "game/manager/DataMgr.h"
#include "game/manager/DecoMgr.h"
#include "game/manager/DeviceTime.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/Lang.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"
#include "game/ui/PopMsg.h"

namespace game::manager::testing {

// Fresh managers over an empty storage folder, a controllable clock and date, English texts.
class ManagerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelio-mgr-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        // mkdtemp writes the final name into tmpl in place, so the path can only be taken after
        // the call.
        _dir = tmpl;
        resetAll();
        DeviceTime::setMonotonicSource([this] { return _monoMs; });
        DeviceTime::setDateSource([this] { return _today; });
        LangSetting::set(Lang::EN);
        ui::PopMsg::reset();
        openStorage();
    }

    void TearDown() override {
        // _storage is still null when SetUp stopped at its assertion.
        if (_storage) _storage->waitIdle();
        resetAll();
        // The installed sources capture this fixture, so they must not outlive it.
        DeviceTime::reset();
        ui::PopMsg::reset();
        LangSetting::set(Lang::EN);
        _storage.reset();
        // With an error_code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    static void resetAll() {
        SaveMgr::resetInstance();
        DataMgr::resetInstance();
        DecoMgr::resetInstance();
        ShopMgr::resetInstance();
        QuestMgr::resetInstance();
        HeartMgr::getInstance().init(nullptr);
    }

    void openStorage() {
        _storage = std::make_shared<engine::storage::Storage>(_dir);
        SaveMgr::getInstance().setStorage(_storage);
    }

    // A new run of the game over the same files.
    void restart() {
        _storage->waitIdle();
        resetAll();
        openStorage();
    }

    bool fileExists(const char* name) const { return _storage->exists(name); }
    std::vector<uint8_t> fileBytes(const char* name) const {
        // An unreadable file and an empty one look the same here; fileExists tells them apart.
        return _storage->readFile(name).value_or(std::vector<uint8_t>{});
    }
    void writeBytes(const char* name, const std::vector<uint8_t>& b) {
        ASSERT_TRUE(_storage->writeFile(name, b));
    }

    // The clock member counts milliseconds: 300 s adds 300000.
    void advanceSeconds(int64_t s) { _monoMs += s * 1000; }

    std::filesystem::path _dir;
    std::shared_ptr<engine::storage::Storage> _storage;
    int64_t _monoMs = 0;
    // Year, month and day as one decimal number.
    int _today = 20261225;
};

}  // namespace game::manager::testing
