#pragma once
// Fixed settings supplied with the build (assets/settings.json): store pages, the walkthrough
// address and the more-games list addresses. Players never change them.
#include <string>
#include <vector>

namespace travelume {

struct Settings {
    std::string storeUrlIOS;
    std::string storeUrlAndroid;
    std::string videoEmbedPrefix;   // a walkthrough address is this followed by the video id
    std::vector<std::string> videoIds;  // index n - 1 for chapter n
    std::string moreGamesUrlIOS;
    std::string moreGamesUrl;

    // Reads the file; missing keys keep their defaults and one log line names the problem.
    static Settings load(const std::string& file);
};

}  // namespace travelume
