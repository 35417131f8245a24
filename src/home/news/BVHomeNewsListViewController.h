#pragma once

#include "base/screen/BVBaseCollectionController.h"
#include "home/news/BVHomeNewsModel.h"

#include <functional>
#include <memory>

class BVHomeNewsListViewModel;
namespace kit {
class ScrollView;
}

// The articles of one category as one card of items, with pull to refresh and load more; a tap
// opens the article's page and a long press previews it. Its scrolls go to the callback that the
// news tab sets.
class BVHomeNewsListViewController : public BVBaseCollectionController<BVHomeNewsListViewModel> {
    Q_OBJECT
public:
    explicit BVHomeNewsListViewController(QObject* parent = nullptr);
    ~BVHomeNewsListViewController() override;

    QString id;  // the category; empty for all
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    const QList<BVHomeNewsModel>& list() const;

protected:
    void viewDidLoad() override;
    void setupUI() override;
    void viewDidLayoutSubviews() override;

private:
    void openArticle(int index);
    struct Private;
    std::unique_ptr<Private> d;
};
