// Fails when a screenshot is blank: too few distinct colours, or one colour almost everywhere.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <map>

// The exit status is the verdict: 2 without a path, 1 for an unreadable or blank picture, 0
// otherwise.
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    SDL_Surface* raw = IMG_Load(argv[1]);
    if (!raw) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // Four bytes per pixel whatever the file held, which makes pitch / 4 below the row length in
    // pixels.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    std::map<Uint32, int> colours;
    long pixels = 0;
    for (int y = 0; y < s->h; y += 2)
        for (int x = 0; x < s->w; x += 2) {
            // Dropping the low four bits of each channel merges near shades: 0x12 and 0x1F both
            // count as 0x10.
            Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xF0F0F0F0;  // coarse bins
            ++colours[p];
            ++pixels;
        }
    int top = 0;
    for (auto& [c, n] : colours) top = std::max(top, n);
    double share = static_cast<double>(top) / static_cast<double>(pixels);
    std::printf("%s: %dx%d, %zu colours, commonest %.1f%%\n", argv[1], s->w, s->h, colours.size(), share * 100);
    bool blank = colours.size() < 64 || share > 0.6;
    if (blank) std::fprintf(stderr, "the screenshot looks blank\n");
    return blank ? 1 : 0;
}
