#pragma once

#include "base/screen/BVBaseViewController.h"

#include <QList>
#include <memory>

class BVDepositPanelView;
class BVDepositRealView;
class BVDepositSSLView;
class BVDepositViewModel;
class BVDepositWaysView;
class BVRefreshHeader;
struct BVDepositCheckoutOrder;
struct BVDepositWayListItem;
struct BVThirdPayResultModel;

namespace kit {
class Button;
class Label;
class ScrollView;
class TextField;
class View;
} // namespace kit

// The deposit page ("bv://account/deposit"): the chosen method with its switch, the amount card
// (typed amount, presets, the payment in the method's currency, the minimum tip, the vouchers)
// and the credited amount, with "下一步" at the bottom and the deposit records at the top. After
// a deposit it pushes the checkout of the method ("usdt" crypto, "bank_alipay" bank), or opens the
// payment page in the app (or, for an https page that is not the app's, in the browser). Back
// from the payment page in the app, the page shows where that deposit stands: its record (state,
// amount, voucher) opens over the emptied form.
class BVDepositViewController : public BVBaseViewController<BVDepositViewModel> {
    Q_OBJECT
public:
    explicit BVDepositViewController(QObject* parent = nullptr);
    ~BVDepositViewController() override;

    kit::Label* wayNameLabel() const;
    kit::Button* switchButton() const;
    BVDepositPanelView* panelView() const { return m_panel; }
    kit::TextField* amountField() const;
    BVDepositRealView* realView() const { return m_realView; }
    kit::Label* voucherNoteLabel() const;
    kit::Button* nextButton() const { return m_next; }
    kit::Button* recordsButton() const { return m_records; }
    BVDepositSSLView* sslView() const { return m_sslView; }
    kit::ScrollView* scrollView() const { return m_scroll; }
    BVRefreshHeader* refreshHeader() const { return m_refreshHeader; }
    // Back goes to the first screen when the verification status screen lies beneath.
    void backAction() override;

    // The deposit page's attribution event, sent on each load.
    static QString attributionToken() { return QStringLiteral("v6fe3q"); }
    // Registers the page under its screen name.

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;

private:
    void buildViews();
    void applyScaledLengths();
    void bindViewModel();
    void bindHeaderRefresh();
    void presentMethodChooser(const QList<BVDepositWayListItem>& rows);
    void openCheckout(const BVDepositCheckoutOrder& order);
    void openPaymentPage(const BVThirdPayResultModel& page);
    void openDepositRecords();

    struct Private;
    std::unique_ptr<Private> d;
    BVDepositWaysView* m_waysView = nullptr;
    BVDepositPanelView* m_panel = nullptr;
    BVDepositRealView* m_realView = nullptr;
    kit::Button* m_next = nullptr;
    kit::Button* m_records = nullptr;
    BVDepositSSLView* m_sslView = nullptr;
    kit::ScrollView* m_scroll = nullptr;
    kit::View* m_content = nullptr;
    BVRefreshHeader* m_refreshHeader = nullptr;
    bool m_sizingContent = false;
    double m_scaledWidth = 0;  // the screen width the page's lengths were taken at
};
