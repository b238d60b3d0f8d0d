#pragma once
// The in-app web view that shows walkthrough videos on iOS, over a rectangle of the canvas.
// Platforms without one get a view that hands the address to the system's browser instead.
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
    virtual void load(const std::string& address) = 0;
    // Empty content: stops whatever played.
    virtual void loadEmpty() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool shown() const = 0;
    eng::Rect rect() const { return rect_; }

private:
    eng::Rect rect_;
};

// The platform's web view; here, one that opens addresses outside the game.
std::unique_ptr<WebView> makeWebView(eng::Rect viewRect, eng::System& system);

// Remembers what it was asked, for tests.
class RecordingWebView : public WebView {
public:
    using WebView::WebView;
    std::vector<std::string> loaded;
    bool visible = false;
    void load(const std::string& a) override { loaded.push_back(a); }
    void loadEmpty() override { loaded.push_back(""); }
    void show() override { visible = true; }
    void hide() override { visible = false; }
    bool shown() const override { return visible; }
};

}  // namespace travelume
