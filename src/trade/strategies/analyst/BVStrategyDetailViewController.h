#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/list/TableViewDataSource.h"
#include "trade/strategies/analyst/BVStrategyDetailBottomView.h"
#include "trade/strategies/analyst/BVStrategyDetailTableViewCell.h"

#include <QList>

namespace kit {
class TableView;
} // namespace kit

// The analyst strategy's detail page, opened from a strategy card: the same built-in strategy
// whatever card was tapped, with no request and no view model.
class BVStrategyDetailViewController : public BaseViewController, public kit::TableViewDataSource {
    Q_OBJECT
public:
    explicit BVStrategyDetailViewController(QObject* parent = nullptr);
    ~BVStrategyDetailViewController() override;

    static QList<BVStrategyDetailModel> builtInRows();
    const QList<BVStrategyDetailModel>& data() const { return m_data; }
    BVStrategyDetailBottomView* bottomView();
    kit::TableView* showTableView();

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;

private:
    const QList<BVStrategyDetailModel> m_data;
    BVStrategyDetailBottomView* m_bottomView = nullptr;
    kit::TableView* m_showTableView = nullptr;
};
