#pragma once

#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"

#include <vector>

namespace bvtest {

// Shows in `window` a tab bar of four plain navigation stacks with the fourth, the Me tab, selected,
// as the app's tab shell stands while an account screen is pushed; returns the tab bar and its Me stack.
struct MeTabShell {
    kit::TabBarController* tabs = nullptr;
    kit::NavigationController* me = nullptr;
};

inline MeTabShell showMeTab(kit::Window* window) {
    auto* tabs = new kit::TabBarController;
    std::vector<kit::ViewController*> roots;
    for (int i = 0; i < 4; ++i) roots.push_back(new kit::NavigationController(new kit::ViewController));
    tabs->setViewControllers(roots);
    tabs->setSelectedIndex(3);
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    return {tabs, static_cast<kit::NavigationController*>(roots[3])};
}

} // namespace bvtest
