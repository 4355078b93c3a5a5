#pragma once
// The game's own reading of what a run left: its managers over the data folder, the trace lines
// of a menu's steps, the player's data file.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/Storage.h"
#include "game/cook/CookObj.h"
#include "game/cook/RecipeRegistry.h"
#include "game/cook/RecipeStep.h"
#include "game/manager/BasicSaveObj.h"
#include "game/manager/DataMgr.h"
#include "game/manager/QuestMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/ShopMgr.h"

namespace e2e {

// The game's own managers over the data folder, as the game reads it at start.
inline std::shared_ptr<engine::storage::Storage> loadSaves(const std::filesystem::path& data) {
    using namespace game::manager;
    SaveMgr::resetInstance();
    DataMgr::resetInstance();
    ShopMgr::resetInstance();
    QuestMgr::resetInstance();
    auto storage = std::make_shared<engine::storage::Storage>(data);
    SaveMgr::getInstance().setStorage(storage);
    DataMgr::getInstance().init();
    return storage;
}

// Waits for the writes of loadSaves' managers and lets them go.
inline void dropSaves(const std::shared_ptr<engine::storage::Storage>& storage) {
    using namespace game::manager;
    storage->waitIdle();
    SaveMgr::resetInstance();
    DataMgr::resetInstance();
    ShopMgr::resetInstance();
    QuestMgr::resetInstance();
}

// The trace's lines that start with prefix, in order.
inline std::vector<std::string> linesStarting(const std::vector<std::string>& trace,
                                              const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : trace)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// The `step` lines a run of the menu traces, in order: the side-dish choice inserts the pair of
// its first card.
inline std::vector<std::string> menuSteps(int shop, int menu) {
    auto traced = [](const std::string& name) { return "step " + name; };
    std::vector<std::string> expected;
    for (const auto& name : game::manager::ShopMgr::getInstance().getRecipeByMenu(shop, menu)) {
        expected.push_back(traced(name));
        if (name == "E_7") {
            expected.push_back(traced("E_8"));
            expected.push_back(traced("E_9"));
        }
    }
    return expected;
}

// The data file (gold, experience) of a data folder, as the game reads it; nothing when it
// cannot be read.
inline std::optional<game::manager::BasicSaveObj> readBasic(const std::filesystem::path& data) {
    auto& save = game::manager::SaveMgr::getInstance();
    save.setStorage(std::make_shared<engine::storage::Storage>(data));
    using Item = game::manager::SaveMgr::Item;
    std::vector<Item> file{engine::storage::Value(engine::storage::Object{})};
    std::optional<game::manager::BasicSaveObj> basic;
    if (save.loadLocalFile(game::manager::SaveMgr::FILE_DATA, file))
        basic = game::manager::BasicSaveObj::fromValue(std::get<engine::storage::Value>(file[0]));
    game::manager::SaveMgr::resetInstance();
    return basic;
}

}  // namespace e2e
