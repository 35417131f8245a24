/*
 * Shows the regions of a category as a scrolling strip of chips, of which at most one is selected.
 * reloadCategories rebuilds the chips from categoryModel, layoutSubviews places them, and tapChip
 * moves the selection and reports the region's id to categoryHandler. Titles, codes and chips
 * share one index, which is also the region's position in the model, so they are rebuilt together.
 */
#include "trade/watchlist/BVTradeAddCountryView.h"

#include "kit/control/Button.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/theme/Theme.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "trade/keys/BVTradeNotificationNames.h"
#include "trade/market/BVMarketCountryView.h"
#include "trade/palette/TradePalette.h"

#include <algorithm>

namespace {
// Unscaled: the hairline along the bottom.
constexpr double kAddCountryLineHeight = 0.5;
} // namespace

// Posts that country scrolling is off while a finger drags the strip and on again when the drag
// ends; both calls are needed, or it would stay off.
struct BVTradeAddCountryView::DragEvents : kit::ScrollViewDelegate {
    void scrollViewWillBeginDragging(kit::ScrollView*) override { postTradeCountryScrollEnabled(false); }
    void scrollViewDidEndDragging(kit::ScrollView*, bool) override { postTradeCountryScrollEnabled(true); }
};

BVTradeAddCountryView::BVTradeAddCountryView(QWidget* parent)
    : kit::View(parent), m_scrollView(new kit::ScrollView), m_lineView(new kit::View),
      m_taps(std::make_unique<rx::DisposeBag>()), m_drag(std::make_unique<DragEvents>()) {
    setBackgroundColor(Qt::transparent);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    m_scrollView->addObserver(m_drag.get());
    addSubview(m_scrollView);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeHairline());
    addSubview(m_lineView);
    // Chips are styled by code, so a theme change has to style each again with its selected state.
    kit::Theme::bind(this, QStringLiteral("chips"), [this](int) {
        for (int i = 0; i < int(m_chips.size()); ++i) styleRegionChip(m_chips[size_t(i)], i == m_selectedIndex);
    });
}

// The scroll view is a child widget, destroyed after this class's members; without this it would
// keep a pointer to a deleted observer.
BVTradeAddCountryView::~BVTradeAddCountryView() { m_scrollView->removeObserver(m_drag.get()); }

void BVTradeAddCountryView::reloadCategories() {
    m_titles.clear();
    m_codes.clear();
    if (categoryModel)
        for (const BVProductCategoryCountryModel& region : categoryModel->country) {
            m_titles.append(region.name);
            m_codes.append(region.code);
        }
    for (kit::Button* chip : m_chips) chip->deleteLater();
    m_chips.clear();
    // Replacing the bag ends the subscriptions of the old chips, which live on until the event
    // loop deletes them. Their taps would otherwise call tapChip with indices of the old list.
    m_taps = std::make_unique<rx::DisposeBag>();
    for (int i = 0; i < m_titles.size(); ++i) {
        auto* chip = new kit::Button;
        chip->setTitle(m_titles.at(i));
        setRegionChipFlag(chip, m_codes.at(i));
        styleRegionChip(chip, i == m_selectedIndex);
        m_scrollView->addSubview(chip);
        m_taps->insert(chip->tap().subscribe([this, i](const rx::Unit&) { tapChip(i); }));
        m_chips.push_back(chip);
    }
    // The new chips have no frames yet; the next layout pass gives them their places.
    setNeedsLayout();
}

void BVTradeAddCountryView::tapChip(int index) {
    if (index < 0 || index >= int(m_chips.size())) return;
    // The chip to the middle of the strip, as far as the content allows.
    const double room = std::max(0.0, m_scrollView->contentSize().width() - m_scrollView->bounds().width());
    const double x = m_chips[size_t(index)]->frame().center().x() - m_scrollView->bounds().width() / 2;
    // With a strip 300 wide and content 500 wide, room is 200: a chip centred at 400 asks for 250
    // and gets 200, one centred at 100 asks for -50 and gets 0.
    m_scrollView->setContentOffset({std::clamp(x, 0.0, room), 0}, true);
    QString regionId;
    // A tap on the selected chip clears the selection, and the handler is then called with no
    // region id.
    if (index == m_selectedIndex) {
        m_selectedIndex = noSelection;
    } else {
        m_selectedIndex = index;
        // The index is checked against the model again, as the model can be replaced before the
        // chips are rebuilt.
        if (categoryModel && index < categoryModel->country.size()) regionId = categoryModel->country.at(index).id;
    }
    for (int i = 0; i < int(m_chips.size()); ++i) styleRegionChip(m_chips[size_t(i)], i == m_selectedIndex);
    if (categoryHandler) categoryHandler(regionId);
}

void BVTradeAddCountryView::layoutSubviews() {
    const QRectF b = bounds();
    m_scrollView->setFrame(b);
    m_lineView->setFrame({0, b.height() - kAddCountryLineHeight, b.width(), kAddCountryLineHeight});
    layoutRegionChips(m_scrollView, m_chips, b.width());
}

#include "moc_BVTradeAddCountryView.cpp"
