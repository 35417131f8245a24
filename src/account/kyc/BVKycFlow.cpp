/*
 * Holds the shared ways out of the verification screens and their customer service button. leave
 * closes the flow according to what lies at the bottom of its stack, and leaveThenOpen does that
 * first and then opens a route on the selected tab.
 */
#include "account/kyc/BVKycFlow.h"

#include "base/display/ScreenMetrics.h"
#include "base/palette/Opacities.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/Image.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QString>

namespace BVKycFlow {

// Does nothing for a null screen or one outside a navigation stack.
void leave(kit::ViewController* screen, bool animated) {
    kit::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    // Recognises a flow that began at login by the class name of the stack's first screen, so that
    // class and BVScreenName::login must keep matching. Such a stack is dismissed from the
    // window's root; another one goes back to its first screen.
    if (!stack.empty() && QString::fromLatin1(stack.front()->metaObject()->className()) == BVScreenName::login) {
        kit::Window* window = screen->window() ? screen->window() : kit::Window::keyWindow();
        if (window && window->rootViewController()) window->rootViewController()->dismiss(animated);
        return;
    }
    navigation->popToRootViewController(animated);
}

void leaveThenOpen(kit::ViewController* screen, const char* route) {
    // Not animated, because another screen opens right after. The screen is not touched after this
    // call, as leaving may have removed it.
    leave(screen, false);
    // The route opens on the selected tab's stack, which may be another than the one just left;
    // without a tab bar at the key window's root, or a stack on its selected tab, nothing opens.
    kit::Window* window = currentKeyWindow();
    auto* tabs = window ? dynamic_cast<kit::TabBarController*>(window->rootViewController()) : nullptr;
    if (!tabs) return;
    const int selected = tabs->selectedIndex();
    const auto children = tabs->viewControllers();
    // The index must be checked before it is used, since a tab bar may have no valid selection.
    if (selected < 0 || selected >= int(children.size())) return;
    auto* stack = dynamic_cast<kit::NavigationController*>(children[size_t(selected)]);
    if (!stack) return;
    BVURLNavigator::shared().open(QString::fromLatin1(route), stack);
}

// The button is returned without a parent, so the caller has to place it.
kit::Button* makeServiceButton(kit::ViewController* screen) {
    auto* button = new kit::Button;
    // Template rendering lets the theme's tint below colour the icon.
    button->setImage(kit::Image::named(QStringLiteral("nav_service")).withRenderingMode(kit::Image::RenderingMode::Template));
    button->setAlpha(Opacity::secondaryIcon);
    kit::Theme::bind(button, QStringLiteral("tint"), [button](int theme) { button->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
    // The button may outlive the screen, hence the weak pointer. The stack is looked up at the
    // tap, so the button can be made before the screen is in one.
    button->addAction(kit::ControlEvent::TouchUpInside, [weak = QPointer<kit::ViewController>(screen)] {
        if (weak) BVURLNavigator::shared().open(QStringLiteral("bv://account/customer/service"), weak->navigationController());
    });
    return button;
}

} // namespace BVKycFlow
