#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/account/BVDepositCouponsItemModel.h"
#include "kit/layout/Constraint.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <optional>

class BVTradeConfigViewModel;
namespace kit {
class Button;
class ScrollView;
class View;
}
class BVTradeConfigChartView;
class BVTradeConfigNavigationBar;
class BVTradeConfigTopView;
class BVTradeConfigToggleView;
class BVTradeConfigTypeView;
class BVTradeConfigMarketClosedTipView;
class BVEntrustConditionView;
class BVTradeNumbersView;
class BVSelectLevelView;
class BVTradeSelectCouponView;
class BVTradeConfigInfoView;
class BVTradeTakeProfitView;
class BVTradeStopLossView;
class BVTradeProtectionView;
struct BVTradeConfigModel;

// The order confirmation page: one scroll of blocks (price header, chart, side switch, order
// type, closed-market notice, pending price, lots, leverage, voucher, payment, take-profit and
// stop-loss) over two floating confirm buttons, one per order type. The page lays the blocks out,
// resizes the ones whose heights change and pages its bar's title as the form scrolls; the data
// reach the blocks through their binders.
class BVTradeConfigViewController : public BVBaseViewController<BVTradeConfigViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString futureId READ futureId WRITE setFutureId)
    Q_PROPERTY(int orderType READ orderType WRITE setOrderType)
    Q_PROPERTY(QString lotSize READ lotSize WRITE setLotSize)
public:
    BVTradeConfigViewController();
    ~BVTradeConfigViewController() override;

    QString futureId() const { return m_futureId; }
    void setFutureId(const QString& id) { m_futureId = id; }
    int orderType() const { return m_orderType; }
    void setOrderType(int side) { m_orderType = side; }
    QString lotSize() const { return m_lotSize; }
    void setLotSize(const QString& lots) { m_lotSize = lots; }

    rx::BehaviorRelay<int> navCodeIndex{0};
    rx::PublishSubject<rx::Unit> getData;
    rx::BehaviorRelay<std::optional<BVDepositCouponsItemModel>> couponSelectModel{std::nullopt};
    rx::PublishSubject<rx::Unit> confirmPublish;

    BVTradeConfigNavigationBar* navBar() const { return m_navBar; }
    kit::ScrollView* bgScrollView() const { return m_scroll; }
    kit::Button* configButton() const { return m_configButton; }
    kit::Button* entrustConfigButton() const { return m_entrustButton; }
    BVTradeConfigTopView* topView() const { return m_topView; }
    BVTradeConfigChartView* chartView() const { return m_chartView; }
    BVTradeConfigToggleView* toggleView() const { return m_toggleView; }
    BVTradeConfigTypeView* typeView() const { return m_typeView; }
    BVEntrustConditionView* conditionView() const { return m_conditionView; }
    BVTradeNumbersView* numbersView() const { return m_numbersView; }
    BVSelectLevelView* selectLevelView() const { return m_levelView; }
    BVTradeSelectCouponView* selectCouponView() const { return m_couponView; }
    BVTradeConfigInfoView* configInfoView() const { return m_infoView; }
    BVTradeTakeProfitView* takeProfitView() const { return m_takeProfitView; }
    BVTradeStopLossView* stopLossView() const { return m_stopLossView; }

    // What the binding drives: the three screen states.
    void showSide(int side);
    void showBuyType(int type);
    void showMarketClosed(bool closed);
    void showDemoAccount(bool demo);

    // The scroll position pages the bar's title; the top does not bounce down.
    void scrollViewDidScroll();
    // The chart opens 330 high or closes.
    void showChart(bool open, bool animated);

    // The heights of the blocks that change, as their constraints hold them.
    struct BlockHeights {
        double chart = 0;
        double closeMarkerTip = 0;
        double condition = 0;
        double coupon = 0;
        double takeProfit = 0;
        double stopLoss = 0;
    };
    const BlockHeights& blockHeights() const { return m_heights; }
    // Height of all blocks: the scroll's content height.
    double contentHeight() const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;

private:
    struct ScrollWatch;
    void setupUI();
    void followBlockHeights();
    // Feeds the view model from the blocks and drives the blocks, sheets and routes from it.
    void bindViewModel();
    QList<BVTradeProtectionView*> protectionBlocks() const;
    // The success sheet of a placed order: continue pops this page, see opens the positions tab.
    void showOrderPlaced(const BVTradeConfigModel& order);
    void setBlockHeight(kit::Constraint& constraint, double& stored, double height);

    QString m_futureId;
    int m_orderType = 1;
    QString m_lotSize;

    BVTradeConfigNavigationBar* m_navBar = nullptr;
    kit::ScrollView* m_scroll = nullptr;
    kit::Button* m_configButton = nullptr;
    kit::Button* m_entrustButton = nullptr;
    BVTradeConfigTopView* m_topView = nullptr;
    BVTradeConfigChartView* m_chartView = nullptr;
    BVTradeConfigToggleView* m_toggleView = nullptr;
    BVTradeConfigTypeView* m_typeView = nullptr;
    BVTradeConfigMarketClosedTipView* m_closedTip = nullptr;
    BVEntrustConditionView* m_conditionView = nullptr;
    BVTradeNumbersView* m_numbersView = nullptr;
    BVSelectLevelView* m_levelView = nullptr;
    BVTradeSelectCouponView* m_couponView = nullptr;
    BVTradeConfigInfoView* m_infoView = nullptr;
    kit::View* m_lineView = nullptr;
    BVTradeTakeProfitView* m_takeProfitView = nullptr;
    BVTradeStopLossView* m_stopLossView = nullptr;

    kit::Constraint m_chartConstraint;
    kit::Constraint m_closeMarkerTipConstraint;
    kit::Constraint m_conditionConstraint;
    kit::Constraint m_takeProfitConstraint;
    kit::Constraint m_stopLessConstraint;
    kit::Constraint m_couponHeight;
    BlockHeights m_heights;
    double m_infoHeight = 0;
    kit::View* m_content = nullptr;
    std::unique_ptr<ScrollWatch> m_scrollWatch;
    rx::PublishSubject<rx::Unit> m_couponTaps;
};
