/*
 * Works out which earlier screen a back move or a finished binding lands on, then pops the
 * navigation stack to it. The index arithmetic stands apart from the popping, and index 0 is the
 * bottom of the stack.
 */
#include "account/bindings/BVBindingNavigation.h"

#include "base/screen/BaseViewController.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "kit/controller/NavigationController.h"

#include <QPointer>

namespace BVBindingNavigation {

int backTarget(int count, bool hasCredential) {
    if (count < 2) return -1;
    // With 4 screens a credential gives index 1 and no credential gives 2. With 2 screens both
    // give 0, since count - 3 would be negative.
    return hasCredential && count > 2 ? count - 3 : count - 2;
}

void goBack(kit::ViewController* screen, bool hasCredential) {
    kit::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    // A tap on the arrow of a screen already on its way out goes no further.
    if (!navigation || navigation->topViewController() != screen) return;
    const auto stack = navigation->viewControllers();
    const int target = backTarget(int(stack.size()), hasCredential);
    if (target >= 0) navigation->popToViewController(stack[target], true);
}

void installBackRule(BaseViewController* screen, std::function<bool()> hasCredential) {
    QPointer<BaseViewController> weak(screen);
    // Shared so that copies of the callback see one flag. Nothing clears it once a pop has begun.
    auto handling = std::make_shared<bool>(false);
    screen->setSwipeBackAllowed([weak, hasCredential, handling] {
        if (!weak) return true;
        if (*handling) return false;
        kit::NavigationController* navigation = weak->navigationController();
        const bool credential = hasCredential();
        // The flag is still false here, so a swipe left to its normal course does not block later
        // ones.
        if (!navigation || !credential) return true;
        *handling = true;
        const auto stack = navigation->viewControllers();
        const int target = backTarget(int(stack.size()), true);
        // With 4 screens the target is 1, equal to 4 - 3, so two screens go at once. With 2
        // screens the target 0 is not -1, and the plain pop runs.
        if (target >= 0 && target == int(stack.size()) - 3) navigation->popToViewController(stack[target], false);
        else navigation->popViewController(true);
        return false;
    });
}

int originIndex(const QStringList& classNames) {
    static const QStringList origins = {QString(BVScreenName::securitySettings), QString(BVScreenName::withdrawalMethods),
                                        QString(BVScreenName::tradeDetails)};
    for (int i = 0; i < classNames.size(); ++i)
        if (origins.contains(classNames[i])) return i;
    return -1;
}

void returnToOrigin(kit::ViewController* screen) {
    kit::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    QStringList names;
    // className() gives the runtime class, but a class without Q_OBJECT reports its nearest base
    // that has it and would not match by its own name.
    for (kit::ViewController* vc : stack) names.append(QString::fromLatin1(vc->metaObject()->className()));
    const int at = originIndex(names);
    if (at >= 0) navigation->popToViewController(stack[at], true);
}

} // namespace BVBindingNavigation
