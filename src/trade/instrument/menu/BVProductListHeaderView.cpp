#include "trade/instrument/menu/BVProductListHeaderView.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "trade/market/BVMarketCountryView.h"
#include "trade/palette/TradePalette.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the region strip over a product list, scaled to the screen width where used.
struct ProductRegionStripStyle {
    double leadingInset = 16;        // before the first chip
    double trailingInset = 6;        // after the last chip
    double chipGap = 8;              // between chips
    double chipHeight = 20;
    double chipPadding = 27;         // added to a chip's title width (its flag and insets)
    double chipFont = 11;
};
constexpr ProductRegionStripStyle kProductRegionStrip{};

// While the strip is dragged the pages beside it must not page.
class RegionStripDragWatch : public kit::ScrollViewDelegate {
public:
    void scrollViewWillBeginDragging(kit::ScrollView*) override { postTradeCountryScrollEnabled(false); }
    void scrollViewDidEndDragging(kit::ScrollView*, bool) override { postTradeCountryScrollEnabled(true); }
};

RegionStripDragWatch& regionStripDragWatch() {
    static RegionStripDragWatch watch;
    return watch;
}

} // namespace

BVProductListHeaderView::BVProductListHeaderView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_collectionView = new kit::ScrollView;
    m_collectionView->setShowsHorizontalScrollIndicator(false);
    m_collectionView->setShowsVerticalScrollIndicator(false);
    m_collectionView->setBackgroundColor(Qt::transparent);
    // The strip lays its tabs out itself; a safe-area inset of the screen edge it lies on (the
    // status bar, a landscape notch) must not shift them.
    m_collectionView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_collectionView->setDelegate(&regionStripDragWatch());
    m_lineView = new kit::View;
    kit::Theme::bind(m_lineView, QStringLiteral("line"), [line = m_lineView](int index) {
        line->setBackgroundColor(GlobalPicker::themeHairline().at(index));
    });
    addSubview(m_collectionView);
    addSubview(m_lineView);
}

BVProductListHeaderView::~BVProductListHeaderView() { m_collectionView->setDelegate(nullptr); }

double BVProductListHeaderView::chipWidth(const QString& title) {
    return scaledToWidth(kProductRegionStrip.chipPadding) + std::ceil(QFontMetricsF(appFont(scaledToWidth(kProductRegionStrip.chipFont), kit::FontWeight::Medium)).horizontalAdvance(title));
}

void BVProductListHeaderView::setCategoryModel(const std::optional<BVProductCategoryModel>& category) {
    m_category = category;
    m_titles.clear();
    m_codes.clear();
    if (category) {
        for (const BVProductCategoryCountryModel& region : category->country) {
            m_titles.append(region.name);
            m_codes.append(region.code);
        }
    }
    reloadChips();
}

void BVProductListHeaderView::didSelectItem(int index) {
    if (index < 0 || index >= m_titles.size()) return;
    if (index < int(m_chips.size())) {
        // The tapped tab comes to the middle of the strip, as far as the strip's ends allow.
        const double visible = m_collectionView->bounds().width();
        const double farthest = std::max(0.0, m_collectionView->contentSize().width() - visible);
        const double x = m_chips[std::size_t(index)]->frame().center().x() - visible / 2;
        m_collectionView->setContentOffset(QPointF(std::clamp(x, 0.0, farthest), 0), true);
    }
    QString id;
    if (index == m_selectedIndex) {
        m_selectedIndex = noSelection;
    } else {
        m_selectedIndex = index;
        if (m_category && index < m_category->country.size()) id = m_category->country.at(index).id;
    }
    if (categoryHandler) categoryHandler(id);
    reloadChips();
}

void BVProductListHeaderView::reloadChips() {
    for (kit::Button* chip : m_chips) chip->deleteLater();
    m_chips.clear();
    for (int i = 0; i < m_titles.size(); ++i) {
        auto* chip = new kit::Button;
        chip->setTitle(m_titles[i]);
        setRegionChipFlag(chip, m_codes.value(i));
        styleRegionChip(chip, i == m_selectedIndex);
        chip->addAction(kit::ControlEvent::TouchUpInside, [this, i] { didSelectItem(i); });
        m_collectionView->addSubview(chip);
        m_chips.push_back(chip);
    }
    setNeedsLayout();
}

void BVProductListHeaderView::layoutSubviews() {
    const QRectF b = bounds();
    m_collectionView->setFrame(b);
    const double pixel = 1.0 / devicePixelRatioF();
    m_lineView->setFrame(QRectF(0, b.height() - pixel, b.width(), pixel));
    // The chips are centred vertically.
    double content = scaledToWidth(kProductRegionStrip.leadingInset);
    for (const QString& title : m_titles) content += chipWidth(title) + scaledToWidth(kProductRegionStrip.chipGap);
    content = std::max(b.width(), content - scaledToWidth(kProductRegionStrip.chipGap) + scaledToWidth(kProductRegionStrip.trailingInset));
    const kit::LeadingPlacer place{content, isInterfaceRightToLeft()};
    double x = scaledToWidth(kProductRegionStrip.leadingInset);
    const double chipHeight = scaledToWidth(kProductRegionStrip.chipHeight);
    for (std::size_t i = 0; i < m_chips.size(); ++i) {
        const double w = chipWidth(m_titles[qsizetype(i)]);
        place(m_chips[i], x, (b.height() - chipHeight) / 2, w, chipHeight);
        placeRegionChipFlag(m_chips[i]);
        x += w + scaledToWidth(kProductRegionStrip.chipGap);
    }
    m_collectionView->setContentSize(QSizeF(content, b.height()));
}

#include "moc_BVProductListHeaderView.cpp"
