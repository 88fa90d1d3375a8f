// The writable directory and the stored settings: atomic writes, damaged files read as defaults.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"

namespace velmora {
namespace {

using StoredFiles = test::EngineTest;

// Gives the whole file as raw bytes, or an empty string when it cannot be opened, so a missing
// file shows up as a failed comparison.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(StoredFiles, SettingsKeepTheirTypesAcrossAFlushAndAReload) {
    Settings& s = Settings::shared();
    s.setBool("Ad_Gravity_Bottom", true);
    s.setInt("SpineIndex", 1003);
    s.setFloat("Scale_Ratio", 0.9f);
    s.setString("MyMultiLanguageID", "13");
    ASSERT_TRUE(s.flush());
    // Drops the store held in memory, so the next shared() has to read the file. Without this the
    // checks below would just see the values set above.
    Settings::resetShared();
    Settings& again = Settings::shared();
    EXPECT_TRUE(again.getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(again.getInt("SpineIndex"), 1003);
    EXPECT_EQ(again.getFloat("Scale_Ratio"), 0.9f);
    EXPECT_EQ(again.getString("MyMultiLanguageID"), "13");
    // A key that was never set gives the default: false here, or the one passed in, as on the next
    // line.
    EXPECT_FALSE(again.getBool("AdView"));
    EXPECT_EQ(again.getFloat("AdScaleRatio", 1.0f), 1.0f);
}

// A flush rewrites the file (a new one, renamed into place) only when what it holds would change.
TEST_F(StoredFiles, AFlushOfTheValuesTheFileHoldsLeavesItAlone) {
    const std::string path = writableDir() + "/" + Settings::kFileName;
    // The inode number stands for the file's identity. A new file renamed into place has another
    // inode, because the old one still exists while the new one is written. An unchanged number
    // therefore means no rewrite, and 0 means there is no file.
    auto fileId = [&] {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    Settings& s = Settings::shared();
    s.setInt("SpineIndex", 1003);
    ASSERT_TRUE(s.flush());
    auto first = fileId();
    ASSERT_NE(first, 0u);
    s.setInt("SpineIndex", 1003);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(fileId(), first) << "the same values were written again";
    Settings::resetShared();
    ASSERT_TRUE(Settings::shared().flush());
    EXPECT_EQ(fileId(), first) << "values read from the file were written back";

    Settings::shared().setInt("SpineIndex", 1004);
    ASSERT_TRUE(Settings::shared().flush());
    EXPECT_NE(fileId(), first);
    // Damaged or removed behind the store's back, the file is written whole again.
    std::ofstream(path) << "{\"Spine";
    // No value was set since the last flush, so this flush can notice the damage only by looking
    // at the file itself rather than at a record of its own changes.
    ASSERT_TRUE(Settings::shared().flush());
    EXPECT_NE(slurp(path).find("1004"), std::string::npos);
    std::filesystem::remove(path);
    ASSERT_TRUE(Settings::shared().flush());
    // Read back from disk, to show that the file made anew after the removal holds the value.
    Settings::resetShared();
    EXPECT_EQ(Settings::shared().getInt("SpineIndex"), 1004);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StoredFiles, DamagedSettingsReadAsDefaultsWithOneErrorNamingTheFile) {
    // Different kinds of damage: an object cut short, bytes that are not JSON, and valid JSON
    // whose top level is an array and not an object.
    const char* damaged[] = {"{\"Scale_Ratio\": {\"f\": 0.9", "\x89PNG garbage", "[1, 2, 3]", ""};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        clearLog();
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the store is reset and read again.
        std::ofstream(writableDir() + "/" + Settings::kFileName) << content;
        Settings::resetShared();
        EXPECT_EQ(Settings::shared().getFloat("Scale_Ratio", 1.0f), 1.0f);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find(Settings::kFileName), std::string::npos);
    }
}

TEST_F(StoredFiles, AFailedWriteLeavesTheOldFileWhole) {
    if (geteuid() == 0) {
        // root writes through read-only permissions; a directory that vanished fails for everyone.
        ASSERT_TRUE(files().write("Image_Save.png", std::string("old").data(), 3));
        std::string path = writableDir() + "/gone/Image_Save.png";
        EXPECT_FALSE(files().write(path, std::string("new").data(), 3));
        EXPECT_EQ(slurp(writableDir() + "/Image_Save.png"), "old");
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find("gone/Image_Save.png"), std::string::npos);
        return;
    }
    ASSERT_TRUE(files().write("Image_Save.png", std::string("old").data(), 3));
    // Without write permission on the directory no new file can be made in it, although the old
    // file itself stays writable. The write must fail here, which shows that it does not overwrite
    // in place.
    chmod(writableDir().c_str(), 0555);
    EXPECT_FALSE(files().write("Image_Save.png", std::string("new").data(), 3));
    // Permissions go back before anything else is checked. The write above uses EXPECT and not
    // ASSERT, so a failure there still reaches this line.
    chmod(writableDir().c_str(), 0755);
    EXPECT_EQ(slurp(writableDir() + "/Image_Save.png"), "old");
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(StoredFiles, AWriteReplacesTheFileWholeAndLeavesNoTemporaries) {
    ASSERT_TRUE(files().write("face.png", std::string(5000, 'a').data(), 5000));
    // Much shorter than the first write: overwriting in place without cutting the file would leave
    // 4990 old bytes after the ten new ones.
    ASSERT_TRUE(files().write("face.png", std::string(10, 'b').data(), 10));
    EXPECT_EQ(slurp(writableDir() + "/face.png"), std::string(10, 'b'));
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(writableDir())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// A write cut short by a kill leaves its temporary file; the next start deletes those and nothing else.
TEST_F(StoredFiles, UnfinishedWritesAreClearedAwayAndNothingElse) {
    const std::filesystem::path dir = writableDir();
    const char* gone[] = {"settings.json.tmp-a1B2c3", "Image_Save.png.tmp-XXXXXX"};
    // Each name misses the pattern by one thing: no suffix at all, five characters after the dash,
    // nothing before ".tmp-", seven characters, and a different suffix. What is deleted has a
    // name, then ".tmp-", then exactly six characters.
    const char* kept[] = {"settings.json", "face.png.tmp-12345", ".tmp-abcdef", "notes.tmp-abcdefg", "a.tmpX-abcdef"};
    for (const char* name : gone) std::ofstream(dir / name) << "cut";
    for (const char* name : kept) std::ofstream(dir / name) << "mine";
    // Its name fits the pattern, but it is a directory, and those are left alone.
    std::filesystem::create_directory(dir / "folder.tmp-abcdef");

    files().removeUnfinishedWrites();
    for (const char* name : gone) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
    for (const char* name : kept) EXPECT_EQ(slurp(dir / name), "mine") << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.tmp-abcdef"));
    EXPECT_TRUE(errors().empty());
}

TEST_F(StoredFiles, ARelativeWritableDirectoryIsJoinedOnce) {
    std::filesystem::path here = std::filesystem::current_path();
    // The current directory is changed only while the object is built. The relative "saved" must
    // be made absolute in the constructor, or it would point elsewhere once the old directory is
    // back.
    std::filesystem::current_path(writableDir());
    Files relative(VELMORA_SOURCE_DIR "/assets", "saved");
    std::filesystem::current_path(here);
    ASSERT_EQ(relative.writableDir().front(), '/');
    ASSERT_TRUE(std::filesystem::create_directories(relative.writableDir()));
    // The path passed in already begins with the writable directory, which here ends in a slash.
    // Joining it a second time would put the file somewhere other than saved/face.png.
    ASSERT_TRUE(relative.write(relative.writableDir() + "face.png", "ab", 2));
    EXPECT_EQ(slurp(writableDir() + "/saved/face.png"), "ab");
}

TEST_F(StoredFiles, APlistThatIsDamagedGivesAnEmptyDictionaryAndOneError) {
    std::string good = writeScratch("good.plist",
                                    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>maxParticles</key>"
                                    "<integer>40</integer><key>name</key><string>x</string><key>list</key><array>"
                                    "<real>1.5</real><true/></array></dict></plist>");
    PlistValue p = readPlist(good);
    EXPECT_EQ(p["maxParticles"].number(), 40);
    EXPECT_EQ(p["name"].string(), "x");
    EXPECT_EQ(p["list"].array().size(), 2u);
    EXPECT_TRUE(errors().empty());
    // One is cut short, one is not XML, and one is well formed but has an array where the
    // dictionary belongs.
    for (const char* bad : {"<plist><dict><key>a</key>", "not xml at all", "<plist><array/></plist>"}) {
        clearLog();
        std::string path = writeScratch("bad.plist", bad);
        PlistValue v = readPlist(path);
        EXPECT_TRUE(v.dict().empty());
        ASSERT_EQ(errors().size(), 1u) << bad;
        EXPECT_NE(errors()[0].find("bad.plist"), std::string::npos);
    }
}

}  // namespace
}  // namespace velmora
