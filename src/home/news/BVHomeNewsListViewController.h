#pragma once

#include "home/news/BVHomeNewsModel.h"
#include "home/news/BVNewsListScreenCore.h"

#include <memory>

class BVHomeNewsListViewModel;

// The articles of one category as one card of items, with pull to refresh and load more; a tap
// opens the article's page and a long press previews it.
class BVHomeNewsListViewController : public BVPagedListScreen<BVNewsListScreenCore, BVHomeNewsListViewModel> {
    Q_OBJECT
public:
    explicit BVHomeNewsListViewController(QObject* parent = nullptr);
    ~BVHomeNewsListViewController() override;

    QString id;  // the category; empty for all
    const QList<BVHomeNewsModel>& list() const;

protected:
    void viewDidLoad() override;
    void setupUI() override;

private:
    void openArticle(int index);
    struct Private;
    std::unique_ptr<Private> d;
};
