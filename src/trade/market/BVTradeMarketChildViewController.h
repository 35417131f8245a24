#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "foundation/models/trade/BVProductModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishRelay.h"

#include <optional>

class BVLiveListHost;
class BVMarketCountryView;
class BVTradeMarketChildViewModel;

// One category of the market page, narrowed by a region (remembered per category), live.
class BVTradeMarketChildViewController : public BVBaseCollectionController<BVTradeMarketChildViewModel> {
    Q_OBJECT
public:
    explicit BVTradeMarketChildViewController(QObject* parent = nullptr);
    ~BVTradeMarketChildViewController() override;

    // Set before the view loads.
    std::optional<BVProductCategoryModel> categoryModel;
    // The stored region and industry of the category; a stored choice beyond the lists means none.
    void restoreFilterSelection();

    rx::BehaviorRelay<QString> countryID{QString()};
    rx::BehaviorRelay<QString> industryID{QString()};
    BVLiveListHost* host() const { return m_host; }
    BVMarketCountryView* countryView() const { return m_countryView; }

protected:
    void setupUI() override;
    void viewDidLoad() override;
    // The instruments shown. The skeleton's stand-ins, which fill the list until the first load
    // ends, are none of them: a first load that fails under them finds the list empty.
    int itemCount() override;
    void viewWillAppear(bool animated) override;
    // A category without instruments shows no empty state (its strip and headers stay); a failed
    // load still shows the failure.
    bool emptyStateShouldDisplay(kit::ScrollView* list) override;

private:
    BVLiveListHost* m_host = nullptr;
    BVMarketCountryView* m_countryView = nullptr;
    rx::PublishRelay<rx::Unit> m_refreshCategory;
};
