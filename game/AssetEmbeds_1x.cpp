/*
 * Maps each asset name to its kind, its file and, for logos and masks, a frame. The table is built
 * once, on the first lookup, and does not change afterwards. Most names are generated from stems
 * and number ranges, so one loop step fixes both the name that callers ask for and the file it
 * leads to.
 */
#include "game/AssetEmbeds_1x.h"

#include <cctype>

namespace game {

// Each name is also the stem of its .pex file, so renaming one here means renaming the file. The
// length is repeated in the header and has to change with the list: build() reads all 48 slots as
// strings.
const char* const AssetEmbeds_1x::PARTICLES[48] = {
    "ParticleConfigHeartS",
    "ParticleConfigHeartB",
    "ParticleConfigUnlock",
    "ParticleConfigClear",
    "ParticleConfigClear2",
    "ParticleConfigOil",
    "ParticleConfigOil_solid_splash",
    "ParticleConfigOil_liquid_splash",
    "ParticleConfigSauce",
    "ParticleConfigPowder",
    "ParticleConfigPowder_splash",
    "ParticleConfigPowder_popcorn",
    "ParticleConfigPowderS",
    "ParticleConfigPowderS_candy",
    "ParticleConfigPigment",
    "ParticleConfigKettle",
    "ParticleConfigKettle_splash",
    "ParticleConfigGrind_cheese",
    "ParticleConfigGrind_potato",
    "ParticleConfig_Liquid_Milk",
    "ParticleConfig_Liquid_Milk_splash",
    "ParticleConfig_Liquid_Water",
    "ParticleConfig_Liquid_Water_splash",
    "ParticleConfig_Liquid_Cream",
    "ParticleConfig_Liquid_Cream_splash",
    "ParticleConfig_Liquid_WineW",
    "ParticleConfig_Liquid_RawRice",
    "ParticleConfig_Liquid_RawRiceLiquid",
    "ParticleConfig_Liquid_Dough",
    "ParticleConfig_Liquid_Dough_Wide",
    "ParticleConfig_Liquid_Egg",
    "ParticleConfig_Liquid_Soy",
    "ParticleConfig_Liquid_Chunjang",
    "ParticleConfig_Liquid_Starch",
    "ParticleConfigDrink",
    "ParticleConfigDrink_bubble",
    "ParticleConfigMortarNut",
    "ParticleConfigMortarSesame",
    "ParticleConfigSieve_Sesame",
    "ParticleConfigSieve_Sugar",
    "ParticleConfigSieve_Milk",
    "ParticleConfigBowl_Wash",
    "ParticleConfigWhisk_cream",
    "ParticleConfigWideFog",
    "ParticleConfigCoffeeBean",
    "ParticleConfigSplash",
    "ParticleConfigWash",
    "ParticleConfigWash2",
};

namespace {

std::string lower(std::string s) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::map<std::string, AssetEmbeds_1x::Entry> build() {
    using K = AssetEmbeds_1x::Kind;
    std::map<std::string, AssetEmbeds_1x::Entry> m;
    m["Verdana"] = {K::Font, "", ""};
    // The desktop's logo has an atlas of its own: the start-up decodes only what it shows.
    m["logo"] = {K::Logo, "atlases/logo", "logo"};
    // These share one atlas, so the frame name tells them apart. Logo and mask entries keep the
    // path without an extension, and Assets::create adds ".xml"; the other kinds with a file store
    // the full file name.
    for (const char* logo : {"logo43", "logo169", "logo32"})
        m[logo] = {K::Logo, "atlases/logo_ios", logo};
    for (const char* mask : {"Bgmask", "Bgmask_H"}) m[mask] = {K::Mask, "atlases/mask", mask};
    // Registers a picture and its description under separate names but with one file stem, so that
    // the two cannot drift apart.
    auto atlas = [&](const std::string& pic, const std::string& xml, const std::string& file) {
        m[pic] = {K::AtlasPicture, "atlases/" + file + ".png", ""};
        m[xml] = {K::AtlasXml, "atlases/" + file + ".xml", ""};
    };
    // "ToolR" becomes AtlasTextureToolR and AtlasTextureToolRXml, with the files atlases/toolr.png
    // and atlases/toolr.xml.
    for (const char* x : {"Intro", "Street", "Game", "Board", "Popup", "Lumi", "Png", "Table",
                          "ToolR", "ToolS", "CookUI", "Cut", "Deco"}) {
        atlas(std::string("AtlasTexture") + x, std::string("AtlasTexture") + x + "Xml", lower(x));
    }
    // Here the digit follows "Xml", a form the loop above cannot produce.
    atlas("AtlasTextureLumi2", "AtlasTextureLumiXml2", "lumi2");
    atlas("AtlasTextureHouse", "AtlasTextureHouseXml", "house");
    atlas("AtlasTextureContest", "AtlasTextureContestXml", "contest");
    atlas("AtlasTextureQuest", "AtlasTextureQuestXml", "quest");
    // The range has to agree with the check in Assets::getAtlasCook, which sends numbers outside 0
    // to 12 to atlas 0. For 3 the names are AtlasTextureCook3 and AtlasTextureCookXml3.
    for (int n = 0; n <= 12; ++n) {
        atlas("AtlasTextureCook" + std::to_string(n), "AtlasTextureCookXml" + std::to_string(n),
              "cook" + std::to_string(n));
    }
    // Assets::getAtlasDecoFood relies on the same bounds, 0 to 11.
    for (int n = 0; n <= 11; ++n) {
        atlas("AtlasTextureDecoFood" + std::to_string(n),
              "AtlasTextureDecoFoodXml" + std::to_string(n), "decofood" + std::to_string(n));
    }
    atlas("StickerSheetImage", "StickerSheetXml", "stickersheet");
    // "Char" gives CharTextureT for atlases/char_ani.png, CharTextureX for atlases/char_ani.xml
    // and CharTextureS for skeletons/char.xml.
    for (const char* set : {"Street", "Char", "Cook"}) {
        std::string s = set;
        m[s + "TextureT"] = {K::AtlasPicture, "atlases/" + lower(s) + "_ani.png", ""};
        m[s + "TextureX"] = {K::AtlasXml, "atlases/" + lower(s) + "_ani.xml", ""};
        m[s + "TextureS"] = {K::Skeleton, "skeletons/" + lower(s) + ".xml", ""};
    }
    for (const char* p : AssetEmbeds_1x::PARTICLES)
        m[p] = {K::Particle, std::string("particles/") + p + ".pex", ""};
    m["BitmapImg1"] = {K::Bitmap, "bitmaps/BitmapImg1.png", ""};
    m["StreetBg"] = {K::Bitmap, "bitmaps/StreetBg.png", ""};
    m["StreetBg2"] = {K::Bitmap, "bitmaps/StreetBg2.png", ""};
    for (int n = 0; n <= 24; ++n)
        m["Wall" + std::to_string(n)] = {K::Bitmap, "bitmaps/Wall" + std::to_string(n) + ".png",
                                         ""};
    for (int n = 0; n <= 25; ++n)
        m["Floor" + std::to_string(n)] = {K::Bitmap, "bitmaps/Floor" + std::to_string(n) + ".png",
                                          ""};
    return m;
}

}  // namespace

const std::map<std::string, AssetEmbeds_1x::Entry>& AssetEmbeds_1x::entries() {
    // A function-local static is initialised once even when threads race for it, and it lets other
    // static initialisers use the table early.
    static const auto table = build();
    return table;
}

// The table is const once built, so a returned pointer stays valid until the program's statics are
// destroyed. An unknown name gives null.
const AssetEmbeds_1x::Entry* AssetEmbeds_1x::find(const std::string& name) {
    auto it = entries().find(name);
    return it == entries().end() ? nullptr : &it->second;
}

}  // namespace game
