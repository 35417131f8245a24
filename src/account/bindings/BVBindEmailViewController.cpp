/*
 * Fills in the binding screen for an e-mail address: its view model, its two titles and a row
 * without a country picker.
 */
#include "account/bindings/BVBindEmailViewController.h"

#include "account/bindings/BVBindContactViewModel.h"
#include "sys/Localization.h"

BVBindEmailViewController::BVBindEmailViewController(QObject* parent)
    : BVBindContactViewController(std::make_shared<BVBindEmailViewModel>(), parent) {}

QString BVBindEmailViewController::titleText(bool originalIsEmpty) const {
    return sys::localized(originalIsEmpty ? QStringLiteral("验证邮箱") : QStringLiteral("验证新邮箱"));
}

kit::View* BVBindEmailViewController::makeAccountRow(rx::Observable<QString>&) {
    auto* row = new BVSecurityVerifyEmailView;
    // The base class reads this field right after the row is returned.
    m_accountField = row->pwdTextField();
    return row;
}

#include "moc_BVBindEmailViewController.cpp"
