#pragma once

#include "kit/View.h"
#include "positions/list/BVPSPositionsViewController.h"
#include "rx/BehaviorRelay.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace kit {
class ImageView;
class Label;
class SegmentedControl;
class ViewController;
} // namespace kit
struct BVPSPositionModel;
class BVTradeNumberPendingView;

// The strip of the positions fold-out: instrument name, count badge, floating profit and arrow.
class BVTradePositionTitleView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradePositionTitleView(QWidget* parent = nullptr);
    void updateArrowState(bool isDown);
    void updateValue(double value);
    void setTitle(const QString& title);
    void setCount(int total);
    kit::Label* titleLabel() const { return m_title; }
    kit::Label* numberLabel() const { return m_number; }
    kit::Label* valueLabel() const { return m_value; }
    kit::ImageView* arrowImageView() const { return m_arrow; }
    void layoutSubviews() override;

private:
    kit::Label* m_title = nullptr;
    kit::View* m_numberBG = nullptr;
    kit::Label* m_number = nullptr;
    kit::ImageView* m_arrow = nullptr;
    kit::Label* m_value = nullptr;
};

// The unfolded part: tabs "持仓" and "挂单" with their counts over this instrument's open positions
// and pending orders.
class BVTradePositionContentView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradePositionContentView(QWidget* parent = nullptr);
    rx::BehaviorRelay<double> totalProfitLoss{0};
    void updateCounts(int positions, int pending);
    void switchTab(int index);
    // The lists of an instrument, as children of the page's screen.
    void showInstrument(kit::ViewController* owner, const QString& quoteCode);
    kit::SegmentedControl* segmentView() const { return m_segment; }
    kit::Label* leftNumberLabel() const { return m_leftNumber; }
    kit::Label* rightNumberLabel() const { return m_rightNumber; }
    kit::View* leftContentView() const { return m_leftPill; }
    kit::View* rightContentView() const { return m_rightPill; }
    BVPSPositionsViewController* positionList() const { return m_positions; }
    BVTradeNumberPendingView* pendingView() const { return m_pending; }
    void layoutSubviews() override;

private:
    kit::SegmentedControl* m_segment = nullptr;
    kit::View* m_leftPill = nullptr;
    kit::Label* m_leftNumber = nullptr;
    kit::View* m_rightPill = nullptr;
    kit::Label* m_rightNumber = nullptr;
    QPointer<BVPSPositionsViewController> m_positions;
    BVTradeNumberPendingView* m_pending = nullptr;
    QString m_quoteCode;
};

// The positions fold-out above the instrument page's bottom bar: hidden without positions or
// pending orders in the instrument, a 36-point strip folded, 358 unfolded. The page sizes it.
class BVTradePositionBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradePositionBottomView(QWidget* parent = nullptr);
    // Told after every expand or collapse made by a tap on the strip.
    std::function<void(bool isExpand)> expandStateDidChange;
    bool isExpand() const { return m_expand; }
    ~BVTradePositionBottomView() override;
    void toggleExpand();
    // The page collapsed it (cover tap, no orders left).
    void setExpanded(bool expanded);

    void updateTitle(const QString& title);
    void updateCounts(int positions, int pending);

    BVTradePositionTitleView* titleView() const { return m_title; }
    BVTradePositionContentView* contentView() const { return m_content; }
    void layoutSubviews() override;
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* e) override;

private:
    // The fold-out clips to its bounds, and the page lays out its list before it, so its shadow is
    // cast by a host just under it among its siblings: a view that takes no touches and holds a
    // clear silhouette of the fold-out with the shadow.
    void placeShadow();
    QPointer<kit::View> m_shadowHost;
    kit::View* m_silhouette = nullptr;
    bool m_placingShadow = false;
    BVTradePositionTitleView* m_title = nullptr;
    kit::View* m_line = nullptr;
    BVTradePositionContentView* m_content = nullptr;
    bool m_expand = false;
};

// The count pills beside the tab titles "持仓" and "挂单", in the fold-out and in the positions sheet.
namespace BVTradeCountPill {
// A pill that takes no touches, with its white number label.
kit::View* make(kit::View* parent, const QColor& colour, kit::Label** number);
// Sized to its number, centred on `centreY`, its leading edge `x` from the owner's leading side.
void place(kit::View* owner, kit::View* pill, kit::Label* number, double x, double centreY);
// Where a pill starts: 4 after the end of the tab title `source` centred at `centre`.
double afterTitle(const QString& source, double centre);
// The selected tab's pill in the accent colour, the other in the theme's half-transparent grey.
void recolour(kit::View* left, kit::View* right, int selected);
// The two tabs "持仓" and "挂单", the first selected, titles of `titleSize` (medium when selected), in the
// forced light or dark look.
kit::SegmentedControl* makeTabs(double titleSize);
} // namespace BVTradeCountPill

namespace BVInstrumentPositions {
// The sum of the rounded profits of the groups' orders.
double totalProfitLoss(const QList<BVPSPositionModel>& groups);
} // namespace BVInstrumentPositions
