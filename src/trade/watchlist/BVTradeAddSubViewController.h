#pragma once

#include "base/screen/BVBaseTableViewController.h"
#include "foundation/models/trade/BVProductModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishRelay.h"

#include <functional>
#include <memory>
#include <optional>

class BVTradeAddSubViewModel;
class BVTradeAddCountryView;
class BVTradeAddRows;
class BVTradeAddTableViewCell;

// One category page of the add screen: the region strip over the category's instruments with
// their stars. A row opens the instrument page.
class BVTradeAddSubViewController : public BVBaseTableViewController<BVTradeAddSubViewModel> {
    Q_OBJECT
public:
    explicit BVTradeAddSubViewController(QObject* parent = nullptr);
    ~BVTradeAddSubViewController() override;

    // Set before the view loads.
    std::optional<QString> typeid_;
    std::optional<QString> isHot;
    std::optional<BVProductCategoryModel> categoryModel;
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;

    // The selected region: the category's first at the start, "" for all.
    rx::BehaviorRelay<QString>& countryID();
    BVTradeAddRows* rows() const { return m_rows.get(); }

protected:
    // The row cell, and what a row tap does: the instrument page here.
    virtual BVTradeAddTableViewCell* makeRowCell() const;
    virtual void openRow(const BVProductModel& row);
    void setupUI() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<rx::BehaviorRelay<QString>> m_countryID;
    rx::PublishRelay<rx::Unit> m_reloadCountryTrigger;
    rx::PublishRelay<rx::Unit> m_getData;
    BVTradeAddCountryView* m_countryHeaderView = nullptr;
    std::unique_ptr<BVTradeAddRows> m_rows;
};
