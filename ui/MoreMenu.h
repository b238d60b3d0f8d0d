#pragma once
// The more-games screen: other games of the studio, from a list fetched once at start-up.
#include "ui/Screen.h"

namespace travelume {

class MoreMenu : public Screen {
public:
    MoreMenu();
};

}  // namespace travelume
