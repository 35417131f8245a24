#include "home/weekly/BVEconomicEventsViewController.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVLoading.h"
#include "base/BVErrorView.h"
#include "base/BVProgressHUD.h"
#include "base/BaseNavigationBar.h"
#include "base/ButtonLayout.h"
#include "base/ScreenMetrics.h"
#include "base/capture/ViewSnapshots.h"
#include "base/screen/OwningViewController.h"
#include "base/share/BVCalendarShareV2ViewController.h"
#include "base/share/BVShareCodeView.h"
#include "base/share/BVShareLogoView.h"
#include "foundation/device/BVClock.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/GlobalPicker.h"
#include "home/calendar/BVCalendarDayScreens.h"
#include "home/calendar/BVCalendarManager.h"
#include "home/weekly/BVEconomicEventCells.h"
#include "kit/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>

namespace {

double weekLength(double design) { return scaledToWidth(design); }

// The lengths that differ between the phone and the tablet list.
struct WeeklyListStyle {
    double logoHeight, insetTop, insetSide, insetBottom, lineSpacing, headerHeight, footerHeight;
};
const WeeklyListStyle kPhoneList{102, 0, 14, 18, 12, 296, 283};
const WeeklyListStyle kTabletList{162, 0, 30, 36, 24, 608, 452};
const WeeklyListStyle& listStyle(bool tablet) { return tablet ? kTabletList : kPhoneList; }

// The row heights of a day card: heading row, events' heading row, any other row, the margin under
// the last row, and the card's own margin above the rows' sum.
struct DayCardHeights {
    double header, footer, item, lastMargin, base, first;
};
const DayCardHeights kPhoneCard{112, 125, 72, 6, 6, 117};
const DayCardHeights kTabletCard{180, 200, 106, 10, 10, 180};

bool showsChineseArtwork() { return BVLanguageManager::shared().currentLanguage() == QLatin1String("zh-Hans"); }

kit::Label* bannerLabel(double size, AppFontWeight weight, const QColor& colour) {
    auto* label = new kit::Label;
    label->setFont(appFont(weekLength(size), weight));
    label->setTextColor(colour);
    label->setTextAlignment(kit::TextAlignment::Center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.1);
    return label;
}

} // namespace

QString currentWeekRangeText(const QDateTime& now, const QTimeZone& zone, bool tablet) {
    const auto [start, end] = BVEconomicEventsViewModel::weekRange(now, zone);
    const QString format = tablet ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yy");
    return QDateTime::fromSecsSinceEpoch(start, zone).toString(format) + QLatin1Char('-') +
           QDateTime::fromSecsSinceEpoch(end, zone).toString(format);
}

// ---- Day card

BVEconomicDayCard::BVEconomicDayCard(bool tablet, const QString& identifier) : kit::CollectionViewCell(identifier), m_tablet(tablet) {
    setBackgroundColor(Qt::transparent);
    contentView()->setBackgroundColor(Qt::transparent);
    m_tableView = new kit::TableView;
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setScrollEnabled(false);
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSectionHeaderHeight(0);
    m_tableView->setSectionFooterHeight(0);
    m_tableView->setDataSource(this);
    m_tableView->setTableDelegate(this);
    if (tablet) {
        m_tableView->registerCell<BVEconomicEventIpadHeaderCell>(QStringLiteral("HeaderCell"));
        m_tableView->registerCell<BVEconomicEventIpadFooterCell>(QStringLiteral("FooterCell"));
        m_tableView->registerCell<BVEconomicEventsIpadItemCell>(QStringLiteral("ItemCell"));
    } else {
        m_tableView->registerCell<BVEconomicEventHeaderCell>(QStringLiteral("HeaderCell"));
        m_tableView->registerCell<BVEconomicEventFooterCell>(QStringLiteral("FooterCell"));
        m_tableView->registerCell<BVEconomicEventsItemCell>(QStringLiteral("cell"));
    }
    contentView()->addSubview(m_tableView);
    m_tableView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVEconomicDayCard::configure(const QList<BVCalendarDataModel>& first, const QList<BVCalendarDataModel>& last) {
    m_firstList = first;
    m_lastList = last;
    m_allList = first + last;
    m_tableView->reloadData();
}

void BVEconomicDayCard::prepareForReuse() {
    kit::CollectionViewCell::prepareForReuse();
    m_tableView->reloadData();
}

BVEconomicDayCard::Row BVEconomicDayCard::rowOf(int row, int dataCount, int eventCount, bool tablet) {
    const DayCardHeights& h = tablet ? kTabletCard : kPhoneCard;
    const int count = dataCount + eventCount;
    if (row == 0) return {QStringLiteral("HeaderCell"), h.header, count == 1};
    if (row == dataCount) {
        const bool single = eventCount == 1;
        return {QStringLiteral("FooterCell"), h.footer + (single ? h.lastMargin : 0), single};
    }
    const bool last = row + 1 == count;
    return {tablet ? QStringLiteral("ItemCell") : QStringLiteral("cell"), h.item + (last ? h.lastMargin : 0), last};
}

double BVEconomicDayCard::itemHeight(int dataCount, int eventCount, bool tablet) {
    const DayCardHeights& h = tablet ? kTabletCard : kPhoneCard;
    if (dataCount > 0 && eventCount > 0) return h.base + h.first + h.footer + h.item * (dataCount - 1) + h.item * (eventCount - 1);
    if (dataCount > 0) return h.base + h.first + h.item * (dataCount - 1);
    return h.base + h.first + h.item * (eventCount - 1);
}

kit::TableViewCell* BVEconomicDayCard::cellForRow(kit::TableView* view, kit::IndexPath path) {
    const Row row = rowOf(path.row, int(m_firstList.size()), int(m_lastList.size()), m_tablet);
    auto* cell = qobject_cast<BVEconomicEventRowCell*>(view->dequeueReusableCell(row.identifier, path));
    if (cell && path.row < m_allList.size())
        cell->configure(m_allList.at(path.row), row.isLast, BVCalendarManager::shared().clock().secondsSinceEpoch());
    return cell;
}

std::optional<double> BVEconomicDayCard::heightForRow(kit::TableView*, kit::IndexPath path) {
    return weekLength(rowOf(path.row, int(m_firstList.size()), int(m_lastList.size()), m_tablet).height);
}

void BVEconomicDayCard::didSelectRow(kit::TableView*, kit::IndexPath path) {
    if (path.row >= m_allList.size()) return;
    kit::ViewController* owner = owningViewController(this);
    appNavigator().open(calendarDetailRoute(QString::number(m_allList.at(path.row).id)), owner ? owner->navigationController() : nullptr);
}

// ---- Banners

BVEconomicBannerView::BVEconomicBannerView(bool tablet, const QString& identifier) : kit::CollectionReusableView(identifier) {
    kit::themeBackgroundColor(this, GlobalPicker::themeWeeklyCalendarPage());
    m_showImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bg")));
    m_showOtherImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_empty_bg")));
    for (kit::ImageView* image : {m_showImageView, m_showOtherImageView}) {
        image->setContentMode(kit::ContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        addSubview(image);
    }
    m_showImageView->makeConstraints([tablet](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.bottom().equalToSuperview().offset(-weekLength(tablet ? 16 : 8));
        make.height().equalTo(weekLength(tablet ? 578 : 282));
    });
    m_showOtherImageView->makeConstraints([this](kit::ConstraintMaker& make) { make.edges().equalTo(m_showImageView); });
    m_titleLabel = bannerLabel(tablet ? 70 : 30, semiboldItalic, GlobalPicker::weeklyCalendarTitle());
    m_titleLabel->setText(sys::localized(QStringLiteral("财经周历")));
    m_subTitle = bannerLabel(tablet ? 30 : 16, italic, GlobalPicker::textOnAccent());
    m_subTitle->setNumberOfLines(2);
    m_subTitle->setText(sys::localized(QStringLiteral("本周重点关注事项")));
    m_showOtherImageView->addSubview(m_titleLabel);
    m_showOtherImageView->addSubview(m_subTitle);
    m_titleLabel->makeConstraints([tablet](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(weekLength(tablet ? 42 : 22));
        make.trailing().equalToSuperview().offset(-weekLength(tablet ? 42 : 22));
        make.top().equalToSuperview().offset(weekLength(tablet ? 52 : 26));
    });
    m_subTitle->makeConstraints([this, tablet](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(weekLength(tablet ? 30 : 16));
        make.trailing().equalToSuperview().offset(-weekLength(tablet ? 30 : 16));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(weekLength(2));
    });
    m_timeLabel = bannerLabel(tablet ? 28 : 14, semiboldItalic, GlobalPicker::themeBlueColor());
    kit::themeBackgroundColor(m_timeLabel, GlobalPicker::themeBackgroundElevated());
    m_timeLabel->setCornerRadius(weekLength(tablet ? 30 : 15));
    m_timeLabel->setClipsToBounds(true);
    addSubview(m_timeLabel);
    m_timeLabel->makeConstraints([tablet](kit::ConstraintMaker& make) {
        make.width().equalTo(weekLength(tablet ? 404 : 202));
        make.height().equalTo(weekLength(tablet ? 60 : 30));
        make.centerX().equalToSuperview();
        make.bottom().equalToSuperview().offset(-weekLength(tablet ? 36 : 14));
    });
    const bool chinese = showsChineseArtwork();
    m_showImageView->setHidden(!chinese);
    m_showOtherImageView->setHidden(chinese);
    m_timeLabel->setText(currentWeekRangeText(BVCalendarManager::shared().clock().now(), QTimeZone::systemTimeZone(), tablet));
}

BVEconomicClosingView::BVEconomicClosingView(bool tablet, const QString& identifier) : kit::CollectionReusableView(identifier) {
    setBackgroundColor(Qt::transparent);
    m_bottomImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bottom2")));
    m_bottomOtherImageView = new kit::ImageView(kit::Image::named(QStringLiteral("economic_events_bottom2_other")));
    const double inset = weekLength(tablet ? 30 : 12);
    for (kit::ImageView* image : {m_bottomImageView, m_bottomOtherImageView}) {
        image->setContentMode(kit::ContentMode::ScaleAspectFill);
        image->setClipsToBounds(true);
        image->setCornerRadius(tablet ? 40 : 20);
        addSubview(image);
        image->makeConstraints([inset](kit::ConstraintMaker& make) {
            make.left().equalToSuperview().offset(inset);
            make.right().equalToSuperview().offset(-inset);
            make.top().equalToSuperview();
            make.bottom().equalToSuperview().offset(-bottomSafeAreaInset());
        });
    }
    m_bottomLabel = bannerLabel(tablet ? 22 : 16, kit::FontWeight::Medium, GlobalPicker::weeklyCalendarSlogan());
    m_bottomLabel->setText(sys::localized(QStringLiteral("全球最透明外汇券商")));
    m_bottomOtherImageView->addSubview(m_bottomLabel);
    m_bottomLabel->makeConstraints([tablet](kit::ConstraintMaker& make) {
        make.left().equalToSuperview().offset(weekLength(tablet ? 30 : 20));
        make.right().equalToSuperview().offset(-weekLength(tablet ? 30 : 20));
        make.bottom().equalToSuperview().offset(-weekLength(tablet ? 12 : 6));
    });
    const bool chinese = showsChineseArtwork();
    m_bottomImageView->setHidden(!chinese);
    m_bottomOtherImageView->setHidden(chinese);
}

// ---- Screen

BVEconomicEventsScreen::BVEconomicEventsScreen(bool tablet, QObject* parent)
    : BVBaseViewController<BVEconomicEventsViewModel>(parent), m_tablet(tablet) {}
BVEconomicEventsScreen::~BVEconomicEventsScreen() = default;

void BVEconomicEventsScreen::viewDidLoad() {
    BVBaseViewController<BVEconomicEventsViewModel>::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("财经周历")));
    kit::themeBackgroundColor(view(), GlobalPicker::themeWeeklyCalendarPage());
    BaseNavigationBar* bar = xNavBar();
    bar->setTitle(title());
    kit::Theme::unbind(bar, QStringLiteral("backgroundColor"));
    bar->setBackgroundColor(Qt::transparent);
    // The tablet's title shows until the first scroll sets it.
    if (!m_tablet) bar->titleLabel()->setAlpha(0);
    kit::Theme::unbind(bar->titleLabel(), QStringLiteral("textColor"));
    bar->titleLabel()->setTextColor(GlobalPicker::textOnAccent());
    bar->setXtintColor(kit::ColorPicker{GlobalPicker::textOnAccent(), GlobalPicker::textOnAccent()});
    setupUI();
    bindViewModel();
    view()->bringSubviewToFront(bar);
}

void BVEconomicEventsScreen::setupUI() {
    const WeeklyListStyle& style = listStyle(m_tablet);
    // The strips of the shared picture lie behind the list.
    m_headerView = new BVShareLogoView;
    m_codeView = new BVShareCodeView;
    view()->addSubview(m_headerView);
    view()->addSubview(m_codeView);
    m_headerView->makeConstraints([&style](kit::ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.height().equalTo(weekLength(style.logoHeight));
    });
    m_codeView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalTo(m_headerView->anchors().bottom()).offset(weekLength(16));
        make.height().equalTo(weekLength(104));
    });

    auto layout = std::make_unique<kit::CollectionViewFlowLayout>();
    m_collectionView = new kit::CollectionView(std::move(layout));
    m_collectionView->setHidden(true);
    if (m_tablet) {
        m_collectionView->registerCell<BVEconomicEventsForiPadCell>(QStringLiteral("Cell"));
        m_collectionView->registerSupplementaryView<BVEconomicIpadHeaderView>(kit::CollectionView::elementKindSectionHeader, QStringLiteral("HeaderView"));
        m_collectionView->registerSupplementaryView<BVEconomicIpadFooterView>(kit::CollectionView::elementKindSectionFooter, QStringLiteral("FooterView"));
    } else {
        m_collectionView->registerCell<BVEconomicEventsCell>(QStringLiteral("Cell"));
        m_collectionView->registerSupplementaryView<BVEconomicHeaderView>(kit::CollectionView::elementKindSectionHeader, QStringLiteral("HeaderView"));
        m_collectionView->registerSupplementaryView<BVEconomicFooterView>(kit::CollectionView::elementKindSectionFooter, QStringLiteral("FooterView"));
    }
    kit::themeBackgroundColor(m_collectionView, GlobalPicker::themeWeeklyCalendarPage());
    m_collectionView->setAlwaysBounceVertical(true);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setDataSource(this);
    m_collectionView->setCollectionDelegate(this);
    view()->addSubview(m_collectionView);
    m_collectionView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });

    m_shareButton = new kit::Button;
    m_shareButton->setBackgroundImage(kit::Image::named(QStringLiteral("nav_share")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_shareButton->setTintColor(GlobalPicker::textOnAccent());
    if (m_tablet) setHitAreaInsets(m_shareButton, {6, 6, 6, 6});
    m_shareButton->addAction(kit::ControlEvent::TouchUpInside, [this] { shareButtonAction(); });
    xNavBar()->contentView()->addSubview(m_shareButton);
    m_shareButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-weekLength(14));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(weekLength(20));
    });
}

void BVEconomicEventsScreen::bindViewModel() {
    BVEconomicEventsViewModel& vm = viewModel();
    rx::DisposeBag& bag = objectDisposeBag(this);
    rx::PublishSubject<rx::Unit> getData;
    QPointer<BVEconomicEventsScreen> weak(this);
    bag.insert(vm.transform({getData.asObservable()}).list.drive([weak](const BVEconomicEventsWeek& week) {
        if (!weak) return;
        weak->m_list = week;
        weak->m_collectionView->reloadData();
    }));
    bag.insert(vm.loading.asDriver().drive([weak](bool loading) {
        if (!weak) return;
        weak->m_collectionView->setHidden(loading);
        weak->m_shareButton->setHidden(loading);
        BVLoading::loadingBinder(weak->view(), loading);
    }));
    bag.insert(vm.error.asDriver().drive([weak](const rx::Error&) {
        if (weak) weak->errorView()->showBelowNavigationBar();
    }));
    getData.onNext(rx::Unit{});
}

kit::CollectionViewCell* BVEconomicEventsScreen::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    auto* card = qobject_cast<BVEconomicDayCard*>(view->dequeueReusableCell(QStringLiteral("Cell"), path));
    if (card && path.item() < m_list.size()) card->configure(m_list.at(path.item()).data, m_list.at(path.item()).event);
    return card;
}

kit::CollectionReusableView* BVEconomicEventsScreen::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind, kit::IndexPath path) {
    const bool header = kind == kit::CollectionView::elementKindSectionHeader;
    return view->dequeueReusableSupplementaryView(kind, header ? QStringLiteral("HeaderView") : QStringLiteral("FooterView"), path);
}

std::optional<QSizeF> BVEconomicEventsScreen::sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) {
    if (path.item() >= m_list.size()) return QSizeF(0, 0);
    const BVEconomicEventsDay& day = m_list.at(path.item());
    const double width = view->width() > 0 ? view->width() : screenWidth();
    return QSizeF(std::max(0.0, width - 2 * weekLength(listStyle(m_tablet).insetSide)),
                  weekLength(BVEconomicDayCard::itemHeight(int(day.data.size()), int(day.event.size()), m_tablet)));
}

std::optional<kit::Insets> BVEconomicEventsScreen::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const WeeklyListStyle& style = listStyle(m_tablet);
    return kit::Insets{weekLength(style.insetTop), weekLength(style.insetSide), weekLength(style.insetBottom), weekLength(style.insetSide)};
}

std::optional<double> BVEconomicEventsScreen::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return weekLength(listStyle(m_tablet).lineSpacing);
}

std::optional<QSizeF> BVEconomicEventsScreen::referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int) {
    const double width = view->width() > 0 ? view->width() : screenWidth();
    return QSizeF(width, statusBarHeight() + weekLength(listStyle(m_tablet).headerHeight));
}

std::optional<QSizeF> BVEconomicEventsScreen::referenceSizeForFooter(kit::CollectionView* view, kit::CollectionViewLayout*, int) {
    const double width = view->width() > 0 ? view->width() : screenWidth();
    return QSizeF(width, weekLength(listStyle(m_tablet).footerHeight) + bottomSafeAreaInset());
}

void BVEconomicEventsScreen::scrollViewDidScroll(kit::ScrollView* scrollView) {
    const double y = scrollView->contentOffset().y();
    // The list does not bounce below its top.
    if (y < 0) scrollView->setContentOffset({0, 0});
    const double total = navigationBarTotalHeight();
    const double alpha = total > 0 ? std::clamp(y / total, 0.0, 1.0) : 0;
    QColor bar = GlobalPicker::themeWeeklyCalendarBar().current();
    bar.setAlphaF(alpha);
    xNavBar()->setBackgroundColor(bar);
    xNavBar()->titleLabel()->setAlpha(alpha);
}

void BVEconomicEventsScreen::shareButtonAction() {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), this);
        return;
    }
    if (m_capturing) return;
    m_capturing = true;
    // The capture's claim on the overlay ends with its callback, whether or not that ever runs.
    auto loading = std::make_shared<BVProgressHUD::LoadingClaim>();
    loading->set(true);
    m_collectionView->setContentOffset(m_collectionView->contentOffset(), false);
    m_collectionView->setScrollEnabled(false);
    QPointer<BVEconomicEventsScreen> weak(this);
    ViewSnapshots::snapshotLongImage(m_collectionView, nullptr, m_codeView, [weak, loading](const QImage& image) {
        // The overlay goes even when the screen has gone; a capture without a picture opens no poster.
        loading->set(false);
        if (!weak) return;
        weak->m_capturing = false;
        if (!image.isNull()) {
            auto* poster = new BVCalendarShareV2ViewController;
            poster->centerImage = image;
            poster->setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
            weak->present(poster, true);
        }
        weak->m_collectionView->setScrollEnabled(true);
    });
}

#include "moc_BVEconomicEventsViewController.cpp"
