#pragma once

#include "account/deposit/BVDepositPanelViewModel.h"
#include "account/deposit/BVDepositViewModel.h"
#include "base/screen/BVBaseViewController.h"

#include <QList>

class BVDepositPanelButton;
class BVDepositRealView;
class BVDepositSSLView;
class BVDepositWaysView;

namespace kit {
class Button;
class Label;
class TextField;
class View;
} // namespace kit

// The deposit page ("bv://account/deposit"): the chosen method with its switch, the amount card
// (typed amount, presets, the payment in the method's currency, the minimum tip, the vouchers)
// and the credited amount, with "下一步" at the bottom and the deposit records at the top. After
// a deposit it pushes the checkout of the method ("usdt" crypto, "bank_alipay" bank), or opens the
// payment page in the app (or, for an https page that is not the app's, in the browser).
class BVDepositViewController : public BVBaseViewController<BVDepositViewModel> {
    Q_OBJECT
public:
    explicit BVDepositViewController(QObject* parent = nullptr);
    ~BVDepositViewController() override;

    kit::Label* wayNameLabel() const;
    kit::Button* switchButton() const;
    kit::TextField* amountField() const { return m_amountField; }
    const QList<kit::Button*>& presetButtons() const { return m_presets; }
    kit::Label* payAmountLabel() const { return m_payAmount; }
    kit::Label* rateLabel() const { return m_rate; }
    kit::Label* lowTipLabel() const { return m_lowTip; }
    BVDepositRealView* realView() const { return m_realView; }
    BVDepositPanelButton* voucherButton() const { return m_voucher; }
    kit::Label* voucherNoteLabel() const;
    kit::Button* nextButton() const { return m_next; }
    kit::Button* recordsButton() const { return m_records; }
    BVDepositSSLView* sslView() const { return m_sslView; }

    // The deposit page's attribution event, sent on each load.
    static QString attributionToken() { return QStringLiteral("v6fe3q"); }
    // Registers the page under its screen name.
    static void registerScreen();

protected:
    void viewDidLoad() override;

private:
    void buildViews();
    void bindViewModel();
    void showPresets(const BVDepositModel& presets);
    void presentMethodChooser(const QList<BVDepositWayListItem>& rows);
    void presentVoucherChooser(const BVDepositPanelViewModel::VoucherChoice& choice);
    void highlightPreset(int index);
    void openCheckout(const BVDepositCheckoutOrder& order);
    void openPaymentPage(const BVThirdPayResultModel& page);
    void openDepositRecords();

    struct Private;
    std::unique_ptr<Private> p;
    kit::View* m_presetGrid = nullptr;
    BVDepositWaysView* m_waysView = nullptr;
    kit::TextField* m_amountField = nullptr;
    QList<kit::Button*> m_presets;
    kit::Label* m_payAmount = nullptr;
    kit::Label* m_rate = nullptr;
    kit::Label* m_lowTip = nullptr;
    BVDepositRealView* m_realView = nullptr;
    BVDepositPanelButton* m_voucher = nullptr;
    kit::Button* m_next = nullptr;
    kit::Button* m_records = nullptr;
    BVDepositSSLView* m_sslView = nullptr;
};
