#include "ui/MoreMenu.h"

#include "app/FXSounds.h"

namespace travelume {

MoreMenu::MoreMenu() : Screen("MoreMenu") {
    if (eng::Node* back = findChild("backBtn"))
        onTap(*back, [this] {
            hide();
            sound("Click");
        });
}

}  // namespace travelume
