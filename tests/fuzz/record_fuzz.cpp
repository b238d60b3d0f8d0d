// Fuzz target for the saved-record loader: whatever bytes the device hands back, loading never
// crashes, yields an object within the limits, normalises to a usable record, and that record
// saves and loads again unchanged.
#include "app/LocalStorage.h"
#include "app/SavedRecord.h"
#include "engine/Log.h"
#include "engine/Store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
using nlohmann::json;
using travelume::LocalStorage;

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "record_fuzz: broken rule: %s\n", what);
    std::abort();
}

bool isSwitch(const json& value) { return value.is_number_integer() && (value == 0 || value == 1); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::setLogSink([](std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string name = travelume::storageName();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    auto store = eng::makeMemoryStore();
    LocalStorage::setStore(store.get());
    store->write(name, bytes);

    const json loaded = LocalStorage::loadData(name);
    check(loaded.is_object(), "loads as an object");
    check(LocalStorage::valueDepth(loaded, 64) <= LocalStorage::kMaxDepth, "loaded record within depth");
    const bool setAside = store->read(name).status == eng::Store::ReadStatus::Missing;
    check(!setAside || loaded.empty(), "a record set aside loads as empty");
    check(setAside == (store->read(name + ".damaged-1").status != eng::Store::ReadStatus::Missing),
          "a damaged record is kept aside, a good one is left in place");
    if (!setAside) {
        // The quick depth count without parsing agrees with the parsed document.
        check(LocalStorage::textDepth(bytes, 64) == LocalStorage::valueDepth(loaded, 64), "depth counts agree");
    }

    json record = loaded;
    travelume::normaliseRecord(record);
    check(record["saved"] == true, "saved is true");
    check(record["curChapter"].is_number_integer() && record["curChapter"] >= 0 &&
              record["curChapter"] <= travelume::kMaxCurChapter,
          "curChapter in 0..21");
    check(isSwitch(record["music"]) && isSwitch(record["effects"]), "switches are 0 or 1");
    for (const auto& [key, value] : loaded.items()) {
        if (key != "saved" && key != "curChapter" && key != "music" && key != "effects") {
            check(record[key] == value, "unknown keys untouched");
        }
    }
    json again = record;
    travelume::normaliseRecord(again);
    check(again == record, "normalising twice changes nothing");

    if (travelume::saveRecord(name, record)) {
        check(LocalStorage::loadData(name) == record, "a saved record loads unchanged");
    } else {
        // The one refusal allowed: numbers written out longer than they were stored ("1e5").
        check(record.dump(-1, ' ', false, json::error_handler_t::replace).size() > LocalStorage::kMaxBytes,
              "a loaded record can be saved");
    }
    LocalStorage::setStore(nullptr);
    return 0;
}
