#pragma once

#include "base/screen/BVBaseViewController.h"
#include "rx/Rx.h"
#include "trade/alerts/BVAlertServices.h"
#include "trade/alerts/page/BVPermissionDeniedView.h"

#include <optional>

class BVPriceAlertsViewModel;
class BVSetPriceAlertsViewController;
class BVWatchPriceAlertsViewController;
namespace kit {
class Button;
class SegmentedControl;
} // namespace kit

// The price-alerts page of one instrument ("bv://trade/watch/setting/detail?a=<id>&b=0|1"): the
// price tab and the market-watch tab as child screens under a segmented control, the push-off
// banner, and the navigation bar's button that opens the instrument's alert list.
class BVPriceAlertsViewController : public BVBaseViewController<BVPriceAlertsViewModel>, public BVPermissionDeniedViewDelegate {
    Q_OBJECT
    Q_PROPERTY(QString futureId READ futureId WRITE setFutureId)
    Q_PROPERTY(int showIndex READ showIndex WRITE setShowIndex)
public:
    explicit BVPriceAlertsViewController(QObject* parent = nullptr);
    ~BVPriceAlertsViewController() override;

    QString futureId() const { return m_futureId.value_or(QString()); }
    void setFutureId(const QString& id) { m_futureId = id; }
    int showIndex() const { return m_showIndex; }
    // A number that names no segment keeps the one shown.
    void setShowIndex(int index) {
        if (index == 0 || index == 1) m_showIndex = index;
    }
    // Services for the page's and the tabs' view models; the live ones unless set before loading.
    void setServices(BVAlertServices services);

    kit::Button* rightButton() const { return m_rightButton; }
    kit::SegmentedControl* segmentView() const { return m_segmentView; }
    BVSetPriceAlertsViewController* priceVC() const { return m_priceVC; }
    BVWatchPriceAlertsViewController* alertVC() const { return m_alertVC; }
    bool bannerShown() const { return m_bannerShown; }

    void permissionDeniedViewDidClose() override;
    void permissionDeniedViewDidEnable() override;
    void segmentControlAction(int index);
    // Presents the instrument's alert list as a sheet.
    void openAlertList();

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void bindViewModel();
    void placeBanner(bool shown);

    std::optional<QString> m_futureId;
    int m_showIndex = 0;
    bool m_bannerShown = true;
    std::optional<BVAlertServices> m_services;
    kit::Button* m_rightButton = nullptr;
    BVPermissionDeniedView* m_permissionDeniedView = nullptr;
    kit::SegmentedControl* m_segmentView = nullptr;
    BVSetPriceAlertsViewController* m_priceVC = nullptr;
    BVWatchPriceAlertsViewController* m_alertVC = nullptr;
    rx::PublishSubject<rx::Unit> m_openPermission;
    rx::PublishSubject<bool> m_permissionChange;
};
