#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/cook/material/TiltPourer.h"

namespace game::cook {

// A shop's bowl, pot, can or jug with an ingredient inside, poured by tipping (see
// TiltPourer): back clip, ingredient clip and front clip of the shop's cooking atlas, turned
// together about their centre. Each poured unit fades the ingredient inside and is reported
// after the delay given to init; the done report comes 0.5 s + that delay after the 100th
// unit, the self-destruction 1.5 s after it. The guide shows once, before the first touch.
class LiquidBowlObj : public TiltPourer {
  public:
    using Rgba = std::array<float, 4>;

    static constexpr int C_BOWL = 0, C_POT = 1, C_BOWLS = 2, C_CAN = 3, C_FRYPAN = 4,
                         C_CHUNJANG = 5, C_STARCH = 6, C_CUSTOM = 7, C_CUSTOM2 = 8;

    // Where the parts sit and how the container pours, per container type.
    struct Kind {
        int type;
        int sRot, eRot;
        const char* stream;
        const char* streamPic;
        float emitX, emitY;
    };
    // C_BOWL's for an unknown type.
    static const Kind& kindOf(int type);

    LiquidBowlObj(CookHost* cookObj, Act act, const Rgba& color, int containerType,
                  const std::string& containerName, const std::string& matName,
                  bool autoPour = false);

    // `lifespan` -1 keeps the particle configuration's own.
    void init(double delay, const std::string& sound, double lifespan = -1, int matFrame = 0);
    void showGuide();

    engine::display::Sprite* bodySp() const { return _bodySp.get(); }
    engine::display::MovieClip* mat() const { return _mat.get(); }
    int containerType() const { return _kind->type; }

  protected:
    std::shared_ptr<engine::display::DisplayObject> makeBody() override;
    void makeParticles() override;
    void onInit() override;
    void onPourStart() override;
    void onUnit(int n) override;

  private:
    static Timing timingOf();
    std::shared_ptr<engine::display::MovieClip> clip(const std::string& prefix) const;

    const Kind* _kind;
    Rgba _color;
    std::string _containerName, _matName;
    bool _auto;
    double _lifespan = -1;
    int _matFrame = 0;
    std::shared_ptr<engine::display::Sprite> _bodySp;
    std::shared_ptr<engine::display::MovieClip> _mat;
};

}  // namespace game::cook
