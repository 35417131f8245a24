#include "home/news/BVHomeNewsViewController.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/BaseNavigationBar.h"
#include "base/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedBackgroundIndicator.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "home/news/BVHomeNewsDetailsViewController.h"
#include "foundation/formatting/DateText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Label.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QUrl>
#include <cmath>

namespace {

// Design lengths of the news tab and its rows, scaled where used.
struct NewsStyle {
    double barHeight = 40, side = 14, top = 12, gap = 6, titleFont = 15, timeFont = 12, rowHeight = 78;
    double titleSpacing = 12;
};
constexpr NewsStyle kNews;

double ns(double v) { return scaledToWidth(v); }

} // namespace

BVHomeNewsListCell::BVHomeNewsListCell(const QString& identifier) : kit::TableViewCell(identifier) {
    setBackgroundColor(Qt::transparent);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundPage());
    m_titleLabel = new kit::Label;
    m_titleLabel->setNumberOfLines(2);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_timeLabel = new kit::Label;
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeTextTertiary());
    contentView()->addSubview(m_titleLabel);
    contentView()->addSubview(m_timeLabel);
}

void BVHomeNewsListCell::configure(const BVHomeNewsModel& model) {
    m_titleLabel->setText(model.title);
    m_timeLabel->setText(timestampDateTimeText(model.time, QStringLiteral("dd/MM HH:mm")));
}

void BVHomeNewsListCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    const double width = b.width() - 2 * ns(kNews.side);
    m_titleLabel->setFont(appFont(ns(kNews.titleFont), kit::FontWeight::Medium));
    m_timeLabel->setFont(appFont(ns(kNews.timeFont)));
    const double titleHeight = std::min(wrappedTextHeight(m_titleLabel->text(), m_titleLabel->font(), width), std::ceil(QFontMetricsF(m_titleLabel->font()).height() * 2));
    m_titleLabel->setFrame(QRectF(ns(kNews.side), ns(kNews.top), width, titleHeight));
    m_timeLabel->setFrame(QRectF(ns(kNews.side), ns(kNews.top) + titleHeight + ns(kNews.gap), width, std::ceil(QFontMetricsF(m_timeLabel->font()).height())));
}

BVHomeNewsListViewController::BVHomeNewsListViewController(QObject* parent) : BVBaseTableViewController<BVHomeNewsListViewModel>(parent) {}

BVHomeNewsListViewController::~BVHomeNewsListViewController() = default;

void BVHomeNewsListViewController::setupUI() {
    kit::TableView* table = tableView();
    table->registerCell<BVHomeNewsListCell>(QStringLiteral("cell"));
    table->setDataSource(this);
    table->setTableDelegate(this);
    view()->addSubview(table);
}

void BVHomeNewsListViewController::viewDidLoad() {
    BVBaseTableViewController<BVHomeNewsListViewModel>::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    QPointer<BVHomeNewsListViewController> weak(this);
    objectDisposeBag(this).insert(viewModel().transform({m_getData.asObservable(), id}).list.subscribe([weak](const QList<BVHomeNewsModel>& list) {
        if (!weak) return;
        weak->m_list = list;
        weak->tableView()->reloadData();
    }));
    m_getData.accept(rx::Unit());
}

void BVHomeNewsListViewController::viewDidLayoutSubviews() {
    BVBaseTableViewController<BVHomeNewsListViewModel>::viewDidLayoutSubviews();
    tableView()->setFrame(view()->bounds());
}

int BVHomeNewsListViewController::numberOfRows(kit::TableView*, int) { return int(m_list.size()); }

kit::TableViewCell* BVHomeNewsListViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVHomeNewsListCell*>(table->dequeueReusableCell(QStringLiteral("cell"), path));
    if (path.row >= 0 && path.row < m_list.size()) cell->configure(m_list.at(path.row));
    return cell;
}

std::optional<double> BVHomeNewsListViewController::heightForRow(kit::TableView*, kit::IndexPath) { return ns(kNews.rowHeight); }

void BVHomeNewsListViewController::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_list.size()) return;
    kit::NavigationController* navigation = navigationController();
    for (kit::ViewController* up = parentViewController(); !navigation && up; up = up->parentViewController()) navigation = up->navigationController();
    appNavigator().open(QStringLiteral("bv://home/news/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(m_list.at(path.row).id)), navigation);
}

std::optional<kit::ContextMenuConfiguration> BVHomeNewsListViewController::contextMenu(kit::TableView* view, kit::IndexPath path) {
    if (path.row < 0 || path.row >= m_list.size()) return std::nullopt;
    kit::ContextMenuConfiguration menu;
    menu.identifier = QVariant::fromValue(path);
    const QString id = m_list.at(path.row).id;
    menu.previewController = [id] {
        auto* article = new BVHomeNewsDetailsViewController;
        article->id = id;
        return article;
    };
    QPointer<BVHomeNewsListViewController> weak(this);
    QPointer<kit::TableView> table(view);
    menu.commit = [weak, table, path] {
        if (weak) weak->didSelectRow(table, path);
    };
    return menu;
}

BVHomeNewsViewController::BVHomeNewsViewController(QObject* parent) : BVBaseViewController<BVHomeNewsViewModel>(parent) {}

BVHomeNewsViewController::~BVHomeNewsViewController() = default;

kit::ScrollView* BVHomeNewsViewController::pageScrollView() {
    if (m_currentListView) return m_currentListView;
    return new kit::ScrollView;
}

void BVHomeNewsViewController::setListViewDidScrollCallback(std::function<void(kit::ScrollView*)> callback) {
    m_listViewDidScrollCallback = std::move(callback);
}

BVHomeNewsListViewController* BVHomeNewsViewController::madeList(int index) const {
    return m_pages ? qobject_cast<BVHomeNewsListViewController*>(m_pages->madePage(index)) : nullptr;
}

void BVHomeNewsViewController::viewDidLoad() {
    BVBaseViewController<BVHomeNewsViewModel>::viewDidLoad();
    m_pagingView = BVLazyPages::fillScreen(*this, ns(kNews.barHeight), 13, ns(kNews.titleSpacing));
    // The categories sit on pills over the paging list's own titles.
    m_pagingView->titleBar()->setHidden(true);
    m_segmentedView = addTopPillTitleStrip(view(), QStringList(), 0);
    BVSegmentedTitleView* bar = m_segmentedView;
    QPointer<BVHomeNewsViewController> weak(this);
    // A tapped title brings its list to the front when that list exists; its creation does otherwise.
    bar->onSelect = [weak](int index) {
        if (!weak || !weak->m_pagingView) return;
        BVHomeNewsListViewController* made = weak->madeList(index);
        weak->m_currentListView = made ? made->tableView() : nullptr;
        weak->m_pagingView->selectIndex(index, true);
    };
    objectDisposeBag(this).insert(viewModel().transform({m_getDataTrigger.asObservable()}).list.subscribe([weak](const QList<BVHomeNewsCategoryModel>& list) {
        if (weak) weak->showCategories(list);
    }));
    m_getDataTrigger.accept(rx::Unit());
}

void BVHomeNewsViewController::showCategories(const QList<BVHomeNewsCategoryModel>& list) {
    m_ids.clear();
    QStringList names;
    for (const BVHomeNewsCategoryModel& category : list) {
        m_ids << category.id;
        names << category.name;
    }
    m_segmentedView->dataSource().titles = names;
    m_segmentedView->setSelectedIndex(0);
    m_segmentedView->reloadData();
    QPointer<BVHomeNewsViewController> weak(this);
    const QStringList ids = m_ids;
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, names, [weak, ids](int index) -> kit::ViewController* {
        auto* page = new BVHomeNewsListViewController;
        page->id = ids.value(index);
        page->listViewDidScrollCallback = [weak](kit::ScrollView* scrollView) {
            if (weak && weak->m_listViewDidScrollCallback) weak->m_listViewDidScrollCallback(scrollView);
        };
        if (weak) weak->m_currentListView = page->tableView();
        return page;
    });
    BVSegmentedTitleView* bar = m_segmentedView;
    m_pages->onSelect = [bar](int index) { bar->setSelectedIndex(index); };
    m_pages->page(0);
}

#include "moc_BVHomeNewsViewController.cpp"
