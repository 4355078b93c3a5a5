/*
 * Keeps the fixed table of ingredient types and turns a type id into its row, its pictures or a
 * new object. The steps are separate: info() gives the row, resolve() turns the row's names into
 * frames, and make() builds the object from the list it is handed, without looking at the table.
 * The type id ties them together, so a row's position, the order of its textures and its case in
 * make() have to change together.
 */
#include "game/cook/cut/CutFactory.h"

#include <cctype>

#include "game/Assets.h"
#include "game/cook/cut/CutIngredients.h"

namespace game::cook::cut {

namespace {
// The table is indexed by type id, so a row's place in the list is its key and the number in the
// trailing comment is only a reminder. Inserting or removing a row in the middle shifts the later
// types onto wrong rows. The list has to hold at least CutTemplete::TYPE_COUNT rows, since info()
// checks the id against that constant and then indexes without a bounds check.
const std::vector<CutFactory::Info>& rows() {
    // The order of names within a row is a contract with the class: BaguetteObj reads position 0
    // as the body, 1 as the cut piece and 2 as the knife, just as row 23 lists them. The class
    // name at the front is plain text; make() chooses by its own switch, so editing the text alone
    // changes no object. Row 40 has no textures because MeatObj2 is built without a list.
    static const std::vector<CutFactory::Info> r = {
        {"BreadObj",
         157,
         538,
         false,
         {"bread00000", "bread10000", "bread20000", "bread30000", "line0000"}},  // 0 BREAD
        {"ShrimpSObj", 179, 458, false, {"shrimpT0000", "shrimpB0000"}},         // 1 SHRIMPS
        {"SausageObj", 90, 455, false, {"sausage0000", "pSausage0000"}},         // 2 SAUSAGE
        {"CheeseObj", 100, 430, false, {"cheese0000", "pCheese0000"}},           // 3 CHEESE
        {"StrawberryObj",
         190,
         473,
         false,
         {"strawberry0000", "strawberryC0000", "strawberryH0000"}},  // 4 STRAWBERRY
        {"SquidObj",
         100,
         410,
         false,
         {"squid00000", "squid10000", "squid20000", "squid30000", "squid40000", "squid50000",
          "squid60000"}},                                               // 5 SQUID
        {"MeatObj", 120, 440, false, {"meat0000", "pMeat0000"}},        // 6 MEAT
        {"GarlicObj", 200, 480, false, {"garlic0000", "pGarlic0000"}},  // 7 GARLIC
        {"PotatoObj",
         240,
         520,
         true,
         {"potato", "potato0000", "pPotato0000", "peeler0000"}},  // 8 POTATO
        {"BaconObj",
         110,
         480,
         false,
         {"bacon00000", "bacon10000", "bacon20000", "bacon30000", "line0000"}},  // 9 BACON
        {"PineappleChopObj",
         170,
         450,
         false,
         {"pineappleH0000", "pineappleH20000", "cPineapple0000"}},            // 10 PINEAPPLE_CHOP
        {"MushroomObj", 195, 470, false, {"mushroom0000", "pMushroom0000"}},  // 11 MUSHROOM
        {"HotPepperObj", 120, 460, false, {"hotPepper0000", "pHotPepper0000"}},  // 12 HOTPEPPER
        {"CherryObj", 150, 440, false, {"cherry"}},                              // 13 CHERRY
        {"KiwiObj",
         220,
         520,
         true,
         {"kiwiSkin0000", "kiwiSkin0001", "pKiwi0000", "peeler0000"}},              // 14 KIWI
        {"LemonObj", 140, 460, false, {"lemon0000", "pLemon0000"}},                 // 15 LEMON
        {"BananaObj", 140, 480, false, {"banana0000", "pBanana0000"}},              // 16 BANANA
        {"BlueberryObj", 240, 500, false, {"blueberry"}},                           // 17 BLUEBERRY
        {"TomatoSObj", 160, 490, false, {"tomatoS", "tomatoSC0000"}},               // 18 TOMATOS
        {"MusselObj", 170, 420, true, {"mussel0000", "mussel0001", "sponge0000"}},  // 19 MUSSEL
        {"ChickenObj", 100, 450, false, {"chicken0000", "pChicken0000"}},           // 20 CHICKEN
        {"BroccoliObj", 135, 425, false, {"broccoli"}},                             // 21 BROCCOLI
        {"ShrimpBObj",
         210,
         465,
         false,
         {"shrimpBT0000", "shrimpBL0000", "shrimpBH0000", "shrimpBB0000",
          "shakeArrow0000"}},  // 22 SHRIMPB
        {"BaguetteObj",
         90,
         465,
         false,
         {"baguette0000", "pBaguette0000", "knife0000"}},                         // 23 BAGUETTE
        {"OnionObj", 230, 525, false, {"onion0000", "onionSkin", "pOnion0000"}},  // 24 ONION
        {"OnionChopObj",
         230,
         525,
         false,
         {"onion0000", "onionLine", "onionSkin", "cOnion0000"}},             // 25 ONION_CHOP
        {"PaprikaObj", 120, 450, false, {"gPaprika0000", "pGPaprika0000"}},  // 26 GPAPRIKA
        {"PaprikaObj", 120, 450, false, {"rPaprika0000", "pRPaprika0000"}},  // 27 RPAPRIKA
        {"PaprikaChopObj",
         100,
         450,
         false,
         {"gPaprika", "pGPaprika0000", "cGPaprika0000", "knife0000"}},  // 28 GPAPRIKA_CHOP
        {"PaprikaChopObj",
         100,
         450,
         false,
         {"rPaprika", "pRPaprika0000", "cRPaprika0000", "knife0000"}},  // 29 RPAPRIKA_CHOP
        {"PineappleSkinObj",
         240,
         520,
         true,
         {"pineapple0000", "pineapple0001", "pPineapple0000", "pineappleC0000",
          "peeler0000"}},  // 30 PINEAPPLE_SKIN
        {"TteokObj",
         40,
         465,
         false,
         {"tteok0000", "pTteok00000", "pTteok10000", "pTteok20000"}},           // 31 TTEOK
        {"FishCakeObj", 60, 465, false, {"fishCake0000", "pFishCake0000"}},     // 32 FISHCAKE
        {"LeekObj", 50, 470, false, {"leek0000", "pLeek00000", "pLeek10000"}},  // 33 LEEK
        {"EggObj", 240, 510, false, {"egg", "pEgg0000"}},                       // 34 EGG
        {"SundaeObj", 50, 480, false, {"sundae0000", "pSundae0000"}},           // 35 SUNDAE
        {"ShrimpHObj", 160, 490, false, {"shrimpHB0000", "shrimpHT0000"}},      // 36 SHRIMPH
        {"OctopusObj", 60, 420, false, {"octopus0000", "pOctopus0000"}},        // 37 OCTOPUS
        {"TunaObj", 70, 470, false, {"tuna0000", "pTuna0000"}},                 // 38 TUNA
        {"EggRollObj", 50, 470, false, {"eggRoll0000", "pEggRoll0000"}},        // 39 EGGROLL
        {"MeatObj2", 100, 440, true, {}},                                       // 40 MEAT2
        {"CarrotObj",
         80,
         480,
         false,
         {"carrot0000", "carrotLine0000", "pCarrot0000"}},  // 41 CARROT
        {"PotatoSkinChopObj",
         240,
         520,
         true,
         {"potato0000", "potato", "potatoLine", "cPotato0000", "peeler0000"}},  // 42 POTATO_CHOP
        {"RollObj", 110, 480, false, {"roll0000", "pRoll0000"}},                // 43 ROLL
        {"CucumberObj", 60, 480, false, {"cucumber0000", "pCucumber0000"}},     // 44 CUCUMBER
        {"LettuceObj",
         250,
         590,
         false,
         {"lettuce00000", "lettuce10000", "lettuce20000", "lettuce30000", "lettuce40000",
          "lettuce50000"}},                            // 45 LETTUCE
        {"CheeseSObj", 240, 360, false, {"cheeseS"}},  // 46 CHEESES
        {"MangoChopObj",
         240,
         520,
         false,
         {"mangoC", "mangoCLine", "cMangoC0000"}},                                  // 47 MANGO_CHOP
        {"GrapefruitObj", 140, 450, false, {"grapefruit0000", "pGrapefruit0000"}},  // 48 GRAPEFRUIT
        {"SPotatoObj", 90, 470, false, {"sPotato0000", "pSPotato0000"}},            // 49 SPOTATO
        {"RaspberryObj", 110, 420, false, {"raspberry", "pRaspberry0000"}},         // 50 RASPBERRY
        {"MeatChopObj", 220, 515, false, {"meat0000", "meatLine", "cMeat0000"}},    // 51 MEAT_CHOP
        {"CabbageWObj",
         90,
         440,
         false,
         {"wCabbage0000", "pWCabbage00000", "pWCabbage10000", "pWCabbage20000", "pWCabbage30000",
          "pWCabbage40000", "pWCabbage50000", "pWCabbage60000", "pWCabbage70000",
          "pWCabbage80000"}},                                                  // 52 CABBAGE_WINTER
        {"LettuceChopObj", 130, 460, false, {"lettuce0000", "cLettuce0000"}},  // 53 LETTUCE_CHOP
        {"PumpkinObj",
         80,
         470,
         false,
         {"pumpkin0000", "pumpkinLine0000", "pPumpkin0000"}},                     // 54 PUMPKIN
        {"PeaObj", 210, 500, false, {"pea", "pPea0000"}},                         // 55 PEA
        {"AppleObj", 60, 430, false, {"apple", "pApple0000"}},                    // 56 APPLE
        {"WalnutObj", 120, 460, false, {"walnut", "pliers"}},                     // 57 WALNUT
        {"LemonChopObj", 80, 460, false, {"lemon", "pLemon0000", "cLemon0000"}},  // 58 LEMON_CHOP
        {"PumpkinBSkinObj",
         110,
         390,
         true,
         {"pumpkinBF0000", "pumpkinB0000", "pumpkinBC0000", "peeler0000"}},  // 59 PUMPKINB_SKIN
        {"PumpkinBLineObj",
         110,
         390,
         false,
         {"pumpkinBF0000", "pumpkinLineH0000", "pumpkinLineW0000",
          "ppumpkinLine0000"}},  // 60 PUMPKINB_LINE
    };
    // The table is a local static, built at the first call, so references to its rows can be kept
    // while the program runs.
    return r;
}
}  // namespace

const CutFactory::Info& CutFactory::info(int type) {
    // An unknown id falls back to row 0 instead of failing: -1 and 61 both give the BREAD row.
    // make() answers null for the same ids, so getting a row here does not prove that an object
    // can be built.
    return rows()[valid(type) ? static_cast<size_t>(type) : 0];
}

// Tells by the last four characters whether a name means one frame or a whole prefix. "potato0000"
// ends in four digits and is a single frame, while "potato" ends in "tato" and is a list. Only
// four characters count, so in "squid60000" the 6 belongs to the name and the result is false.
bool CutFactory::isFrameList(const std::string& n) {
    // Too short to end in a four-digit number. Returning here also keeps size() - 4 from wrapping
    // round, since size_t is unsigned.
    if (n.size() < 4) return true;
    // One character that is not a digit is enough to make the name a list. The cast is needed
    // because std::isdigit is undefined for negative values other than EOF, which a plain char may
    // hold.
    for (size_t i = n.size() - 4; i < n.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(n[i]))) return true;
    return false;
}

// Gives one entry for each name, in the same order, so entry i is what tex(i) and frames(i) of the
// ingredient read. The CHERRY row gives one entry with all the frames of "cherry"; the LEMON row
// gives two entries of one frame each.
TexList CutFactory::resolve(const std::vector<std::string>& names) {
    auto atlas = Assets::getAtlasCut();
    TexList out;
    for (const auto& n : names) {
        if (!atlas) {
            // Without an atlas each name still gets an entry, but an empty one, so the positions
            // hold. CutIngredient copes with that: tex() returns a blank frame and clip() puts one
            // in.
            out.push_back({});
        } else if (isFrameList(n)) {
            out.push_back(atlas->getFrames(n));
        } else {
            // Wrapped in a list of one, so both kinds of name give the same type and tex(i) finds
            // the picture at frame 0.
            out.push_back({atlas->getFrame(n)});
        }
    }
    return out;
}

// An id out of range is rejected before MeatAni is asked. make() does not consult this function
// and builds a MeatObj2 either way, so a caller that wants only workable types has to ask here
// first.
bool CutFactory::implemented(int type) {
    // The tenderizer's meat plays its animation data; without the rig it cannot be worked.
    return valid(type) && (type != CutTemplete::MEAT2 || MeatAni::available());
}

// Builds a new object on each call. The list t has to be the resolved one of the same type:
// nothing here compares it with the row, and a missing entry shows up only later, as a blank
// frame. The row's start place and touchable flag are not applied here.
std::shared_ptr<CutIngredient> CutFactory::make(int type, const TexList& t) {
    using C = CutTemplete;
    switch (type) {
        case C::BREAD:
            return std::make_shared<BreadObj>(t);
        case C::SHRIMPS:
            return std::make_shared<ShrimpSObj>(t);
        case C::SAUSAGE:
            return std::make_shared<SausageObj>(t);
        // CheeseObj names its own id to StraightSlicer, as ChickenObj, CucumberObj and CabbageWObj
        // do, so the type is not passed on.
        case C::CHEESE:
            return std::make_shared<CheeseObj>(t);
        case C::STRAWBERRY:
            return std::make_shared<StrawberryObj>(t);
        case C::SQUID:
            return std::make_shared<SquidObj>(t);
        case C::MEAT:
            return std::make_shared<MeatObj>(t);
        case C::GARLIC:
            return std::make_shared<GarlicObj>(t);
        case C::POTATO:
            return std::make_shared<PotatoObj>(t);
        // Rows 0 and 9 share one layout, four numbered pictures and then the line, and both
        // classes sit on FixedLines, so the two rows should keep the same order.
        case C::BACON:
            return std::make_shared<BaconObj>(t);
        case C::PINEAPPLE_CHOP:
            return std::make_shared<PineappleChopObj>(t);
        case C::MUSHROOM:
            return std::make_shared<MushroomObj>(t);
        case C::HOTPEPPER:
            return std::make_shared<HotPepperObj>(t);
        case C::CHERRY:
            return std::make_shared<CherryObj>(t);
        case C::KIWI:
            return std::make_shared<KiwiObj>(t);
        case C::LEMON:
            return std::make_shared<LemonObj>(t);
        // BananaObj brings its own Spec rather than an id, so its numbers are changed in its
        // header and not in StraightSlicer::spec.
        case C::BANANA:
            return std::make_shared<BananaObj>(t);
        case C::BLUEBERRY:
            return std::make_shared<BlueberryObj>(t);
        case C::TOMATOS:
            return std::make_shared<TomatoSObj>(t);
        case C::MUSSEL:
            return std::make_shared<MusselObj>(t);
        case C::CHICKEN:
            return std::make_shared<ChickenObj>(t);
        // BroccoliObj steps from frame 0 to frame 1, which is why its row names a frame list and
        // not a single frame.
        case C::BROCCOLI:
            return std::make_shared<BroccoliObj>(t);
        case C::SHRIMPB:
            return std::make_shared<ShrimpBObj>(t);
        case C::BAGUETTE:
            return std::make_shared<BaguetteObj>(t);
        case C::ONION:
            return std::make_shared<OnionObj>(t);
        case C::ONION_CHOP:
            return std::make_shared<OnionChopObj>(t);
        // The two PaprikaObj cases also pass the type id, which is how the object can tell 26 from
        // 27 apart from its textures.
        case C::GPAPRIKA:
            return std::make_shared<PaprikaObj>(type, t);
        case C::RPAPRIKA:
            return std::make_shared<PaprikaObj>(type, t);
        // Here the id is not passed, so types 28 and 29 differ only in the list they are given.
        case C::GPAPRIKA_CHOP:
            return std::make_shared<PaprikaChopObj>(t);
        case C::RPAPRIKA_CHOP:
            return std::make_shared<PaprikaChopObj>(t);
        case C::PINEAPPLE_SKIN:
            return std::make_shared<PineappleSkinObj>(t);
        case C::TTEOK:
            return std::make_shared<TteokObj>(t);
        case C::FISHCAKE:
            return std::make_shared<FishCakeObj>(t);
        case C::LEEK:
            return std::make_shared<LeekObj>(t);
        case C::EGG:
            return std::make_shared<EggObj>(t);
        case C::SUNDAE:
            return std::make_shared<SundaeObj>(t);
        case C::SHRIMPH:
            return std::make_shared<ShrimpHObj>(t);
        case C::OCTOPUS:
            return std::make_shared<OctopusObj>(t);
        case C::TUNA:
            return std::make_shared<TunaObj>(t);
        case C::EGGROLL:
            return std::make_shared<EggRollObj>(t);
        case C::CARROT:
            return std::make_shared<CarrotObj>(t);
        case C::POTATO_CHOP:
            return std::make_shared<PotatoSkinChopObj>(t);
        case C::ROLL:
            return std::make_shared<RollObj>(t);
        case C::CUCUMBER:
            return std::make_shared<CucumberObj>(t);
        case C::LETTUCE:
            return std::make_shared<LettuceObj>(t);
        // The frame list of this row needs three frames, as CheeseSObj goes to frames 0, 1 and 2.
        case C::CHEESES:
            return std::make_shared<CheeseSObj>(t);
        case C::MANGO_CHOP:
            return std::make_shared<MangoChopObj>(t);
        case C::GRAPEFRUIT:
            return std::make_shared<GrapefruitObj>(t);
        case C::SPOTATO:
            return std::make_shared<SPotatoObj>(t);
        case C::RASPBERRY:
            return std::make_shared<RaspberryObj>(t);
        case C::MEAT_CHOP:
            return std::make_shared<MeatChopObj>(t);
        case C::CABBAGE_WINTER:
            return std::make_shared<CabbageWObj>(t);
        case C::LETTUCE_CHOP:
            return std::make_shared<LettuceChopObj>(t);
        case C::PUMPKIN:
            return std::make_shared<PumpkinObj>(t);
        case C::PEA:
            return std::make_shared<PeaObj>(t);
        case C::APPLE:
            return std::make_shared<AppleObj>(t);
        case C::WALNUT:
            return std::make_shared<WalnutObj>(t);
        case C::LEMON_CHOP:
            return std::make_shared<LemonChopObj>(t);
        case C::PUMPKINB_SKIN:
            return std::make_shared<PumpkinBSkinObj>(t);
        case C::PUMPKINB_LINE:
            return std::make_shared<PumpkinBLineObj>(t);
        // The list t is ignored for this type.
        case C::MEAT2:
            return std::make_shared<MeatObj2>();
        // Ids without a case end here, so the caller has to check for null before using the
        // result.
        default:
            return nullptr;
    }
}

}  // namespace game::cook::cut
