#pragma once

#include "base/screen/BaseViewController.h"

#include <QString>
#include <memory>
#include <optional>

class BVLiveListHost;
class BVTradeOptionalChildAllViewModel;
namespace kit {
class CollectionView;
}

// One category tab of the watchlist page: the user's instruments of that category, live.
class BVTradeOptionalChildAllViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVTradeOptionalChildAllViewController(QObject* parent = nullptr);
    ~BVTradeOptionalChildAllViewController() override;

    // Set before the view loads; none lists every instrument.
    std::optional<QString> typeId;
    BVLiveListHost* host() const { return m_host; }
    BVTradeOptionalChildAllViewModel& viewModel() { return *m_viewModel; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    std::shared_ptr<BVTradeOptionalChildAllViewModel> m_viewModel;
    kit::CollectionView* m_collectionView = nullptr;
    BVLiveListHost* m_host = nullptr;
};
