#pragma once

namespace game::custom {

// Identifiers the ad services issue for this game. They are deployment values, not secrets;
// the desktop stand-ins accept any.
class AdMgrConst {
  public:
    static constexpr const char* admob_app_id = "ca-app-pub-0000000000000000~0000000000";
    static constexpr const char* admob_full_id = "ca-app-pub-0000000000000000/0000000000";
    static constexpr const char* admob_ios_banner = "";
    static constexpr const char* admob_ios_full = "";
    static constexpr const char* unity_ads_id = "0000000";
    static constexpr const char* unity_ads_id_ios = "";
};

}  // namespace game::custom
