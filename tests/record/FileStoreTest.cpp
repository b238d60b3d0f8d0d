// The file store: records survive failing steps and killed processes intact.
#include "Support.h"

#include "app/LocalStorage.h"
#include "engine/Store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using eng::FileIo;
using eng::Store;
using recordtest::LogCapture;
using recordtest::TempDir;
using Status = Store::ReadStatus;

// Runs the file store on real temporary folders and checks what is left on disk after good writes,
// failing steps and killed processes. Most tests write through one store and then look at the
// folder or read the record back. Failures come from a copy of the system's I/O functions in which
// one is replaced, so the store's own code runs unchanged around the failing step. The last test
// goes through the storage layer above and kills forked writers, which no injected error can
// imitate.
const std::string kName = "com.quendle.travelume17";
const std::string kFile = kName + ".json";

// Reads around the store, in binary so no byte is translated. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts bytes in place without the store's checks. The stream is a temporary, so it is flushed and
// closed at the end of the statement and the next line can read the file.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FileStore, WritesAndReadsRecordsAsJsonFilesInAFolderItCreates) {
    TempDir dir;
    // Neither level of this folder exists yet, so the write has to make both. The read before it
    // must report a missing record, not an error.
    const std::string folder = dir / "prefs/deeper";
    auto store = eng::makeFileStore(folder);
    EXPECT_EQ(store->read(kName).status, Status::Missing);

    ASSERT_TRUE(store->write(kName, "{\"curChapter\":3}"));
    EXPECT_EQ(fileBytes(folder + "/" + kFile), "{\"curChapter\":3}");
    // The second record is shorter than the first, so an overwrite in place that did not cut the
    // file would leave a tail behind.
    ASSERT_TRUE(store->write(kName, "{}"));
    const auto read = store->read(kName);
    EXPECT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.bytes, "{}");
    // Nothing of the write stays behind beside the record.
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) found.insert(entry.path().filename());
    EXPECT_EQ(found, std::set<std::string>{kFile});

    // A folder removed while the game runs is made again by the next save.
    std::filesystem::remove_all(dir / "prefs");
    EXPECT_TRUE(store->write(kName, "{}"));
    EXPECT_EQ(fileBytes(folder + "/" + kFile), "{}");
}

TEST(FileStore, RefusesNamesThatAreNotPlainFileNames) {
    TempDir dir;
    LogCapture log;
    auto store = eng::makeFileStore(dir / "prefs");
    for (const std::string name : {"", "../escape", "a/b", ".hidden", "a\\b"}) {
        EXPECT_FALSE(store->write(name, "{}")) << name;
        // A refused name is told apart from a record that was never written, which would be
        // Missing.
        EXPECT_EQ(store->read(name).status, Status::Unreadable) << name;
    }
    // This is where "../escape" would have landed, one level above the prefs folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.json"));
}

TEST(FileStore, ReportsRecordsOverTheSizeLimitWithoutReadingThem) {
    TempDir dir;
    auto store = eng::makeFileStore(dir.path());
    // The limit itself is still allowed and one byte more is not. The store does not look at the
    // content, so plain spaces will do.
    writeFile(dir / kFile, std::string(eng::kMaxRecordBytes, ' '));
    EXPECT_EQ(store->read(kName).status, Status::Ok);
    writeFile(dir / kFile, std::string(eng::kMaxRecordBytes + 1, ' '));
    const auto read = store->read(kName);
    EXPECT_EQ(read.status, Status::TooLarge);
    EXPECT_TRUE(read.bytes.empty());
}

TEST(FileStore, AFolderWhereTheRecordShouldBeIsUnreadable) {
    TempDir dir;
    std::filesystem::create_directory(dir / kFile);
    // Something does exist under the record's name, so Missing would be the wrong answer.
    EXPECT_EQ(eng::makeFileStore(dir.path())->read(kName).status, Status::Unreadable);
}

TEST(FileStore, PushesBytesToTheDeviceBeforeTheRenameAndSyncsTheFolderAfter) {
    TempDir dir;
    std::vector<std::string> calls;
    FileIo real = eng::systemFileIo();
    // Every replaced function notes its name and passes the call on to the real one. The lambdas
    // hold references to calls and real, so both must outlive the store.
    FileIo io = real;
    io.open = [&](const std::string& p) { calls.push_back("open"); return real.open(p); };
    io.write = [&](int f, std::string_view b) { calls.push_back("write"); return real.write(f, b); };
    io.sync = [&](int f) { calls.push_back("sync"); return real.sync(f); };
    io.close = [&](int f) { calls.push_back("close"); return real.close(f); };
    io.rename = [&](const std::string& a, const std::string& b) { calls.push_back("rename"); return real.rename(a, b); };
    io.syncFolder = [&](const std::string& f) { calls.push_back("syncFolder"); return real.syncFolder(f); };
    auto store = eng::makeFileStore(dir.path(), io);
    ASSERT_TRUE(store->write(kName, "{}"));
    // The order is what protects the record. Syncing before the rename keeps the name from
    // pointing at data that has not reached the device, and syncing the folder afterwards makes
    // the rename itself last through a power cut.
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "write", "sync", "close", "rename", "syncFolder"}));
}

// One step of a write that the injected I/O makes fail, the way a full disk or a dying card would.
enum class Step { Open, Write, Flush, Close, Rename, FolderSync };

// The name has two uses: the log line must contain it followed by "failed", and with its spaces
// removed it becomes the test's suffix.
struct FailCase {
    Step step;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const FailCase& c, std::ostream* out) { *out << c.name; }

// Returns the system's functions with one of them failing and errno set. Lambdas that still need
// the real function capture it by value, because they are used after this function has returned.
FileIo failingAt(Step step) {
    FileIo io = eng::systemFileIo();
    const FileIo real = io;
    switch (step) {
        case Step::Open: io.open = [](const std::string&) { errno = EACCES; return -1; }; break;
        case Step::Write:
            // Half the bytes reach the temporary file before the disk fills up.
            io.write = [real](int f, std::string_view b) {
                real.write(f, b.substr(0, b.size() / 2));
                errno = ENOSPC;
                return false;
            };
            break;
        case Step::Flush: io.sync = [](int) { errno = EIO; return false; }; break;
        case Step::Close:
            // The descriptor is really closed before the failure is reported, so the test does not
            // leak it.
            io.close = [real](int f) {
                real.close(f);
                errno = EIO;
                return false;
            };
            break;
        case Step::Rename:
            // Only the rename that would put the new record in place; undoing still works.
            io.rename = [real](const std::string& from, const std::string& to) {
                // A rename from a temporary file fails, while one from any other name goes
                // through, so the store can still move an old record back.
                if (from.find(".tmp-") != std::string::npos) {
                    errno = EXDEV;
                    return false;
                }
                return real.rename(from, to);
            };
            break;
        // This step comes after the rename, so the new record is already in place when it fails
        // and the store has to undo the change.
        case Step::FolderSync: io.syncFolder = [](const std::string&) { errno = EIO; return false; }; break;
    }
    return io;
}

class FileStoreFailure : public testing::TestWithParam<FailCase> {};

TEST_P(FileStoreFailure, LeavesTheOldRecordIntactAndReturnsFalse) {
    TempDir dir;
    const std::string old = R"({"curChapter":4,"effects":1,"music":0,"saved":true})";
    ASSERT_TRUE(eng::makeFileStore(dir.path())->write(kName, old));

    LogCapture log;
    auto failing = eng::makeFileStore(dir.path(), failingAt(GetParam().step));
    // The new record is over 5000 bytes longer than the old one, so half of it or a mixture of the
    // two could not pass for the old record.
    EXPECT_FALSE(failing->write(kName, R"({"curChapter":5,"effects":1,"music":0,"saved":true,"pad":")" +
                                           std::string(5000, 'x') + "\"}"));

    // A fresh store with working I/O does the reading, so the result rests on the disk and not on
    // anything the failing store remembers.
    const auto read = eng::makeFileStore(dir.path())->read(kName);
    EXPECT_EQ(read.status, Status::Ok);
    EXPECT_EQ(read.bytes, old);
    EXPECT_EQ(dir.files(), std::set<std::string>{kFile}) << "temporary or backup file left behind";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(std::string(GetParam().name) + " failed"), std::string::npos) << log.lines[0];
}

TEST_P(FileStoreFailure, LeavesNoRecordWhenThereWasNone) {
    TempDir dir;
    LogCapture log;
    auto failing = eng::makeFileStore(dir.path(), failingAt(GetParam().step));
    EXPECT_FALSE(failing->write(kName, "{}"));
    // With no old record to bring back, undoing means removing the new one. After a failed folder
    // sync it would otherwise stay, although the caller was told the save failed.
    EXPECT_EQ(eng::makeFileStore(dir.path())->read(kName).status, Status::Missing);
    EXPECT_TRUE(dir.files().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStep, FileStoreFailure,
                         testing::Values(FailCase{Step::Open, "open"}, FailCase{Step::Write, "write"},
                                         FailCase{Step::Flush, "flush"}, FailCase{Step::Close, "close"},
                                         FailCase{Step::Rename, "rename"},
                                         FailCase{Step::FolderSync, "folder sync"}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts just letters, digits and underscores in these
                             // names, so "folder sync" becomes "foldersync".
                             std::erase(name, ' ');
                             return name;
                         });

TEST(FileStore, SavesWithoutHardLinks) {
    TempDir dir;
    FileIo io = eng::systemFileIo();
    // Some file systems refuse hard links, and the store must then save by another way.
    io.link = [](const std::string&, const std::string&) { errno = EPERM; return false; };
    auto store = eng::makeFileStore(dir.path(), io);
    ASSERT_TRUE(store->write(kName, "old"));
    // The second write matters most, as it is the one that has an old record to replace.
    ASSERT_TRUE(store->write(kName, "new"));
    EXPECT_EQ(store->read(kName).bytes, "new");
    EXPECT_EQ(dir.files(), std::set<std::string>{kFile});
}

TEST(FileStore, SetsADamagedRecordAsideUnderATimestampedNameAndNeverOverwritesOne) {
    TempDir dir;
    auto store = eng::makeFileStore(dir.path());
    // The name carries eight digits, T, six digits and Z, then an optional counter. Two records
    // set aside within the same second need that counter to stay apart.
    const std::regex aside(R"(com\.quendle\.travelume17\.damaged-\d{8}T\d{6}Z(-\d+)?\.json)");

    ASSERT_TRUE(store->write(kName, "first damage"));
    ASSERT_TRUE(store->setAside(kName));
    ASSERT_TRUE(store->write(kName, "second damage"));
    ASSERT_TRUE(store->setAside(kName));
    EXPECT_EQ(store->read(kName).status, Status::Missing);
    // With the record moved away there is nothing left to set aside, and the call says so.
    EXPECT_FALSE(store->setAside(kName));

    std::multiset<std::string> kept;
    for (const std::string& file : dir.files()) {
        EXPECT_TRUE(std::regex_match(file, aside)) << file;
        kept.insert(fileBytes(dir / file));
    }
    EXPECT_EQ(kept, (std::multiset<std::string>{"first damage", "second damage"}));
}

// A save killed at any moment leaves the old record or the new one, never a mixture. The child
// saves two records of very different sizes in turn until the parent kills it.
TEST(FileStore, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord) {
    TempDir dir;
    using nlohmann::json;
    // Both records have the same keys, so a save that merges into the stored one still replaces
    // every value, and a loaded record must equal one of the two exactly.
    const json longRecord = {{"saved", true}, {"curChapter", 7}, {"music", 1}, {"effects", 0},
                             {"pad", std::string(40000, 'a')}};
    const json shortRecord = {{"saved", true}, {"curChapter", 8}, {"music", 0}, {"effects", 1},
                              {"pad", std::string(300, 'b')}};
    auto store = eng::makeFileStore(dir.path());
    eng::Store* previous = travelume::LocalStorage::setStore(store.get());
    ASSERT_TRUE(travelume::LocalStorage::saveData(kName, longRecord));

    LogCapture log;
    // The fixed seed repeats the same delays on each run, from 0 to 15 milliseconds, though the
    // moment a kill lands still depends on the machine.
    std::mt19937 random(20240517);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    int sawLong = 0;
    int sawShort = 0;
    constexpr int kRounds = 150;
    for (int round = 0; round < kRounds; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: it loops until it is killed, so it cannot run on
        // into the rest of the test.
        if (child == 0) {
            close(started[0]);
            for (unsigned long i = 0;; ++i) {
                travelume::LocalStorage::saveData(kName, i % 2 == 0 ? shortRecord : longRecord);
                // One byte after the first finished save tells the parent to start its delay. The
                // odd cast discards the result without a compiler warning.
                if (i == 0) (void)!::write(started[1], "s", 1);
            }
        }
        // Counting from the child's first finished save, so a slow machine still kills mid-loop.
        close(started[1]);
        char signal = 0;
        // This blocks until the child reports. The parent has closed its own writing end, so a
        // child that died early would give 0 here instead of a hang.
        ASSERT_EQ(::read(started[0], &signal, 1), 1);
        close(started[0]);
        usleep(static_cast<useconds_t>(delayUs(random)));
        // SIGKILL cannot be caught, so no handler or destructor tidies up in the child.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone before the record is loaded, so nothing writes
        // during the check.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const json loaded = travelume::LocalStorage::loadData(kName);
        ASSERT_TRUE(loaded == longRecord || loaded == shortRecord)
            << "round " << round << ": " << loaded.dump().substr(0, 200);
        (loaded == longRecord ? sawLong : sawShort) += 1;
    }
    travelume::LocalStorage::setStore(previous);
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // The kills landed at varied moments: both records were seen in place.
    EXPECT_GT(sawLong, 0);
    EXPECT_GT(sawShort, 0);
    // Only temporary files of writers killed mid-save may be left beside the record.
    int midSave = 0;
    for (const std::string& file : dir.files()) {
        EXPECT_TRUE(file == kFile || file.starts_with(kFile + ".tmp-") || file == kFile + ".bak") << file;
        // The comparison adds 1 or 0. The sum is printed and not checked, because it depends on
        // timing.
        midSave += file.starts_with(kFile + ".tmp-");
    }
    std::cout << "killed saves: " << kRounds << ", long record found " << sawLong << ", short " << sawShort
              << ", killed while writing the temporary file " << midSave << "\n";
}

}  // namespace
