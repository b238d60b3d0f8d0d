/*
 * Checks addresses and hands accepted ones to the system. load only remembers an address in
 * pending_, and show is what opens it. Web addresses and local pages take separate calls into
 * System, and local ones must first pass isGamePageAddress, which compares resolved paths.
 */
#include "app/WebView.h"

#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Net.h"
#include "engine/System.h"

namespace travelume {
namespace {

constexpr const char* kFileScheme = "file://";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a file address with its percent-escapes undone; false when it is not well formed
// or holds control bytes (raw or escaped).
bool filePath(const std::string& address, std::string& path) {
    if (address.rfind(kFileScheme, 0) != 0) return false;
    path.clear();
    for (size_t i = std::char_traits<char>::length(kFileScheme); i < address.size(); ++i) {
        char c = address[i];
        if (c == '%') {
            // The bound covers both digits, and a bad first digit stops the second from being
            // read. For %2F, hi is 2 and lo is 15, giving 47, a slash.
            int hi = i + 2 < address.size() ? hexValue(address[i + 1]) : -1;
            int lo = hi >= 0 ? hexValue(address[i + 2]) : -1;
            if (lo < 0) return false;
            c = static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        unsigned char u = static_cast<unsigned char>(c);
        // Tested after decoding, so %3F is refused just like a raw question mark.
        if (u < 0x20 || u == 0x7f || c == '\\' || c == '?' || c == '#') return false;
        path += c;
    }
    return !path.empty() && path.front() == '/';
}

class ExternalWebView final : public WebView {
public:
    ExternalWebView(eng::Rect r, eng::System& s, std::string dataFolder)
        : WebView(r), system_(s), dataFolder_(std::move(dataFolder)) {}
    bool load(const std::string& a) override {
        // Cleared before the check, so a refused address does not leave the previous one to be
        // opened by show.
        pending_.clear();
        if (!eng::isSafeWebAddress(a) && !isGamePageAddress(a, dataFolder_)) {
            eng::log("Web view: refused \"" + eng::printableAddress(a) + "\"");
            return false;
        }
        pending_ = a;
        return true;
    }
    void loadEmpty() override { pending_.clear(); }
    bool show() override {
        // The address is kept after opening, so another show opens it again. With nothing pending,
        // the view just counts as shown.
        if (!pending_.empty()) {
            bool local = pending_.rfind(kFileScheme, 0) == 0;
            if (!(local ? system_.openLocalPage(pending_) : system_.openUrl(pending_))) return false;
        }
        shown_ = true;
        return true;
    }
    void hide() override { shown_ = false; }
    bool shown() const override { return shown_; }

private:
    eng::System& system_;
    std::string dataFolder_;
    std::string pending_;
    bool shown_ = false;
};

}  // namespace

bool isGamePageAddress(const std::string& address, const std::string& dataFolder) {
    namespace fs = std::filesystem;
    std::string path;
    if (dataFolder.empty() || !filePath(address, path)) return false;
    std::error_code ec;
    // canonical fails on a path that does not exist, so both sides are real paths before they are
    // compared.
    fs::path folder = fs::canonical(dataFolder, ec);
    if (ec || !fs::is_directory(folder, ec)) return false;
    fs::path page = fs::canonical(path, ec);
    if (ec || !fs::is_regular_file(page, ec)) return false;
    // The folder is a strict prefix of the page, component by component.
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), page.begin(), page.end());
    // With folder /g/data, the page /g/data2/x.html differs at data2 and is refused, though a
    // plain text prefix would match. The second test rules out the folder itself.
    return f == folder.end() && p != page.end();
}

std::unique_ptr<WebView> makeWebView(eng::Rect r, eng::System& s, std::string dataFolder) {
    return std::make_unique<ExternalWebView>(r, s, std::move(dataFolder));
}

}  // namespace travelume
