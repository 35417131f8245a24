#pragma once

#include "base/screen/BVBaseViewController.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "rx/Rx.h"

class BVInviteRewardsViewModel;
class BVInviteRewardsCodeView;
class BVInviteRewardsRankView;
namespace kit {
class Button;
class ImageView;
class Label;
class ScrollView;
} // namespace kit

// The invite rewards page ("bv://account/rewards"): the slogan over the invite code and link with
// the invite-now button, the statistics with the earnings card, the summary and the ranking, and the
// rules in the bar. From it the user opens the rules, the invited members, the rebates page and the
// commission transfer (after the identity check); a transfer opens its detail.
class BVInviteRewardsViewController : public BVBaseViewController<BVInviteRewardsViewModel>, public kit::ScrollViewDelegate {
    Q_OBJECT
public:
    explicit BVInviteRewardsViewController(QObject* parent = nullptr);
    ~BVInviteRewardsViewController() override;

    kit::ScrollView* bgScrollView() const { return m_bgScrollView; }
    BVInviteRewardsCodeView* codeView() const { return m_codeView; }
    BVInviteRewardsRankView* rankView() const { return m_rankView; }
    kit::Button* rightButton() const { return m_rightButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    int rankViewCount() const { return m_rankViewCount; }
    // The ranking block's height: 721 before the first ranking, then 319 and 40 a row (design lengths).
    double rankViewDesignHeight() const;

    void scrollViewDidScroll(kit::ScrollView* scrollView) override;
    // Light content over the page's picture.
    kit::StatusBarStyle preferredStatusBarStyle() const override { return kit::StatusBarStyle::LightContent; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void bindViewModel();
    void openBalanceScreen(const QString& screenName, const QString& balance);
    rx::PublishSubject<QString>& withDrawConfirm();
    rx::PublishSubject<QString>& peopleCallbackMoney();

    struct Private;
    std::unique_ptr<Private> d;
    kit::ScrollView* m_bgScrollView = nullptr;
    kit::ImageView* m_showImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::View* m_twentyView = nullptr;
    kit::Label* m_twentyLeftLabel = nullptr;
    BVInviteRewardsCodeView* m_codeView = nullptr;
    BVInviteRewardsRankView* m_rankView = nullptr;
    kit::Button* m_rightButton = nullptr;
    int m_rankViewCount = 0;
    bool m_rankingArrived = false;
};
