#pragma once

#include <string>
#include <vector>

namespace game::objects {

// The level heart button of the top bar. Stand-in until the widget lands: it records the
// requests it gets so that callers can be checked, and credits them at once; the flight
// comes with the widget.
class HeartBtn {
  public:
    struct Request {
        bool heart;
        double x, y;
        int amount, pieces;
        double probability;
        bool oneByOne;
    };

    HeartBtn() = default;
    virtual ~HeartBtn();
    HeartBtn(const HeartBtn&) = delete;
    HeartBtn& operator=(const HeartBtn&) = delete;

    virtual void makeHeart(double x, double y, int amount, int pieces, double probability,
                           bool oneByOne);
    virtual void makeGold(double x, double y, int amount, int pieces, double probability,
                          bool oneByOne);
    // Redraws the level number and the heart fill.
    virtual void setStarBtn();

    const std::vector<Request>& requests() const { return _requests; }
    int starRefreshes() const { return _starRefreshes; }

  private:
    std::vector<Request> _requests;
    int _starRefreshes = 0;
};

}  // namespace game::objects
