#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"
#include "base/instrument/BVTradeDetailLayout.h"
#include "shared/order/BVTradeConfigModel.h"

#include <QList>
#include <functional>
#include <optional>

namespace kit {
class Button;
class ScrollView;
class View;
}


// The rows of a placed order: thirteen for an order filled at market (with how it opened, its
// margin and fee), ten for a pending one. Titles are localised and end with ":".
namespace BVTradeSuccessViewModel {
QList<BVTradeSuccessModel> rows(const BVTradeConfigModel& order);
}

// The sheet after an order was placed and the lists were reloaded: "position opened" or "pending
// order placed", the order's rows, the order sound, and two ways out (continue trading, or see
// the position or pending order), with the box that switches one-click orders. It can only be
// left by its two buttons.
class BVTradeSuccessViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    std::optional<BVTradeConfigModel> model;
    std::function<void()> resumeBlock;
    std::function<void()> seeBlock;

    void resumeAction();
    void seeAction();

    kit::Button* resumeButton() const { return m_resume; }
    kit::Button* seeButton() const { return m_see; }
    kit::Button* rememberButton() const { return m_remember; }
    const QList<BVTradeSuccessModel>& shownRows() const { return m_rows; }

    BVPanModalFormHeight longForm() const override;
    bool allowsTapToDismiss() const override { return false; }
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool showsIndicator() const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    bool filled() const;
    kit::View* makeHeader();
    kit::View* makeBottom();
    kit::View* makeRow(const BVTradeSuccessModel& row);

    QList<BVTradeSuccessModel> m_rows;
    kit::ScrollView* m_list = nullptr;
    kit::View* m_listContent = nullptr;
    kit::View* m_lastRow = nullptr;
    bool m_sizing = false;
    kit::Button* m_resume = nullptr;
    kit::Button* m_see = nullptr;
    kit::Button* m_remember = nullptr;
};
