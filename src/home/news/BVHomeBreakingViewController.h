#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "home/news/BVHomeNewsModel.h"

#include <functional>
#include <memory>

class BVHomeBreakingViewModel;
class BVHomeBreakingHeaderView;
namespace kit {
class ScrollView;
}

// The flash-news list as one card under a pinned header with the important-only switch: a tap
// opens the item's detail with its commentary; a long press previews that detail, and committing
// the preview opens it. Its scrolls go to the callback that its host sets.
class BVHomeBreakingViewController : public BVBaseCollectionController<BVHomeBreakingViewModel> {
    Q_OBJECT
public:
    explicit BVHomeBreakingViewController(QObject* parent = nullptr);
    ~BVHomeBreakingViewController() override;

    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    const QList<BVHomeBreakingModel>& list() const;
    // The section header the list shows; none before its first layout.
    BVHomeBreakingHeaderView* headerView() const;

protected:
    void viewDidLoad() override;
    void setupUI() override;
    void viewDidLayoutSubviews() override;

private:
    void openDetail(int index);
    struct Private;
    std::unique_ptr<Private> d;
};
