#include "account/checkout/BVBankCheckoutViewController.h"

#include "account/checkout/BVBankCheckoutViews.h"
#include "sys/Localization.h"

#include <QPointer>

BVBankCheckoutViewController::BVBankCheckoutViewController(QObject* parent)
    : BVCheckoutViewController(BVCheckoutViewModel::Kind::bank, parent) {}

kit::View* BVBankCheckoutViewController::makeHeader() { return m_top = new BVBankCheckoutTopView; }

BVCheckoutContentView* BVBankCheckoutViewController::makeContent() { return m_bankContent = new BVBankCheckoutContentView; }

void BVBankCheckoutViewController::bindOrder(const BVCheckoutViewModel::CheckoutOutput& out) {
    QPointer<BVBankCheckoutViewController> weak(this);
    viewModel().disposeBag().insert(out.bankModel.drive([weak](const BVBankCheckoutModel& m) {
        if (!weak) return;
        weak->m_top->configure(m.orderInfo);
        weak->m_bankContent->configure(m.orderInfo);
        weak->m_bankContent->configure(m.payInfo);
    }));
}

QString BVBankCheckoutViewController::tipsSource() const { return QStringLiteral("数字货币入金提示语"); }

QList<QRegularExpression> BVBankCheckoutViewController::tipsMarks() const {
    return {QRegularExpression(QStringLiteral("\\d+|USDT|") + sys::localized(QStringLiteral("收款账户")) + QStringLiteral("|") +
                               sys::localized(QStringLiteral("收款银行账户")))};
}

#include "moc_BVBankCheckoutViewController.cpp"
