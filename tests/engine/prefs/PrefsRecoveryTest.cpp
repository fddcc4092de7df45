// A damaged store is logged, moved aside untouched and replaced by a fresh one.
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "RawDatabase.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// SQLite's default page size. The damage offsets are counted in it: 2 * pageSize is byte 8192,
// where the third page begins.
constexpr int pageSize = 4096;

// Binary mode and stream-buffer iterators take the bytes as they are, NULs and line ends included.
// A file that cannot be opened gives an empty string rather than an error.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Leaves exactly BYTES in the file, creating it when missing. The temporary stream closes at the
// end of the statement, so the data is out before the caller opens the file again.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Overwrites part of a file in place, as a disk fault or another program would.
void overwrite(const fs::path& file, std::size_t offset, const std::string& bytes) {
    // Opening with in as well as out keeps the existing content; out alone would empty the file
    // and lose the bytes around the damaged part.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(static_cast<std::streamoff>(offset));
    io << bytes;
}

std::string randomBytes(std::size_t n) {
    // The fixed seed gives the same garbage on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

// The moved-aside stores in FOLDER (their WAL and shared-memory companions left out).
std::vector<fs::path> damagedCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The live prefs.sqlite and its prefs.sqlite-wal do not pass it.
        if (name.rfind("prefs.sqlite.damaged-", 0) != 0) continue;
        if (name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal")) {
            continue;
        }
        out.push_back(entry.path());
    }
    return out;
}

// A store of a few pages, closed, so everything is in the main file.
void makeStore(const fs::path& file) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(Prefs::open(file));
    // 300 values of 60 bytes are 18000 bytes before keys and overhead, more than four pages of
    // 4096, so there is a third page for GarbagePage to hit.
    for (int i = 0; i < 300; ++i) {
        Prefs::setString("old_" + std::to_string(i), std::string(60, char('a' + i % 26)));
    }
    Prefs::close();
}

// The old store is removed first, so the SQL runs in an empty database. The temporary connection
// is closed again before the test reads the file's bytes.
void makeForeignDatabase(const fs::path& file, const std::string& sql) {
    fs::remove(file);
    ASSERT_EQ(RawDatabase(file).exec(sql), "");
}

// One way to spoil a closed store. The name ends up in the test name, so it must be unique and
// free of spaces and punctuation.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// The last three entries leave files that SQLite itself can read: a foreign table, a prefs table
// whose value column has no type, and a higher user_version. Recovery therefore has to judge the
// schema and version too, not just whether the pages are sound.
const Damage damages[] = {
    {"GarbageBytes", [](const fs::path& f) { writeBytes(f, randomBytes(fs::file_size(f))); }},
    {"GarbageHeader", [](const fs::path& f) { overwrite(f, 0, std::string(100, 'x')); }},
    {"GarbagePage", [](const fs::path& f) { overwrite(f, 2 * pageSize, randomBytes(pageSize)); }},
    {"TruncatedTo10Bytes", [](const fs::path& f) { fs::resize_file(f, 10); }},
    {"TruncatedToOnePage", [](const fs::path& f) { fs::resize_file(f, pageSize); }},
    {"TruncatedToHalf", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
    {"TextFile", [](const fs::path& f) { writeBytes(f, "cash=100\ngold=5\n"); }},
    {"OtherProgramsDatabase",
     [](const fs::path& f) { makeForeignDatabase(f, "CREATE TABLE scores(name, points)"); }},
    {"PrefsTableWithLooseTypes",
     [](const fs::path& f) {
         makeForeignDatabase(f,
                             "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                             "PRAGMA user_version = 1;");
     }},
    {"NewerSchemaVersion",
     [](const fs::path& f) { RawDatabase(f).exec("PRAGMA user_version = 2"); }},
};

class PrefsRecovery : public PrefsFixture, public ::testing::WithParamInterface<Damage> {};

// A failing case is reported under its damage, as in
// Damages/PrefsRecovery.DamagedStoreIsMovedAsideAndReplaced/TextFile.
INSTANTIATE_TEST_SUITE_P(Damages, PrefsRecovery, ::testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefsRecovery, DamagedStoreIsMovedAsideAndReplaced) {
    const fs::path file = storeFile();
    makeStore(file);
    GetParam().apply(file);
    // Taken after the damage, because the copy must match the damaged file byte for byte, not the
    // store as it was before.
    const std::string damagedBytes = readBytes(file);
    log.clear();

    ASSERT_TRUE(Prefs::open(file));
    EXPECT_TRUE(log.has(LogType::Error, "is damaged")) << "nothing logged";
    const auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(readBytes(copies[0]) == damagedBytes) << "the damaged file was changed";

    // An old key that is gone shows that the store now in use started empty.
    EXPECT_FALSE(Prefs::hasKey("old_1"));
    EXPECT_TRUE(Prefs::setInt("new", 1));
    Prefs::close();
    // Checked after the close and through a separate connection, so it judges the file on disk and
    // not what Prefs holds in memory.
    EXPECT_TRUE(RawDatabase(file).intact());
    log.clear();
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("new"), 1);
    EXPECT_EQ(log.count(LogType::Error), 0) << "the fresh store was not accepted on reopen";
}

class PrefsRecoveryCases : public PrefsFixture {};

// The lazy open at first use goes through the same recovery; the read just gets its default.
TEST_F(PrefsRecoveryCases, FirstUseOfADamagedDataFolderStore) {
    writeBytes(storeFile(), randomBytes(3 * pageSize));
    EXPECT_EQ(Prefs::getInt("cash", 25), 25);
    EXPECT_TRUE(log.has(LogType::Error, "is damaged"));
    EXPECT_EQ(damagedCopies(dir.path()).size(), 1u);
    // The fresh store has taken over the damaged one's path.
    EXPECT_EQ(Prefs::filePath(), storeFile());
}

// To SQLite a file of zero bytes is an empty database, so there is nothing to rescue, unlike the
// 10 bytes that TruncatedTo10Bytes leaves.
TEST_F(PrefsRecoveryCases, EmptyFileIsANewStoreNotADamagedOne) {
    writeBytes(storeFile(), "");
    ASSERT_TRUE(Prefs::open(storeFile()));
    EXPECT_TRUE(Prefs::setInt("a", 1));
    EXPECT_EQ(Prefs::getInt("a"), 1);
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
    EXPECT_EQ(log.count(LogType::Error), 0);
}

// Two damaged stores in the same second keep both copies.
TEST_F(PrefsRecoveryCases, EarlierDamagedCopiesAreNeverOverwritten) {
    std::vector<std::string> contents;
    for (int i = 0; i < 3; ++i) {
        contents.push_back("not a database, take " + std::to_string(i));
        writeBytes(storeFile(), contents.back());
        ASSERT_TRUE(Prefs::open(storeFile()));
        Prefs::close();
    }
    std::vector<std::string> found;
    for (const auto& copy : damagedCopies(dir.path())) found.push_back(readBytes(copy));
    // A directory listing has no set order. The contents end in 0, 1 and 2 and so are already
    // sorted, which lets the two lists be compared directly.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, contents);
}

// A folder that cannot hold the store: the game goes on with preferences in memory.
TEST_F(PrefsRecoveryCases, UnusableLocationFallsBackToMemory) {
    // A plain file where the path needs a folder makes the open fail for every user, even one whom
    // permission bits would not stop.
    writeBytes(dir.path() / "plainfile", "x");
    EXPECT_FALSE(Prefs::open(dir.path() / "plainfile" / "prefs.sqlite"));
    EXPECT_TRUE(log.has(LogType::Error, "kept in memory"));
    EXPECT_TRUE(Prefs::isOpen());
    // The empty path tells a caller that no file backs the store, although isOpen says true.
    EXPECT_EQ(Prefs::filePath(), "");
    EXPECT_TRUE(Prefs::setInt("a", 3));
    EXPECT_EQ(Prefs::getInt("a"), 3);
}

// Damage that shows up after the store was opened and checked: another program scribbles over
// the file and commits a change, so the store has to read pages from disk again.
enum class FirstCall { Read, Write };

class PrefsLateDamage : public PrefsFixture, public ::testing::WithParamInterface<FirstCall> {
protected:
    void damageWhileOpen() {
        makeStore(storeFile());
        ASSERT_TRUE(Prefs::open(storeFile()));
        ASSERT_TRUE(Prefs::hasKey("old_1"));
        // This second connection stays open until the function returns, past the overwrite. Its
        // commit makes the pages cached by the first connection stale; without it, later reads
        // could be answered from memory and never meet the damage.
        RawDatabase other(storeFile());
        ASSERT_EQ(other.exec("INSERT INTO prefs VALUES('zzz', 1)"), "");
        const auto size = fs::file_size(storeFile());
        // The first page is spared, so the file still begins with a proper SQLite header and the
        // damage shows only when later pages are read. In a file of five pages, bytes 4096 to
        // 20479 are replaced.
        overwrite(storeFile(), pageSize, randomBytes(size - pageSize));
        damagedBytes = readBytes(storeFile());
        log.clear();
    }

    std::string damagedBytes;
};

INSTANTIATE_TEST_SUITE_P(FirstCalls, PrefsLateDamage,
                         ::testing::Values(FirstCall::Read, FirstCall::Write),
                         [](const auto& info) {
                             return info.param == FirstCall::Read ? "Read" : "Write";
                         });

TEST_P(PrefsLateDamage, IsHandledLikeDamageAtOpen) {
    damageWhileOpen();
    if (GetParam() == FirstCall::Read) {
        int found = 0;
        // Each hit adds 1, so a total of 0 means that even the read that ran into the damage
        // returned no old key.
        for (int i = 0; i < 300; ++i) found += Prefs::hasKey("old_" + std::to_string(i));
        EXPECT_EQ(found, 0) << "reads after the damage see the fresh store";
    } else {
        EXPECT_TRUE(Prefs::setInt("cash", 700)) << "the write lands in the fresh store";
    }
    EXPECT_TRUE(log.has(LogType::Error, "is damaged"));
    const auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(readBytes(copies[0]) == damagedBytes) << "the damaged file was changed";
    // += extends the file name itself, where / would name a child of it. The WAL holds commits
    // that belong to the old main file, so it must not stay beside the fresh one.
    auto wal = copies[0];
    wal += "-wal";
    EXPECT_TRUE(fs::exists(wal)) << "the damaged file's WAL went with it";

    EXPECT_TRUE(Prefs::setInt("cash", 700));
    Prefs::close();
    ASSERT_TRUE(Prefs::open(storeFile()));
    EXPECT_EQ(Prefs::getInt("cash"), 700);
    // The other connection committed this key before the damage. Its absence shows that nothing
    // from the old file or its WAL reached the fresh store.
    EXPECT_FALSE(Prefs::hasKey("zzz"));
}

}  // namespace
}  // namespace engine::test
