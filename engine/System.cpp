/*
 * Carries out the game's requests to the operating system through SDL, checking each address
 * before it is handed to the system opener. Failures are reported by returning false, and refused
 * web addresses and SDL errors are also logged.
 */
#include "engine/System.h"

#include <SDL.h>

#include "engine/Log.h"

namespace eng {

bool isSafeWebAddress(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("http://") || starts("https://"))) return false;
    if (url.size() > 4096) return false;
    // Reading bytes as unsigned lets UTF-8 bytes from 0x80 up pass; as signed values they would be
    // negative and fall below 0x20.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f || c == ' ') return false;
    return true;
}

namespace {

class SdlSystem final : public System {
public:
    bool openUrl(const std::string& url) override {
        if (!isSafeWebAddress(url)) {
            log("Refused to open a non-web address: " + url.substr(0, 200));
            return false;
        }
        if (SDL_OpenURL(url.c_str()) != 0) {
            log(std::string("Couldnt open ") + url + ": " + SDL_GetError());
            return false;
        }
        return true;
    }
    bool openLocalPage(const std::string& fileUrl) override {
        if (fileUrl.rfind("file://", 0) != 0) return false;
        // Spaces are allowed here, unlike in web addresses. Whether the path lies inside the data
        // folder must be settled by the caller.
        for (unsigned char c : fileUrl)
            if (c < 0x20 || c == 0x7f) return false;
        if (SDL_OpenURL(fileUrl.c_str()) != 0) {
            log(std::string("Couldnt open ") + fileUrl + ": " + SDL_GetError());
            return false;
        }
        return true;
    }
    void keepScreenAwake(bool on) override {
        if (on) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }
    std::string osName() override { return SDL_GetPlatform(); }
};

}  // namespace

std::unique_ptr<System> makeSdlSystem() { return std::make_unique<SdlSystem>(); }

}  // namespace eng
