#include "account/checkout/BVCryptoCheckoutViewController.h"

#include "account/checkout/BVCheckoutViewModel.h"  // the screen base made here needs the whole view model
#include "account/checkout/BVCryptoCheckoutViews.h"
#include "base/model/SubscribeFor.h"
#include "sys/Localization.h"

BVCryptoCheckoutViewController::BVCryptoCheckoutViewController(QObject* parent)
    : BVCheckoutViewController(BVCheckoutKind::crypto, parent) {}

void BVCryptoCheckoutViewController::viewDidLoad() {
    setTitle(sys::localized(QStringLiteral("数字货币入金")));
    BVCheckoutViewController::viewDidLoad();
}

kit::View* BVCryptoCheckoutViewController::makeHeader() { return m_select = new BVCryptoCheckoutWayView; }

BVCheckoutContentView* BVCryptoCheckoutViewController::makeContent() { return m_cryptoContent = new BVCryptoCheckoutContentView; }

void BVCryptoCheckoutViewController::bindOrder(const BVCheckoutOutput& out) {
    subscribeFor(this, out.cryptoModel, [](BVCryptoCheckoutViewController& screen, const BVCryptoCheckoutModel& m) {
        // The first receiving address; an answer without one leaves the card as it was.
        if (!m.payInfo.isEmpty()) {
            screen.m_select->configure(m.payInfo.first().networkType);
            screen.m_cryptoContent->configure(m.payInfo.first());
        }
        screen.m_cryptoContent->configure(m.orderInfo);
        screen.m_cryptoContent->configure(m.channels);
    });
}

QString BVCryptoCheckoutViewController::tipsSource() const { return QStringLiteral("USDT入金提示语"); }

QList<QRegularExpression> BVCryptoCheckoutViewController::tipsMarks() const { return {QRegularExpression(QStringLiteral("\\d+|USDT"))}; }

#include "moc_BVCryptoCheckoutViewController.cpp"
