#pragma once

#include <memory>
#include <string>

#include "engine/display/Button.h"
#include "game/cook/Act.h"
#include "game/cook/kit/ChoiceMenu.h"

namespace game::cook {

class CookObj;

// A yes/no question: the heroine asks in her bubble, two buttons pop in and answer from 0.3 s
// on. The first answer counts: yes calls back 0, no 1 (without a callback the step goes on by
// nextScene 0.5 s later); both buttons fade out and the item hides 1 s after the answer.
//
// As a choice of the pick action it asks `question`, yes being choice 0 and no choice 1.
class YesOrNo : public kit::ChoiceMenu {
  public:
    static constexpr float YES_X = 185, NO_X = 295, BTN_Y = 425;

    explicit YesOrNo(CookObj& cookObj, std::string question = {});
    ~YesOrNo() override;
    static Maker maker(std::string question);

    void init(const std::string& question, Act callback = {});
    void destroy() override;
    void open(std::function<void(int)> pick) override;
    // The question is over once answered: hiding only stops the buttons (fading them).
    void hideMenu(bool fade = false) override;

    engine::display::Button* yesBtn() const { return _yes.get(); }
    engine::display::Button* noBtn() const { return _no.get(); }
    bool answered() const { return _answered; }

  private:
    void answer(int code);
    std::shared_ptr<engine::display::Button> makeButton(const std::string& prefix, float x);

    CookObj& _cookObj;
    std::string _question;
    Act _callback;
    bool _hasCallback = false;
    std::shared_ptr<engine::display::Button> _yes, _no;
    bool _answered = false;
    bool _answering = false;
};

}  // namespace game::cook
