#pragma once

#include "base/screen/BVBaseTableViewController.h"
#include "base/screen/BVBaseViewController.h"
#include "home/news/BVHomeNewsViewModel.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/PublishRelay.h"

#include <QPointer>
#include <functional>
#include <memory>

class BVLazyPages;
class BVPagingListView;
class BVSegmentedTitleView;
namespace kit {
class ImageView;
class Label;
class ScrollView;
} // namespace kit

// An article row: the headline over its source and relative time, the picture at the trailing side.
class BVHomeNewsCell : public kit::TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("NewsCell");
    explicit BVHomeNewsCell(const QString& identifier = reuseIdentifier);
    void configure(const BVHomeNewsModel& model);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* tagLabel() const { return m_tagLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::ImageView* showImageView() const { return m_showImageView; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_showImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_tagLabel;
    kit::Label* m_timeLabel;
    kit::View* m_lineView;
};

// The articles of one category; a tap opens the article's page.
class BVHomeNewsListViewController : public BVBaseTableViewController<BVHomeNewsListViewModel>,
                                     public kit::TableViewDataSource,
                                     public kit::TableViewDelegate {
    Q_OBJECT
public:
    explicit BVHomeNewsListViewController(QObject* parent = nullptr);
    ~BVHomeNewsListViewController() override;

    QString id;  // the category; empty for all
    std::function<void(kit::ScrollView*)> listViewDidScrollCallback;
    const QList<BVHomeNewsModel>& list() const { return m_list; }

    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override;
    void didSelectRow(kit::TableView*, kit::IndexPath path) override;
    std::optional<kit::ContextMenuConfiguration> contextMenu(kit::TableView*, kit::IndexPath path) override;
    void scrollViewDidScroll(kit::ScrollView* scrollView) override {
        if (listViewDidScrollCallback) listViewDidScrollCallback(scrollView);
    }

protected:
    void viewDidLoad() override;
    void setupUI() override;
    void viewDidLayoutSubviews() override;

private:
    QList<BVHomeNewsModel> m_list;
    rx::PublishRelay<rx::Unit> m_getData;
};

// The news tab of the home page: the category titles over one article list per category.
class BVHomeNewsViewController : public BVBaseViewController<BVHomeNewsViewModel> {
    Q_OBJECT
public:
    explicit BVHomeNewsViewController(QObject* parent = nullptr);
    ~BVHomeNewsViewController() override;

    // The home page's paging area: the list in front (a new empty scroll view while there is
    // none) and the callback told of its scrolls.
    kit::ScrollView* pageScrollView();
    void setListViewDidScrollCallback(std::function<void(kit::ScrollView*)> callback);
    const QStringList& ids() const { return m_ids; }
    BVSegmentedTitleView* segmentedView() const { return m_segmentedView; }
    BVHomeNewsListViewController* madeList(int index) const;

protected:
    void viewDidLoad() override;

private:
    void showCategories(const QList<BVHomeNewsCategoryModel>& list);
    QPointer<kit::ScrollView> m_currentListView;
    std::function<void(kit::ScrollView*)> m_listViewDidScrollCallback;
    QStringList m_ids;
    BVSegmentedTitleView* m_segmentedView = nullptr;
    BVPagingListView* m_pagingView = nullptr;
    // The pages a tapped title's slide passes over (first, last; empty when first > last): made on
    // the way, they do not take the place of the tapped one in front.
    std::pair<int, int> m_passedOver{1, 0};
    std::unique_ptr<BVLazyPages> m_pages;
    rx::PublishRelay<rx::Unit> m_getDataTrigger;
};
