#pragma once

#include "home/news/BVHomeNewsModel.h"
#include "home/news/BVNewsListScreenCore.h"

#include <memory>

class BVHomeBreakingViewModel;
class BVHomeBreakingHeaderView;

// The flash-news list as one card under a pinned header with the important-only switch: a tap
// opens the item's detail with its commentary; a long press previews that detail, and committing
// the preview opens it.
class BVHomeBreakingViewController : public BVPagedListScreen<BVNewsListScreenCore, BVHomeBreakingViewModel> {
    Q_OBJECT
public:
    explicit BVHomeBreakingViewController(QObject* parent = nullptr);
    ~BVHomeBreakingViewController() override;

    const QList<BVHomeBreakingModel>& list() const;
    // The section header the list shows; none before its first layout.
    BVHomeBreakingHeaderView* headerView() const;

protected:
    void viewDidLoad() override;
    void setupUI() override;

private:
    void openDetail(int index);
    struct Private;
    std::unique_ptr<Private> d;
};
