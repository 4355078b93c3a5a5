#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/PopBase.h"
#include "game/ui/PopHelpObj.h"
#include "game/util/ScrollSprite.h"

namespace game::ui {

// The help popup: six topics of the player's language in a vertical list, each opened and
// closed by a tap on its title; opened with a key, that topic starts open.
class PopHelp : public PopBase {
  public:
    struct Topic {
        const char* key;
        const char* title;
        const char* body;
    };
    // The six topics of a language ("ko", "ja", anything else English).
    static const std::vector<Topic>& topics(const std::string& lang);

    PopHelp();
    // a: the topic key to open (none: every row closed).
    void init(std::any a = {}, std::any b = {}) override;
    void close() override;
    // Re-chains the rows without moving the list (a row opened or closed).
    void updateSp();

    const std::vector<std::shared_ptr<PopHelpObj>>& rows() const { return _rows; }
    util::ScrollSprite* list() const { return _list.get(); }

  private:
    std::shared_ptr<util::ScrollSprite> _list;
    std::vector<std::shared_ptr<PopHelpObj>> _rows;
};

}  // namespace game::ui
