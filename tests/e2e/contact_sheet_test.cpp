// A dish cooked by the guide-following player with a contact sheet and a frame log: the sheet
// and its frames are written, its list names every tile and ends with what the look checks
// reported, and each frame log line of the cooking names the step scene shown.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/E2eGame.h"
#include "tests/e2e/E2eProcess.h"

namespace {

namespace fs = std::filesystem;

TEST(ContactSheet, WritesEachActionsEndFrameAndTheFrameLogNamesTheStep) {
    for (const char* bin : {"pelio", "pelio_server"})
        ASSERT_TRUE(fs::exists(e2e::buildDir() / bin)) << bin << " is not built";
    const fs::path dir = fs::temp_directory_path() / ("pelio_sheet_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "server");
    e2e::LocalServer server(dir / "server");
    ASSERT_FALSE(server.url.empty()) << "the server did not start";
    int rc =
        e2e::runGame({"--headless", "--data-dir", (dir / "data").string(), "--server", server.url,
                      "--lang", "ja", "--cook", "8:0", "--autoplay", "--contact-sheet",
                      (dir / "sheet").string(), "--frame-log", (dir / "frames.txt").string()},
                     dir);
    auto err = e2e::lines(dir / "stderr.txt");
    ASSERT_EQ(rc, 0) << ::testing::PrintToString(err);

    // The tiles: one a line ("NN STEP_ACTION"), then the look checks' lines as on stderr.
    ASSERT_TRUE(fs::exists(dir / "sheet" / "8_0_ja.png"));
    auto list = e2e::lines(dir / "sheet" / "8_0_ja.txt");
    std::vector<std::string> tiles, notes, looks;
    for (const auto& l : list)
        (l.size() > 3 && l[2] == ' ' && std::isdigit(static_cast<unsigned char>(l[0])) ? tiles
                                                                                       : notes)
            .push_back(l);
    for (const auto& l : err)
        if (l.rfind("looks: ", 0) == 0) looks.push_back(l.substr(7));
    EXPECT_EQ(notes, looks);
    int pngs = 0;
    for (const auto& f : fs::directory_iterator(dir / "sheet" / "8_0_ja"))
        pngs += f.path().extension() == ".png";
    EXPECT_EQ(pngs, static_cast<int>(tiles.size()));
    // Every step of the menu ends at least one action, in order.
    std::vector<std::string> steps;
    for (const auto& t : tiles) {
        std::string step = t.substr(3, t.find('_', t.find('_', 3) + 1) - 3);
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    std::vector<std::string> menu;
    for (const auto& s : e2e::menuSteps(8, 0)) menu.push_back(s.substr(5));
    EXPECT_EQ(steps, menu);

    // The frame log: while cooking, "Cook/STEP" for the scene shown, in the menu's order.
    std::vector<std::string> logged;
    for (const auto& l : e2e::lines(dir / "frames.txt")) {
        std::string screen = l.substr(l.rfind(' ') + 1);
        if (screen.rfind("Cook/", 0) != 0) continue;
        if (logged.empty() || logged.back() != screen.substr(5)) logged.push_back(screen.substr(5));
    }
    EXPECT_EQ(logged, menu);
    fs::remove_all(dir);
}

}  // namespace
