#include "play/PlayShell.h"

#include <stdexcept>

namespace travelume {

// Hands out the installed shell by reference, so callers need no null test.
PlayShell& playShell() {
    if (PlayShell* s = PlayShell::running()) return *s;
    throw std::logic_error("No application is running");
}

}  // namespace travelume
