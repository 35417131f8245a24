/*
 * Shows the toast before looking at the screen, so the message appears even when the screen is
 * null or has no navigation controller.
 */
#include "base/route/BVCredentialsExpired.h"

#include "base/progress/BVProgressHUD.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/ViewController.h"
#include "sys/Localization.h"

void showCredentialsExpiredAndPop(kit::ViewController* screen) {
    BVProgressHUD::show(1, sys::localized(QStringLiteral("凭证已过期，请重新验证")));
    if (screen && screen->navigationController()) screen->navigationController()->popViewController(true);
}
