#pragma once

#include "kit/View.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

struct BVAIStrategyModel;
class BVAIStrategyLevelButton;
class BVDetailOneClickEditView;
class BVPendingRowView;
class BVStopLossRowView;
class BVTakeProfitRowView;
class BVTradeTipView;
namespace kit {
class Button;
class Label;
} // namespace kit

// The order card of a running strategy: lots and leverage, the take-profit, stop-loss and pending
// rows, the order button and the margins. It turns the user's taps into streams; the screen writes
// the view model's answers into its views.
class BVAIStrategyDetailNowView : public kit::View {
    Q_OBJECT
public:
    explicit BVAIStrategyDetailNowView(QWidget* parent = nullptr);
    void configure(const BVAIStrategyModel& model);
    // A logged-in user's tap confirms; otherwise the login opens.
    void actionButtonAction();

    rx::PublishSubject<bool> takeProfitIsOn;
    rx::PublishSubject<bool> stopLossIsOn;
    rx::PublishSubject<bool> pendedIsOn;
    rx::PublishSubject<rx::Unit> confirmTrigger;

    BVAIStrategyLevelButton* levelButton;
    BVDetailOneClickEditView* editView;
    BVTradeTipView* tipView;
    BVTakeProfitRowView* tpView;
    BVStopLossRowView* slView;
    BVPendingRowView* pendingView;
    kit::Button* actionButton;
    kit::Label* availableMarginValueLabel;
    kit::Label* requiredMarginValueLabel;
};
