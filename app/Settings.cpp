/*
 * Reads the settings JSON into a Settings object and logs trouble instead of throwing. A file that
 * cannot be opened gives the defaults.
 */
#include "app/Settings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace travelume {

Settings Settings::load(const std::string& file) {
    Settings s;
    std::ifstream in(file);
    if (!in) {
        eng::log("Settings: cannot read " + file);
        return s;
    }
    try {
        auto j = nlohmann::json::parse(in);
        s.storeUrlIOS = j.value("storeUrlIOS", "");
        s.storeUrlAndroid = j.value("storeUrlAndroid", "");
        s.videoEmbedPrefix = j.value("videoEmbedPrefix", "");
        for (auto& id : j.value("videoIds", nlohmann::json::array()))
            if (id.is_string()) s.videoIds.push_back(id.get<std::string>());
        s.moreGamesUrlIOS = j.value("moreGamesUrlIOS", "");
        s.moreGamesUrl = j.value("moreGamesUrl", "");
    } catch (const std::exception& e) {
        // Fields are filled in order, so those read before the exception keep their values: a
        // number under moreGamesUrl still leaves both store addresses set.
        eng::log(std::string("Settings: ") + file + " is damaged: " + e.what());
    }
    return s;
}

}  // namespace travelume
