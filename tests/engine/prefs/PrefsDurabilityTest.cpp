// What is written stays written: across a reopen, across processes, and when a process is
// killed in the middle of writing.
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PrefsFixture.h"
#include "RawDatabase.h"

namespace engine::test {
namespace {

class PrefsDurability : public PrefsFixture {};

TEST_F(PrefsDurability, ValuesSurviveCloseAndReopen) {
    ASSERT_TRUE(Prefs::open(storeFile()));
    Prefs::setInt("cash", 1500);
    Prefs::setFloat("sensitivity", 1.75f);
    Prefs::setString("Language", "Deutsch");
    Prefs::setInt("gone", 1);
    Prefs::deleteKey("gone");
    Prefs::close();
    EXPECT_FALSE(Prefs::isOpen());
    EXPECT_EQ(Prefs::filePath(), "");

    ASSERT_TRUE(Prefs::open(storeFile()));
    EXPECT_EQ(Prefs::filePath(), storeFile());
    EXPECT_EQ(Prefs::getInt("cash"), 1500);
    EXPECT_EQ(Prefs::getFloat("sensitivity"), 1.75f);
    EXPECT_EQ(Prefs::getString("Language"), "Deutsch");
    EXPECT_FALSE(Prefs::hasKey("gone"));
    EXPECT_EQ(log.count(LogType::Error) + log.count(LogType::Warning), 0);
}

// The first call opens DataFolder::path() / "prefs.sqlite" by itself, and again after close().
TEST_F(PrefsDurability, OpensTheDataFolderStoreOnFirstUse) {
    Prefs::setInt("first", 1);
    EXPECT_EQ(Prefs::filePath(), storeFile());
    EXPECT_TRUE(std::filesystem::exists(storeFile()));
    Prefs::close();
    EXPECT_EQ(Prefs::getInt("first"), 1);
    EXPECT_TRUE(Prefs::isOpen());
}

TEST_F(PrefsDurability, AnotherProcessSeesWhatWasWritten) {
    const auto file = storeFile();
    ChildProcess writer([&] {
        if (!Prefs::open(file)) return 1;
        const bool ok = Prefs::setInt("gold", 42) && Prefs::setString("unlockedMissions", "3_2");
        return ok ? 0 : 2;
    });
    ASSERT_EQ(writer.wait(), 0);

    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("gold"), 42);
    EXPECT_EQ(Prefs::getString("unlockedMissions"), "3_2");
    Prefs::setFloat("music", 0.25f);
    Prefs::close();

    ChildProcess reader([&] { return Prefs::getFloat("music") == 0.25f ? 0 : 3; });
    EXPECT_EQ(reader.wait(), 0) << "the child opened the data folder store by itself";
}

// Both processes keep the store open: each read sees the other's last commit.
TEST_F(PrefsDurability, ProcessesShareAnOpenStore) {
    const auto file = storeFile();
    int toChild[2], toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    ChildProcess child([&] {
        char c = 0;
        Prefs::open(file);
        Prefs::setInt("from child", 1);
        if (write(toParent[1], "w", 1) != 1 || read(toChild[0], &c, 1) != 1) return 1;
        return Prefs::getInt("from parent") == 2 ? 0 : 2;
    });
    char c = 0;
    ASSERT_EQ(read(toParent[0], &c, 1), 1);
    ASSERT_TRUE(Prefs::open(file));
    EXPECT_EQ(Prefs::getInt("from child"), 1);
    Prefs::setInt("from parent", 2);
    ASSERT_EQ(write(toChild[1], "r", 1), 1);
    EXPECT_EQ(child.wait(), 0);
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) ::close(fd);
}

// Reads one reported number; false at the end of the pipe.
bool readReport(int fd, int& value) {
    char* out = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = read(fd, out + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes key_i = i as fast as it can and reports each i once setInt has returned.
int writeBurst(const std::filesystem::path& file, const std::string& prefix, int reportFd) {
    if (!Prefs::open(file)) return 1;
    for (int i = 0;; ++i) {
        if (!Prefs::setInt(prefix + std::to_string(i), i)) return 2;
        if (write(reportFd, &i, sizeof i) != sizeof i) return 3;
    }
}

// Every write the child saw complete is there after a SIGKILL, and the file is intact. Three
// rounds on one file, killed after different numbers of writes.
TEST_F(PrefsDurability, KilledWriterLosesNoCompletedWrite) {
    const auto file = storeFile();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string prefix = "r" + std::to_string(round) + "_key_";
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        ChildProcess child([&] { return writeBurst(file, prefix, fds[1]); });
        ::close(fds[1]);

        int last = -1, value = 0;
        const int killAfter = 150 + 300 * round;
        while (last < killAfter && readReport(fds[0], value)) last = value;
        child.kill(SIGKILL);
        EXPECT_EQ(child.wait(), 128 + SIGKILL) << "the child stopped before it was killed";
        while (readReport(fds[0], value)) last = value;  // reports sent before it died
        ::close(fds[0]);
        ASSERT_GE(last, killAfter);
        auto wal = file;
        wal += "-wal";
        EXPECT_TRUE(std::filesystem::exists(wal)) << "the killed writer never closed its store";

        ASSERT_TRUE(Prefs::open(file));
        int missing = 0;
        for (int i = 0; i <= last; ++i) {
            if (Prefs::getInt(prefix + std::to_string(i), -1) != i) ++missing;
        }
        EXPECT_EQ(missing, 0) << "of " << last + 1 << " completed writes";
        EXPECT_TRUE(Prefs::setInt("after", round));
        Prefs::close();
        EXPECT_TRUE(RawDatabase(file).intact());
    }
    EXPECT_EQ(log.count(LogType::Error), 0);
}

}  // namespace
}  // namespace engine::test
