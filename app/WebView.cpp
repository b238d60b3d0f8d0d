#include "app/WebView.h"

#include "engine/System.h"

namespace travelume {
namespace {

class ExternalWebView final : public WebView {
public:
    ExternalWebView(eng::Rect r, eng::System& s) : WebView(r), system_(s) {}
    void load(const std::string& a) override { pending_ = a; }
    void loadEmpty() override { pending_.clear(); }
    void show() override {
        shown_ = true;
        if (!pending_.empty()) system_.openUrl(pending_);
    }
    void hide() override { shown_ = false; }
    bool shown() const override { return shown_; }

private:
    eng::System& system_;
    std::string pending_;
    bool shown_ = false;
};

}  // namespace

std::unique_ptr<WebView> makeWebView(eng::Rect r, eng::System& s) { return std::make_unique<ExternalWebView>(r, s); }

}  // namespace travelume
