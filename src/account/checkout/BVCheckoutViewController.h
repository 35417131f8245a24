#pragma once

#include "account/checkout/BVCheckoutViewModel.h"
#include "base/screen/BVBaseViewController.h"

#include <functional>

class BVBankCountDownView;

namespace kit {
class Button;
class ImageView;
class Label;
class View;
} // namespace kit

// The checkout of a deposit order, bank transfer or crypto currency: the amount to pay, the payee
// rows (bank) or the receiving address with its QR code (crypto), each with a copy button, and
// "去支付", which opens the payment or wallet app. Back from that app the voucher area takes its
// place: a photo of the transfer from the photo picker and "提交", after which the checkout leaves the stack and the
// deposit records open (toDepositDetail).
class BVCheckoutViewController : public BVBaseViewController<BVCheckoutViewModel> {
    Q_OBJECT
public:
    BVCheckoutViewController(BVCheckoutViewModel::Kind kind, QObject* parent = nullptr);
    ~BVCheckoutViewController() override;

    QString orderId;
    std::function<void()> toDepositDetail;

    kit::Label* amountLabel() const { return m_amount; }
    BVBankCountDownView* countDownView() const { return m_countDown; }
    const QList<kit::Label*>& rowValues() const { return m_rowValues; }
    kit::ImageView* qrView() const { return m_qr; }
    kit::Button* payButton() const { return m_pay; }
    kit::Button* photoButton() const { return m_photo; }
    kit::Button* submitButton() const { return m_submit; }
    bool showsVoucherArea() const;

protected:
    void viewDidLoad() override;

private:
    void showRows(const QList<std::pair<QString, QString>>& rows, const QString& amount, const QString& qrText);
    void openApp(const QList<BVCryptoChannel>& channels);
    void offerToSaveQRCode();
    void takeVoucherPhoto(const QImage& photo);

    BVCheckoutViewModel::Kind m_kind;
    struct Private;
    std::unique_ptr<Private> p;
    kit::Label* m_amount = nullptr;
    BVBankCountDownView* m_countDown = nullptr;
    kit::View* m_rows = nullptr;
    QList<kit::Label*> m_rowValues;
    QList<kit::Button*> m_copyButtons;
    kit::ImageView* m_qr = nullptr;
    kit::Button* m_pay = nullptr;
    kit::View* m_voucherArea = nullptr;
    kit::Button* m_photo = nullptr;
    kit::Button* m_submit = nullptr;
};

// The bank-transfer checkout; its title is the method's name.
class BVBankCheckoutViewController : public BVCheckoutViewController {
    Q_OBJECT
public:
    explicit BVBankCheckoutViewController(QObject* parent = nullptr);
};

// The crypto-currency checkout.
class BVCryptoCheckoutViewController : public BVCheckoutViewController {
    Q_OBJECT
public:
    explicit BVCryptoCheckoutViewController(QObject* parent = nullptr);
};
