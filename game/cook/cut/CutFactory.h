#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/cook/cut/CutTemplete.h"

namespace game::cook::cut {

class CutIngredient;

// The ingredient catalogue: each type id's class, start place, touchability and the texture
// list the stages pass (names of the cutting atlas; a name without a trailing frame number is
// the frame list of that prefix).
class CutFactory {
  public:
    struct Info {
        const char* cls;
        float x, y;
        bool touchable;
        std::vector<std::string> textures;
    };
    // The row of a type id (0..60); the row of BREAD for any other.
    static const Info& info(int type);
    static bool valid(int type) { return type >= 0 && type < CutTemplete::TYPE_COUNT; }
    // The object of the type, or null for an id outside 0..60 or a class not built yet.
    static std::shared_ptr<CutIngredient> make(int type, const TexList& textures);
    static bool implemented(int type);
    // The list of names resolved in the cutting atlas.
    static TexList resolve(const std::vector<std::string>& names);
    static bool isFrameList(const std::string& name);
};

}  // namespace game::cook::cut
