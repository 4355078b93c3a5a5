#include "game/ui/StandInPopup.h"

namespace game::ui {

StandInPopup::StandInPopup(std::string name, bool stageLayout)
    : PopBase(std::move(name)), _stageLayout(stageLayout) {}

void StandInPopup::draw() {
    beginParts();
    float ox = _stageLayout ? 240.0f : 0.0f, oy = _stageLayout ? 400.0f : 0.0f;
    addBackdrop().setPosition(ox - 480, oy - 800);
    addImage("popBgS0000", ox, oy);
    auto label = addText(260, 60, ox - 130, oy - 60, 18, 0x4F1A17, true);
    label->setText(name());
    auto closeBtn = addButton("closeBtn0000", ox + 110, oy - 110, [this] { close(); });
    closeBtn->setName("closeBtn");
}

void StandInPopup::init(std::any a, std::any b) {
    _a = std::move(a);
    _b = std::move(b);
    ++_opens;
    draw();
    popIn();
}

void StandInPopup::close() {
    shrinkAway(0.5f);
}

}  // namespace game::ui
