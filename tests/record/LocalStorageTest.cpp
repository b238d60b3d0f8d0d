// Loading and saving named records: types and unknown keys survive, damaged records are kept aside.
#include "Support.h"

#include "app/LocalStorage.h"
#include "engine/Store.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
using nlohmann::json;
using recordtest::LogCapture;
using recordtest::TempDir;
using travelume::LocalStorage;

// Loads and saves records through the storage layer and checks the result in the store beneath it.
// The fixture installs a memory store before each test and detaches it afterwards; one test swaps
// in a file store instead. Damaged bytes are written straight to the store, since saving refuses
// what could not be loaded again. Loading them must give an empty object, move the bytes to
// another name and log one line.
const std::string kName = "com.quendle.travelume17";

// Installs a store for one test and takes it away again.
class LocalStorageTest : public testing::Test {
protected:
    // The storage layer gets a bare pointer, so the fixture has to own the store for as long as it
    // is installed. A second call replaces the first store.
    void install(std::unique_ptr<eng::Store> store) {
        store_ = std::move(store);
        LocalStorage::setStore(store_.get());
    }
    void SetUp() override { install(eng::makeMemoryStore()); }
    // Detaching comes before the fixture is destroyed, so no pointer to the dead store is left for
    // the next test.
    void TearDown() override { LocalStorage::setStore(nullptr); }
    eng::Store& store() { return *store_; }

private:
    std::unique_ptr<eng::Store> store_;
};

TEST_F(LocalStorageTest, NothingStoredLoadsAnEmptyObjectQuietly) {
    LogCapture log;
    const json record = LocalStorage::loadData(kName);
    EXPECT_TRUE(record.is_object());
    EXPECT_TRUE(record.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalStorageTest, SaveMergesIntoTheStoredRecordAndKeepsTypesAndUnknownKeys) {
    ASSERT_TRUE(store().write(kName, R"({"saved":true,"curChapter":4,"music":1,"effects":1,
        "futureKey":{"list":[1,"two",3.5,null,false]},"ratio":0.25})"));
    // One key is changed and one is new; the other five, with the nested list, must come through
    // untouched.
    ASSERT_TRUE(LocalStorage::saveData(kName, {{"music", 0}, {"name", "Ann"}}));

    const json loaded = LocalStorage::loadData(kName);
    EXPECT_EQ(loaded, json::parse(R"({"saved":true,"curChapter":4,"music":0,"effects":1,"name":"Ann",
        "futureKey":{"list":[1,"two",3.5,null,false]},"ratio":0.25})"));
    // The types are checked apart because the JSON library treats 4 and 4.0 as equal, so the
    // comparison above would miss a change from one to the other.
    EXPECT_TRUE(loaded["curChapter"].is_number_integer());
    EXPECT_TRUE(loaded["ratio"].is_number_float());
    EXPECT_TRUE(loaded["saved"].is_boolean());
    // A whole number saved as a fraction stays one.
    ASSERT_TRUE(LocalStorage::saveData(kName, {{"curChapter", 5.0}}));
    EXPECT_TRUE(LocalStorage::loadData(kName)["curChapter"].is_number_float());
}

// Each damaged record loads as an empty one, is kept aside with its bytes, and is logged once.
struct Damage {
    const char* name;
    std::string bytes;
    const char* why;
};

void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }

// Builds a chain of empty arrays, one inside the next. The object around them adds a level, so
// nested(32, true) is 33 deep.
std::string nested(int depth, bool inObject) {
    std::string inner = std::string(depth, '[') + std::string(depth, ']');
    return inObject ? R"({"curChapter":9,"unknown":)" + inner + "}" : inner;
}

class DamagedRecord : public LocalStorageTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecord, LoadsAsEmptyAndIsSetAside) {
    ASSERT_TRUE(store().write(kName, GetParam().bytes));
    LogCapture log;
    EXPECT_EQ(LocalStorage::loadData(kName), json::object());

    ASSERT_EQ(log.lines.size(), 1u);
    // The reason is part of the expected text, so a record refused for the wrong cause fails here.
    EXPECT_EQ(log.lines[0], "Saved record " + kName + " is damaged (" + GetParam().why +
                                "); set aside, loading an empty record");
    EXPECT_EQ(store().read(kName).status, eng::Store::ReadStatus::Missing);
    // The memory store numbers what it sets aside, so the first one has a name known beforehand,
    // unlike the timestamps of the file store.
    const auto kept = store().read(kName + ".damaged-1");
    if (GetParam().bytes.size() <= eng::kMaxRecordBytes) {
        EXPECT_EQ(kept.bytes, GetParam().bytes);
    } else {
        // A record over the limit cannot be read back even under its new name, so its status has
        // to show that it was kept.
        EXPECT_EQ(kept.status, eng::Store::ReadStatus::TooLarge);
    }
}

// The order of the checks shows in the reasons. 100000 levels take 200000 bytes and are refused
// for size, while 65000 open braces fit and are refused for depth before anyone notices they are
// never closed. The record followed by zeros gives its length, 16 + 3 = 19, because a plain C
// string would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    testing::Values(Damage{"Truncated", R"({"saved":true,"curChap)", "not JSON"},
                    Damage{"Garbage", "\x89PNG\r\n\x1a\n", "not JSON"},
                    Damage{"InvalidUtf8", "{\"name\":\"\xff\xfe\"}", "not JSON"},
                    Damage{"Array", "[1,2,3]", "not a JSON object"},
                    Damage{"Number", "17", "not a JSON object"},
                    Damage{"Text", "\"curChapter\"", "not a JSON object"},
                    Damage{"Empty", "", "not JSON"},
                    Damage{"ZerosAfterTheRecord", std::string("{\"curChapter\":3}\0\0\0", 19), "not JSON"},
                    Damage{"TooLarge", "{\"pad\":\"" + std::string(eng::kMaxRecordBytes, ' ') + "\"}",
                           "larger than 64 KiB"},
                    Damage{"Deep33", nested(32, true), "nested deeper than 32 levels"},
                    Damage{"Deep30000", nested(30000, true), "nested deeper than 32 levels"},
                    Damage{"Deep65000Unclosed", std::string(65000, '{'), "nested deeper than 32 levels"},
                    // Too big to be that deep and still inside the size limit.
                    Damage{"Deep100000", nested(100000, false), "larger than 64 KiB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalStorageTest, ThirtyTwoLevelsStillLoadAndBracketsInTextDoNotCount) {
    // 31 arrays inside one object make exactly 32 levels, the deepest that still loads.
    ASSERT_TRUE(store().write(kName, nested(31, true)));
    EXPECT_EQ(LocalStorage::loadData(kName)["curChapter"], 9);

    // The brackets in "a" stand in text, past an escaped quote that does not end it. In "b" the
    // backslash is itself escaped, so the quote after it does end the text. What counts is the
    // object and the array in "c", 2 levels.
    const std::string tricky = R"({"a":"[[[[{{{{\"[[[[","b":"\\","c":[]})";
    EXPECT_EQ(LocalStorage::textDepth(tricky, 32), 2);
    ASSERT_TRUE(store().write(kName, tricky));
    EXPECT_EQ(LocalStorage::loadData(kName)["c"], json::array());
}

TEST_F(LocalStorageTest, ASaveOverADamagedRecordSetsItAsideAndWrites) {
    ASSERT_TRUE(store().write(kName, "not json"));
    LogCapture log;
    ASSERT_TRUE(LocalStorage::saveData(kName, {{"curChapter", 2}}));
    // The single line is for setting the damaged record aside; the save that follows is quiet.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(LocalStorage::loadData(kName), (json{{"curChapter", 2}}));
    EXPECT_EQ(store().read(kName + ".damaged-1").bytes, "not json");
}

TEST_F(LocalStorageTest, RefusesToWriteWhatCouldNotBeLoadedAgain) {
    ASSERT_TRUE(store().write(kName, R"({"curChapter":6})"));
    LogCapture log;
    json deep = json::array();
    // Forty wraps around an empty array make 41 levels, and the record around them 42, well over
    // the limit of 32.
    for (int i = 0; i < 40; ++i) deep = json::array({deep});
    EXPECT_FALSE(LocalStorage::saveData(kName, {{"curChapter", 7}, {"deep", deep}}));
    EXPECT_FALSE(LocalStorage::saveData(kName, {{"curChapter", 7}, {"pad", std::string(70000, 'x')}}));
    EXPECT_FALSE(LocalStorage::saveData(kName, json::array({1, 2})));
    EXPECT_EQ(log.lines.size(), 3u);
    // The refused saves also carried chapter 7, so a 6 here shows that no part of them was
    // written.
    EXPECT_EQ(store().read(kName).bytes, R"({"curChapter":6})");
}

TEST_F(LocalStorageTest, AnOverDeepFileOnDiskLoadsAsEmptyAndIsKeptBeside) {
    TempDir dir;
    install(eng::makeFileStore(dir.path()));
    const std::string deep = nested(100000, true);
    // The file is written around the store, as if it had been damaged between two runs. With
    // 100000 levels it is also far over the size limit.
    std::ofstream(dir / (kName + ".json"), std::ios::binary) << deep;
    LogCapture log;
    EXPECT_EQ(LocalStorage::loadData(kName), json::object());
    ASSERT_EQ(dir.files().size(), 1u);
    const std::string aside = *dir.files().begin();
    EXPECT_TRUE(aside.starts_with(kName + ".damaged-")) << aside;
    std::ifstream in(dir / aside, std::ios::binary);
    // The load gave nothing back, yet the file set aside still holds every byte.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), deep);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(LocalStorageTest, WithoutAStoreNothingIsReadOrWritten) {
    LocalStorage::setStore(nullptr);
    LogCapture log;
    EXPECT_EQ(LocalStorage::loadData(kName), json::object());
    EXPECT_FALSE(LocalStorage::saveData(kName, {{"music", 0}}));
    // Both calls do nothing but log one line, so a forgotten store shows up instead of losing
    // saves in silence.
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
