// Until the HTTP client lands: answers app-relative paths from the data folder, fails web
// addresses, and decodes nothing. Results still arrive through poll(), never synchronously.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Net.h"

namespace eng {
namespace {

// Reads text at the moment of the request, but holds each callback in a queue until poll() runs
// it.
class LocalNet final : public Net {
public:
    explicit LocalNet(std::string folder) : folder_(std::move(folder)) {}
    void fetchText(const std::string& a, std::function<void(TextResult)> done) override {
        TextResult r;
        // Accepts "a/b.txt"; an empty address, a leading slash, "://" or ".." anywhere skips the
        // read and ends in the error below.
        if (a.find("://") == std::string::npos && a.find("..") == std::string::npos && !a.empty() && a[0] != '/') {
            std::ifstream in(folder_ + "/" + a, std::ios::binary);
            if (in) {
                std::ostringstream s;
                s << in.rdbuf();
                r.ok = true;
                r.body = s.str();
            }
        }
        if (!r.ok) r.error = "cannot fetch " + a;
        // Captures by value, since the callback and the result must outlive this call.
        queue_.push_back([done, r] { done(r); });
    }
    void fetchImage(const std::string&, std::function<void(std::optional<Image>)> done) override {
        queue_.push_back([done] { done(std::nullopt); });
    }
    bool poll() override {
        if (queue_.empty()) return false;
        // The queue is emptied before the callbacks run, so one that fetches again adds to a fresh
        // queue, delivered at the next poll, and does not disturb this loop.
        auto q = std::move(queue_);
        queue_.clear();
        for (auto& f : q) f();
        return true;
    }
    bool busy() const override { return !queue_.empty(); }

private:
    std::string folder_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace

std::unique_ptr<Net> makeNet(const std::string& dataFolder) { return std::make_unique<LocalNet>(dataFolder); }

}  // namespace eng
