// Values, defaults, types and keys, on both kinds of store.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "RawDatabase.h"

namespace engine::test {
namespace {

using namespace std::string_literals;

// Each PrefsValues test runs once per backend, which holds the in-memory store and the file store
// to the same behaviour.
enum class Backend { Memory, File };

class PrefsValues : public PrefsFixture, public ::testing::WithParamInterface<Backend> {
protected:
    // The base SetUp is not called by itself once overridden, and it comes first so that the data
    // folder is already the temporary one when a store opens. If the ASSERT fails, the test body
    // is skipped.
    void SetUp() override {
        PrefsFixture::SetUp();
        if (GetParam() == Backend::Memory) {
            Prefs::openInMemory();
        } else {
            ASSERT_TRUE(Prefs::open(storeFile()));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Stores, PrefsValues, ::testing::Values(Backend::Memory, Backend::File),
                         [](const auto& info) {
                             return info.param == Backend::Memory ? "Memory" : "File";
                         });

TEST_P(PrefsValues, ValuesComeBackExactly) {
    // The defaults passed to the reads in this test (99, 99.f and "default") appear in none of the
    // lists, so a read that failed cannot pass for one that worked.
    const int ints[] = {
        0, 1, -1, 1234567, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int v : ints) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(Prefs::setInt("i", v));
        EXPECT_EQ(Prefs::getInt("i", 99), v);
    }
    // SQLite keeps reals as 8-byte doubles, which hold every float exactly, so the test asks for
    // equality and no tolerance, down to the smallest denormal.
    const float floats[] = {0.f,
                            -0.f,
                            0.1f,
                            -3.25f,
                            1e-30f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float v : floats) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(Prefs::setFloat("f", v));
        const float back = Prefs::getFloat("f", 99.f);
        EXPECT_EQ(back, v);
        // 0.f == -0.f is true, so a lost minus sign would slip through the comparison above.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
    }
    // "12" must stay text although it looks like a number. The s suffix keeps the embedded NULs:
    // "a\0b\0"s has 4 bytes, where a plain literal would end after the a.
    const std::string strings[] = {"",
                                   "plain",
                                   "1_1",
                                   "12",
                                   "it's \"quoted\"",
                                   "Ünïcødé ✓",
                                   "a\0b\0"s,
                                   std::string(100000, 'x')};
    for (const auto& v : strings) {
        // Cut short so that the string of 100000 characters does not flood the failure message.
        SCOPED_TRACE(v.substr(0, 20));
        ASSERT_TRUE(Prefs::setString("s", v));
        EXPECT_EQ(Prefs::getString("s", "default"), v);
    }
}

TEST_P(PrefsValues, MissingKeysGiveTheCallersDefault) {
    EXPECT_EQ(Prefs::getInt("missing"), 0);
    EXPECT_EQ(Prefs::getInt("missing", -7), -7);
    EXPECT_EQ(Prefs::getFloat("missing"), 0.f);
    EXPECT_EQ(Prefs::getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::getString("missing"), "");
    EXPECT_EQ(Prefs::getString("missing", "English"), "English");
    // Reading with a default must not store that default under the key.
    EXPECT_FALSE(Prefs::hasKey("missing"));
}

// Each value keeps the type it was set with; reading it as another type gives the default.
TEST_P(PrefsValues, WrongTypeReadGivesTheDefault) {
    using Setter = std::function<void()>;
    struct Case {
        const char* name;
        Setter set;
    };
    // All three write the same key in turn, so from the second round on a set also has to change
    // the type of an existing value. The values would convert easily, which is the point: an int 5
    // read as a float must give -1.f, not 5.f.
    const Case cases[] = {
        {"int", [] { Prefs::setInt("k", 5); }},
        {"float", [] { Prefs::setFloat("k", 5.f); }},
        {"string", [] { Prefs::setString("k", "5"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        const std::string type = c.name;
        EXPECT_EQ(Prefs::getInt("k", -1), type == "int" ? 5 : -1);
        EXPECT_EQ(Prefs::getFloat("k", -1.f), type == "float" ? 5.f : -1.f);
        EXPECT_EQ(Prefs::getString("k", "d"), type == "string" ? "5" : "d");
        // The key exists whatever type it holds, so hasKey tells a wrong-type read apart from a
        // missing key.
        EXPECT_TRUE(Prefs::hasKey("k"));
    }
}

TEST_P(PrefsValues, HasDeleteAndDeleteAll) {
    EXPECT_FALSE(Prefs::hasKey("a"));
    Prefs::setInt("a", 1);
    Prefs::setString("b", "two");
    Prefs::setFloat("c", 3.f);
    EXPECT_TRUE(Prefs::hasKey("a"));

    EXPECT_TRUE(Prefs::deleteKey("a"));
    EXPECT_FALSE(Prefs::hasKey("a"));
    EXPECT_EQ(Prefs::getInt("a", 9), 9);
    EXPECT_TRUE(Prefs::hasKey("b"));
    EXPECT_TRUE(Prefs::deleteKey("a")) << "deleting a missing key is not an error";

    // "b" and "c" are still there at this point, so a string and a float have to go.
    EXPECT_TRUE(Prefs::deleteAll());
    EXPECT_FALSE(Prefs::hasKey("b"));
    EXPECT_FALSE(Prefs::hasKey("c"));
    EXPECT_TRUE(Prefs::setInt("b", 4));
    EXPECT_EQ(Prefs::getInt("b"), 4);
}

// Keys are data: quotes, wildcards and SQL in them are just characters, and case counts.
TEST_P(PrefsValues, KeysArePlainCaseSensitiveText) {
    // Many entries differ in one respect only: "key" and "KEY" in case, "a\0b" and "a\0c" after
    // the NUL. The empty string is a key of its own as well.
    const std::vector<std::string> keys = {
        "key",
        "Key",
        "KEY",
        "",
        " ",
        "'",
        "\"",
        "it's",
        "100%",
        "%",
        "_",
        "a%b",
        "a_b",
        "?1",
        ":name",
        "@x",
        "$x",
        "\\",
        "a\nb",
        "a\0b"s,
        "a\0c"s,
        "ü",
        "GunUnlocked0",
        "Gun0Damage",
        "'; DROP TABLE prefs; --",
        "\") OR 1=1 --",
        "x' OR '1'='1",
    };
    // All keys are set before the first is read, each to its own index, so keys that fell together
    // would show: if "key" and "Key" were one, key #0 would read 1.
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(Prefs::setInt(keys[i], int(i)));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE("key #" + std::to_string(i));
        EXPECT_TRUE(Prefs::hasKey(keys[i]));
        EXPECT_EQ(Prefs::getInt(keys[i], -1), int(i));
    }
    EXPECT_FALSE(Prefs::hasKey("kEy"));
    // "a" is what "a\0b" would become if keys ended at the NUL. "ab" is a string that "a%b" would
    // match as a pattern.
    EXPECT_FALSE(Prefs::hasKey("a"));
    EXPECT_FALSE(Prefs::hasKey("ab"));

    // Wildcards do not widen a delete.
    EXPECT_TRUE(Prefs::deleteKey("%"));
    EXPECT_TRUE(Prefs::deleteKey("_"));
    EXPECT_FALSE(Prefs::hasKey("%"));
    // Taken as LIKE patterns, "%" would have emptied the store and "_" would have removed the
    // one-character keys, such as the space and the quotes.
    for (const auto& k : keys) {
        if (k == "%" || k == "_") continue;
        EXPECT_TRUE(Prefs::hasKey(k)) << "lost a key of " << k.size() << " bytes";
    }
}

TEST_P(PrefsValues, OverwriteReplacesValueAndType) {
    Prefs::setInt("unlockedMissions", 3);
    Prefs::setString("unlockedMissions", "2_4");
    EXPECT_EQ(Prefs::getString("unlockedMissions"), "2_4");
    // The int 3 must be gone, not kept beside the string: a key has one value of one type.
    EXPECT_EQ(Prefs::getInt("unlockedMissions", -1), -1);
    Prefs::setFloat("unlockedMissions", 0.5f);
    EXPECT_EQ(Prefs::getFloat("unlockedMissions"), 0.5f);
    EXPECT_EQ(Prefs::getString("unlockedMissions", "d"), "d");
}

// SQLite turns a bound NaN into NULL, so it could not come back as a number. The setter reports
// false and logs an error instead.
TEST_P(PrefsValues, NanIsRefusedAndTheOldValueKept) {
    Prefs::setFloat("sensitivity", 1.5f);
    EXPECT_FALSE(Prefs::setFloat("sensitivity", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(Prefs::getFloat("sensitivity"), 1.5f);
    EXPECT_TRUE(log.has(LogType::Error, "NaN"));
}

TEST_P(PrefsValues, StatsCountEveryReadAndWrite) {
    Prefs::resetStats();
    EXPECT_EQ(Prefs::stats(), (Prefs::Stats{0, 0}));
    Prefs::getInt("a");
    Prefs::getFloat("b");
    Prefs::getString("c");
    Prefs::hasKey("d");
    // A read counts even when the key is missing, and hasKey counts as one.
    EXPECT_EQ(Prefs::stats(), (Prefs::Stats{4, 0}));
    Prefs::setInt("a", 1);
    Prefs::setFloat("b", 1.f);
    Prefs::setString("c", "x");
    Prefs::setFloat("b", std::nanf(""));
    Prefs::deleteKey("a");
    Prefs::deleteAll();
    // The six writes are three plain sets, the refused NaN and the two deletes, so a write counts
    // whether or not it changes anything.
    EXPECT_EQ(Prefs::stats(), (Prefs::Stats{4, 6}));
    Prefs::resetStats();
    EXPECT_EQ(Prefs::stats(), (Prefs::Stats{0, 0}));
}

// Values written behind the store's back that no setter would write read as the default.
class PrefsStoredValues : public PrefsFixture {};

TEST_F(PrefsStoredValues, DamagedValuesGiveTheDefault) {
    ASSERT_TRUE(Prefs::open(storeFile()));
    {
        // The store stays open while this second connection writes, so the reads below must see a
        // commit made by someone else. The block closes the connection before they start.
        RawDatabase raw(storeFile());
        // 1099511627776 is 2^40, too big for a 32-bit int; cut to 32 bits it would read as 0,
        // which the default of -1 tells apart. 1e300 is beyond the largest float, about 3.4e38,
        // and no setter writes a blob.
        ASSERT_EQ(raw.exec("INSERT INTO prefs VALUES('big', 1099511627776), ('tiny', "
                           "-1099511627776), ('huge', 1e300), ('blob', x'00ff'), "
                           "('empty blob', x'')"),
                  "");
    }
    for (const char* key : {"big", "tiny", "huge", "blob", "empty blob"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Prefs::hasKey(key));
        EXPECT_EQ(Prefs::getInt(key, -1), -1);
        EXPECT_EQ(Prefs::getFloat(key, -1.f), -1.f);
        EXPECT_EQ(Prefs::getString(key, "d"), "d");
    }
    // A bad value is not a damaged store: the read falls back quietly and the key stays.
    EXPECT_EQ(log.count(LogType::Error), 0);
}

}  // namespace
}  // namespace engine::test
