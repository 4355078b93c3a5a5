/*
 * Holds the sound files on disk to the list of names in the source tree. Each listed name is
 * loaded through SoundSystem on the null back end and its length checked against a range, while
 * the raw bytes of its file go into a set that shows whether two names share one recording. The
 * files must already be in the system's sound directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/media/AudioNullBackend.h"
#include "engine/media/SoundSystem.h"

using engine::media::AudioNullBackend;
using engine::media::SoundSystem;

namespace {

std::vector<std::string> listedNames() {
    std::ifstream in(std::string(PELIO_SOURCE_DIR) + "/tools/soundgen/sound_names.txt");
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') names.push_back(line);
    }
    return names;
}

std::string bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SoundAssets, EveryListedSoundIsGeneratedPlayableAndDistinct) {
    std::vector<std::string> names = listedNames();
    // 96 effects of the registry, the meat tenderizer's two, three interface sounds and six
    // musics.
    ASSERT_EQ(names.size(), 107u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    SoundSystem sounds(std::make_unique<AudioNullBackend>());
    std::set<std::string> contents;
    for (const std::string& name : names) {
        auto sound = sounds.load(name);
        ASSERT_TRUE(sound) << name << " in " << sounds.soundDir();
        // rfind from position 0 is a prefix test, so names that begin with "music" get the long
        // range and the rest the short one.
        if (name.rfind("music", 0) == 0) {
            EXPECT_GE(sound->durationMs(), 2000) << name;
            EXPECT_LE(sound->durationMs(), 12000) << name;
        } else {
            EXPECT_GT(sound->durationMs(), 20) << name;
            EXPECT_LE(sound->durationMs(), 2500) << name;
        }
        contents.insert(bytes(sounds.soundDir() + "/" + name + ".wav"));
    }
    // Files with identical bytes collapse into one entry, so a smaller set means that some sound
    // is a copy of another.
    EXPECT_EQ(contents.size(), names.size());
    for (int i = 0; i <= 5; ++i) {
        EXPECT_TRUE(std::count(names.begin(), names.end(), "music" + std::to_string(i)));
    }
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(std::count(names.begin(), names.end(), "csound" + std::to_string(i)));
    }
}

}  // namespace
