#pragma once

#include "base/navbar/BVTradeBaseNavBar.h"

class BVNavigationLoadView;
class BVPagingTitleBar;

// The trade tab's bar: the page titles, the account balance block at the trailing end, and the
// strip that shows while the network is away over the whole bar. Selecting a title closes the
// balance panel. The titles follow the theme, and a layout at another screen width rescales them.
class BVTradeNavigationBar : public BVTradeBaseNavBar {
    Q_OBJECT
public:
    explicit BVTradeNavigationBar(const QRectF& frame = {}, QWidget* parent = nullptr);
    ~BVTradeNavigationBar() override;

    // Takes the title bar of the tab's paging list into the bar.
    void holdTitleBar(BVPagingTitleBar* titles);
    BVPagingTitleBar* segmentedView() const { return m_segmentedView; }
    BVNavigationLoadView* loadView() const { return m_loadView; }
    // Posted as a title becomes selected.
    void titleSelected();
    // The titles' colours for the theme now in force, and a reload.
    void themeUpdate();
    void layoutSubviews() override;

protected:
    void setupUI() override;

private:
    void placeTitleBar();
    void applyTitleColors();
    double m_laidOutScale = 0;
    BVPagingTitleBar* m_segmentedView = nullptr;
    BVNavigationLoadView* m_loadView = nullptr;
};
