/*
 * Checks how the desktop host finds its assets, chooses its data and gallery folders, reads the
 * language and names pictures. The functions under test take the environment as a callable, so
 * each case passes a small table instead of changing the process's real variables. Files, in
 * contrast, are real: every test works in its own folder under the system's temporary directory,
 * made before it and removed after it. Within a test the order often matters, as a file created
 * between two calls is what changes the second answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include <unistd.h>

#include "proj.desktop/HostPaths.h"

namespace fs = std::filesystem;
using namespace velmora::hostkit;

namespace {

// The map is captured by value, because callers pass temporaries that are gone before the lookup
// may be used. A name that is not in the table gives an empty string, so unset and empty look the
// same.
Environment table(const std::map<std::string, std::string>& values) {
    return [values](const char* name) {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

// A scratch folder for one test, gone afterwards.
class Scratch : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs side by side apart.
        root = fs::temp_directory_path() / ("velmora-paths-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left; a missing folder is
        // no error here.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    fs::path root;
};

}  // namespace

using HostPaths = Scratch;

TEST_F(HostPaths, AssetsAreFoundNextToTheProgramOrAboveIt) {
    touch(root / "game/assets" / kAssetsMarker);
    fs::create_directories(root / "game/build/release/proj.desktop");
    auto none = table({});
    EXPECT_EQ(findAssets("", (root / "game/build/release/proj.desktop").string(), none),
              (root / "game/assets").string());
    EXPECT_EQ(findAssets("", (root / "game").string(), none), (root / "game/assets").string());

    // An assets folder without the marker is someone else's.
    fs::create_directories(root / "game/build/assets");
    // The search climbs from release to build, passes over build/assets because it has no marker,
    // and ends at game/assets.
    EXPECT_EQ(findAssets("", (root / "game/build/release").string(), none), (root / "game/assets").string());
}

TEST_F(HostPaths, AGivenFolderIsTakenOrRefusedButNeverGuessedPast) {
    touch(root / "mine" / kAssetsMarker);
    touch(root / "game/assets" / kAssetsMarker);
    std::string program = (root / "game").string();
    EXPECT_EQ(findAssets((root / "mine").string(), program, table({})), (root / "mine").string());
    // game/assets would be found from the program's folder, but a folder named outright must not
    // be replaced by another one.
    EXPECT_EQ(findAssets((root / "nothing").string(), program, table({})), std::nullopt);
    // An empty argument counts as not given, so the variable decides, and it wins over the assets
    // beside the program.
    EXPECT_EQ(findAssets("", program, table({{"VELMORA_ASSETS", (root / "mine").string()}})), (root / "mine").string());
}

TEST_F(HostPaths, DataAndGalleryFollowTheXdgFolders) {
    EXPECT_EQ(dataDirectory(table({{"HOME", "/home/ana"}})), "/home/ana/.local/share/Velmora");
    EXPECT_EQ(dataDirectory(table({{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/d"}})), "/d/Velmora");
    EXPECT_EQ(dataDirectory(table({{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "rel"}})), "/home/ana/.local/share/Velmora")
        << "a relative XDG folder is ignored, as the XDG rules say";

    std::string home = root.string();
    // This comes before user-dirs.dirs is written and so shows the fallback to Pictures; the same
    // call below then follows the file, with $HOME filled in.
    EXPECT_EQ(galleryDirectory(table({{"HOME", home}})), home + "/Pictures/Velmora");
    fs::create_directories(root / ".config");
    std::ofstream(root / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                   << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                   << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(galleryDirectory(table({{"HOME", home}})), home + "/Bilder/Velmora");
}

TEST_F(HostPaths, LanguageIsTheLocalesTwoLetters) {
    // The rows show the precedence: LC_ALL and LC_MESSAGES each win over LANG. "ast_ES" gives
    // nothing, since cutting its three letters to "as" would name another language.
    const struct {
        std::map<std::string, std::string> env;
        const char* code;
    } cases[] = {
        {{{"LANG", "de_AT.UTF-8"}}, "de"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "zh_CN.UTF-8"}}, "zh"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "ast_ES"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(localeLanguage(table(c.env)), c.code);
}

TEST_F(HostPaths, EveryPictureGetsANewName) {
    // The same time goes into every call, so the names can differ only because of the files
    // already there. That is why each name is touched before the next is asked for.
    std::time_t when = 1800000000;
    std::string first = newPictureName(root.string(), when);
    EXPECT_EQ(fs::path(first).parent_path(), root);
    EXPECT_EQ(fs::path(first).extension(), ".png");
    touch(first);
    std::string second = newPictureName(root.string(), when);
    EXPECT_NE(second, first);
    touch(second);
    EXPECT_NE(newPictureName(root.string(), when), second);
}

TEST_F(HostPaths, AFolderThatCannotBeWrittenSaysWhyAndKeepsNoTrialFile) {
    touch((root / "file").string());
    struct Case {
        fs::path dir;
        std::optional<std::string> why;
    } cases[] = {
        {root, std::nullopt},
        {root / "file", "Not a directory"},
        {root / "none", "No such file or directory"},
    };
    for (const auto& c : cases) EXPECT_EQ(whyNotWritable(c.dir.string()), c.why) << c.dir;
    // Only "file" is left in the folder, so the check of root removed its trial file and the check
    // of "none" did not create that folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1) << "the trial file is gone";
    std::string why;
    // A folder cannot be made below a plain file, and the reason comes back through the pointer in
    // the system's words.
    EXPECT_FALSE(makeDirectories((root / "file" / "below").string(), &why));
    EXPECT_EQ(why, "Not a directory");
    if (::geteuid() != 0) {  // the system's own user writes anywhere
        fs::create_directories(root / "read-only");
        // Read and search rights stay, so only the missing right to write can be the cause of the
        // refusal.
        fs::permissions(root / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(whyNotWritable((root / "read-only").string()), "Permission denied");
        fs::permissions(root / "read-only", fs::perms::owner_all);
    }
}
