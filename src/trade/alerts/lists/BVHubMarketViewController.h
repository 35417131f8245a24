/*
 * Declares a screen that keeps two child lists and a segmented control in step and places an add
 * button with them. Its parts are plain pointers that start null, so each getter returns null
 * until the matching part has been assigned.
 */
#pragma once

#include "base/screen/BaseViewController.h"
#include "trade/alerts/BVAlertServices.h"

#include <optional>

class BVHubMarketMonitorViewController;
class BVHubMarketPriceViewController;
class BVSegmentedListContainerView;
namespace kit {
class Button;
class SegmentedControl;
} // namespace kit

// The my-watch hub ("bv://account/my/monitoring"): every price alert and every watched instrument
// under a capsule control, the two lists paging side by side, and an add button that opens the
// instrument picker.
class BVHubMarketViewController : public BaseViewController {
    Q_OBJECT
public:
    // Both arguments may be left out; without services m_services starts as an empty optional, so
    // test it before reading it.
    explicit BVHubMarketViewController(std::optional<BVAlertServices> services = std::nullopt, QObject* parent = nullptr);
    ~BVHubMarketViewController() override;

    QStringList titles() const { return m_titles; }
    kit::SegmentedControl* segmentedView() const { return m_segmentedView; }
    BVSegmentedListContainerView* listContainerView() const { return m_listContainerView; }
    kit::Button* addButton() const { return m_addButton; }
    BVHubMarketPriceViewController* priceList() const { return m_priceList; }
    BVHubMarketMonitorViewController* monitorList() const { return m_monitorList; }
    void selectList(int index, bool animated);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    // Only named here, which keeps its layout out of the header. Since m_paging owns it through a
    // unique_ptr, the destructor must be defined where Paging is a complete type.
    struct Paging;
    void setupUI();
    void layoutParts(bool update);
    void applySegmentFonts();
    std::optional<BVAlertServices> m_services;
    QStringList m_titles;
    kit::SegmentedControl* m_segmentedView = nullptr;
    BVSegmentedListContainerView* m_listContainerView = nullptr;
    kit::Button* m_addButton = nullptr;
    BVHubMarketPriceViewController* m_priceList = nullptr;
    BVHubMarketMonitorViewController* m_monitorList = nullptr;
    std::unique_ptr<Paging> m_paging;
    double m_laidOutScale = 0;
};
