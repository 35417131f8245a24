#pragma once

#include "account/checkout/BVCheckoutContentView.h"
#include "account/checkout/BVCheckoutModels.h"
#include "account/checkout/BVCheckoutSheets.h"
#include "account/checkout/BVCryptoSchemesViewController.h"

#include <QList>

class BVBankCountDownView;

namespace kit {
class Button;
class Label;
} // namespace kit

// The network row of the crypto checkout: "充币网络" and the network of the receiving address.
class BVCryptoCheckoutWayView : public kit::View {
    Q_OBJECT
public:
    explicit BVCryptoCheckoutWayView(QWidget* parent = nullptr);
    void configure(const QString& value);
    kit::Label* valueLabel() const { return m_value; }

private:
    kit::Label* m_value = nullptr;
};

// The body of the crypto checkout: the address's QR code drawn here with its save button, the
// amount and the address each with a copy button, the countdown, and the pay button that opens the
// wallet chooser. A return to the app, or a cancelled chooser, puts the voucher area in the pay
// button's place for good.
class BVCryptoCheckoutContentView : public BVCheckoutContentView, public BVCryptoSchemesDelegate {
    Q_OBJECT
public:
    explicit BVCryptoCheckoutContentView(QWidget* parent = nullptr);
    void configure(const BVBankCheckoutOrderInfo& orderInfo);
    void configure(const BVCryptoCheckoutPayinfo& payInfo);
    void configure(const QList<BVCryptoChannel>& channels);
    void schemesDidCancel() override;

    QString currentPriceText() const { return m_priceText; }
    QString currentAddress() const { return m_address; }
    kit::Label* realLabel() const { return m_real; }
    kit::Label* linkLabel() const { return m_link; }
    // The copy buttons are pictures at the end of the amount and address lines (their last
    // attachment).
    BVBankCountDownView* countDownView() const { return m_countDown; }

protected:
    void revealVoucherArea() override;
    void placeRow(kit::View* row, kit::View* previous, kit::ConstraintMaker& make) override;

private:
    void updateRealLabel();
    void updateLinkLabel();
    void presentSchemesSheet();

    QList<BVCryptoChannel> m_channels;
    QString m_priceText;
    QString m_address;
    kit::Label* m_real = nullptr;
    kit::Label* m_link = nullptr;
    BVBankCountDownView* m_countDown = nullptr;
};
