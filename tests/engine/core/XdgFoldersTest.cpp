// The XDG folders: each base folder from its variable when absolute, else
// under $HOME; the pictures folder from user-dirs.dirs, the variable, ~/Pictures.

#include "engine/core/XdgFolders.h"

#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

using TestSupport::ScopedEnvironment;

TEST(XdgFolders, BaseFoldersFollowTheirVariableThenHome) {
    struct Case {
        const char* variable;
        const char* value;
        const char* home;
        std::string (*folder)();
        std::string expected;
    };
    // An absolute variable wins. An unset, empty or relative one falls back to HOME plus the
    // default suffix. An unset or relative HOME gives an empty string.
    const Case cases[] = {
        {"XDG_STATE_HOME", "/state/me", "/home/me", &Engine::XdgStateHome, "/state/me"},
        {"XDG_STATE_HOME", nullptr, "/home/me", &Engine::XdgStateHome, "/home/me/.local/state"},
        {"XDG_STATE_HOME", "", "/home/me", &Engine::XdgStateHome, "/home/me/.local/state"},
        {"XDG_STATE_HOME", "relative/state", "/home/me", &Engine::XdgStateHome, "/home/me/.local/state"},
        {"XDG_CONFIG_HOME", "/config/me", "/home/me", &Engine::XdgConfigHome, "/config/me"},
        {"XDG_CONFIG_HOME", nullptr, "/home/me", &Engine::XdgConfigHome, "/home/me/.config"},
        {"XDG_DATA_HOME", nullptr, "/home/me", &Engine::XdgDataHome, "/home/me/.local/share"},
        {"XDG_DATA_HOME", nullptr, nullptr, &Engine::XdgDataHome, ""},
        {"XDG_CONFIG_HOME", nullptr, "not/absolute", &Engine::XdgConfigHome, ""},
    };
    for (const Case& c : cases) {
        // Both guards live inside the loop body, so each case's settings go out of scope before
        // the next case; nullptr stands for unset, as the failure message prints.
        ScopedEnvironment variable(c.variable, c.value);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(c.folder(), c.expected) << c.variable << "=" << (c.value ? c.value : "(unset)")
                                          << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

TEST(XdgFolders, UserDirsGiveThePicturesLine) {
    struct Case {
        const char* text;
        std::string expected;
    };
    // $HOME is replaced by the given home. Comment lines and leading spaces are skipped, and the
    // quotes are optional. A relative path, an absent pictures line or empty text all give an
    // empty string.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/me/Bilder"},
        {"# comment\n  XDG_PICTURES_DIR=\"/srv/pictures\"\n", "/srv/pictures"},
        {"XDG_PICTURES_DIR=$HOME/Unquoted\n", "/home/me/Unquoted"},
        {"XDG_PICTURES_DIR=\"relative/pictures\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::PicturesDirFromUserDirs(c.text, "/home/me"), c.expected) << c.text;
}

TEST(XdgFolders, PicturesComeFromUserDirsThenTheVariableThenHome) {
    TestSupport::TempDir dir;
    // XDG_CONFIG_HOME points at the temporary folder, so user-dirs.dirs is looked for there and is
    // absent until written below.
    ScopedEnvironment config("XDG_CONFIG_HOME", dir.Path().c_str());
    ScopedEnvironment home("HOME", "/home/me");
    {
        ScopedEnvironment pictures("XDG_PICTURES_DIR", nullptr);
        EXPECT_EQ(Engine::XdgPicturesDir(), "/home/me/Pictures") << "no user-dirs.dirs, no variable";
    }
    ScopedEnvironment pictures("XDG_PICTURES_DIR", "/from/the/variable");
    EXPECT_EQ(Engine::XdgPicturesDir(), "/from/the/variable");
    // Once the file exists, its line overrides the variable set just before.
    dir.Write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(Engine::XdgPicturesDir(), "/home/me/Fotos") << "the user's own list comes first";
}

}  // namespace
