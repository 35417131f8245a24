#pragma once

#include "account/checkout/BVCheckoutViewController.h"

class BVCryptoCheckoutContentView;
class BVCryptoCheckoutWayView;

// The crypto-currency checkout.
class BVCryptoCheckoutViewController : public BVCheckoutViewController {
    Q_OBJECT
public:
    explicit BVCryptoCheckoutViewController(QObject* parent = nullptr);
    BVCryptoCheckoutWayView* selectView() const { return m_select; }
    BVCryptoCheckoutContentView* cryptoContentView() const { return m_cryptoContent; }

protected:
    void viewDidLoad() override;
    kit::View* makeHeader() override;
    BVCheckoutContentView* makeContent() override;
    void bindOrder(const BVCheckoutOutput& out) override;
    QString tipsSource() const override;
    QList<QRegularExpression> tipsMarks() const override;

private:
    BVCryptoCheckoutWayView* m_select = nullptr;
    BVCryptoCheckoutContentView* m_cryptoContent = nullptr;
};
