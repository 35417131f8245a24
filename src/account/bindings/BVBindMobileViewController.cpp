#include "account/bindings/BVBindMobileViewController.h"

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

BVBindMobileViewController::BVBindMobileViewController(QObject* parent)
    : BVBindContactViewController(std::make_shared<BVBindMobileViewModel>(), parent) {}

QString BVBindMobileViewController::titleText(bool originalIsEmpty) const {
    return sys::localized(originalIsEmpty ? QStringLiteral("验证手机号") : QStringLiteral("验证新手机号"));
}

kit::View* BVBindMobileViewController::makeAccountRow(rx::Observable<QString>& dialingCode) {
    m_phone = new BVSecurityVerifyPhoneView;
    m_accountField = m_phone->accountTextField();
    const rx::Observable<BVCountryModel> country =
        selectedLoginCountry(BVStartupStore::shared(), countrySelectResult.asObservable()).shareReplay(1);
    QPointer<BVBindMobileViewController> weak(this);
    auto current = std::make_shared<QString>();
    m_bag.insert(country.subscribe([weak, current](const BVCountryModel& c) {
        *current = c.countryCode;
        if (weak) weak->m_phone->showCountry(c);
    }));
    m_bag.insert(m_phone->phoneSelectView()->phoneSelectTrigger.asObservable().subscribe([weak, current](const rx::Unit&) {
        if (!weak) return;
        auto* picker = new BVCountryListViewController;
        picker->countryCode = *current;
        weak->m_bag.insert(picker->countrySelectResult.asObservable().subscribe([weak](const BVCountryModel& c) {
            if (weak) weak->countrySelectResult.onNext(c);
        }));
        presentPanModal(weak, picker);
    }));
    dialingCode = country.map([](const BVCountryModel& c) { return c.dialingCode; });
    return m_phone;
}

#include "moc_BVBindMobileViewController.cpp"
