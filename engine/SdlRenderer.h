#pragma once
#include <memory>

#include "engine/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

// Renders with SDL_Renderer: the 960 × 540 canvas scaled uniformly to fit the output, aligned to
// the top and centred horizontally.
std::unique_ptr<Renderer> makeSdlRenderer(SDL_Window* window, bool vsync);
// For a plain-SDL comparison in benchmarks.
SDL_Renderer* sdlRendererOf(Renderer& r);

}  // namespace eng
