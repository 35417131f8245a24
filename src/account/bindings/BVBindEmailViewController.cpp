#include "account/bindings/BVBindEmailViewController.h"

#include "account/bindings/BVBindingNavigation.h"
#include "account/login/BVSecurityVerifyCodeView.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVLoginAccount.h"
#include "account/login/BVLoginForm.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "base/AppFont.h"
#include "base/BVCredentialsExpired.h"
#include "base/BVProgressHUD.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "foundation/stores/BVStartupStore.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/control/TextField.h"
#include "kit/theme/Theme.h"
#include "kit/window/KeyboardToolbar.h"
#include "rx/Rx.h"
#include "sys/Dispatch.h"
#include "sys/Localization.h"

#include <QPointer>

BVBindEmailViewController::BVBindEmailViewController(QObject* parent)
    : BVBindContactViewController(std::make_shared<BVBindEmailViewModel>(), parent) {}

QString BVBindEmailViewController::titleText(bool originalIsEmpty) const {
    return sys::localized(originalIsEmpty ? QStringLiteral("验证邮箱") : QStringLiteral("验证新邮箱"));
}

kit::View* BVBindEmailViewController::makeAccountRow(rx::Observable<QString>&) {
    auto* row = new BVSecurityVerifyEmailView;
    m_accountField = row->pwdTextField();
    return row;
}

#include "moc_BVBindEmailViewController.cpp"
