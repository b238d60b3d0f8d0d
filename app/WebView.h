#pragma once
// The in-app web view that shows walkthroughs on iOS, over a rectangle of the canvas. Platforms
// without one get a view that hands the address to the system's browser instead.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng { class System; }

namespace travelume {

class WebView {
public:
    explicit WebView(eng::Rect viewRect) : rect_(viewRect) {}
    virtual ~WebView() = default;
    // Loads an address; false, with nothing loaded, when the view will not open it.
    virtual bool load(const std::string& address) = 0;
    // Empty content: stops whatever played.
    virtual void loadEmpty() = 0;
    // Shows what was loaded; false when it could not be shown.
    virtual bool show() = 0;
    virtual void hide() = 0;
    virtual bool shown() const = 0;
    eng::Rect rect() const { return rect_; }

private:
    eng::Rect rect_;
};

// The platform's web view. It opens http(s) addresses and the game's own pages — file addresses
// of existing files inside `dataFolder` once every link and ".." is resolved — and refuses
// anything else. Here it hands them to the system's browser.
std::unique_ptr<WebView> makeWebView(eng::Rect viewRect, eng::System& system, std::string dataFolder);

// True for a file:// address (percent-encoded as the game writes them) of an existing file that
// lies inside `dataFolder` after every link and ".." is resolved.
bool isGamePageAddress(const std::string& address, const std::string& dataFolder);

// Remembers what it was asked, for tests; `opens` decides which addresses it accepts (all when
// unset), `showFails` makes showing fail.
class RecordingWebView : public WebView {
public:
    using WebView::WebView;
    std::vector<std::string> loaded;
    bool visible = false;
    std::function<bool(const std::string&)> opens;
    bool showFails = false;
    bool load(const std::string& a) override {
        if (opens && !opens(a)) return false;
        loaded.push_back(a);
        return true;
    }
    void loadEmpty() override { loaded.push_back(""); }
    bool show() override {
        visible = !showFails;
        return visible;
    }
    void hide() override { visible = false; }
    bool shown() const override { return visible; }
};

}  // namespace travelume
