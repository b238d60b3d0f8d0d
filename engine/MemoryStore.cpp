// Records held in memory, for tests and headless runs: the same contract as the file store,
// without a device underneath.
#include "engine/Store.h"

#include <map>

namespace eng {
namespace {

class MemoryStore final : public Store {
public:
    ReadResult read(const std::string& name) override {
        const auto found = records_.find(name);
        if (found == records_.end()) return {ReadStatus::Missing, {}};
        if (found->second.size() > kMaxRecordBytes) return {ReadStatus::TooLarge, {}};
        return {ReadStatus::Ok, found->second};
    }

    bool write(const std::string& name, const std::string& bytes) override {
        records_[name] = bytes;
        return true;
    }

    bool setAside(const std::string& name) override {
        const auto found = records_.find(name);
        if (found == records_.end()) return false;
        int n = 1;
        while (records_.count(name + ".damaged-" + std::to_string(n))) ++n;
        records_[name + ".damaged-" + std::to_string(n)] = std::move(found->second);
        records_.erase(name);
        return true;
    }

private:
    std::map<std::string, std::string> records_;
};

}  // namespace

std::unique_ptr<Store> makeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace eng
