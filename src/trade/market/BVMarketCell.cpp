#include "trade/market/BVMarketCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "trade/palette/TradePalette.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/Priority.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketPriceText.h"
#include "trade/market/BVSkeletonBlockView.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <atomic>

namespace {
std::atomic<long long> g_marketCellConfigures{0};

// Design font sizes of the market cells' shared parts, scaled to the screen width where used.
struct MarketCellPartsStyle {
    double badgeFont = 10;
    double titleFont = Design::bodyFont;
    double codeFont = 10;
    double leverTagFont = 8;
};
constexpr MarketCellPartsStyle kMarketCellParts{};

// Unscaled lengths of the market cells' shared parts: the number badge, the favourite mark's room
// before the code, and the leverage tag after it.
constexpr double kMarketBadgeRadius = 7;
constexpr double kMarketBadgePadding = 4;      // the badge's text from its sides, at least
constexpr double kMarketBadgeHeight = 14;      // also its least width
constexpr double kFavoriteMarkRoom = 12;
constexpr double kLeverTagGap = 4;
constexpr double kLeverTagHeight = 13;
constexpr double kLeverTagRadius = 3;
constexpr double kLeverTagVerticalInset = 1;
constexpr double kLeverTagPadding = 2;
} // namespace

namespace BVMarketCellColors {
QColor rise() { return BVTradeColorManager::shared().selfUpColor(); }
QColor fall() { return BVTradeColorManager::shared().selfDownColor(); }
QColor neutral() { return GlobalPicker::unchangedGrey(); }
QColor closed() { return GlobalPicker::inactiveGrey(); }
QColor trend(int sign) { return sign > 0 ? rise() : sign < 0 ? fall() : neutral(); }
} // namespace BVMarketCellColors

int trailingTextAlignment() {
    return int(isInterfaceRightToLeft() ? kit::TextAlignment::Left : kit::TextAlignment::Right);
}

BVMarketCell::BVMarketCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {}

BVMarketCell::~BVMarketCell() = default;

long long BVMarketCell::configureCount() { return g_marketCellConfigures.load(); }

void BVMarketCell::beginConfigure() {
    ++g_marketCellConfigures;
    if (!m_coverView || m_coverView->isHidden()) return;
    m_coverView->setHidden(true);
    for (BVSkeletonBlockView* block : m_skeletonBlocks) {
        block->stopShimmer();
        block->setHidden(true);
    }
}

bool BVMarketCell::showsSkeleton() const { return m_coverView && !m_coverView->isHidden(); }

void BVMarketCell::startSkeletonShimmer() {
    if (!showsSkeleton()) return;
    for (BVSkeletonBlockView* block : m_skeletonBlocks)
        if (!block->isShimmering()) block->startShimmer();
}

void BVMarketCell::addSkeletonCover() {
    m_coverView = new kit::View;
    kit::themeBackgroundColor(m_coverView, GlobalPicker::themeBackgroundBase());
    contentView()->addSubview(m_coverView);
    m_coverView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BVMarketCell::addSkeletonBlock(double cornerRadius, const std::function<void(kit::ConstraintMaker&)>& place) {
    auto* block = new BVSkeletonBlockView(cornerRadius);
    contentView()->addSubview(block);
    block->makeConstraints(place);
    m_skeletonBlocks.push_back(block);
}

void BVMarketCell::prepareForReuse() { m_lastPrice.reset(); }

void BVMarketCell::addFlashViews() {
    const auto make = [this](const QColor& color) {
        auto* view = new kit::GradientView;
        view->setStartPoint({0, 0});
        view->setEndPoint({1, 0});
        // The rise or fall colour in force now; its strength follows the theme.
        kit::Theme::bind(view, QStringLiteral("flashColors"), [view, color](int theme) {
            QColor clear = color;
            clear.setAlphaF(0);
            view->setColors({clear, GlobalPicker::marketFlashStrong(color, theme)});
        });
        view->setAlpha(0);
        view->setHidden(true);
        view->setUserInteractionEnabled(false);
        contentView()->insertSubview(view, 0);
        view->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
        return view;
    };
    m_upView = make(BVMarketCellColors::rise());
    m_downView = make(BVMarketCellColors::fall());
}

void BVMarketCell::applyPriceFlash(const BVProductModel& model, const BVMarketPriceText& text, kit::Label* priceLabel) {
    if (model.originData) m_lastPrice.reset();
    const int changeSign = text.trend == BVMarketTrend::rise ? 1 : text.trend == BVMarketTrend::fall ? -1 : 0;
    if (!m_lastPrice) {
        priceLabel->setTextColor(BVMarketCellColors::trend(changeSign));
    } else if (text.roundedPrice != *m_lastPrice) {
        const int move = text.roundedPrice > *m_lastPrice ? 1 : -1;
        if (m_upView) flashPrice(move > 0 ? m_upView : m_downView, 0.6);
        priceLabel->setTextColor(BVMarketCellColors::trend(move));
    }
    m_lastPrice = text.roundedPrice;
}

// One flash at a time: a tick during a running flash starts none.
void BVMarketCell::flashPrice(kit::View* view, double duration) {
    if (m_isFlashing) return;
    m_isFlashing = true;
    view->setAlpha(0);
    view->setHidden(false);
    QPointer<BVMarketCell> self(this);
    kit::animate(duration * 0.5, [view] { view->setAlpha(1); }, [self, view, duration](bool) {
        if (!self) return;
        kit::animate(duration * 0.5, [view] { view->setAlpha(0); }, [self, view](bool) {
            if (!self) return;
            view->setHidden(true);
            self->m_isFlashing = false;
        });
    });
}

void BVMarketCell::setPriceBoxFill(kit::View* box, bool closed, const QColor& open) {
    if (closed) return kit::themeBackgroundColor(box, GlobalPicker::themeFillStrong());
    kit::Theme::unbind(box, QStringLiteral("backgroundColor"));
    box->setBackgroundColor(open);
}

kit::View* BVMarketCell::makeNumberBadge(kit::Label** label) {
    auto* badge = new kit::View;
    kit::themeBackgroundColor(badge, GlobalPicker::themeBackgroundMarketBadge());
    badge->setClipsToBounds(true);
    badge->setCornerRadius(kMarketBadgeRadius);
    auto* text = new kit::Label;
    text->setFont(appFont(scaledToWidth(kMarketCellParts.badgeFont)));
    text->setTextColor(GlobalPicker::textOnAccent());
    text->setTextAlignment(kit::TextAlignment::Center);
    badge->addSubview(text);
    text->makeConstraints([](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.leading().greaterThanOrEqualToSuperview().offset(kMarketBadgePadding);
        make.trailing().lessThanOrEqualToSuperview().offset(-kMarketBadgePadding);
    });
    *label = text;
    return badge;
}

void BVMarketCell::placeNumberBadge(kit::View* after, kit::View* title, double gap) {
    m_numberBgView = makeNumberBadge(&m_numberLabel);
    contentView()->addSubview(m_numberBgView);
    m_numberBgView->makeConstraints([after, title, gap](kit::ConstraintMaker& make) {
        make.leading().equalTo(after->anchors().trailing()).offset(gap);
        make.centerY().equalTo(title->anchors().centerY());
        make.height().equalTo(kMarketBadgeHeight);
        make.width().greaterThanOrEqualTo(kMarketBadgeHeight);
    });
}

void BVMarketCell::setBadge(const QString& inventory) {
    m_numberBgView->setHidden(inventory == QLatin1String("0"));
    m_numberLabel->setText(inventory);
}

void BVMarketCell::showFavoriteMark(bool favorite, kit::View* mark, kit::View* code, kit::View* title) {
    if (m_lastHasFavorite == favorite) return;
    m_lastHasFavorite = favorite;
    mark->setHidden(!favorite);
    code->updateConstraints([title, favorite](kit::ConstraintMaker& make) {
        make.leading().equalTo(title->anchors().leading()).offset(favorite ? kFavoriteMarkRoom : 0);
    });
}

kit::Label* BVMarketCell::addTitleLabel(kit::View* content) {
    auto* title = new kit::Label;
    title->setFont(appFont(scaledToWidth(kMarketCellParts.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    title->setCompressionResistancePriority(kit::Priority::low, kit::Axis::Horizontal);
    content->addSubview(title);
    return title;
}

kit::ImageView* BVMarketCell::addFavoriteMarkView(kit::View* content) {
    auto* mark = new kit::ImageView(kit::Image::named(QStringLiteral("search_like_sel")));
    mark->setHidden(true);
    content->addSubview(mark);
    return mark;
}

kit::Label* BVMarketCell::addCodeLabel(kit::View* content) {
    auto* code = new kit::Label;
    code->setFont(appFont(scaledToWidth(kMarketCellParts.codeFont)));
    code->setTextColor(GlobalPicker::instrumentCodeGrey());
    content->addSubview(code);
    return code;
}

kit::View* BVMarketCell::addLeverTagAfter(kit::View* content, kit::View* code, kit::Label** label) {
    kit::View* tag = makeLeverTag(label);
    content->addSubview(tag);
    tag->makeConstraints([code](kit::ConstraintMaker& make) {
        make.leading().equalTo(code->anchors().trailing()).offset(kLeverTagGap);
        make.centerY().equalTo(code->anchors().centerY());
        make.height().equalTo(kLeverTagHeight);
    });
    return tag;
}

kit::View* BVMarketCell::makeLeverTag(kit::Label** label) {
    auto* tag = new kit::View;
    tag->setBackgroundColor(GlobalPicker::accentTintFill());
    tag->setClipsToBounds(true);
    tag->setCornerRadius(kLeverTagRadius);
    auto* text = new kit::Label;
    text->setFont(appFont(scaledToWidth(kMarketCellParts.leverTagFont)));
    text->setTextColor(GlobalPicker::themeBlueColor());
    text->setTextAlignment(kit::TextAlignment::Center);
    tag->addSubview(text);
    text->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview().inset(kLeverTagVerticalInset);
        make.leading().equalToSuperview().offset(kLeverTagPadding);
        make.trailing().equalToSuperview().offset(-kLeverTagPadding);
    });
    *label = text;
    return tag;
}

#include "moc_BVMarketCell.cpp"
