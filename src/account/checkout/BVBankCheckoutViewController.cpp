/*
 * Supplies the bank variant of the checkout screen by overriding the base's hooks. makeHeader()
 * and makeContent() create the two views and keep typed pointers to them, and bindOrder() then
 * feeds both from one bank model, so both views must exist before the first model arrives.
 */
#include "account/checkout/BVBankCheckoutViewController.h"

#include "account/checkout/BVBankCheckoutContentView.h"
#include "account/checkout/BVBankCheckoutTopView.h"
#include "account/checkout/BVCheckoutViewModel.h"  // the screen base made here needs the whole view model
#include "account/palette/AccountPalette.h"
#include "base/model/SubscribeFor.h"
#include "sys/Localization.h"

BVBankCheckoutViewController::BVBankCheckoutViewController(QObject* parent)
    : BVCheckoutViewController(BVCheckoutKind::bank, parent) {}

kit::View* BVBankCheckoutViewController::makeHeader() { return m_top = new BVBankCheckoutTopView; }

BVCheckoutContentView* BVBankCheckoutViewController::makeContent() { return m_bankContent = new BVBankCheckoutContentView; }

void BVBankCheckoutViewController::bindOrder(const BVCheckoutOutput& out) {
    subscribeFor(this, out.bankModel, [](BVBankCheckoutViewController& screen, const BVBankCheckoutModel& m) {
        screen.m_top->configure(m.orderInfo);
        screen.m_bankContent->configure(m.orderInfo);
        screen.m_bankContent->configure(m.payInfo);
    });
}

QString BVBankCheckoutViewController::tipsSource() const { return QStringLiteral("数字货币入金提示语"); }

QList<QRegularExpression> BVBankCheckoutViewController::tipsMarks() const {
    // Matches digit runs, "USDT" and the two localized account phrases: in "50 USDT" it hits "50"
    // and "USDT" but not the space between them.
    return {QRegularExpression(QStringLiteral("\\d+|USDT|") + sys::localized(QStringLiteral("收款账户")) + QStringLiteral("|") +
                               sys::localized(QStringLiteral("收款银行账户")))};
}

QColor BVBankCheckoutViewController::tipsColor(int theme) const { return GlobalPicker::themeTextBankCheckoutTips().at(theme); }

#include "moc_BVBankCheckoutViewController.cpp"
