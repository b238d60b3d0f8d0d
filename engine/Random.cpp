/*
 * Serves draws from the generator set as current, or from a fallback seeded once by the system's
 * random device.
 */
#include "engine/Random.h"

#include <cmath>
#include <random>

namespace eng {
namespace {
Random* currentRandom = nullptr;
}

Random& Random::current() {
    static Random fallback = [] {
        Random r;
        r.seed(std::random_device{}(), false);
        return r;
    }();
    return currentRandom ? *currentRandom : fallback;
}

// Only the pointer is kept, so the generator must outlive its use here.
void Random::setCurrent(Random* r) { currentRandom = r; }

int randRange(int min, int max) {
    // For 1 to 6, a draw of 0.99 gives floor(5.94) + 1 = 6.
    return static_cast<int>(std::floor(Random::current().next() * (max - min + 1))) + min;
}

}  // namespace eng
