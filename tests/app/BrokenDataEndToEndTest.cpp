// The real executable with one file of its data broken, a sample of the
// by-hand run of every file (tools/scripts/broken-data): the file missing,
// cut to half, or filled with garbage of its own size. The game still reaches
// the main menu headless and ends its run normally.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>

#include "tests/support/BuildPaths.h"
#include "tests/support/GameFolder.h"

namespace {

namespace fs = std::filesystem;

enum class eBreak { Missing, Half, Garbage };

struct BrokenFile {
    const char* path;  // under GameData/
    eBreak way;
};

const char* WayName(eBreak way) {
    switch (way) {
        case eBreak::Missing: return "missing";
        case eBreak::Half: return "half";
        case eBreak::Garbage: return "garbage";
    }
    return "";
}

std::ostream& operator<<(std::ostream& out, const BrokenFile& broken) {
    return out << broken.path << " " << WayName(broken.way);
}

// A test name: the file's name and the way it is broken, letters and digits only.
std::string CaseName(const ::testing::TestParamInfo<BrokenFile>& info) {
    std::string name = fs::path(info.param.path).filename().string() + "_" + WayName(info.param.way);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// GameData of the folder as links to every shipped file, so that one may be replaced.
void LinkEveryFile(const fs::path& folder) {
    const fs::path shipped = fs::path(TestSupport::SourceDir()) / "GameData";
    for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path mirror = folder / "GameData" / fs::relative(entry.path(), shipped);
        if (entry.is_directory()) {
            fs::create_directories(mirror);
        } else {
            fs::create_symlink(entry.path(), mirror);
        }
    }
}

void Break(const fs::path& shipped, const fs::path& broken, eBreak way) {
    const auto size = static_cast<std::size_t>(fs::file_size(shipped));
    fs::remove(broken);
    if (way == eBreak::Missing) return;
    std::string bytes(size, '\0');
    if (way == eBreak::Half) {
        std::ifstream(shipped, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size / 2));
        bytes.resize(size / 2);
    } else {
        std::mt19937 garbage(static_cast<std::uint32_t>(size));
        for (char& byte : bytes) byte = static_cast<char>(garbage());
    }
    std::ofstream(broken, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class BrokenDataEndToEndTest : public ::testing::TestWithParam<BrokenFile> {
protected:
    TestSupport::GameFolder game;
};

TEST_P(BrokenDataEndToEndTest, TheGameStillReachesTheMainMenuAndEndsItsRun) {
    const BrokenFile broken = GetParam();
    fs::remove(game.dir.Path() / "GameData");
    LinkEveryFile(game.dir.Path());
    Break(fs::path(TestSupport::SourceDir()) / "GameData" / broken.path, game.dir.Path() / "GameData" / broken.path,
          broken.way);
    ASSERT_EQ(game.Run("--headless --state MainMenu --fixed-dt 0.05 --frames 40"), 0) << game.Read("out.txt");
    const std::string log = game.Read("Engine.log");
    EXPECT_NE(log.find("Main menu: levels"), std::string::npos) << log;
    EXPECT_NE(log.find("Main loop ended after 40 frames"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(OneFileBroken, BrokenDataEndToEndTest,
                         ::testing::Values(BrokenFile{"XML_Game/settings.xml", eBreak::Garbage},
                                           BrokenFile{"XML_Game/MainMenuGUI.xml", eBreak::Half},
                                           BrokenFile{"XML_Resources/TextureData.xml", eBreak::Missing},
                                           BrokenFile{"Models/kid.md2", eBreak::Garbage},
                                           BrokenFile{"Level/MenuLevel.xml", eBreak::Half},
                                           BrokenFile{"Textures/tile_grass.png", eBreak::Half}),
                         CaseName);

}  // namespace
