#pragma once
// Named records of the device's local key-value store, read and written as JSON objects. The
// class has no state of its own besides the store the application installs at start-up.
#include "engine/Store.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace travelume {

class LocalStorage {
public:
    LocalStorage() = delete;

    // A stored record beyond these limits is damaged: too big for a progress record, or nested
    // deep enough to exhaust the stack of a recursive JSON reader or writer.
    static constexpr std::size_t kMaxBytes = eng::kMaxRecordBytes;
    static constexpr int kMaxDepth = 32;

    // Installs the store the records live in (not owned; null removes it); returns the previous one.
    static eng::Store* setStore(eng::Store* store);

    // The record stored under `name`, an empty object when nothing is stored yet. A damaged or
    // unreadable record also loads as an empty object; it is set aside and one log line says so.
    static nlohmann::json loadData(const std::string& name);

    // Copies every key of `record` (an object) into the stored record - stored keys it lacks stay
    // as they are - and writes the result at once. False when nothing was written.
    static bool saveData(const std::string& name, const nlohmann::json& record);

    // How deeply the arrays and objects of JSON text nest (a bare object is 1), read without
    // parsing; counting stops as soon as it passes `limit`.
    static int textDepth(std::string_view text, int limit);
    // The same for a value in memory, walked without recursion.
    static int valueDepth(const nlohmann::json& value, int limit);
};

}  // namespace travelume
