#pragma once

#include "base/screen/BVBaseViewController.h"

#include <QImage>
#include <functional>

class BVTradeDetailsMainViewModel;
namespace kit {
class ScrollView;
class View;
} // namespace kit
class BVRefreshHeader;
class BVTradeDetailNavigationBar;
class BVTradeDetailTabStrip;
class TranslucentPopupViewController;

// The instrument page: bar with name and code/price strip, a tab strip that fades in over one
// scroll view (market-closed banner, opening strip, chart, strategy, data, technical summary,
// contract details), the activity banner, positions fold-out and bottom bar at the bottom. Opened by
// "bv://trade/product/detail?a=<id>"; switches instrument in place from its menu.
class BVTradeDetailsViewController : public BVBaseViewController<BVTradeDetailsMainViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString futureId READ futureId WRITE setFutureId)
public:
    explicit BVTradeDetailsViewController(QObject* parent = nullptr);
    ~BVTradeDetailsViewController() override;

    QString futureId() const;
    void setFutureId(const QString& id);

    BVTradeDetailNavigationBar* navBar();
    BVTradeDetailTabStrip* segmentedView();
    kit::ScrollView* bgScrollView();
    BVRefreshHeader* refreshHeader();
    TranslucentPopupViewController* popupViewController();
    bool isClosed() const;

    // What the pieces of other areas tell the page.
    void chartHeightChanged();
    void setStrategyHeight(double height);
    void setDetailHeight(double height);
    void reloadIndicators();
    void switchToInstrument(const QString& id);
    void showPositions(bool expanded, bool animated = true);
    bool positionsExpanded() const;
    // The cover that dims the page above the unfolded positions bar.
    kit::View* positionsCover() const;
    // The positions fold-out shows while the instrument has open positions or pending orders; the
    // scroll content then ends above its strip.
    void setPositionsCount(int total);
    // Told of every expand or collapse the page makes (a tap on the cover, the count reaching 0).
    std::function<void(bool expanded)> positionsExpandChanged;
    // The bottom bar's share button: the three share pictures, then the share screen.
    void shareTapped();

    // Where the three pictures of a capture go (visible part, whole content, top down to the
    // chart); by default the share screen is pushed.
    using ShareDelivery = std::function<void(BVTradeDetailsViewController& page, const QImage& visible, const QImage& whole,
                                             const QImage& top)>;
    static void setShareDelivery(ShareDelivery delivery);
    // The attribution event of each instrument shown (with its "id").
    static constexpr const char* instrumentShownEvent = "r2ok9s";
    // The share of the width, from the leading edge, where a swipe back starts while the page shows.
    static constexpr double swipeBackCoverRatio = 0.1;

    // The bottom bar: 56 and the bottom safe area, 66 more for the one-click bar while the quick
    // order setting is on, the market open and the user signed in.
    static double bottomBarHeight(bool closed);  // by the stored setting
    static double bottomBarHeight(bool closed, bool quickOrderOn);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupUI();
    void followKeyboard();
    void bindViewModel();
    void layoutPage();
    void applyClosed(bool closed);
    void scrolled(double offset);
    void openMenu(const QString& code);

    struct Private;
    std::unique_ptr<Private> d;
};
