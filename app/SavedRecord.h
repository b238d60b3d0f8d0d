#pragma once
// The saved progress record `gameInfo`: its storage name, the rules that make a loaded record
// usable, and the lines it leaves in the diagnostic log.
//
// Keys: `saved` (true once initialised), `curChapter` (chapters completed, 0 to 21), `music` and
// `effects` (1 on, 0 off). Any other key is kept as it is and ignored.
#include <nlohmann/json.hpp>

#include <string>

namespace travelume {

inline constexpr const char* kStoragePrefix = "com.quendle.travelume";
inline constexpr int kSaveVersion = 17;
// Completing chapter 20 gives 20; 21 is the most a stored record may hold.
inline constexpr int kMaxCurChapter = 21;

// "com.quendle.travelume" followed by the save version: "com.quendle.travelume17". Each version
// addresses its own record; older ones are neither read nor migrated.
std::string storageName(int saveVersion = kSaveVersion);

// A value as the diagnostic log shows it: numbers and true/false/null as JSON writes them, text
// without its quotes (escapes kept, so a line stays one line), arrays and objects as compact JSON.
// Longer values are cut to 200 bytes and end in "...".
std::string formatValue(const nlohmann::json& value);

// Writes "key: value" to the diagnostic log for every key of the record, one line each.
void logRecord(const nlohmann::json& record);

// Makes a record that was just loaded usable, after logging its keys as they were stored:
// `saved` becomes true; `curChapter` that is missing or not a positive number becomes 0, a
// fraction is rounded down, and above 21 it becomes 21; `music` and `effects` that are missing
// become 1 and a stored 0 stays 0 - any other value (2, text, 0.5, true/false) is read as 1.
// Other keys stay as they are.
void normaliseRecord(nlohmann::json& record);

// Start-up: the record under `name`, loaded and normalised. Nothing is written back.
nlohmann::json loadRecord(const std::string& name);

// Saving: logs "Saving data!" and the key lines, then writes the record. False when not written.
bool saveRecord(const std::string& name, const nlohmann::json& record);

}  // namespace travelume
