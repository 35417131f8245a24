#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "positions/closing/BVCloseSheetEngine.h"
#include "rx/DisposeBag.h"

#include <QString>
#include <functional>

class BVPositionLeverView;
class BVPositionTypeStateView;
namespace kit {
class Button;
class Label;
class Switch;
class View;
} // namespace kit

// The common sheet of the close confirmations: title and close button, the instrument with its side,
// profit and lots (and the leverage of one order), the quick-close switch with its guide button and
// its warning in the tall form, and "确认平仓". The switch is turned on only through the enable
// sheet; after the close the sheet stores the switch as the quick-close setting, dismisses itself
// and then runs `complete`. The close button stores nothing.
class BVCloseSheetViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    ~BVCloseSheetViewController() override;

    std::function<void()> complete;

    bool isOpen() const { return m_isOpen; }
    double openHeight() const;
    kit::Button* sureButton() const { return m_sureButton; }
    kit::Button* closeButton() const { return m_closeButton; }
    kit::Button* infoButton() const { return m_infoButton; }
    kit::Switch* stateSwitch() const { return m_stateSwitch; }
    kit::Label* profitLossLabel() const { return m_profitLossLabel; }
    kit::Label* numberLabel() const { return m_numberLabel; }
    kit::View* bottomView() const { return m_bottomView; }

    BVPanModalFormHeight shortForm() const override;
    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool allowsTapToDismiss() const override { return true; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }
    double topCornerRadius() const override { return 20; }

    // The quick-close switch as the user moved it: on asks the enable sheet first.
    void stateSwitchChanged(bool on);
    // What the enable sheet's confirmation does.
    void confirmQuickClose();

protected:
    BVCloseSheetViewController(const QString& title, bool showsLeverage, QObject* parent);
    void viewDidLoad() override;

    // The subclass binds its view model here, through `bindSheet`.
    virtual void bindViewModel() = 0;
    // Shows what the view model gives: the texts, the profit, the close and the loading state. The
    // sheet lives no longer than its subscriptions (`m_bag`), and a value after it is gone is dropped.
    void bindSheet(const BVCloseSheetEngine::Output& sheet, const rx::Observable<bool>& loading);
    void setName(const QString& name);
    void setDirection(const QString& orderType);
    void setTradeNum(const QString& text);
    void setLeverage(const QString& multi);
    void setRiseFall(const BVCloseRiseFall& value);
    // The close went through: store, dismiss, then `complete`.
    void finishClose();

    rx::DisposeBag m_bag;

private:
    void setOpen(bool open);
    QString m_title;
    bool m_showsLeverage = true;
    bool m_isOpen = false;
    bool m_switchValue = false;
    bool m_finished = false;
    QString m_bottomStr;
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_closeButton = nullptr;
    kit::Label* m_productTitleLabel = nullptr;
    BVPositionTypeStateView* m_stateView = nullptr;
    kit::Label* m_profitLossLabel = nullptr;
    kit::Label* m_numberLabel = nullptr;
    BVPositionLeverView* m_leverView = nullptr;
    kit::View* m_lineView = nullptr;
    kit::Label* m_tipLabel = nullptr;
    kit::Button* m_infoButton = nullptr;
    kit::Switch* m_stateSwitch = nullptr;
    kit::Label* m_sureTipLabel = nullptr;
    kit::View* m_bottomView = nullptr;
    kit::Label* m_bottomLabel = nullptr;
    kit::Button* m_sureButton = nullptr;
};
