#pragma once
// What the game asks of the operating system: opening web addresses outside the game, keeping
// the screen awake, the platform's name and the place for saved data.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class System {
public:
    virtual ~System() = default;
    // Opens an http(s) address in the system's browser; anything else is refused.
    virtual bool openUrl(const std::string& url) = 0;
    // Opens a page of the game's own files (a file:// address the game has already checked to
    // lie inside its data folder) in the system's browser.
    virtual bool openLocalPage(const std::string& fileUrl) = 0;
    virtual void keepScreenAwake(bool on) = 0;
    // The operating system's name as the platform reports it ("Linux", "iOS", "Android", …).
    virtual std::string osName() = 0;
    // Forces landscape; on platforms without orientation it does nothing.
    virtual void forceLandscape() {}
};

// True for an http or https address without control characters or a leading '-': the only
// kind the game hands to a system opener.
bool isSafeWebAddress(const std::string& url);

std::unique_ptr<System> makeSdlSystem();

// Records what the game asked, for tests.
class FakeSystem : public System {
public:
    std::vector<std::string> opened;
    bool awake = false;
    std::string os = "Linux";
    // Set: the system opens nothing, as when no browser is available.
    bool refuses = false;
    bool openUrl(const std::string& url) override {
        if (refuses || !isSafeWebAddress(url)) return false;
        opened.push_back(url);
        return true;
    }
    bool openLocalPage(const std::string& fileUrl) override {
        if (refuses || fileUrl.rfind("file://", 0) != 0) return false;
        opened.push_back(fileUrl);
        return true;
    }
    void keepScreenAwake(bool on) override { awake = on; }
    std::string osName() override { return os; }
};

}  // namespace eng
