#pragma once
// Packing the layer pictures of one entry into PNG pages.
#include <vector>

#include "Render.h"

namespace baker {

struct Atlas {
    struct Slot {
        int page = 0, x = 0, y = 0;  // top-left pixel of the picture in its page
    };
    std::vector<Slot> slots;  // one per packed picture, in the order given
    std::vector<Bitmap> pages;
};

// Packs into pages of at most pageSize x pageSize, with padding pixels kept clear
// around every picture. The clear border takes the colour of the picture's edge at zero alpha,
// so filtered scaling does not darken the outline. Every picture must fit a page.
Atlas packPictures(const std::vector<const Bitmap*>& pictures, int pageSize, int padding,
                   int workers = 1);

// Writes straight-alpha RGBA as PNG; throws BakeError on failure.
void writePng(const Bitmap& image, const fs::path& file);

}  // namespace baker
