#include "account/checkout/BVCryptoCheckoutViewController.h"

#include "account/checkout/BVCryptoCheckoutViews.h"
#include "sys/Localization.h"

#include <QPointer>

BVCryptoCheckoutViewController::BVCryptoCheckoutViewController(QObject* parent)
    : BVCheckoutViewController(BVCheckoutViewModel::Kind::crypto, parent) {}

void BVCryptoCheckoutViewController::viewDidLoad() {
    setTitle(sys::localized(QStringLiteral("数字货币入金")));
    BVCheckoutViewController::viewDidLoad();
}

kit::View* BVCryptoCheckoutViewController::makeHeader() { return m_select = new BVCryptoCheckoutWayView; }

BVCheckoutContentView* BVCryptoCheckoutViewController::makeContent() { return m_cryptoContent = new BVCryptoCheckoutContentView; }

void BVCryptoCheckoutViewController::bindOrder(const BVCheckoutViewModel::CheckoutOutput& out) {
    QPointer<BVCryptoCheckoutViewController> weak(this);
    viewModel().disposeBag().insert(out.cryptoModel.drive([weak](const BVCryptoCheckoutModel& m) {
        if (!weak) return;
        // The first receiving address; an answer without one leaves the card as it was.
        if (!m.payInfo.isEmpty()) {
            weak->m_select->configure(m.payInfo.first().networkType);
            weak->m_cryptoContent->configure(m.payInfo.first());
        }
        weak->m_cryptoContent->configure(m.orderInfo);
        weak->m_cryptoContent->configure(m.channels);
    }));
}

QString BVCryptoCheckoutViewController::tipsSource() const { return QStringLiteral("USDT入金提示语"); }

QList<QRegularExpression> BVCryptoCheckoutViewController::tipsMarks() const { return {QRegularExpression(QStringLiteral("\\d+|USDT"))}; }

#include "moc_BVCryptoCheckoutViewController.cpp"
