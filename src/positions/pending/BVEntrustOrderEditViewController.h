#pragma once

#include "base/screen/BaseViewController.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "foundation/models/trade/BVTradeInfoModel.h"

#include <functional>
#include <memory>
#include <optional>

struct BVEntrustOrderEditModel;
struct BVPositionsServices;
class BVEntrustEditNavigationBar;
class BVEntrustOrderEditViewModel;
class BVEntrustOrderEditSynopsisView;
class BVEntrustConditionView;
class BVTradeNumbersView;
class BVSelectLevelView;
class BVTradeConfigInfoView;
class BVTradeTakeProfitView;
class BVTradeStopLossView;
namespace kit {
class Button;
class ScrollView;
} // namespace kit

// The change screen of a pending order: its summary over the order form's price, lots, leverage,
// payment and take-profit and stop-loss blocks, and "保存". The opener sets the three records
// before the view loads, and may set `callback` to hear of the saved change.
class BVEntrustOrderEditViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVEntrustOrderEditViewController(QObject* parent = nullptr);
    BVEntrustOrderEditViewController(const BVPositionsServices& services, QObject* parent = nullptr);
    ~BVEntrustOrderEditViewController() override;

    std::optional<BVPSPositionItemModel> positionModel;
    std::optional<BVTradeInfoModel> tradeInfoModel;
    std::optional<BVTradeMarginLevelModel> marginLevelModel;
    std::function<void(const BVEntrustOrderEditModel&)> callback;

    BVEntrustOrderEditViewModel* viewModel() const;
    BVEntrustEditNavigationBar* navBar() const;
    BVEntrustOrderEditSynopsisView* synopsisView() const;
    kit::Button* configButton() const;
    BVEntrustConditionView* conditionView() const;
    BVTradeNumbersView* numbersView() const;
    BVSelectLevelView* selectLevelView() const;

    // The order was filled while this screen showed: back two screens below the top (nothing with
    // fewer than three screens), then, for the details, the new position.
    void leaveAfterFill(const QString& ordersn, bool openPosition);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Private;
    void setupUI();
    void bindViewModel();
    void setBlockHeight(bool takeProfit, double height);
    std::unique_ptr<Private> d;
};
