/*
 * Opens the route from a delayed callback that holds the screen weakly and looks up its navigation
 * controller only after the wait, not at the call.
 */
#include "base/route/BVCustomerService.h"

#include "foundation/routing/BVURLNavigator.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "sys/Dispatch.h"

#include <QPointer>

void openCustomerService(kit::ViewController* screen) {
    QPointer<kit::ViewController> weak(screen);
    sys::Dispatch::mainAfter(100, [weak] {
        if (weak && weak->navigationController())
            appNavigator().open(QStringLiteral("bv://account/customer/service"), weak->navigationController());
    });
}
