#pragma once
// A small persistent key-value store of named records. A record is a whole document (bytes);
// the store only reads and replaces it. Writes must never leave a torn record behind.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Records are small; anything bigger is damaged, and the stores never read more than this.
inline constexpr std::size_t kMaxRecordBytes = 64 * 1024;

class Store {
public:
    virtual ~Store() = default;
    // The stored bytes of `name`, or nothing when no record has been stored under it.
    // A record that exists but cannot be read is reported as `Unreadable`, one bigger than
    // kMaxRecordBytes as `TooLarge` (its bytes are not read).
    enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };
    struct ReadResult { ReadStatus status; std::string bytes; };
    virtual ReadResult read(const std::string& name) = 0;
    // Replaces the record at once and durably; false when the old record was kept instead.
    virtual bool write(const std::string& name, const std::string& bytes) = 0;
    // Moves a damaged record out of the way, keeping its bytes for a developer to inspect.
    // False when it could not be moved (it then stays where it is).
    virtual bool setAside(const std::string& name) = 0;
};

// The file operations under the file store, one per step of a write, so a test can make any
// single step fail. A file handle is a small integer, -1 for none.
struct FileIo {
    std::function<int(const std::string& path)> open;                        // create or truncate
    std::function<bool(int file, std::string_view bytes)> write;             // all bytes or false
    std::function<bool(int file)> sync;                                      // flush + fsync
    std::function<bool(int file)> close;
    std::function<bool(const std::string& from, const std::string& to)> rename;  // replaces `to`
    std::function<bool(const std::string& from, const std::string& to)> link;    // a second name
    std::function<bool(const std::string& folder)> syncFolder;               // fsync of the folder
    std::function<bool(const std::string& path)> remove;
};
// The operating system's file operations.
FileIo systemFileIo();

// Records as files `<folder>/<name>.json` (the platform's preference folder in the game); the
// folder is created when missing. A name is letters, digits, '.', '_' and '-', not starting with
// '.'; any other name is refused (read: Unreadable, write and setAside: false).
std::unique_ptr<Store> makeFileStore(const std::string& folder);
std::unique_ptr<Store> makeFileStore(const std::string& folder, FileIo io);
// Records in memory only, for tests. A record set aside stays readable as `<name>.damaged-<n>`.
std::unique_ptr<Store> makeMemoryStore();

}  // namespace eng
