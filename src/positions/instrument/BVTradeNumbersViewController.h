#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <functional>
#include <memory>
#include <optional>

namespace kit {
class Button;
class Label;
class ScrollView;
class SegmentedControl;
class View;
} // namespace kit
class BVPSPositionsViewController;
class BVTradeNumberPendingViewController;
struct BVPSPositionItemModel;

// The opener's hand-backs; also settable as the properties "positionClick" and "orderClick" by an
// opener that makes the sheet by its class name.
using BVTradeNumbersPositionClick = std::function<void(const QString& ordersn, const QString& futureId)>;
using BVTradeNumbersOrderClick = std::function<void(const BVPSPositionItemModel& order)>;

// The sheet of one instrument's open positions and pending orders: title, close button, the two
// tabs with the counts of the opening, and the two lists side by side, paged by swiping or by the
// tabs. A tapped position or pending order closes the sheet and is then handed to the opener.
class BVTradeNumbersViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
    Q_PROPERTY(QString hqProno MEMBER quoteCode)
    Q_PROPERTY(QString name READ nameText WRITE setNameText)
    Q_PROPERTY(int positionCount MEMBER positionCount)
    Q_PROPERTY(int orderCount MEMBER orderCount)
    Q_PROPERTY(BVTradeNumbersPositionClick positionClick READ positionClickHandler WRITE setPositionClick)
    Q_PROPERTY(BVTradeNumbersOrderClick orderClick READ orderClickHandler WRITE setOrderClick)
public:
    BVTradeNumbersViewController();
    ~BVTradeNumbersViewController() override;

    // Read once, when the view loads.
    QString quoteCode;
    std::optional<QString> name;
    int positionCount = 0;
    int orderCount = 0;
    // Read when a tap arrives; called once the sheet has closed.
    BVTradeNumbersPositionClick positionClick;
    BVTradeNumbersOrderClick orderClick;

    BVTradeNumbersPositionClick positionClickHandler() const { return positionClick; }
    void setPositionClick(const BVTradeNumbersPositionClick& click) { positionClick = click; }
    BVTradeNumbersOrderClick orderClickHandler() const { return orderClick; }
    void setOrderClick(const BVTradeNumbersOrderClick& click) { orderClick = click; }
    QString nameText() const { return name.value_or(QString()); }
    void setNameText(const QString& text) { name = text; }
    kit::Label* titleLabel() const { return m_title; }
    kit::Button* closeButton() const { return m_close; }
    kit::SegmentedControl* segmentView() const { return m_segment; }
    kit::View* leftContentView() const { return m_leftPill; }
    kit::View* rightContentView() const { return m_rightPill; }
    kit::Label* leftNumberLabel() const { return m_leftNumber; }
    kit::Label* rightNumberLabel() const { return m_rightNumber; }
    kit::ScrollView* contentScrollView() const { return m_scroll; }
    BVPSPositionsViewController* positionVC() const { return m_positionVC; }
    BVTradeNumberPendingViewController* pendingVC() const { return m_pendingVC; }

    // The tab control's value-changed action: recolours the pills and shows the tab's page.
    void segmentControlAction();

    BVPanModalFormHeight longForm() const override;
    bool allowsDragToDismiss() const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Paging;
    void closeThen(std::function<void()> handBack);
    kit::Label* m_title = nullptr;
    kit::Button* m_close = nullptr;
    kit::SegmentedControl* m_segment = nullptr;
    kit::View* m_leftPill = nullptr;
    kit::Label* m_leftNumber = nullptr;
    kit::View* m_rightPill = nullptr;
    kit::Label* m_rightNumber = nullptr;
    kit::ScrollView* m_scroll = nullptr;
    BVPSPositionsViewController* m_positionVC = nullptr;
    BVTradeNumberPendingViewController* m_pendingVC = nullptr;
    std::unique_ptr<Paging> m_paging;
};
