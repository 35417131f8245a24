#pragma once

#include "kit/View.h"

#include <QPointer>
#include <functional>

// The base of the trade screens' navigation bars: a clear content view, navigationBarHeight()
// high along the bottom, with the account balance block at its trailing end. Subclasses call the
// base setupUI first and then add their titles, switches and buttons to the content view.
class BVTradeBaseNavBar : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeBaseNavBar(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVTradeBaseNavBar() override;

    // Made on first use.
    kit::View* contentView();
    kit::View* balanceInfoView();

    // The balance block belongs to the account screens, above this layer: they install its
    // maker at start-up. Without one the block is an empty view.
    static void setBalanceInfoViewFactory(std::function<kit::View*()> factory);

protected:
    // Lays out content view and balance block. The constructor runs this class's part; a
    // subclass calls its own override from its constructor, and that override calls the base
    // first (a no-op by then) before adding its items.
    virtual void setupUI();

private:
    QPointer<kit::View> m_contentView;
    QPointer<kit::View> m_balanceInfoView;
    bool m_built = false;
};
