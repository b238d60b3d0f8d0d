#include "app/LocalStorage.h"

#include "engine/Log.h"

#include <utility>
#include <vector>

namespace travelume {
using nlohmann::json;

namespace {

eng::Store* installed = nullptr;

// Keeps the bytes for a developer and tells them once why the record was not used.
json setAside(const std::string& name, const std::string& why) {
    const bool kept = installed->setAside(name);
    eng::log("Saved record " + name + " is damaged (" + why + "); " +
             (kept ? "set aside, loading an empty record" : "could not set it aside, loading an empty record"));
    return json::object();
}

}  // namespace

eng::Store* LocalStorage::setStore(eng::Store* store) { return std::exchange(installed, store); }

json LocalStorage::loadData(const std::string& name) {
    if (!installed) {
        eng::log("LocalStorage: no store installed, " + name + " loads as an empty record");
        return json::object();
    }
    eng::Store::ReadResult stored = installed->read(name);
    switch (stored.status) {
        case eng::Store::ReadStatus::Missing: return json::object();
        case eng::Store::ReadStatus::Unreadable: return setAside(name, "cannot be read");
        case eng::Store::ReadStatus::TooLarge: return setAside(name, "larger than 64 KiB");
        case eng::Store::ReadStatus::Ok: break;
    }
    if (stored.bytes.size() > kMaxBytes) return setAside(name, "larger than 64 KiB");
    // Depth first: the parser must never see a document deep enough to hurt.
    if (textDepth(stored.bytes, kMaxDepth) > kMaxDepth) return setAside(name, "nested deeper than 32 levels");
    // The parser takes a NUL byte for the end of the text; JSON never holds one, so what follows
    // would be damage passed over in silence.
    if (stored.bytes.find('\0') != std::string::npos) return setAside(name, "not JSON");
    json record = json::parse(stored.bytes, nullptr, /*allow_exceptions=*/false);
    if (record.is_discarded()) return setAside(name, "not JSON");
    if (!record.is_object()) return setAside(name, "not a JSON object");
    return record;
}

bool LocalStorage::saveData(const std::string& name, const json& record) {
    if (!installed) {
        eng::log("LocalStorage: no store installed, " + name + " not saved");
        return false;
    }
    // Whatever is written must load again; otherwise the next start would set the record aside.
    if (!record.is_object()) {
        eng::log("LocalStorage: " + name + " not saved: the record is not an object");
        return false;
    }
    if (valueDepth(record, kMaxDepth) > kMaxDepth) {
        eng::log("LocalStorage: " + name + " not saved: nested deeper than 32 levels");
        return false;
    }
    json merged = loadData(name);
    for (const auto& [key, value] : record.items()) merged[key] = value;
    // Compact, so a record that loaded does not outgrow the size limit by being written back.
    const std::string bytes = merged.dump(-1, ' ', false, json::error_handler_t::replace);
    if (bytes.size() > kMaxBytes) {
        eng::log("LocalStorage: " + name + " not saved: larger than 64 KiB");
        return false;
    }
    return installed->write(name, bytes);
}

int LocalStorage::textDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                if (deepest > limit) return deepest;
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's business; they never add depth.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

int LocalStorage::valueDepth(const json& value, int limit) {
    int deepest = 0;
    std::vector<std::pair<const json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, above] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        const int depth = above + 1;
        if (depth > deepest) deepest = depth;
        if (deepest > limit) return deepest;
        for (const json& child : *node) pending.emplace_back(&child, depth);
    }
    return deepest;
}

}  // namespace travelume
