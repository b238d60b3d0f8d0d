// The real network layer: libcurl's multi interface on one worker thread, so several fetches run
// side by side and the worker can be woken at once to stop. The UI thread only queues jobs and
// collects results; it never waits on a socket, a file or a decoder.
//
// Every address is judged on the UI thread before anything is fetched:
//   http:// and https://        fetched from the network (redirects stay on http/https);
//   a relative path             read from the data folder, inside its moreGames folder only;
//   anything else               refused with one log line.
// Pictures are PNG only, decoded on the worker after their header has shown a sane size.
#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Net.h"

namespace eng {
namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr const char* kLocalFolder = "moreGames";
constexpr int kIdleWaitMs = 500;      // the worker is woken early by new jobs and by stopping
constexpr int kBusyWaitMs = 100;      // between looks at running transfers
constexpr size_t kLogAddressChars = 160;

enum class Kind { Text, Image };

// What the worker hands back; the caller's callback never leaves the UI thread.
struct Outcome {
    uint64_t id = 0;
    bool ok = false;
    std::string body;
    std::optional<Image> image;
    std::string error;
    bool logged = false;  // refusals are logged when they happen
};

// One unit of work for the worker: a web address, or a checked path under the data folder.
struct Job {
    uint64_t id = 0;
    Kind kind = Kind::Text;
    std::string address;
    bool local = false;
    std::filesystem::path file;
};


std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The scheme of an address ("http", "file", ...), or empty when it has none and is a path.
std::string schemeOf(const std::string& a) {
    size_t colon = a.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    if (a.find_first_of("/?#") < colon) return {};
    if (!std::isalpha(static_cast<unsigned char>(a[0]))) return {};
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(a[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return lower(a.substr(0, colon));
}

// Decides what an address means. Returns the refusal reason, empty when the job may run.
std::string classify(const std::string& address, const std::filesystem::path& dataFolder, Job& job) {
    if (address.empty()) return "empty address";
    if (address.find('\0') != std::string::npos) return "NUL byte in address";
    std::string scheme = schemeOf(address);
    if (!scheme.empty()) {
        if (scheme != "http" && scheme != "https") return "scheme '" + scheme + "' is not allowed";
        job.local = false;
        return {};
    }
    if (address.find('\\') != std::string::npos) return "backslash in path";
    if (address.front() == '/') return "absolute path";
    // Segment by segment: no way up, and the first real segment must be the moreGames folder.
    std::filesystem::path rel;
    size_t start = 0;
    int kept = 0;
    while (start <= address.size()) {
        size_t end = address.find('/', start);
        if (end == std::string::npos) end = address.size();
        std::string seg = address.substr(start, end - start);
        start = end + 1;
        if (seg.empty() || seg == ".") continue;
        if (seg == "..") return "'..' in path";
        if (kept == 0 && seg != kLocalFolder) return std::string("path outside the ") + kLocalFolder + " folder";
        rel /= seg;
        ++kept;
    }
    if (kept < 2) return std::string("path names no file inside the ") + kLocalFolder + " folder";
    job.local = true;
    job.file = dataFolder / rel;
    return {};
}

uint32_t bigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// PNG only, and only once the header shows a size we are willing to hold in memory: a small
// file can claim a picture of hundreds of megabytes.
std::optional<Image> decodePng(const std::string& bytes, int maxSide, std::string& error) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 33 || std::memcmp(p, kSignature, 8) != 0) {
        error = "not a PNG picture";
        return std::nullopt;
    }
    if (bigEndian32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) {
        error = "PNG without a header chunk";
        return std::nullopt;
    }
    uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
    if (w == 0 || h == 0 || w > uint32_t(maxSide) || h > uint32_t(maxSide)) {
        error = "PNG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels, over " +
                std::to_string(maxSide) + " per side";
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return std::nullopt;
    }
    // The PNG loader alone: the generic ones would take other formats from the same bytes.
    const bool isPng = IMG_isPNG(rw) != 0;
    SDL_Surface* decoded = isPng ? IMG_LoadPNG_RW(rw) : nullptr;
    SDL_RWclose(rw);
    if (!decoded) {
        error = isPng ? std::string("cannot decode the PNG: ") + IMG_GetError() : "not a PNG picture";
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
        return std::nullopt;
    }
    Image img;
    img.width = rgba->w;
    img.height = rgba->h;
    const size_t row = size_t(rgba->w) * 4;
    img.rgba.resize(row * size_t(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(img.rgba.data() + row * size_t(y), static_cast<const uint8_t*>(rgba->pixels) + size_t(rgba->pitch) * size_t(y), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

class CurlNet final : public Net {
public:
    CurlNet(std::string dataFolder, NetLimits limits) : dataFolder_(std::move(dataFolder)), limits_(limits) {
        static std::once_flag curlOnce;
        std::call_once(curlOnce, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        // Here on the creating thread, so the worker never races anyone over SDL_image's set-up.
        IMG_Init(IMG_INIT_PNG);
        multi_ = curl_multi_init();
        if (!multi_) throw std::runtime_error("libcurl: cannot create a transfer set");
        worker_ = std::thread([this] { run(); });
    }

    ~CurlNet() override {
        stop_ = true;
        curl_multi_wakeup(multi_);
        if (worker_.joinable()) worker_.join();
        curl_multi_cleanup(multi_);
    }

    void fetchText(const std::string& address, std::function<void(TextResult)> done) override {
        submit(Kind::Text, address, [done = std::move(done)](Outcome o) {
            done(TextResult{o.ok, std::move(o.body), std::move(o.error)});
        });
    }

    void fetchImage(const std::string& address, std::function<void(std::optional<Image>)> done) override {
        submit(Kind::Image, address, [done = std::move(done)](Outcome o) { done(std::move(o.image)); });
    }

    bool poll() override {
        {
            std::lock_guard lock(mutex_);
            for (auto& o : finished_) ready_.push_back(std::move(o));
            finished_.clear();
        }
        bool delivered = false;
        // One at a time, so a callback that throws leaves the rest for the next frame.
        while (!ready_.empty()) {
            Outcome o = std::move(ready_.front());
            ready_.pop_front();
            auto it = pending_.find(o.id);
            if (it == pending_.end()) continue;
            auto deliver = std::move(it->second.deliver);
            std::string address = std::move(it->second.address);
            pending_.erase(it);
            if (!o.ok && !o.logged) log("Net: cannot fetch " + printableAddress(address) + ": " + o.error);
            delivered = true;
            deliver(std::move(o));
        }
        return delivered;
    }

    bool busy() const override { return !pending_.empty(); }

private:
    struct Pending {
        std::string address;
        std::function<void(Outcome)> deliver;
    };

    // One web transfer in flight, owned by the worker.
    struct Transfer {
        CurlNet* net = nullptr;
        CURL* easy = nullptr;
        uint64_t id = 0;
        Kind kind = Kind::Text;
        std::string body;
        size_t cap = 0;
        bool overflow = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    void submit(Kind kind, const std::string& address, std::function<void(Outcome)> deliver) {
        Job job;
        job.id = nextId_++;
        job.kind = kind;
        job.address = address;
        pending_[job.id] = Pending{address, std::move(deliver)};
        std::string refusal = classify(address, dataFolder_, job);
        if (!refusal.empty()) {
            // Refused here and now, but still answered through poll like every other fetch.
            log("Net: refused " + printableAddress(address) + ": " + refusal);
            Outcome o;
            o.id = job.id;
            o.error = "refused: " + refusal;
            o.logged = true;
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(o));
            return;
        }
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        curl_multi_wakeup(multi_);
    }

    void finish(Outcome o) {
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(o));
    }

    size_t capFor(Kind kind) const { return kind == Kind::Text ? limits_.maxTextBytes : limits_.maxImageBytes; }

    // Fills in the result of a fetched body: text as it is, pictures decoded here on the worker.
    void complete(Outcome& o, Kind kind, std::string body) {
        if (body.empty()) {
            o.error = "empty body";
            return;
        }
        if (kind == Kind::Text) {
            o.ok = true;
            o.body = std::move(body);
            return;
        }
        try {
            o.image = decodePng(body, limits_.maxImageSide, o.error);
        } catch (const std::exception& e) {
            o.error = std::string("cannot decode the PNG: ") + e.what();
        }
        o.ok = o.image.has_value();
    }

    void readLocal(const Job& job) {
        Outcome o;
        o.id = job.id;
        std::error_code ec;
        auto status = std::filesystem::status(job.file, ec);
        // Only plain files: a directory or a pipe would stall or mislead the reader.
        if (ec || !std::filesystem::is_regular_file(status)) {
            o.error = "no such file";
            finish(std::move(o));
            return;
        }
        const size_t cap = capFor(job.kind);
        auto size = std::filesystem::file_size(job.file, ec);
        if (ec || size > cap) {
            o.error = ec ? "cannot read the file" : "larger than " + std::to_string(cap) + " bytes";
            finish(std::move(o));
            return;
        }
        std::ifstream in(job.file, std::ios::binary);
        std::string body(static_cast<size_t>(size), '\0');
        if (!in.read(body.data(), static_cast<std::streamsize>(body.size()))) {
            o.error = "cannot read the file";
            finish(std::move(o));
            return;
        }
        complete(o, job.kind, std::move(body));
        finish(std::move(o));
    }

    static size_t onWrite(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t n = size * count;
        // Counted here, after decompression and whatever the framing: the server's announced
        // length is not to be trusted, and a chunked body announces none.
        if (t->body.size() + n > t->cap) {
            t->overflow = true;
            return 0;
        }
        t->body.append(data, n);
        return n;
    }

    static int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(user)->net->stop_ ? 1 : 0;
    }

    void startTransfer(Job& job) {
        auto t = std::make_unique<Transfer>();
        t->net = this;
        t->id = job.id;
        t->kind = job.kind;
        t->cap = capFor(job.kind);
        t->easy = curl_easy_init();
        if (!t->easy) {
            Outcome o;
            o.id = job.id;
            o.error = "libcurl: cannot create a transfer";
            finish(std::move(o));
            return;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, job.address.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits_.maxRedirects);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSec);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits_.lowSpeedSeconds);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
        // Do not wait for a name lookup still running when a transfer is dropped on shutdown.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
#endif
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Travelume");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlNet::onWrite);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &CurlNet::onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            curl_easy_cleanup(e);
            Outcome o;
            o.id = job.id;
            o.error = "libcurl: cannot start the transfer";
            finish(std::move(o));
            return;
        }
        transfers_.emplace(e, std::move(t));
    }

    void endTransfer(CURL* e, CURLcode result) {
        auto it = transfers_.find(e);
        if (it == transfers_.end()) return;
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        curl_multi_remove_handle(multi_, e);
        Outcome o;
        o.id = t->id;
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        if (t->overflow || result == CURLE_FILESIZE_EXCEEDED) {
            o.error = "larger than " + std::to_string(t->cap) + " bytes";
        } else if (result != CURLE_OK) {
            o.error = t->errorText[0] ? std::string(t->errorText) : std::string(curl_easy_strerror(result));
        } else if (status != 200) {
            o.error = "HTTP status " + std::to_string(status);
        } else {
            complete(o, t->kind, std::move(t->body));
        }
        curl_easy_cleanup(e);
        finish(std::move(o));
    }

    void run() {
        while (!stop_) {
            std::deque<Job> jobs;
            {
                std::lock_guard lock(mutex_);
                jobs.swap(jobs_);
            }
            for (auto& job : jobs) {
                if (stop_) break;
                if (job.local) readLocal(job);
                else startTransfer(job);
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &queued))
                if (msg->msg == CURLMSG_DONE) endTransfer(msg->easy_handle, msg->data.result);
            if (stop_) break;
            curl_multi_poll(multi_, nullptr, 0, transfers_.empty() ? kIdleWaitMs : kBusyWaitMs, nullptr);
        }
        // Whatever is still in flight is dropped; nobody is left to hear about it.
        for (auto& [easy, t] : transfers_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        transfers_.clear();
        // SDL keeps its error text per thread and frees it by itself only for threads it made.
        SDL_TLSCleanup();
    }

    const std::filesystem::path dataFolder_;
    const NetLimits limits_;
    CURLM* multi_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread worker_;

    // Shared between the threads, under the mutex.
    std::mutex mutex_;
    std::deque<Job> jobs_;
    std::vector<Outcome> finished_;

    // UI thread only.
    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, Pending> pending_;
    std::deque<Outcome> ready_;

    // Worker only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::string printableAddress(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (out.size() >= kLogAddressChars) {
            out += "...";
            break;
        }
        if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::unique_ptr<Net> makeNet(const std::string& dataFolder) { return makeNet(dataFolder, NetLimits{}); }

std::unique_ptr<Net> makeNet(const std::string& dataFolder, const NetLimits& limits) {
    return std::make_unique<CurlNet>(dataFolder, limits);
}

}  // namespace eng
