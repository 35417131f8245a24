#include "trade/strategies/ai/BVAIStrategyViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/pager/BVLazyPages.h"
#include "base/screen/OwningViewController.h"
#include "base/strip/BVPagingListView.h"
#include "base/strip/BVSegmentedBackgroundIndicator.h"
#include "base/strip/BVSegmentedTitleView.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/controller/NavigationController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/strategies/ai/BVAIStrategySubViewController.h"
#include "trade/strategies/BVStrategyViews.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the strategy page and its banner, scaled to the screen width where used.
struct AIStrategyStyle {
    // The banner
    double bannerInset = 16;         // the picture from the page's sides
    double bannerTitleFontSize = Design::bodyFont;
    double bannerTextInset = 28;     // the texts from the page's sides
    double bannerTitleRaise = 6;     // the title above the picture's middle
    double bannerSubtitleFontSize = 10;
    double bannerSubtitleGap = 6;    // under the title
    double bannerHeight = 96;
    // The category bar over the pages
    double categoryBarHeight = 42;
    double categoryInset = 14;       // the first title from the leading edge
};
constexpr AIStrategyStyle kAIStrategy{};

// Unscaled: the banner picture's corner radius; the category titles' size and spacing.
constexpr double kBannerCornerRadius = 12;
constexpr double kCategoryFontSize = 14;
constexpr double kCategorySpacing = 20;

} // namespace

// The banner over the strategy page: the feature's line on a picture; a tap opens the general
// introduction of the AI patterns.
class BVAIStrategyHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVAIStrategyHeaderView(QWidget* parent = nullptr);
    kit::ImageView* bgImageView() const { return m_bgImageView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    void toIntroduce();

private:
    kit::ImageView* m_bgImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_subTitleLabel;
};

BVAIStrategyHeaderView::BVAIStrategyHeaderView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_bgImageView = new kit::ImageView(kit::Image::named(QStringLiteral("ai_strategy_top")));
    m_bgImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_bgImageView->setClipsToBounds(true);
    m_bgImageView->setCornerRadius(kBannerCornerRadius);
    m_bgImageView->setUserInteractionEnabled(true);
    auto* tap = new kit::TapGestureRecognizer(m_bgImageView);
    tap->addAction([this](kit::GestureRecognizer*) { toIntroduce(); });
    m_bgImageView->addGestureRecognizer(tap);
    addSubview(m_bgImageView);
    m_bgImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAIStrategy.bannerInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAIStrategy.bannerInset));
        make.top().bottom().equalToSuperview();
    });
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kAIStrategy.bannerTitleFontSize), kit::FontWeight::Medium));
    m_titleLabel->setTextColor(GlobalPicker::textOnAccent());
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setText(sys::localized(QStringLiteral("智能识别经典形态，捕捉关键买卖时机")));
    addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAIStrategy.bannerTextInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAIStrategy.bannerTextInset));
        make.centerY().equalTo(m_bgImageView->anchors().centerY()).offset(-scaledToWidth(kAIStrategy.bannerTitleRaise));
    });
    m_subTitleLabel = new kit::Label;
    m_subTitleLabel->setFont(appFont(scaledToWidth(kAIStrategy.bannerSubtitleFontSize)));
    m_subTitleLabel->setTextColor(GlobalPicker::textOnAccent());
    m_subTitleLabel->setText(sys::localized(QStringLiteral("了解如何使用")) + BVStrategyViews::forwardArrow());
    addSubview(m_subTitleLabel);
    m_subTitleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAIStrategy.bannerTextInset));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kAIStrategy.bannerSubtitleGap));
    });
}

void BVAIStrategyHeaderView::toIntroduce() {
    kit::ViewController* owner = owningViewController(this);
    if (!owner || !owner->navigationController()) return;
    appNavigator().open(QStringLiteral("bv://trade/ai/strategy/introduce"), owner->navigationController());
}

BVAIStrategyViewController::BVAIStrategyViewController(QObject* parent) : BaseViewController(parent) {}
BVAIStrategyViewController::~BVAIStrategyViewController() = default;

QStringList BVAIStrategyViewController::titles() {
    QStringList names;
    for (const BVProductCategoryModel& category : BVInstrumentStore::shared().productCategories().value_or(QList<BVProductCategoryModel>()))
        names.append(category.name);
    if (!names.isEmpty()) names[0] = sys::localized(QStringLiteral("全部"));
    return names;
}

QStringList BVAIStrategyViewController::typeIds() {
    QStringList ids;
    for (const BVProductCategoryModel& category : BVInstrumentStore::shared().productCategories().value_or(QList<BVProductCategoryModel>()))
        ids.append(category.id);
    return ids;
}

void BVAIStrategyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    m_pagingView = BVLazyPages::fillScreen(*this, scaledInt(kAIStrategy.categoryBarHeight), kCategoryFontSize, kCategorySpacing);
    // The titles keep their gaps from the leading inset on and scroll when they are wider than the bar.
    BVPagingTitleBar* categories = m_pagingView->titleBar();
    categories->setSideInset(kAIStrategy.categoryInset);
    categories->setScrollsTitles(true);
    categories->setSpreadsTitles(false);
    m_pagingView->setHeaderView(new BVAIStrategyHeaderView, scaledInt(kAIStrategy.bannerHeight));
    m_pagingView->shouldRecognizeSimultaneously = [this](const BVPagingGesture& main, const BVPagingGesture& other) {
        return shouldRecognizeSimultaneously(main, other);
    };
    // No categories: the banner over an empty page.
    const QStringList ids = typeIds();
    m_pages = std::make_unique<BVLazyPages>(this, m_pagingView, titles(), [ids](int index) -> kit::ViewController* {
        auto* page = new BVAIStrategySubViewController;
        page->isHot = QStringLiteral("0");
        page->typeId = ids.value(index);
        return page;
    });
    if (m_pages->count() > 0) m_pages->page(0);
    // The chosen category starts in the theme's text colour and turns to the accent once the
    // theme has switched; the others follow the theme throughout.
    QPointer<BVPagingListView> paging(m_pagingView);
    objectDisposeBag(this).insert(sys::NotificationCenter::defaultCenter().observe(kit::Theme::updateNotification).subscribe(
        [paging](const auto&) {
            if (paging) paging->titleBar()->setSelectedStyle(GlobalPicker::themeBlueColor(), kit::FontWeight::Medium);
        }));
}

void BVAIStrategyViewController::viewDidAppear(bool animated) { kit::ViewController::viewDidAppear(animated); }

bool BVAIStrategyViewController::shouldRecognizeSimultaneously(const BVPagingGesture& main, const BVPagingGesture& other) const {
    // Swiping the trade tab's pages, or the category titles, leaves the categories where they are.
    if (other.view == m_nestContentScrollView.data()) return false;
    if (m_pagingView && other.isPan && other.view == m_pagingView->titleBar()) return false;
    return main.isPan && other.isPan;
}

BVAIStrategySubViewController* BVAIStrategyViewController::category(int index) {
    return m_pages ? qobject_cast<BVAIStrategySubViewController*>(m_pages->page(index)) : nullptr;
}

#include "moc_BVAIStrategyViewController.cpp"
#include "BVAIStrategyViewController.moc"
