// The rules of the saved progress record: defaults, mends, clamping, the log lines and saving.
#include "SmallStack.h"
#include "Support.h"

#include "app/LocalStorage.h"
#include "app/SavedRecord.h"
#include "engine/Store.h"

#include <gtest/gtest.h>

namespace {
using nlohmann::json;
using recordtest::LogCapture;
using recordtest::TempDir;
using travelume::LocalStorage;

// The key the store tests below read and write. The first test ties it to storageName() with no
// argument, so a change of the default save version has to change this text too.
const std::string kName = "com.quendle.travelume17";

TEST(SavedRecord, StorageNameEndsInTheSaveVersion) {
    EXPECT_EQ(travelume::storageName(), kName);
    EXPECT_EQ(travelume::storageName(18), "com.quendle.travelume18");
}

struct Case {
    const char* name;
    const char* stored;    // the loaded record
    const char* expected;  // after the loading rules
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of its three pointers.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Normalise : public testing::TestWithParam<Case> {};

// Comparing whole objects catches a lost or an extra key as well as a wrong value. It can't tell 0
// from 0.0, which nlohmann::json holds equal, so the type checks after it are needed for cases
// such as MusicZeroFraction.
TEST_P(Normalise, AppliesTheLoadingRules) {
    LogCapture quiet;
    json record = json::parse(GetParam().stored);
    travelume::normaliseRecord(record);
    const json expected = json::parse(GetParam().expected);
    EXPECT_EQ(record, expected);
    // Whatever came in, the four keys leave as a boolean and three whole numbers.
    EXPECT_TRUE(record["saved"].is_boolean());
    for (const char* key : {"curChapter", "music", "effects"}) EXPECT_TRUE(record[key].is_number_integer()) << key;
}

constexpr const char* kDefaults = R"({"saved":true,"curChapter":0,"music":1,"effects":1})";

// Chapters lose their fraction and are held within 0 to 21, so 3.7 gives 3 and -3 gives 0. A value
// of another type is replaced, not converted: "5" gives 0. 1e300 and 18446744073709551615 don't
// fit a signed 64-bit integer, so the limit has to come before any such conversion; the second
// would otherwise wrap to -1 and end as 0. For music and effects, a numeric zero means off, while
// 2, -1, 0.5, "0" and false become 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Normalise,
    testing::Values(
        Case{"Empty", "{}", kDefaults},
        Case{"SavedFalse", R"({"saved":false,"curChapter":2})", R"({"saved":true,"curChapter":2,"music":1,"effects":1})"},
        Case{"SavedNotABoolean", R"({"saved":"yes"})", kDefaults},
        Case{"Chapter25", R"({"curChapter":25})", R"({"saved":true,"curChapter":21,"music":1,"effects":1})"},
        Case{"Chapter21Kept", R"({"curChapter":21})", R"({"saved":true,"curChapter":21,"music":1,"effects":1})"},
        Case{"Chapter20Kept", R"({"curChapter":20})", R"({"saved":true,"curChapter":20,"music":1,"effects":1})"},
        Case{"ChapterNegative", R"({"curChapter":-3})", kDefaults},
        Case{"ChapterFraction", R"({"curChapter":3.7})", R"({"saved":true,"curChapter":3,"music":1,"effects":1})"},
        Case{"ChapterHalf", R"({"curChapter":0.5})", kDefaults},
        Case{"ChapterFractionAbove21", R"({"curChapter":21.9})", R"({"saved":true,"curChapter":21,"music":1,"effects":1})"},
        Case{"ChapterHuge", R"({"curChapter":1e300})", R"({"saved":true,"curChapter":21,"music":1,"effects":1})"},
        Case{"ChapterBeyond64Bits", R"({"curChapter":18446744073709551615})",
             R"({"saved":true,"curChapter":21,"music":1,"effects":1})"},
        Case{"ChapterText", R"({"curChapter":"5"})", kDefaults},
        Case{"ChapterBoolean", R"({"curChapter":true})", kDefaults},
        Case{"ChapterNull", R"({"curChapter":null})", kDefaults},
        Case{"MusicOffKept", R"({"music":0,"effects":0})", R"({"saved":true,"curChapter":0,"music":0,"effects":0})"},
        Case{"MusicZeroFraction", R"({"music":0.0})", R"({"saved":true,"curChapter":0,"music":0,"effects":1})"},
        Case{"MusicTwo", R"({"music":2,"effects":-1})", kDefaults},
        Case{"MusicText", R"({"music":"x","effects":"0"})", kDefaults},
        Case{"MusicHalf", R"({"music":0.5})", kDefaults},
        Case{"MusicBoolean", R"({"music":false,"effects":true})", kDefaults},
        Case{"UnknownKeysKept", R"({"curChapter":4,"music":0,"future":{"a":[1,2]},"name":"Ann"})",
             R"({"saved":true,"curChapter":4,"music":0,"effects":1,"future":{"a":[1,2]},"name":"Ann"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedRecord, LoggingWritesOneKeyValueLinePerKey) {
    LogCapture log;
    // JSON turns the escapes in this text into a real newline and real quotes. The log has to
    // escape them again, or one key would spread over two lines. A string value is written without
    // its outer quotes, while strings inside a list keep theirs.
    json record = json::parse(R"({"curChapter":3,"music":0,"effects":1,"saved":true,"name":"Ann \"A\"",
        "ratio":0.25,"list":[1,"a"],"nothing":null,"multi\nline":"a\nb"})");
    travelume::normaliseRecord(record);
    // Keys come in the record's (sorted) order, as they were loaded, before any rule applies.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "curChapter: 3", "effects: 1", "list: [1,\"a\"]", "multi\\nline: a\\nb",
                             "music: 0", "name: Ann \\\"A\\\"", "nothing: null", "ratio: 0.25", "saved: true"}));
}

TEST(SavedRecord, LoggingCutsLongValuesOnACharacterBoundary) {
    // The two bytes of the accented letter are the 200th and 201st, so a cut at 200 bytes would
    // split it. The whole letter is dropped, leaving 199 bytes and the dots. A value of exactly
    // 200 bytes stays whole.
    const std::string value = std::string(199, 'a') + "\xC3\xA9" + std::string(100, 'b');
    EXPECT_EQ(travelume::formatValue(value), std::string(199, 'a') + "...");
    EXPECT_EQ(travelume::formatValue(std::string(200, 'c')), std::string(200, 'c'));
}

// A counting store shows what start-up reads and writes.
class CountingStore : public eng::Store {
public:
    ReadResult read(const std::string& name) override { return inner->read(name); }
    // Counted before the inner store answers, so a failed write counts as well.
    bool write(const std::string& name, const std::string& bytes) override {
        ++writes;
        return inner->write(name, bytes);
    }
    bool setAside(const std::string& name) override { return inner->setAside(name); }
    std::unique_ptr<eng::Store> inner = eng::makeMemoryStore();
    int writes = 0;
};

class SavedRecordStore : public testing::Test {
protected:
    // LocalStorage is handed a plain pointer to a member of the fixture, so TearDown takes it out
    // before the fixture is destroyed.
    void SetUp() override { LocalStorage::setStore(&store); }
    void TearDown() override { LocalStorage::setStore(nullptr); }
    CountingStore store;
};

TEST_F(SavedRecordStore, AnEmptyStoreStartsWithDefaultsAndWritesNothing) {
    LogCapture log;
    EXPECT_EQ(travelume::loadRecord(kName), json::parse(kDefaults));
    EXPECT_EQ(store.writes, 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SavedRecordStore, StartUpNormalisesWithoutWritingBack) {
    ASSERT_TRUE(store.inner->write(kName, R"({"curChapter":25,"music":0})"));
    LogCapture log;
    const json record = travelume::loadRecord(kName);
    EXPECT_EQ(record, json::parse(R"({"saved":true,"curChapter":21,"music":0,"effects":1})"));
    // The log shows the 25 that was stored, not the 21 it became, and has no lines for the two
    // keys that were filled in.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"curChapter: 25", "music: 0"}));
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(store.inner->read(kName).bytes, R"({"curChapter":25,"music":0})");
}

TEST_F(SavedRecordStore, SavingLogsThenWritesTheWholeRecordKeepingUnknownKeys) {
    ASSERT_TRUE(store.inner->write(kName, R"({"curChapter":4,"music":1,"effects":0,"future":[7]})"));
    // Loaded before the capture starts, so that the lines logged by loading don't mix with those
    // of saving.
    json record = travelume::loadRecord(kName);
    record["music"] = 0;

    LogCapture log;
    ASSERT_TRUE(travelume::saveRecord(kName, record));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Saving data!", "curChapter: 4", "effects: 0",
                                                   "future: [7]", "music: 0", "saved: true"}));
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(LocalStorage::loadData(kName),
              json::parse(R"({"saved":true,"curChapter":4,"music":0,"effects":0,"future":[7]})"));
}

TEST_F(SavedRecordStore, ADeepUnknownKeyLoadsAsDefaultsOnAPhoneSizedStack) {
    // Deep enough to overflow a 1 MiB stack in a recursive JSON writer, small enough to be read.
    const std::string deep = R"({"curChapter":5,"x":)" + std::string(30000, '[') + std::string(30000, ']') + "}";
    ASSERT_TRUE(store.inner->write(kName, deep));
    LogCapture log;
    json record;
    // runOnSmallStack joins its thread before it returns, so record can be captured by reference
    // and is complete when it is compared.
    recordtest::runOnSmallStack([&] { record = travelume::loadRecord(kName); });
    // Chapter 5 is given up too: the record is replaced as a whole, and its bytes are kept
    // unchanged under the name ending in .damaged-1.
    EXPECT_EQ(record, json::parse(kDefaults));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(store.inner->read(kName + ".damaged-1").bytes, deep);
}

// dir is declared first so that it is destroyed last, after the stores that use its folder. The
// inner block ends the first store, so the second has to find the record on disk.
TEST(SavedRecordOnDisk, ProgressSurvivesARestart) {
    TempDir dir;
    {
        auto store = eng::makeFileStore(dir / "prefs");
        LocalStorage::setStore(store.get());
        LogCapture quiet;
        json record = travelume::loadRecord(kName);
        record["curChapter"] = record["curChapter"].get<int>() + 1;
        ASSERT_TRUE(travelume::saveRecord(kName, record));
        // The second save of the session has to replace the first: chapter 1 comes from the
        // earlier change, effects 0 from this one.
        record["effects"] = 0;
        ASSERT_TRUE(travelume::saveRecord(kName, record));
    }
    auto store = eng::makeFileStore(dir / "prefs");
    LocalStorage::setStore(store.get());
    LogCapture quiet;
    EXPECT_EQ(travelume::loadRecord(kName), json::parse(R"({"saved":true,"curChapter":1,"music":1,"effects":0})"));
    LocalStorage::setStore(nullptr);
}

}  // namespace
