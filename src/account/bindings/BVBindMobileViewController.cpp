/*
 * Fills in the binding screen for a phone number, whose row also picks a country. A choice in the
 * picker goes into countrySelectResult and from there through selectedLoginCountry into one
 * country stream. That stream updates the row, the country code handed to the next picker and the
 * dialling code that the view model reads.
 */
#include "account/bindings/BVBindMobileViewController.h"

#include "account/bindings/BVBindContactViewModel.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVLoginAccount.h"
#include "account/login/BVLoginPhoneNumberView.h"
#include "account/login/BVLoginPhoneSelect.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/stores/BVCountryStore.h"
#include "sys/Localization.h"

BVBindMobileViewController::BVBindMobileViewController(QObject* parent)
    : BVBindContactViewController(std::make_shared<BVBindMobileViewModel>(), parent) {}

QString BVBindMobileViewController::titleText(bool originalIsEmpty) const {
    return sys::localized(originalIsEmpty ? QStringLiteral("验证手机号") : QStringLiteral("验证新手机号"));
}

kit::View* BVBindMobileViewController::makeAccountRow(rx::Observable<QString>& dialingCode) {
    m_phone = new BVSecurityVerifyPhoneView;
    m_accountField = m_phone->accountTextField();
    // Shared with replay, because the view model subscribes to the dialling code later and still
    // needs the country already chosen.
    const rx::Observable<BVCountryModel> country =
        selectedLoginCountry(BVCountryStore::shared(), countrySelectResult.asObservable()).shareReplay(1);
    QPointer<BVBindMobileViewController> weak(this);
    // Held by both callbacks below, so the picker opens with the country last shown.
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
