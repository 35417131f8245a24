#pragma once

#include "account/withdraw/BVWithdrawalModels.h"
#include "base/screen/BVBaseViewController.h"

class BVWithdrawFundsViewModel;
class BVWDWayView;
class BVWFAmountView;
class BVWithdrawalReceivedView;
class BVWithdrawAddButton;
class BVWithdrawChangeButton;
class BVRefreshHeader;
namespace kit {
class Button;
class ImageView;
class Label;
class ScrollView;
class TextField;
class View;
} // namespace kit

// The withdraw funds screen ("bv://account/withdraw/funds"): the real account's balance, the chosen
// account with its change button (or a tile to add one), the hold notice, the amount with its
// rate and the margin level it leaves, the amount received, "立即出金" and the tips with their
// customer-service link; the withdrawal records at the top. After a withdrawal it opens the
// withdrawal records.
class BVWithdrawFundsViewController : public BVBaseViewController<BVWithdrawFundsViewModel> {
    Q_OBJECT
public:
    explicit BVWithdrawFundsViewController(QObject* parent = nullptr);
    ~BVWithdrawFundsViewController() override;

    kit::Label* balanceLabel() const { return m_balance; }
    kit::ImageView* balanceBackgroundView() const { return m_balanceBackground; }
    BVWDWayView* wayView() const { return m_way; }
    kit::Label* methodNameLabel() const;
    kit::Label* methodNumberLabel() const;
    BVWithdrawChangeButton* changeButton() const;
    BVWithdrawAddButton* addTile() const;
    kit::Label* warningLabel() const { return m_warning; }
    BVWFAmountView* amountView() const { return m_amountView; }
    BVWithdrawalReceivedView* receivedView() const { return m_receivedView; }
    kit::TextField* amountField() const;
    kit::Label* rateLabel() const;
    // "出金后保证金水平" and its value, in the amount card under its title.
    kit::Label* marginCaptionLabel() const;
    kit::Label* marginValueLabel() const;
    kit::Label* receivedLabel() const;
    kit::Label* receivedUnitLabel() const;
    kit::Label* minimumTipLabel() const;
    kit::Button* nextButton() const { return m_next; }
    kit::Button* recordsButton() const { return m_records; }
    kit::Label* tipsLabel() const { return m_tips; }

    // The margin level line after withdrawing `amount` from `equity` held as `margin`: " ≈ 450.00%",
    // " ≈ --" when the margin is not above 0.
    static QString marginLevelText(double equity, double margin, const QString& amount);

    kit::ScrollView* scrollView() const { return m_scroll; }
    BVRefreshHeader* refreshHeader() const { return m_refreshHeader; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    kit::ScrollView* m_scroll = nullptr;
    BVRefreshHeader* m_refreshHeader = nullptr;
    kit::View* m_content = nullptr;
    bool m_sizingContent = false;
    double m_tipsHeight = -1;
    void buildViews();
    void bindViewModel();
    void openMethods(const QList<BVWithdrawalManagerModel>& list);
    void openRecords();
    void showBalance(const QString& text);

    struct Private;
    std::unique_ptr<Private> d;
    kit::Label* m_balance = nullptr;
    kit::ImageView* m_balanceBackground = nullptr;
    BVWDWayView* m_way = nullptr;
    kit::Label* m_warning = nullptr;
    BVWFAmountView* m_amountView = nullptr;
    BVWithdrawalReceivedView* m_receivedView = nullptr;
    kit::Button* m_next = nullptr;
    kit::Button* m_records = nullptr;
    kit::Label* m_tips = nullptr;
};
