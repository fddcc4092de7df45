// What the updater accepts from a server and how it writes into the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/data/DataFiles.h"
#include "game/data/UpdateFile.h"
#include "tests/support/DataFolderSupport.h"

namespace fs = std::filesystem;
using engine::test::slurp;

namespace {

// Fixture for the tests that write real files. Members are initialised in the order they are
// declared, so data has to stay above dir, whose initialiser asks it for the folder's path.
class DataFolderFiles : public ::testing::Test {
protected:
    engine::test::ScratchDataFolder data;
    fs::path dir = data.path();
};

}  // namespace

// A row with a version must parse to that number; a row with std::nullopt must be refused and
// leave a message in error.
TEST(UpdateFileParse, VersionIsTheFirstChildOfTheLastChild) {
    struct Row {
        std::string body;
        std::optional<int> version;
    };
    // Element names play no part in the accepted rows: <v>5</v> inside the last top-level element
    // gives 5, and bare text in front wins, so 4 is read and not the 9 after it. Text is joined
    // across nested elements, so <b>1</b>2 reads as 12. Blanks around the number are allowed, but
    // 3.5, or 99999999999 with its 11 digits, is refused and not cut down to an int.
    const Row rows[] = {
        {"<update><version>3</version></update>", 3},
        {"<?xml version=\"1.0\"?>\n<!-- note --><update><version> 7 </version><x/></update>", 7},
        {"<update><version>-2</version></update>", -2},
        {"<a/><update><v>5</v></update>", 5},
        {"<update><version><b>1</b>2</version></update>", 12},
        {"<update>4<version>9</version></update>", 4},
        {"", std::nullopt},
        {"<update/>", std::nullopt},
        {"<update><version>three</version></update>", std::nullopt},
        {"<update><version>3.5</version></update>", std::nullopt},
        {"<update><version>99999999999</version></update>", std::nullopt},
        {"<update><version></version></update>", std::nullopt},
        {"<update><version>3</version>", std::nullopt},
        {"<html><body>Service unavailable</body></html>", std::nullopt},
        {"{\"Version\": 3}", std::nullopt},
    };
    for (const Row& row : rows) {
        std::string error;
        auto file = UpdateFile::parse(row.body, error);
        // Stops the test on a mismatch, so the dereference of row.version below happens only when
        // both sides hold a value.
        ASSERT_EQ(file.has_value(), row.version.has_value()) << row.body << " : " << error;
        if (file) {
            EXPECT_EQ(file->version, *row.version) << row.body;
            EXPECT_FALSE(file->missions);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// One stack frame per level could run out of stack at 100000 levels, so this covers both building
// the tree and gathering its text. Depth is no reason to refuse either: the 1 in the innermost
// element is still the version.
TEST(UpdateFileParse, DeepNestingIsNoCrash) {
    std::string body = "<update>";
    for (int i = 0; i < 100000; ++i) body += "<a>";
    body += "1";
    for (int i = 0; i < 100000; ++i) body += "</a>";
    body += "</update>";
    std::string error;
    auto file = UpdateFile::parse(body, error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->version, 1);
}

// The mission text is handed on unchanged, but only after it has been read as missions. A good
// version number does not save a file whose missions fail: the whole parse gives nothing.
TEST(UpdateFileParse, MissionTextMustReadWhole) {
    const std::string good = R"({"Mission1": {"MissionBriefings": "x", "Stages": [{}]}})";
    std::string error;
    auto file = UpdateFile::parse(
        "<update><version>2</version><missions><![CDATA[" + good + "]]></missions></update>",
        error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->missions, good);

    for (const char* bad : {R"({"Mission1": {"MissionBriefings": null}})", "[1, 2]", "{}",
                            R"({"Ads": {"Home": 1}})", "[[[[[[[[[["}) {
        // Without this, the message of the previous row could satisfy the search below.
        error.clear();
        EXPECT_FALSE(UpdateFile::parse(std::string("<update><version>2</version><missions>") +
                                           "<![CDATA[" + bad + "]]></missions></update>",
                                       error))
            << bad;
        EXPECT_NE(error.find("mission data would not read"), std::string::npos) << error;
    }
}

// Dots are fine inside a name, so "..x" and "x.." pass while the whole names "." and ".." do not.
// pathFor applies the same rule and gives no path for a refused name.
TEST(DataFilesNames, OnlyPlainNamesAreTaken) {
    for (const char* name : {"Missions", "store-meta_2", "a.b", "..x", "x.."}) {
        EXPECT_TRUE(DataFiles::isPlainFileName(name)) << name;
    }
    for (const char* name :
         {"", ".", "..", "../x", "/etc/passwd", "a/b", "a\\b", "x/", "\t", "a\nb"}) {
        EXPECT_FALSE(DataFiles::isPlainFileName(name)) << name;
        EXPECT_FALSE(DataFiles::pathFor(name, ".xml")) << name;
    }
    // The explicit length keeps the zero byte in the string; built from the literal alone it would
    // end at "a", a plain name.
    EXPECT_FALSE(DataFiles::isPlainFileName(std::string("a\0b", 3)));
    EXPECT_FALSE(DataFiles::isPlainFileName(std::string(200, 'a')));
}

// The second text is the shorter one on purpose: written over the first without truncating, it
// would leave "secondversion, longer".
TEST_F(DataFolderFiles, WritesReplaceTheWholeFileAndLeaveNoTemporary) {
    auto path = DataFiles::pathFor("Missions", ".xml");
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parent_path(), dir);
    std::string error;
    ASSERT_TRUE(DataFiles::writeAtomically(*path, "first version, longer", error)) << error;
    ASSERT_TRUE(DataFiles::writeAtomically(*path, "second", error)) << error;
    EXPECT_EQ(slurp(*path), "second");
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir)) entries += e.exists();
    EXPECT_EQ(entries, 1);
}

TEST_F(DataFolderFiles, AFailedWriteKeepsTheOldFile) {
    auto path = DataFiles::pathFor("Missions", ".xml");
    std::string error;
    ASSERT_TRUE(DataFiles::writeAtomically(*path, "old", error));
    // A folder where the temporary file would go makes the write fail before the rename.
    fs::create_directories(dir / "Missions.xml.part");
    // The entry inside makes the blocking folder non-empty, so a plain remove of the .part path
    // cannot clear the way.
    fs::create_directories(dir / "Missions.xml.part" / "keep");
    EXPECT_FALSE(DataFiles::writeAtomically(*path, "new", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(slurp(*path), "old");
    // A missing parent folder is reported as a failure; it is not created on the way.
    EXPECT_FALSE(DataFiles::writeAtomically(dir / "missing" / "x.xml", "new", error));
}
