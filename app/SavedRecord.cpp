#include "app/SavedRecord.h"

#include "app/LocalStorage.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace travelume {
using nlohmann::json;

namespace {

constexpr std::size_t kMaxShownBytes = 200;

// Cuts on a character boundary so the log never holds half a UTF-8 sequence.
std::string shorten(std::string text) {
    if (text.size() <= kMaxShownBytes) return text;
    std::size_t cut = kMaxShownBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

int chapterOf(const json& value) {
    if (value.is_number_unsigned()) {
        return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kMaxCurChapter));
    }
    if (value.is_number_integer()) {
        const std::int64_t chapter = value.get<std::int64_t>();
        return chapter > 0 ? static_cast<int>(std::min<std::int64_t>(chapter, kMaxCurChapter)) : 0;
    }
    if (value.is_number_float()) {
        // Written so that NaN falls through to 0.
        const double chapter = value.get<double>();
        if (!(chapter > 0)) return 0;
        return static_cast<int>(std::min(std::floor(chapter), double{kMaxCurChapter}));
    }
    return 0;
}

// Only a stored 0 switches a sound off; anything else that is not a clean 1 is taken as on.
int switchOf(const json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number()) return 1;
    return found->get<double>() == 0 ? 0 : 1;
}

}  // namespace

std::string storageName(int saveVersion) { return kStoragePrefix + std::to_string(saveVersion); }

std::string formatValue(const json& value) {
    if (LocalStorage::valueDepth(value, LocalStorage::kMaxDepth) > LocalStorage::kMaxDepth) {
        return "(nested too deep to show)";
    }
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (value.is_string()) text = text.substr(1, text.size() - 2);
    return shorten(std::move(text));
}

void logRecord(const json& record) {
    if (!record.is_object()) return;
    // A key is shown like a text value, so an odd one cannot break the line apart either.
    for (const auto& [key, value] : record.items()) eng::log(formatValue(key) + ": " + formatValue(value));
}

void normaliseRecord(json& record) {
    if (!record.is_object()) record = json::object();
    logRecord(record);

    const auto saved = record.find("saved");
    if (saved == record.end() || !saved->is_boolean() || !saved->get<bool>()) record["saved"] = true;

    const auto stored = record.find("curChapter");
    const int chapter = stored == record.end() ? 0 : chapterOf(*stored);
    record["curChapter"] = chapter;

    record["music"] = switchOf(record, "music");
    record["effects"] = switchOf(record, "effects");
}

json loadRecord(const std::string& name) {
    json record = LocalStorage::loadData(name);
    normaliseRecord(record);
    return record;
}

bool saveRecord(const std::string& name, const json& record) {
    eng::log("Saving data!");
    logRecord(record);
    return LocalStorage::saveData(name, record);
}

}  // namespace travelume
