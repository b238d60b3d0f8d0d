#pragma once
// Fetching small files over HTTP(S) or from the game's own files, off the UI thread. Results are
// handed back on the UI thread by `poll`, which the game loop calls every frame.
#include <functional>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <cstddef>
#include <string>

#include "engine/Renderer.h"

namespace eng {

class Net {
public:
    virtual ~Net() = default;
    struct TextResult {
        bool ok = false;
        std::string body;
        std::string error;  // for the log
    };
    // Fetches a text document (http/https address, or a path relative to the game's data folder).
    virtual void fetchText(const std::string& address, std::function<void(TextResult)> done) = 0;
    // Fetches and decodes a PNG picture; nothing when it fails.
    virtual void fetchImage(const std::string& address, std::function<void(std::optional<Image>)> done) = 0;
    // Delivers finished results; returns true when one was delivered.
    virtual bool poll() = 0;
    // True while fetches are under way.
    virtual bool busy() const = 0;
};

// Answers every fetch from a table, for tests; unknown addresses fail.
class FakeNet : public Net {
public:
    std::map<std::string, std::string> texts;
    std::map<std::string, Image> images;
    std::vector<std::string> asked;
    void fetchText(const std::string& a, std::function<void(TextResult)> done) override {
        asked.push_back(a);
        auto it = texts.find(a);
        queue_.push_back([done, ok = it != texts.end(), body = it != texts.end() ? it->second : std::string()] {
            done(TextResult{ok, body, ok ? "" : "not found"});
        });
    }
    void fetchImage(const std::string& a, std::function<void(std::optional<Image>)> done) override {
        asked.push_back(a);
        auto it = images.find(a);
        std::optional<Image> img;
        if (it != images.end()) img = it->second;
        queue_.push_back([done, img] { done(img); });
    }
    bool poll() override {
        if (queue_.empty()) return false;
        auto q = std::move(queue_);
        queue_.clear();
        for (auto& f : q) f();
        return true;
    }
    bool busy() const override { return !queue_.empty(); }

private:
    std::vector<std::function<void()>> queue_;
};

}  // namespace eng

namespace eng {

// Bounds on every fetch of the real network layer. The defaults suit the game; tests shorten them.
struct NetLimits {
    long connectTimeoutMs = 5000;     // to open the connection
    long totalTimeoutMs = 15000;      // for the whole transfer, redirects included
    long lowSpeedBytesPerSec = 100;   // slower than this ...
    long lowSpeedSeconds = 5;         // ... for this long ends the transfer
    long maxRedirects = 3;
    size_t maxTextBytes = 256 * 1024;
    size_t maxImageBytes = 4 * 1024 * 1024;
    int maxImageSide = 4096;          // pixels per side, read from the PNG header before decoding
};

// The game's network layer: http(s) on a worker thread, app-relative paths from `dataFolder`.
// A relative address must stay inside the `moreGames` folder; every other scheme is refused.
std::unique_ptr<Net> makeNet(const std::string& dataFolder);
std::unique_ptr<Net> makeNet(const std::string& dataFolder, const NetLimits& limits);

// An address as the diagnostic log may show it: control bytes escaped, long ones cut short.
std::string printableAddress(const std::string& address);

}  // namespace eng
