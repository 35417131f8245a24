#include "home/calendar/BVCalendarFeaturedViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/chart/LineChartView.h"
#include "base/display/RightToLeft.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "home/palette/HomePalette.h"
#include "foundation/device/BVClock.h"
#include "foundation/formatting/DateText.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/calendar/BVCalendarDayScreens.h"
#include "home/calendar/BVCalendarDetailViewController.h"
#include "home/calendar/BVCalendarEconomyViewController.h"
#include "home/calendar/BVCalendarManager.h"
#include "home/calendar/BVCalendarReminders.h"
#include "home/calendar/BVCalendarStateView.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Lengths of the featured page, in design points (scaled where used).
struct FeaturedPageStyle {
    double side = 14;
    double header = 40;
    double hotCard = 116;
    double economyRow = 250;
    double sectionBottom = 16;
    double cardGap = 12;  // between the separate cards of an economy's list
    // An economy's grid of releases: its top in the cell, what a tile's width leaves of the screen's
    // (two tiles a row), a tile's height, the gap between tiles and the room under the last row.
    double gridTop = 50;
    double gridLess = 66;
    double tileHeight = 86;
    double tileGap = 10;
    double gridBottom = 16;
};
const FeaturedPageStyle kFeatured;

double featuredLength(double design) { return scaledToWidth(design); }

kit::Label* featuredLabel(kit::View* parent, double size, kit::FontWeight weight = kit::FontWeight::Regular, double alpha = 1) {
    auto* label = new kit::Label;
    label->setFont(appFont(featuredLength(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    parent->addSubview(label);
    return label;
}

QString featuredFigure(const QString& text) { return text.isEmpty() ? QStringLiteral("--") : text; }

// A line in the text colour at 0.1 along the bottom of `parent`, `inset` (design length) in from
// its sides and `height` points high.
kit::View* featuredLine(kit::View* parent, double inset, double height) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeFillFaint());
    parent->addSubview(line);
    line->makeConstraints([inset, height](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(featuredLength(inset));
        make.trailing().equalToSuperview().offset(-featuredLength(inset));
        make.bottom().equalToSuperview();
        make.height().equalTo(height);
    });
    return line;
}

// The separator under a card of a section: 12 in from the sides, 0.36 high on phones and 0.5 on
// tablets (not scaled).
kit::View* featuredSeparator(kit::View* content) {
    kit::View* line = featuredLine(content, 12, isIPad() ? 0.5 : 0.36);
    line->setTag(100);
    return line;
}

} // namespace

BVCalendarFeaturedCell::BVCalendarFeaturedCell(const QString& identifier, QWidget* parent) : kit::CollectionViewCell(identifier, parent) {
    kit::View* content = contentView();
    kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundElevated());
    const double side = featuredLength(kFeatured.side);
    m_flag = new kit::ImageView;
    m_flag->setClipsToBounds(true);
    m_flag->setCornerRadius(featuredLength(8));
    content->addSubview(m_flag);
    m_flag->makeConstraints([side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.top().equalToSuperview().offset(featuredLength(12));
        make.width().height().equalTo(featuredLength(14));
    });
    m_time = featuredLabel(content, 12, kit::FontWeight::Regular, 0.5);
    m_time->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_flag->anchors().trailing()).offset(featuredLength(4));
        make.centerY().equalTo(m_flag->anchors().centerY());
    });
    m_bell = makeReminderBellButton([this] {
        BVCalendarReminders::bellTapped(this, infoModel ? std::optional(BVReminderRecord::of(*infoModel)) : std::nullopt, BVReminderMember::other);
    });
    content->addSubview(m_bell);
    m_bell->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_time->anchors().trailing()).offset(featuredLength(4));
        make.centerY().equalTo(m_time->anchors().centerY());
        make.width().height().equalTo(featuredLength(14));
    });
    m_title = featuredLabel(content, 14);
    m_title->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.top().equalTo(m_flag->anchors().bottom()).offset(featuredLength(10));
        make.trailing().equalToSuperview().offset(-featuredLength(70));
    });
    // Previous at the leading side, forecast in the middle, actual at the trailing side, each value
    // standing on its caption.
    const QString captions[] = {QStringLiteral("前值"), QStringLiteral("预测"), QStringLiteral("公布")};
    for (int i = 0; i < 3; ++i) {
        kit::Label* caption = featuredLabel(content, 12, kit::FontWeight::Regular, 0.6);
        caption->setText(sys::localized(captions[i]));
        m_figures[i] = featuredLabel(content, 16, kit::FontWeight::Semibold);
        caption->makeConstraints([i](kit::ConstraintMaker& make) {
            make.bottom().equalToSuperview().offset(-featuredLength(10));
            if (i == 0) make.leading().equalToSuperview().offset(featuredLength(28));
            else if (i == 1) make.centerX().equalToSuperview();
            else make.trailing().equalToSuperview().offset(-featuredLength(28));
        });
        m_figures[i]->makeConstraints([caption, i](kit::ConstraintMaker& make) {
            make.bottom().equalTo(caption->anchors().top());
            if (i == 0) make.leading().equalTo(caption->anchors().leading());
            else if (i == 1) make.centerX().equalTo(caption->anchors().centerX());
            else make.trailing().equalTo(caption->anchors().trailing());
        });
    }
    m_trend = new LineChartView;
    content->addSubview(m_trend);
    m_trend->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_flag->anchors().top());
        make.width().equalTo(featuredLength(60));
        make.height().equalTo(featuredLength(50));
    });
    m_line = featuredSeparator(content);
}

void BVCalendarFeaturedCell::configure(const BVCalendarFeaturedHotModel& model, qint64 nowSeconds) {
    infoModel = model;
    m_flag->setImage(calendarFlag(model.countryCode));
    m_time->setText(timestampDateTimeText(model.datetime, QStringLiteral("dd/MM HH:mm")));
    m_title->setText(model.title);
    m_figures[0]->setText(featuredFigure(model.previous));
    m_figures[1]->setText(featuredFigure(model.forecast));
    m_figures[2]->setText(featuredFigure(model.actual));
    // Fewer than three values draw no line (a reused card shows none of its last record's). The
    // line rises when its last value is above the one before.
    const qsizetype count = model.actualTrend.size();
    const bool drawn = count >= 3;
    m_trend->setHidden(!drawn);
    if (drawn) {
        const std::vector<double> values(model.actualTrend.begin(), model.actualTrend.end());
        m_trend->setData(values, values[size_t(count - 2)] < values.back());
    } else {
        m_trend->setData({}, true);
    }
    BVCalendarReminders::configureBell(m_bell, model.datetime, model.isAdd, nowSeconds);
}

BVCalendarFeaturedHeaderView::BVCalendarFeaturedHeaderView(const QString& identifier, QWidget* parent) : kit::CollectionReusableView(identifier, parent) {
    setBackgroundColor(Qt::transparent);
    m_background = new kit::View;
    addSubview(m_background);
    m_background->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.leading().equalToSuperview().offset(featuredLength(kFeatured.side));
        make.trailing().equalToSuperview().offset(-featuredLength(kFeatured.side));
    });
    kit::View* background = m_background;
    kit::themeBackgroundColor(background, GlobalPicker::themeBackgroundElevated());
    background->setCornerRadius(16);
    background->setMaskedCorners(kit::TopCorners);
    background->setClipsToBounds(true);
    m_title = featuredLabel(background, 14, kit::FontWeight::Medium);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(featuredLength(14));
        make.centerY().equalToSuperview();
    });
    // A hairline under the title, one physical pixel high.
    m_line = featuredLine(background, 16, hairlineWidth());
}

BVCalendarEconomyItemCell::BVCalendarEconomyItemCell(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(12);
    kit::themeBackgroundColor(this, GlobalPicker::themeCalendarEconomyTile());
    m_title = featuredLabel(this, 13);
    m_title->setNumberOfLines(2);
    m_time = featuredLabel(this, 12, kit::FontWeight::Regular, 0.5);
    m_actual = featuredLabel(this, 14, kit::FontWeight::Semibold);
    const double side = featuredLength(12);
    m_title->makeConstraints([side](kit::ConstraintMaker& make) {
        make.leading().top().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
    });
    m_time->makeConstraints([side](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-featuredLength(14));
        make.trailing().equalToSuperview().offset(-side);
    });
    m_actual->makeConstraints([side](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-featuredLength(14));
        make.leading().equalToSuperview().offset(side);
    });
}

void BVCalendarEconomyItemCell::configure(const BVCalendarFeaturedMainItemModel& model) {
    m_title->setText(model.title);
    m_time->setText(timestampDateTimeText(model.datetime, QStringLiteral("dd/MM")));
    m_actual->setText(featuredFigure(model.actual));
}

BVCalendarEconomyCell::BVCalendarEconomyCell(const QString& identifier, QWidget* parent) : kit::CollectionViewCell(identifier, parent) {
    kit::View* content = contentView();
    kit::themeBackgroundColor(content, GlobalPicker::themeBackgroundElevated());
    const double side = featuredLength(kFeatured.side);
    m_flag = new kit::ImageView;
    m_flag->setClipsToBounds(true);
    m_flag->setCornerRadius(featuredLength(8));
    content->addSubview(m_flag);
    m_flag->makeConstraints([side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.top().equalToSuperview().offset(side);
        make.width().height().equalTo(featuredLength(14));
    });
    m_name = featuredLabel(content, 12);
    m_name->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_flag->anchors().trailing()).offset(featuredLength(6));
        make.centerY().equalTo(m_flag->anchors().centerY());
    });
    m_more = new kit::Button(sys::localized(QStringLiteral("更多")));
    m_more->titleLabel()->setFont(appFont(featuredLength(12)));
    m_more->setTitleColor(GlobalPicker::inactiveGrey());
    // The arrow points to the trailing side.
    m_more->setImage(kit::Image::named(QStringLiteral("home_right")).imageFlippedForRightToLeftLayoutDirection());
    layoutImage(m_more, ButtonImagePosition::right, featuredLength(6));
    setHitAreaInsets(m_more, {10, featuredLength(16), 10, featuredLength(16)});
    content->addSubview(m_more);
    // The spacing between title and arrow widens the button beyond its content.
    const double moreWidth = m_more->intrinsicContentSize().width() + featuredLength(6);
    m_more->makeConstraints([this, side, moreWidth](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-side);
        make.centerY().equalTo(m_flag->anchors().centerY());
        make.width().equalTo(moreWidth);
    });
    m_more->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (onMore) onMore(m_model);
    });
    m_strip = new kit::ScrollView;
    m_strip->setShowsHorizontalScrollIndicator(false);
    m_strip->setShowsVerticalScrollIndicator(false);
    m_strip->setBounces(false);
    content->addSubview(m_strip);
    m_strip->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(featuredLength(kFeatured.gridTop));
    });
    m_line = featuredSeparator(content);
}

void BVCalendarEconomyCell::configure(const BVCalendarEconomyModel& model) {
    m_model = model;
    m_flag->setImage(calendarFlag(model.countryCode));
    m_name->setText(model.countryName);
    qDeleteAll(m_tiles);
    m_tiles.clear();
    for (int i = 0; i < model.list.size(); ++i) {
        auto* tile = new BVCalendarEconomyItemCell;
        tile->configure(model.list.at(i));
        m_strip->addSubview(tile);
        auto* tap = new kit::TapGestureRecognizer;
        const BVCalendarFeaturedMainItemModel item = model.list.at(i);
        tap->addAction([this, item](kit::GestureRecognizer*) {
            if (onTile) onTile(item);
        });
        tile->addGestureRecognizer(tap);
        m_tiles.append(tile);
    }
    m_strip->setContentOffset({0, 0});
    setNeedsLayout();
}

void BVCalendarEconomyCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    m_strip->layoutIfNeeded();
    // Two columns from the leading side, further rows scrolled to inside the cell.
    const FeaturedPageStyle& s = kFeatured;
    const double width = std::max(0.0, (screenWidth() - featuredLength(s.gridLess)) * 0.5 - 1);
    const double height = featuredLength(s.tileHeight), gap = featuredLength(s.tileGap), side = featuredLength(s.side);
    const double gridWidth = m_strip->bounds().width();
    const kit::LeadingPlacer place{gridWidth, isInterfaceRightToLeft()};
    for (int i = 0; i < m_tiles.size(); ++i)
        place(m_tiles[i], side + (i % 2) * (width + gap), (i / 2) * (height + gap), width, height);
    const qsizetype rows = (m_tiles.size() + 1) / 2;
    const double contentHeight = rows == 0 ? 0 : rows * (height + gap) - gap + featuredLength(s.gridBottom);
    m_strip->setContentSize({gridWidth, std::max(contentHeight, m_strip->bounds().height())});
}

BVCalendarFeaturedPresenter::BVCalendarFeaturedPresenter(kit::CollectionView* list) : m_list(list) {
    list->registerSupplementaryView<BVCalendarFeaturedHeaderView>(kit::CollectionView::elementKindSectionHeader, BVCalendarFeaturedHeaderView::reuseIdentifier);
    list->registerCell<BVCalendarFeaturedCell>(BVCalendarFeaturedCell::reuseIdentifier);
    list->registerCell<BVCalendarEconomyCell>(BVCalendarEconomyCell::reuseIdentifier);
    list->setDataSource(this);
    list->setCollectionDelegate(this);
}

void BVCalendarFeaturedPresenter::setSections(const QList<BVCalendarFeaturedSectionModel>& sections) {
    m_sections = sections;
    m_list->reloadData();
}

int BVCalendarFeaturedPresenter::numberOfItems(kit::CollectionView*, int section) { return int(m_sections.at(section).items.size()); }

// A section's title is its header view: the page's sections have one, an economy list not.
kit::CollectionReusableView* BVCalendarFeaturedPresenter::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind,
                                                                                      kit::IndexPath path) {
    if (kind != kit::CollectionView::elementKindSectionHeader || path.section >= m_sections.size()) return nullptr;
    auto* header = qobject_cast<BVCalendarFeaturedHeaderView*>(view->dequeueReusableSupplementaryView(kind, BVCalendarFeaturedHeaderView::reuseIdentifier, path));
    if (header) header->titleLabel()->setText(m_sections.at(path.section).header);
    return header;
}

std::optional<QSizeF> BVCalendarFeaturedPresenter::referenceSizeForHeader(kit::CollectionView* view, kit::CollectionViewLayout*, int section) {
    if (section >= m_sections.size() || m_sections.at(section).header.isEmpty()) return QSizeF(0, 0);
    return QSizeF(view->width(), featuredLength(kFeatured.header));
}

kit::CollectionViewCell* BVCalendarFeaturedPresenter::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    const BVCalendarFeaturedSectionModel& section = m_sections.at(path.section);
    const BVCalendarCalendarSectionItem& item = section.items.at(path.item());
    kit::CollectionViewCell* shown = nullptr;
    kit::View* line = nullptr;
    if (const auto* hot = std::get_if<BVCalendarFeaturedHotModel>(&item)) {
        auto* cell = static_cast<BVCalendarFeaturedCell*>(view->dequeueReusableCell(BVCalendarFeaturedCell::reuseIdentifier, path));
        cell->configure(*hot, BVCalendarManager::shared().clock().secondsSinceEpoch());
        shown = cell;
        line = cell->lineView();
    } else {
        auto* cell = static_cast<BVCalendarEconomyCell*>(view->dequeueReusableCell(BVCalendarEconomyCell::reuseIdentifier, path));
        cell->configure(std::get<BVCalendarEconomyModel>(item));
        cell->onMore = [this](const BVCalendarEconomyModel& economy) {
            if (onMore) onMore(economy);
        };
        cell->onTile = [this](const BVCalendarFeaturedMainItemModel& tile) {
            if (onOpen) onOpen(tile.id);
        };
        shown = cell;
        line = cell->lineView();
    }
    // With the header's round top, a section draws as one card: its last item rounds the bottom.
    const bool last = path.item() == section.items.size() - 1;
    line->setHidden(last || separateCards);
    shown->contentView()->setCornerRadius(last || separateCards ? 16 : 0);
    shown->contentView()->setMaskedCorners(separateCards ? unsigned(kit::AllCorners) : last ? unsigned(kit::BottomCorners) : 0u);
    shown->contentView()->setClipsToBounds(true);
    return shown;
}

const BVCalendarFeaturedHotModel* BVCalendarFeaturedPresenter::hotAt(kit::IndexPath path) const {
    if (path.section < 0 || path.section >= m_sections.size()) return nullptr;
    const BVCalendarFeaturedSectionModel& section = m_sections.at(path.section);
    const int index = path.item();
    if (index < 0 || index >= section.items.size()) return nullptr;
    return std::get_if<BVCalendarFeaturedHotModel>(&section.items.at(index));
}

void BVCalendarFeaturedPresenter::didSelectItem(kit::CollectionView* view, kit::IndexPath path) {
    view->deselectItem(path, false);
    if (const BVCalendarFeaturedHotModel* hot = hotAt(path); hot && onOpen) onOpen(hot->id);
}

std::optional<kit::ContextMenuConfiguration> BVCalendarFeaturedPresenter::contextMenu(kit::CollectionView*, kit::IndexPath path) {
    const BVCalendarFeaturedHotModel* hot = hotAt(path);
    if (!hot || !makePreview) return std::nullopt;
    kit::ContextMenuConfiguration menu;
    menu.identifier = QVariant::fromValue(path);
    menu.previewController = [make = makePreview, id = hot->id] { return make(id); };
    // The card's id as it was pressed: the commit opens the route, not the preview's screen.
    menu.commit = [open = onOpen, id = hot->id] {
        if (open) open(id);
    };
    return menu;
}

void BVCalendarFeaturedPresenter::scrollViewDidScroll(kit::ScrollView* view) {
    if (onScroll) onScroll(view);
}

std::optional<QSizeF> BVCalendarFeaturedPresenter::sizeForItem(kit::CollectionView* view, kit::CollectionViewLayout*, kit::IndexPath path) {
    const double width = view->width() - 2 * featuredLength(kFeatured.side);
    const BVCalendarFeaturedSectionModel& section = m_sections.at(path.section);
    const bool hot = std::holds_alternative<BVCalendarFeaturedHotModel>(section.items.at(path.item()));
    return QSizeF(width, featuredLength(hot ? kFeatured.hotCard : kFeatured.economyRow));
}

std::optional<double> BVCalendarFeaturedPresenter::minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return separateCards ? featuredLength(kFeatured.cardGap) : 0;
}

std::optional<double> BVCalendarFeaturedPresenter::minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return separateCards ? featuredLength(kFeatured.cardGap) : 0;
}

std::optional<kit::Insets> BVCalendarFeaturedPresenter::insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    const double side = featuredLength(kFeatured.side);
    return kit::Insets{0, side, featuredLength(kFeatured.sectionBottom), side};
}

BVCalendarFeaturedViewController::BVCalendarFeaturedViewController(QObject* parent)
    : BVBaseCollectionController<BVCalendarFeaturedViewModel>(parent) {}
BVCalendarFeaturedViewController::~BVCalendarFeaturedViewController() = default;

void BVCalendarFeaturedViewController::setupUI() {
    xNavBar()->setHidden(true);
    setRefreshFooter(nullptr);
    kit::CollectionView* list = collectionView();
    m_presenter = std::make_unique<BVCalendarFeaturedPresenter>(list);
    view()->addSubview(list);
    list->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVCalendarFeaturedViewController::viewDidLoad() {
    BVBaseCollectionController<BVCalendarFeaturedViewModel>::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVCalendarFeaturedViewController> weak(this);
    m_presenter->onOpen = [weak](const QString& id) {
        if (weak) appNavigator().open(calendarDetailRoute(id), weak->navigationController());
    };
    m_presenter->onMore = [weak](const BVCalendarEconomyModel& economy) {
        if (!weak || !weak->navigationController()) return;
        auto* list = new BVCalendarEconomyViewController;
        list->countryCode = economy.countryCode;
        list->currencyName = economy.countryName;
        weak->navigationController()->pushViewController(list, true);
    };
    m_presenter->onScroll = [weak](kit::ScrollView* scroll) {
        if (weak && weak->listViewDidScrollCallback) weak->listViewDidScrollCallback(scroll);
    };
    rx::PublishSubject<rx::Unit> getData;
    BVCalendarFeaturedViewModel& vm = viewModel();
    bag.insert(vm.transform({rx::merge(getData.asObservable(), reloadTrigger.asObservable())})
                   .list.drive([weak](const QList<BVCalendarFeaturedSectionModel>& sections) {
                       if (weak) weak->m_presenter->setSections(sections);
                   }));
    getData.onNext(rx::Unit{});
}

#include "moc_BVCalendarFeaturedViewController.cpp"
