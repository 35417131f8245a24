#include "home/home/BVHomePageScreens.h"

#include "home/home/BVHomeViewController.h"
#include "home/home/BVStatementUpdateViewController.h"

namespace BVHomePageScreens {

void registerScreens() {
    BVHomeViewController::registerScreen();
    BVStatementUpdateViewController::registerScreen();
}

} // namespace BVHomePageScreens
