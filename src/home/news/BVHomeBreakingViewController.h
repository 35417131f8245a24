#pragma once

#include "base/screen/BVBaseTableViewController.h"
#include "home/news/BVHomeNewsModel.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishRelay.h"

#include <memory>
#include <optional>

class BVHomeBreakingViewModel;
class BVHomeBreakingHeaderView;

// The flash-news list: a tap opens the item's detail with its commentary; a long press previews that
// detail, and committing the preview opens it.
class BVHomeBreakingViewController : public BVBaseTableViewController<BVHomeBreakingViewModel>,
                                     public kit::TableViewDataSource,
                                     public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVHomeBreakingViewController(QObject* parent = nullptr);
    ~BVHomeBreakingViewController() override;

    const QList<BVHomeBreakingModel>& list() const { return m_list; }
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForHeader(kit::TableView*, int section) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    BVHomeBreakingHeaderView* headerView() const { return m_header; }
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::TableView*, kit::IndexPath path) override;

protected:
    void viewDidLoad() override;
    void setupUI() override;
    void viewDidLayoutSubviews() override;

private:
    void openDetail(int row);
    QList<BVHomeBreakingModel> m_list;
    rx::PublishRelay<rx::Unit> m_getData;
    rx::BehaviorRelay<bool> m_importantRelay{false};
    BVHomeBreakingHeaderView* m_header = nullptr;
};
