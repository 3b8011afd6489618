// Reading SoundData.xml into the sound manager. No output device is needed:
// loading only checks each file, so these run on a manager that was never
// initialised.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/cOpenALSoundManager.h"
#include "engine/core/cLog.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TempDir.h"

namespace {

using Engine::eSoundGroup;
using Engine::kRolloffLinear;
using Engine::kRolloffLogarithmic;

// One record the catalogue is expected to hold after loading. The group defaults to Effects, so a
// case that leaves it out expects an entry with no group attribute to land under the effects
// volume.
struct Catalogued {
    const char* name;
    const char* path;       // the file streamed
    const char* file_name;  // as the record keeps it
    bool positional;
    // Compared with record->sound.rolloff and given as kRolloffLinear or kRolloffLogarithmic. The
    // cases show that only a Sound3D entry whose distanceModel is exactly "linear" yields
    // kRolloffLinear.
    int32_t rolloff;
    Engine::eSoundGroup group = Engine::eSoundGroup::Effects;
};

// One parameter of the suite. The entries text is spliced between the root tags. Each expected
// record must be found with every field matching, and each absent name must give nullptr from
// GetSound.
struct CatalogueCase {
    const char* label;
    const char* entries;  // inside the root element
    std::vector<Catalogued> expected;
    std::vector<const char*> absent;
    // Only the last case overrides this, showing that the loader does not check the root element's
    // name.
    const char* root = "Sounds";
};

// Members are built in declaration order (dir, cwd, manager) and destroyed in reverse. The manager
// therefore exists only while the temporary folder is the working directory, and it goes away
// before that directory is restored and removed.
class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture() {
        // Writes real tones at every path a case resolves to. nopatha.wav and snd/nofilename are
        // where entries lacking path or filename end up, because the loader falls back to "nopath"
        // and "nofilename" and joins path and file name with no separator.
        for (const char* file : {"snd/a.wav", "snd/b.wav", "nopatha.wav", "snd/nofilename"}) {
            // A fresh temporary folder has no snd/ subfolder, so it is created first. For
            // "nopatha.wav" the parent is the temporary folder itself, which already exists.
            std::filesystem::create_directories((dir.Path() / file).parent_path());
            EXPECT_TRUE(AudioTest::WriteTone(dir.File(file), AudioTest::kWav, 0.05)) << file;
        }
        // Has a .wav name but text content, so the loader's streaming check rejects it and the
        // name stays unregistered (see FilesThatDoNotStreamAreSkipped).
        dir.Write("snd/text.wav", "not a sound");
    }

    // Wraps the entries in an XML declaration and the root element, then loads from the "cat/"
    // folder. For example, Load("Sounds", "<Sound2D .../>") writes "<?xml
    // version=\"1.0\"?>\n<Sounds><Sound2D .../></Sounds>\n". Sound paths inside entries resolve
    // against the working directory, not cat/, which is why "snd/" still finds snd/a.wav.
    bool Load(const std::string& root, const std::string& entries) {
        dir.Write("cat/SoundData.xml", "<?xml version=\"1.0\"?>\n<" + root + ">" + entries + "</" + root + ">\n");
        return manager.LoadCatalogue("SoundData.xml", "cat/");
    }

    TestSupport::TempDir dir;
    TestSupport::ScopedWorkingDirectory cwd{dir.Path()};
    Engine::cOpenALSoundManager manager;
};

class SoundCatalogueTest : public CatalogueFixture, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(SoundCatalogueTest, CataloguesTheEntriesAsTheFileSays) {
    const CatalogueCase& c = GetParam();
    // A fatal assertion here keeps a failed load from being reported as a row of missing records.
    ASSERT_TRUE(Load(c.root, c.entries));
    for (const Catalogued& e : c.expected) {
        const Engine::SoundRecord* record = manager.GetSound(e.name);
        ASSERT_NE(record, nullptr) << e.name;
        EXPECT_EQ(record->sound.path, e.path) << e.name;
        EXPECT_EQ(record->file_name, e.file_name) << e.name;
        EXPECT_EQ(record->sound.positional, e.positional) << e.name;
        EXPECT_EQ(record->sound.rolloff, e.rolloff) << e.name;
        EXPECT_EQ(record->sound.group, e.group) << e.name;
        // Cataloguing never starts playback, so no record may hold a channel yet.
        EXPECT_FALSE(record->channel.IsSet()) << e.name;
    }
    for (const char* name : c.absent) EXPECT_EQ(manager.GetSound(name), nullptr) << name;
}

// Worked outcomes. A repeated name keeps the first entry that loads. Sound2D entries load before
// Sound3D ones, so in TwoDEntriesLoadBefore the 3D "x" arrives second and is dropped. An entry
// that fails to stream does not claim its name. Only group="music" in lower case selects Music;
// "Music" and "effect" both give Effects. In ALaterEntry, x's second entry and z's second entry
// are ignored, so the music tag is taken only from the first entry of y.
const CatalogueCase kCases[] = {
    {"TwoDAndThreeD",
     R"(<Sound2D name="click" filename="a.wav" path="snd/"/>
        <Sound3D name="fairy" filename="b.wav" path="snd/" distanceModel="linear"/>)",
     {{"click", "snd/a.wav", "a.wav", false, kRolloffLogarithmic},
      {"fairy", "snd/b.wav", "b.wav", true, kRolloffLinear}},
     {}},
    {"FirstDefinitionWins",
     R"(<Sound2D name="x" filename="a.wav" path="snd/"/><Sound2D name="x" filename="b.wav" path="snd/"/>)",
     {{"x", "snd/a.wav", "a.wav", false, kRolloffLogarithmic}},
     {}},
    {"TwoDEntriesLoadBeforeThreeDWhereverTheyStand",
     R"(<Sound3D name="x" filename="b.wav" path="snd/" distanceModel="linear"/>
        <Sound2D name="x" filename="a.wav" path="snd/"/>)",
     {{"x", "snd/a.wav", "a.wav", false, kRolloffLogarithmic}},
     {}},
    {"OnlyLinearExactlySelectsLinear",
     R"(<Sound3D name="capital" filename="a.wav" path="snd/" distanceModel="Linear"/>
        <Sound3D name="spaced" filename="a.wav" path="snd/" distanceModel="linear "/>
        <Sound3D name="log" filename="a.wav" path="snd/" distanceModel="log"/>
        <Sound3D name="none" filename="a.wav" path="snd/"/>
        <Sound3D name="linear" filename="a.wav" path="snd/" distanceModel="linear"/>)",
     {{"capital", "snd/a.wav", "a.wav", true, kRolloffLogarithmic},
      {"spaced", "snd/a.wav", "a.wav", true, kRolloffLogarithmic},
      {"log", "snd/a.wav", "a.wav", true, kRolloffLogarithmic},
      {"none", "snd/a.wav", "a.wav", true, kRolloffLogarithmic},
      {"linear", "snd/a.wav", "a.wav", true, kRolloffLinear}},
     {}},
    {"MissingNameIsNoname",
     R"(<Sound2D filename="a.wav" path="snd/"/>)",
     {{"noname", "snd/a.wav", "a.wav", false, kRolloffLogarithmic}},
     {}},
    {"MissingPathIsNopathWithNoSeparator",
     R"(<Sound2D name="p" filename="a.wav"/>)",
     {{"p", "nopatha.wav", "a.wav", false, kRolloffLogarithmic}},
     {}},
    {"MissingFilenameIsNofilename",
     R"(<Sound3D name="f" path="snd/"/>)",
     {{"f", "snd/nofilename", "nofilename", true, kRolloffLogarithmic}},
     {}},
    {"FilesThatDoNotStreamAreSkipped",
     R"(<Sound2D name="gone" filename="missing.wav" path="snd/"/>
        <Sound2D name="text" filename="text.wav" path="snd/"/>
        <Sound3D name="gone3d" filename="missing.wav" path="snd/"/>
        <Sound2D name="ok" filename="b.wav" path="snd/"/>)",
     {{"ok", "snd/b.wav", "b.wav", false, kRolloffLogarithmic}},
     {"gone", "text", "gone3d"}},
    {"OtherElementsAndNestedEntriesAreIgnored",
     R"(<Music name="m" filename="a.wav" path="snd/"/>
        <sound2d name="lower" filename="a.wav" path="snd/"/>
        <Group><Sound2D name="nested" filename="a.wav" path="snd/"/></Group>
        <Sound2D name="kept" filename="a.wav" path="snd/" volume="3"/>)",
     {{"kept", "snd/a.wav", "a.wav", false, kRolloffLogarithmic}},
     {"m", "lower", "nested"}},
    {"MusicIsMarkedAndEverythingElseIsAnEffect",
     R"(<Sound2D name="theme" filename="a.wav" path="snd/" group="music"/>
        <Sound3D name="choir" filename="b.wav" path="snd/" group="music"/>
        <Sound2D name="click" filename="a.wav" path="snd/"/>
        <Sound2D name="thud" filename="a.wav" path="snd/" group="effect"/>
        <Sound2D name="shout" filename="a.wav" path="snd/" group="Music"/>)",
     {{"theme", "snd/a.wav", "a.wav", false, kRolloffLogarithmic, eSoundGroup::Music},
      {"choir", "snd/b.wav", "b.wav", true, kRolloffLogarithmic, eSoundGroup::Music},
      {"click", "snd/a.wav", "a.wav", false, kRolloffLogarithmic, eSoundGroup::Effects},
      {"thud", "snd/a.wav", "a.wav", false, kRolloffLogarithmic, eSoundGroup::Effects},
      {"shout", "snd/a.wav", "a.wav", false, kRolloffLogarithmic, eSoundGroup::Effects}},
     {}},
    {"ALaterEntryOfTheSameNameLeavesTheGroup",
     R"(<Sound2D name="x" filename="a.wav" path="snd/"/>
        <Sound3D name="x" filename="b.wav" path="snd/" group="music"/>
        <Sound2D name="y" filename="a.wav" path="snd/" group="music"/>
        <Sound2D name="y" filename="b.wav" path="snd/"/>
        <Sound2D name="z" filename="a.wav" path="snd/"/>
        <Sound2D name="z" filename="b.wav" path="snd/" group="music"/>)",
     {{"x", "snd/a.wav", "a.wav", false, kRolloffLogarithmic, eSoundGroup::Effects},
      {"z", "snd/a.wav", "a.wav", false, kRolloffLogarithmic, eSoundGroup::Effects},
      {"y", "snd/a.wav", "a.wav", false, kRolloffLogarithmic, eSoundGroup::Music}},
     {}},
    {"BackslashesReadAsSlashes",
     R"(<Sound2D name="w" filename="a.wav" path="snd\"/>)",
     {{"w", "snd/a.wav", "a.wav", false, kRolloffLogarithmic}},
     {}},
    {"TheRootMayHaveAnyName",
     R"(<Sound2D name="r" filename="a.wav" path="snd/"/>)",
     {{"r", "snd/a.wav", "a.wav", false, kRolloffLogarithmic}},
     {},
     "Whatever"},
};

// Each label becomes the test's name, so labels must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Entries, SoundCatalogueTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Closing the log first makes it reopen inside this test's folder as Engine.log. Broken.xml lacks
// its closing root tag, and Absent.xml does not exist. Both loads must fail, and the lone entry in
// the broken file must not be registered. The second Close flushes the log before it is read.
TEST_F(CatalogueFixture, AnUnreadableCatalogueGivesFalseAndALogLine) {
    Engine::cLog::Instance().Close();
    dir.Write("cat/Broken.xml", "<Sounds><Sound2D name=\"a\" filename=\"a.wav\" path=\"snd/\"/>");
    EXPECT_FALSE(manager.LoadCatalogue("Broken.xml", "cat/"));
    EXPECT_FALSE(manager.LoadCatalogue("Absent.xml", "cat/"));
    EXPECT_EQ(manager.GetSound("a"), nullptr);
    Engine::cLog::Instance().Close();
    const std::string log = TestSupport::ReadFile(dir.File("Engine.log"));
    EXPECT_NE(log.find("Error: Cannot read the sound catalogue cat/Broken.xml"), std::string::npos) << log;
    EXPECT_NE(log.find("Error: Cannot read the sound catalogue cat/Absent.xml"), std::string::npos) << log;
}

// An unknown group value is logged, yet the load as a whole still succeeds, as the ASSERT_TRUE
// requires.
TEST_F(CatalogueFixture, AGroupThatIsNeitherMusicNorEffectIsLogged) {
    Engine::cLog::Instance().Close();
    ASSERT_TRUE(Load("Sounds", R"(<Sound2D name="odd" filename="a.wav" path="snd/" group="voices"/>)"));
    Engine::cLog::Instance().Close();
    const std::string log = TestSupport::ReadFile(dir.File("Engine.log"));
    EXPECT_NE(log.find("Sound \"odd\" in cat/SoundData.xml: group \"voices\" is neither"), std::string::npos) << log;
}

// The shipped catalogue puts the game's music under the music volume and its noises under the effects volume.
TEST(ShippedSoundCatalogue, SaysWhichSoundsAreMusic) {
    // Runs from the source tree so the shipped catalogue and every file it names resolve. Each
    // listed name must therefore exist and stream for the lookups below to pass.
    TestSupport::ScopedWorkingDirectory root{TestSupport::SourceDir()};
    Engine::cOpenALSoundManager manager;
    ASSERT_TRUE(manager.LoadCatalogue("SoundData.xml", "./GameData/XML_Resources/"));
    for (const char* music : {"MainMenuBGSound", "BGSound", "ChaserMusic", "BossMusic", "WinMusic", "TeamEntry"}) {
        ASSERT_NE(manager.GetSound(music), nullptr) << music;
        EXPECT_EQ(manager.GetSound(music)->sound.group, eSoundGroup::Music) << music;
    }
    for (const char* effect : {"SlashMonster", "ButtonPress", "FairySprinkle", "GirlHurt", "ChaserSound"}) {
        ASSERT_NE(manager.GetSound(effect), nullptr) << effect;
        EXPECT_EQ(manager.GetSound(effect)->sound.group, eSoundGroup::Effects) << effect;
    }
}

// Load2D is called directly. The first call fails to stream missing.wav and logs a line without
// taking the name, so the second call with the same name succeeds, unlike a repeat of a name that
// did load.
TEST_F(CatalogueFixture, ASkippedFileIsLoggedAndTheNameStaysFree) {
    Engine::cLog::Instance().Close();
    manager.Load2D("late", "missing.wav", "snd/");
    manager.Load2D("late", "a.wav", "snd/");
    Engine::cLog::Instance().Close();
    ASSERT_NE(manager.GetSound("late"), nullptr);
    EXPECT_EQ(manager.GetSound("late")->file_name, "a.wav");
    const std::string log = TestSupport::ReadFile(dir.File("Engine.log"));
    EXPECT_NE(log.find("Error: Sound \"late\" skipped: snd/missing.wav cannot be streamed"), std::string::npos) << log;
}

// Load3D is given model 7, which is neither 0 nor 1 and so keeps the logarithmic default.
// SetRolloff(2) is ignored after linear is set. For distances, (2,30) is taken, (0,30) is refused
// for a zero minimum, and (5,4) is refused because the minimum exceeds the maximum, so 2 and 30
// remain.
TEST_F(CatalogueFixture, RolloffAndDistancesChangeOnlyWithSaneValues) {
    manager.Load3D("s", "a.wav", "snd/", 7);
    Engine::SoundRecord* record = manager.GetSound("s");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->sound.rolloff, kRolloffLogarithmic) << "a model other than 0 or 1 leaves the default";
    manager.SetRolloff("s", kRolloffLinear);
    manager.SetRolloff("s", 2);
    EXPECT_EQ(record->sound.rolloff, kRolloffLinear);
    manager.SetMinMaxDistance("s", 2.0f, 30.0f);
    manager.SetMinMaxDistance("s", 0.0f, 30.0f);
    manager.SetMinMaxDistance("s", 5.0f, 4.0f);
    EXPECT_EQ(record->sound.min_distance, 2.0f);
    EXPECT_EQ(record->sound.max_distance, 30.0f);
}

}  // namespace
