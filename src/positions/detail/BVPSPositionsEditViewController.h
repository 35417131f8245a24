#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"
#include "kit/View.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "rx/DisposeBag.h"

#include <array>
#include <functional>
#include <optional>

class BVPSPositionsEditViewModel;
class BVPositionLeverView;
class BVPositionTypeStateView;
class BVTradeStopLossView;
class BVTradeTakeProfitView;
namespace kit {
class Button;
class Label;
class ScrollView;
} // namespace kit

// The summary at the top of the change screen: instrument, side, leverage and lots, then open
// price, current price and floating profit, the last two live.
class BVPositionsEditSynopsisView : public kit::View {
    Q_OBJECT
public:
    explicit BVPositionsEditSynopsisView(QWidget* parent = nullptr);
    void configure(const BVPSPositionItemModel& order);
    void setCurrentPrice(const QString& text);
    void setProfitLoss(double value);
    // The height the summary needs at `width`: its column with the tallest caption decides.
    double preferredHeight(double width) const;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* effortLabel() const { return m_effortLabel; }
    kit::Label* openValueLabel() const { return m_openValueLabel; }
    kit::Label* nowValueLabel() const { return m_nowValueLabel; }
    kit::Label* floatValueLabel() const { return m_floatValueLabel; }

private:
    kit::Label* m_titleLabel = nullptr;
    BVPositionTypeStateView* m_stateView = nullptr;
    BVPositionLeverView* m_leverView = nullptr;
    kit::Label* m_effortLabel = nullptr;
    kit::Label* m_openValueLabel = nullptr;
    kit::Label* m_nowValueLabel = nullptr;
    kit::Label* m_floatValueLabel = nullptr;
    std::array<kit::Label*, 3> m_captions{};
};

// Changes the take-profit and stop-loss of one open order with the order form's two blocks and
// "保存". On success it reports the saved texts through `callback`, pops and toasts; when the order
// closes meanwhile it shows the closed notice and returns below the order's detail screen.
class BVEntrustEditNavigationBar;

class BVPSPositionsEditViewController : public BVBaseViewController<BVPSPositionsEditViewModel>, public kit::ScrollViewDelegate {
    Q_OBJECT
public:
    explicit BVPSPositionsEditViewController(QObject* parent = nullptr);
    ~BVPSPositionsEditViewController() override;

    std::optional<BVPSPositionItemModel> positionModel;
    std::optional<BVTradeInfoModel> tradeInfoModel;
    std::function<void(const QString& takeProfit, const QString& stopLoss)> callback;

    BVPositionsEditSynopsisView* synopsisView() const { return m_synopsisView; }
    BVTradeTakeProfitView* takeProfitView() const { return m_takeProfitView; }
    BVTradeStopLossView* stopLossView() const { return m_stopLossView; }
    kit::Button* configButton() const { return m_configButton; }
    kit::ScrollView* bgScrollView() const { return m_bgScrollView; }
    kit::View* setView() const { return m_setView; }
    BVEntrustEditNavigationBar* navBar() const { return m_navBar; }
    double takeProfitHeight() const { return m_takeProfitHeight; }
    double stopLossHeight() const { return m_stopLessHeight; }

    // The order closed meanwhile: the notice, then back below the detail screen.
    void showDelivered(const QString& number);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // The content never moves down past its top.
    void scrollViewDidScroll(kit::ScrollView* scrollView) override;

private:
    void bindViewModel();
    void setBlockHeight(bool takeProfit, double height, bool animated);
    void returnBelowDetail(std::function<void()> then);
    BVEntrustEditNavigationBar* m_navBar = nullptr;
    BVPositionsEditSynopsisView* m_synopsisView = nullptr;
    kit::ScrollView* m_bgScrollView = nullptr;
    kit::View* m_shadeView = nullptr;
    kit::View* m_setView = nullptr;
    BVTradeTakeProfitView* m_takeProfitView = nullptr;
    BVTradeStopLossView* m_stopLossView = nullptr;
    kit::Button* m_configButton = nullptr;
    double m_takeProfitHeight = 50;
    double m_stopLessHeight = 50;
    rx::DisposeBag m_bag;
};
