// travelume_hintpages --rooms <rooms folder> --out <hints folder>
//
// Writes chapter1.html … chapter20.html from rooms/roomN/walkthrough.txt; a chapter without a
// walkthrough file gets a page that says so. A walkthrough line the replay would refuse stops the
// build with the file and line, so a page is never made from a script that cannot run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/hintpages/HintPages.h"
#include "ui/ChapterMenu.h"

namespace fs = std::filesystem;
using namespace travelume;

int main(int argc, char** argv) {
    fs::path rooms, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--rooms") rooms = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
    }
    if (rooms.empty() || out.empty()) {
        std::cerr << "usage: travelume_hintpages --rooms <rooms folder> --out <hints folder>\n";
        return 2;
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::cerr << "travelume_hintpages: cannot make " << out << ": " << ec.message() << "\n";
        return 1;
    }
    int written = 0;
    for (int n = 1; n <= ChapterMenu::kChapters; ++n) {
        const std::string landmark = ChapterMenu::kChapterNames[static_cast<size_t>(n - 1)];
        fs::path script = rooms / ("room" + std::to_string(n)) / "walkthrough.txt";
        std::string html;
        if (fs::exists(script)) {
            std::ifstream in(script);
            if (!in) {
                std::cerr << "travelume_hintpages: cannot read " << script << "\n";
                return 1;
            }
            try {
                html = hints::hintPage(n, landmark, hints::hintSteps(in, script.string()));
            } catch (const hints::WalkthroughError& e) {
                std::cerr << e.what() << "\n";
                return 1;
            }
            ++written;
        } else {
            html = hints::missingPage(n, landmark);
        }
        // Written through a temporary file so a half-written page is never opened.
        fs::path page = out / ("chapter" + std::to_string(n) + ".html");
        fs::path tmp = page;
        tmp += ".tmp";
        {
            std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
            o << html;
            if (!o.flush()) {
                std::cerr << "travelume_hintpages: cannot write " << tmp << "\n";
                return 1;
            }
        }
        fs::rename(tmp, page, ec);
        if (ec) {
            std::cerr << "travelume_hintpages: cannot write " << page << ": " << ec.message() << "\n";
            return 1;
        }
    }
    std::printf("hint pages: %d of %d chapters have a walkthrough\n", written, ChapterMenu::kChapters);
    return 0;
}
