/*
 * Specialises the shared contact-binding screen for phone numbers by overriding its account row
 * and title, and adds a subject that carries a chosen country.
 */
#pragma once

#include "account/bindings/BVBindContactViewController.h"

// "验证手机号" / "验证新手机号".
class BVBindMobileViewController : public BVBindContactViewController {
    Q_OBJECT
public:
    explicit BVBindMobileViewController(QObject* parent = nullptr);
    BVSecurityVerifyPhoneView* phoneNumberView() const { return m_phone; }
    rx::PublishSubject<BVCountryModel> countrySelectResult;

protected:
    kit::View* makeAccountRow(rx::Observable<QString>& dialingCode) override;
    QString titleText(bool originalIsEmpty) const override;

private:
    // Null until assigned, so phoneNumberView() can return null.
    BVSecurityVerifyPhoneView* m_phone = nullptr;
};
