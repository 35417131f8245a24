#include "home/news/BVHomeNewsViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/progress/BVLoading.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedBackgroundIndicator.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "home/palette/HomePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "home/news/BVHomeNewsDetailsViewController.h"
#include "foundation/formatting/DateText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/controller/NavigationController.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QUrl>
#include <cmath>

namespace {

// Design lengths of the news tab and its rows, scaled where used.
struct NewsStyle {
    double barHeight = 40, titleSpacing = 12;
    double pillTrim = 6;  // the selected title's pill narrower than its title
};
constexpr NewsStyle kNews;

// Design lengths of an article row, scaled where used.
struct NewsRowStyle {
    double rowHeight = 88, side = 14, gap = 10, titleFont = 14, tagFont = 12, timeFont = 10;
    double pictureWidth = 97.08, pictureHeight = 60, lineInset = 12, cardBottom = 12;
    double tabBarClearance = 36; // the list's bottom inset above the tab bar
};
constexpr NewsRowStyle kNewsRow;
// The picture's and the card's corners and the separator's lift off the row's bottom; not scaled.
constexpr double kNewsPictureCorner = 10, kNewsCardCorner = 14, kNewsLineLift = 0.1;

} // namespace

BVHomeNewsCell::BVHomeNewsCell(const QString& identifier) : kit::TableViewCell(identifier) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
    m_showImageView = new kit::ImageView;
    m_showImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_showImageView->setClipsToBounds(true);
    m_showImageView->setCornerRadius(kNewsPictureCorner);
    m_titleLabel = new kit::Label;
    m_titleLabel->setNumberOfLines(2);
    kit::themeTextColor(m_titleLabel, text);
    m_tagLabel = new kit::Label;
    kit::themeTextColor(m_tagLabel, GlobalPicker::themeNewsTag());
    m_timeLabel = new kit::Label;
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeNewsTime());
    m_lineView = new kit::View;
    m_lineView->setTag(100);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeNewsDivider());
    for (kit::View* v : std::initializer_list<kit::View*>{m_showImageView, m_titleLabel, m_tagLabel, m_timeLabel, m_lineView}) contentView()->addSubview(v);
}

void BVHomeNewsCell::configure(const BVHomeNewsModel& model) {
    m_titleLabel->setText(model.title);
    m_tagLabel->setText(model.source);
    m_timeLabel->setText(newsTimeText(model.time, QDateTime::currentDateTime()));
    // An address that is none leaves the picture as it was.
    const QUrl address(model.thumbnail, QUrl::StrictMode);
    if (address.isValid() && !address.scheme().isEmpty())
        m_showImageView->setImageUrl(address, kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_home_lt") : QStringLiteral("default_home")));
    setNeedsLayout();
}

void BVHomeNewsCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const NewsRowStyle& s = kNewsRow;
    const QRectF b = contentView()->bounds();
    const kit::LeadingPlacer place{b.width(), isRightToLeft()};
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Semibold));
    m_tagLabel->setFont(appFont(scaledToWidth(s.tagFont)));
    m_timeLabel->setFont(appFont(scaledToWidth(s.timeFont)));
    const double pictureWidth = scaledToWidth(s.pictureWidth), pictureHeight = scaledToWidth(s.pictureHeight);
    const double pictureX = b.width() - scaledToWidth(s.side) - pictureWidth;
    const double pictureY = (b.height() - pictureHeight) / 2;
    place(m_showImageView, pictureX, pictureY, pictureWidth, pictureHeight);
    const double textRight = pictureX - scaledToWidth(s.gap);
    const double titleWidth = std::max(0.0, textRight - scaledToWidth(s.side));
    const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    place(m_titleLabel, scaledToWidth(s.side), scaledToWidth(s.side), titleWidth, titleHeight);
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    const double timeWidth = std::min(titleWidth, std::ceil(time.width()));
    const double bottom = pictureY + pictureHeight;
    place(m_timeLabel, textRight - timeWidth, bottom - std::ceil(time.height()), timeWidth, std::ceil(time.height()));
    const double tagHeight = std::ceil(m_tagLabel->intrinsicContentSize().height());
    place(m_tagLabel, scaledToWidth(s.side), bottom - tagHeight, std::max(0.0, titleWidth - timeWidth - scaledToWidth(s.gap)), tagHeight);
    const double pixel = hairlineWidth();
    place(m_lineView, scaledToWidth(s.lineInset), b.height() - kNewsLineLift - pixel, std::max(0.0, b.width() - 2 * scaledToWidth(s.lineInset)), pixel);
}

BVHomeNewsListViewController::BVHomeNewsListViewController(QObject* parent) : BVBaseTableViewController<BVHomeNewsListViewModel>(parent) {}

BVHomeNewsListViewController::~BVHomeNewsListViewController() = default;

void BVHomeNewsListViewController::setupUI() {
    kit::TableView* table = tableView();
    table->registerCell<BVHomeNewsCell>(BVHomeNewsCell::reuseIdentifier);
    table->setDataSource(this);
    table->setTableDelegate(this);
    // The list keeps the tab bar's room in its own bottom inset. The safe area adds nothing: on the
    // home page it follows where the page has scrolled the list, so that its failure view took a
    // room cut short by the part of the list still below the screen.
    table->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    view()->addSubview(table);
}

void BVHomeNewsListViewController::viewDidLoad() {
    BVBaseTableViewController<BVHomeNewsListViewModel>::viewDidLoad();
    xNavBar()->setHidden(true);
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    QPointer<BVHomeNewsListViewController> weak(this);
    BVHomeNewsListViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    bag.insert(vm.transform({id, reloadTrigger.asObservable(), m_getData.asObservable()}).list.subscribe([weak](const QList<BVHomeNewsModel>& list) {
        if (!weak) return;
        weak->m_list = list;
        weak->tableView()->reloadData();
    }));
    QPointer<kit::View> host(view());
    bag.insert(vm.hudLoading.asDriver().drive([host](bool loading) {
        if (host) BVLoading::loadingBinder(host, loading);
    }));
    m_getData.accept(rx::Unit());
}

void BVHomeNewsListViewController::viewDidLayoutSubviews() {
    BVBaseTableViewController<BVHomeNewsListViewModel>::viewDidLayoutSubviews();
    // The rows stand as one card inset from the sides.
    const QRectF b = view()->bounds();
    const double side = scaledToWidth(kNewsRow.side);
    tableView()->setFrame({side, 0, std::max(0.0, b.width() - 2 * side), b.height()});
    // Room under the card, then clear of the tab bar.
    kit::Insets inset = tableView()->contentInset();
    const double bottom = scaledToWidth(kNewsRow.cardBottom) + tabBarTotalHeight() + scaledToWidth(kNewsRow.tabBarClearance);
    if (inset.bottom != bottom) {
        inset.bottom = bottom;
        tableView()->setContentInset(inset);
    }
}

int BVHomeNewsListViewController::numberOfRows(kit::TableView*, int) { return int(m_list.size()); }

kit::TableViewCell* BVHomeNewsListViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVHomeNewsCell*>(table->dequeueReusableCell(BVHomeNewsCell::reuseIdentifier, path));
    if (path.row >= 0 && path.row < m_list.size()) cell->configure(m_list.at(path.row));
    // The first and last rows round the card's corners; the last shows no separator.
    const int count = int(m_list.size());
    const unsigned corners = count == 1 ? unsigned(kit::AllCorners) : path.row == 0 ? unsigned(kit::TopCorners) : path.row == count - 1 ? unsigned(kit::BottomCorners) : 0u;
    cell->contentView()->setCornerRadius(corners ? kNewsCardCorner : 0);
    cell->contentView()->setMaskedCorners(corners ? corners : unsigned(kit::AllCorners));
    cell->contentView()->setClipsToBounds(corners != 0);
    cell->lineView()->setHidden(path.row == count - 1);
    return cell;
}

std::optional<double> BVHomeNewsListViewController::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kNewsRow.rowHeight); }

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
    m_pagingView = BVLazyPages::fillScreen(*this, scaledToWidth(kNews.barHeight), 13, scaledToWidth(kNews.titleSpacing));
    // The categories sit on pills over the paging list's own titles.
    m_pagingView->titleBar()->setHidden(true);
    // Only the category on screen is shown while the lists rest.
    m_pagingView->setHidesPagesOutOfView(true);
    m_segmentedView = addTopPillTitleStrip(view(), QStringList(), -scaledToWidth(kNews.pillTrim));
    BVSegmentedTitleView* bar = m_segmentedView;
    QPointer<BVHomeNewsViewController> weak(this);
    // A tapped title brings its list to the front when that list exists; its creation does otherwise.
    bar->onSelect = [weak](int index) {
        if (!weak || !weak->m_pagingView) return;
        BVHomeNewsListViewController* made = weak->madeList(index);
        weak->m_currentListView = made ? made->tableView() : nullptr;
        const int from = weak->m_pagingView->selectedIndex();
        weak->m_passedOver = {std::min(from, index) + 1, std::max(from, index) - 1};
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
        if (weak && (index < weak->m_passedOver.first || index > weak->m_passedOver.second)) weak->m_currentListView = page->tableView();
        return page;
    });
    BVSegmentedTitleView* bar = m_segmentedView;
    m_pages->onSelect = [bar](int index) { bar->setSelectedIndex(index); };
    m_pages->page(0);
}

#include "moc_BVHomeNewsViewController.cpp"
