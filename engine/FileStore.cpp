// Records as files in one folder. A write never touches the live file: it goes to a temporary file
// beside it, is pushed to the device, and then renamed over the old record in one step, so a crash
// or a power cut leaves either the old record or the new one, never a mixture.
#include "engine/Log.h"
#include "engine/Store.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace eng {
namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 throughout the game; this keeps them so on platforms with wide file names.
fs::path fsPath(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// Anything that cannot be ruled out counts as there: the callers must never replace it.
bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(fsPath(path), ec).type() != fs::file_type::not_found;
}

std::string errnoText() {
    return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : std::string();
}

int processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(::getpid());
#endif
}

// "20250131T094512Z": sorts by time and is safe in a file name everywhere.
std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool validName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

class FileStore final : public Store {
public:
    FileStore(std::string folder, FileIo io) : folder_(std::move(folder)), io_(std::move(io)) {
        ensureFolder();
    }

    ReadResult read(const std::string& name) override {
        if (!validName(name)) {
            log("Store: refusing record name \"" + name + "\"");
            return {ReadStatus::Unreadable, {}};
        }
        const fs::path path = fsPath(recordPath(name));
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (status.type() == fs::file_type::not_found) return {ReadStatus::Missing, {}};
        if (ec || status.type() != fs::file_type::regular) return {ReadStatus::Unreadable, {}};

        std::ifstream in(path, std::ios::binary);
        if (!in) return {ReadStatus::Unreadable, {}};
        // Read one byte past the limit: that is enough to know the file is too big.
        std::string bytes(kMaxRecordBytes + 1, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (in.bad()) return {ReadStatus::Unreadable, {}};
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxRecordBytes) return {ReadStatus::TooLarge, {}};
        return {ReadStatus::Ok, std::move(bytes)};
    }

    bool write(const std::string& name, const std::string& bytes) override {
        if (!validName(name)) {
            log("Store: refusing record name \"" + name + "\"");
            return false;
        }
        if (!ensureFolder()) return false;
        const std::string target = recordPath(name);
        // Named after the process, so two copies of the game never write into the same file.
        const std::string temp = target + ".tmp-" + std::to_string(processId());
        const std::string backup = target + ".bak";

        errno = 0;
        const int file = io_.open(temp);
        if (file < 0) return failed(name, "open", temp);
        errno = 0;
        if (!io_.write(file, bytes)) return failedOpen(name, "write", file, temp);
        errno = 0;
        if (!io_.sync(file)) return failedOpen(name, "flush", file, temp);
        errno = 0;
        if (!io_.close(file)) return failed(name, "close", temp);

        // A second name for the old record lets a rename that cannot be made durable be undone.
        // Without hard links (some file systems) the save still goes ahead, just without that.
        const bool hadRecord = exists(target);
        io_.remove(backup);
        const bool haveBackup = hadRecord && io_.link(target, backup);

        errno = 0;
        if (!io_.rename(temp, target)) {
            const bool result = failed(name, "rename", temp);
            if (haveBackup) io_.remove(backup);
            return result;
        }
        errno = 0;
        if (!io_.syncFolder(folder_)) {
            log("Store: could not save " + name + ": folder sync failed" + errnoText());
            // The new name may not survive a power cut; put back what the caller will assume.
            if (haveBackup) {
                io_.rename(backup, target);
            } else if (!hadRecord) {
                io_.remove(target);
            }
            return false;
        }
        if (haveBackup) io_.remove(backup);
        return true;
    }

    bool setAside(const std::string& name) override {
        if (!validName(name)) return false;
        const std::string target = recordPath(name);
        if (!exists(target)) return false;
        const std::string stem = folder_ + "/" + name + ".damaged-" + utcStamp();
        // Two damaged records within one second get numbered names; an earlier one is never
        // replaced.
        constexpr int kMaxSameSecond = 1000;
        for (int n = 1; n <= kMaxSameSecond; ++n) {
            const std::string aside = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".json";
            if (exists(aside)) continue;
            errno = 0;
            if (!io_.rename(target, aside)) {
                log("Store: could not set aside " + name + errnoText());
                return false;
            }
            io_.syncFolder(folder_);
            return true;
        }
        log("Store: could not set aside " + name + ": too many damaged copies");
        return false;
    }

private:
    std::string recordPath(const std::string& name) const { return folder_ + "/" + name + ".json"; }

    bool ensureFolder() {
        std::error_code ec;
        fs::create_directories(fsPath(folder_), ec);
        if (fs::is_directory(fsPath(folder_), ec)) return true;
        log("Store: cannot create folder " + folder_);
        return false;
    }

    bool failed(const std::string& name, const char* step, const std::string& temp) {
        log("Store: could not save " + name + ": " + step + " failed" + errnoText());
        io_.remove(temp);
        return false;
    }

    bool failedOpen(const std::string& name, const char* step, int file, const std::string& temp) {
        const int error = errno;
        io_.close(file);
        errno = error;
        return failed(name, step, temp);
    }

    std::string folder_;
    FileIo io_;
};

}  // namespace

#ifdef _WIN32
FileIo systemFileIo() {
    FileIo io;
    io.open = [](const std::string& path) {
        return ::_wopen(fsPath(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY,
                        _S_IREAD | _S_IWRITE);
    };
    io.write = [](int file, std::string_view bytes) {
        while (!bytes.empty()) {
            const int chunk = bytes.size() > 1u << 20 ? 1 << 20 : static_cast<int>(bytes.size());
            const int written = ::_write(file, bytes.data(), static_cast<unsigned>(chunk));
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    };
    io.sync = [](int file) { return ::_commit(file) == 0; };
    io.close = [](int file) { return ::_close(file) == 0; };
    io.rename = [](const std::string& from, const std::string& to) {
        return ::MoveFileExW(fsPath(from).c_str(), fsPath(to).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    };
    io.link = [](const std::string& from, const std::string& to) {
        return ::CreateHardLinkW(fsPath(to).c_str(), fsPath(from).c_str(), nullptr) != 0;
    };
    // MOVEFILE_WRITE_THROUGH already waits for the rename to reach the disk.
    io.syncFolder = [](const std::string&) { return true; };
    io.remove = [](const std::string& path) {
        std::error_code ec;
        fs::remove(fsPath(path), ec);
        return !ec;
    };
    return io;
}
#else
FileIo systemFileIo() {
    FileIo io;
    io.open = [](const std::string& path) {
        int file;
        do {
            file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        } while (file < 0 && errno == EINTR);
        return file;
    };
    io.write = [](int file, std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(file, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    };
    io.sync = [](int file) {
#ifdef __APPLE__
        // Plain fsync on Apple systems stops at the drive's cache.
        if (::fcntl(file, F_FULLFSYNC) == 0) return true;
#endif
        return ::fsync(file) == 0;
    };
    // After EINTR the descriptor is gone on Linux; retrying could close someone else's file.
    io.close = [](int file) { return ::close(file) == 0 || errno == EINTR; };
    io.rename = [](const std::string& from, const std::string& to) {
        return ::rename(from.c_str(), to.c_str()) == 0;
    };
    io.link = [](const std::string& from, const std::string& to) {
        return ::link(from.c_str(), to.c_str()) == 0;
    };
    io.syncFolder = [](const std::string& folder) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir < 0) return false;
        int result = ::fsync(dir);
        // Some file systems cannot sync a folder at all; that is no reason to refuse every save.
        if (result != 0 && (errno == EINVAL || errno == ENOTSUP)) result = 0;
        const int error = errno;
        ::close(dir);
        errno = error;
        return result == 0;
    };
    io.remove = [](const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; };
    return io;
}
#endif

std::unique_ptr<Store> makeFileStore(const std::string& folder) {
    return makeFileStore(folder, systemFileIo());
}

std::unique_ptr<Store> makeFileStore(const std::string& folder, FileIo io) {
    return std::make_unique<FileStore>(folder, std::move(io));
}

}  // namespace eng
