#include "base/strip/BVPagingListView.h"
#include "base/strip/BVPagesInView.h"
#include "base/strip/BVSegmentedIndicatorLineView.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"
#include "base/palette/BasePalette.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/strip/BVSegmentedListContainerView.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/scroll/ScrollViewDelegate.h"
#include "kit/text/TextMeasure.h"
#include "kit/theme/Theme.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the title bar, scaled to the screen width where used; the titles' size and
// spacing are the bar's settings.
struct PagingTitleBarStyle {
    double minimumSideInset = 6;  // what the insets and the gaps close up to when the titles are too wide
    double minimumSpacing = 6;
    double badgeFont = 10;
    double badgeHeight = 14;      // and its least width
    double badgePadding = 8;      // added to the number's width
    double badgeGap = 3;          // between a title and its badge
    double lineWidth = 18;        // the bar's own mark under the selected title
    double lineHeight = 2;
    double lineCornerRadius = 1;
    double lineBottom = 4;        // the mark above the bar's bottom, with equal items
    double equalTitleMargin = 6;  // an equal item's title from its item's sides: neighbours stay twice this apart
};
constexpr PagingTitleBarStyle kPagingTitleBar{};

// Unscaled: the mark below the bar's middle (without equal items), and the room added to a title's width.
constexpr double kPagingLineBelowMiddle = 12;
constexpr double kPagingTitleSlack = 2;
// One design point: its scaled length is the screen's scale, which the fonts were last set for.
constexpr double kPagingDesignPoint = 1;

} // namespace

BVPagingTitleBar::BVPagingTitleBar(QWidget* parent)
    : kit::View(parent), m_indicator(new kit::View), m_taps(std::make_unique<rx::DisposeBag>()) {
    setBackgroundColor(Qt::transparent);
    m_indicator->setBackgroundColor(GlobalPicker::themeBlueColor());
    addSubview(m_indicator);
    kit::Theme::bind(this, QStringLiteral("titles"), [this](int) { restyle(); });
}

BVPagingTitleBar::~BVPagingTitleBar() = default;

void BVPagingTitleBar::setTitles(const QStringList& titles) {
    for (kit::Button* button : m_buttons) button->deleteLater();
    for (kit::Label* badge : m_badges) badge->deleteLater();
    for (kit::View* clip : m_maskClips) clip->deleteLater();
    m_buttons.clear();
    m_badges.clear();
    m_maskClips.clear();
    m_maskLabels.clear();
    m_taps = std::make_unique<rx::DisposeBag>();
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new kit::Button;
        button->setTitle(titles.at(i));
        host()->addSubview(button);
        m_taps->insert(button->tap().subscribe([this, i](const rx::Unit&) {
            setSelectedIndex(i);
            if (onSelect) onSelect(i);
        }));
        m_buttons.push_back(button);
        auto* badge = new kit::Label;
        badge->setTextAlignment(kit::TextAlignment::Center);
        badge->setTextColor(GlobalPicker::textOnAccent());
        badge->setClipsToBounds(true);
        badge->setUserInteractionEnabled(false);
        badge->setHidden(true);
        host()->addSubview(badge);
        m_badges.push_back(badge);
        auto* clip = new kit::View;
        clip->setBackgroundColor(Qt::transparent);
        clip->setClipsToBounds(true);
        clip->setUserInteractionEnabled(false);
        clip->setHidden(true);
        auto* mask = new kit::Label(titles.at(i));
        mask->setTextAlignment(kit::TextAlignment::Center);
        clip->addSubview(mask);
        host()->addSubview(clip);
        m_maskClips.push_back(clip);
        m_maskLabels.push_back(mask);
    }
    m_selected = std::clamp(m_selected, 0, std::max(0, int(titles.size()) - 1));
    m_revealPending = true;
    restyle();
}

void BVPagingTitleBar::setSelectedIndex(int index) {
    if (index < 0 || index >= int(m_buttons.size())) return;
    if (index != m_selected) m_revealPending = true;
    m_selected = index;
    restyle();
}

kit::View* BVPagingTitleBar::host() { return m_strip ? static_cast<kit::View*>(m_strip) : this; }

void BVPagingTitleBar::setScrollsTitles(bool on) {
    if (on == bool(m_strip)) return;
    kit::View* from = host();
    kit::View* to = nullptr;
    if (on) {
        m_strip = new kit::ScrollView;
        m_strip->setBackgroundColor(Qt::transparent);
        m_strip->setShowsHorizontalScrollIndicator(false);
        m_strip->setShowsVerticalScrollIndicator(false);
        m_strip->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
        addSubview(m_strip);
        to = m_strip;
    } else {
        to = this;
    }
    std::vector<kit::View*> moved{m_indicator};
    for (kit::Button* button : m_buttons) moved.push_back(button);
    for (kit::Label* badge : m_badges) moved.push_back(badge);
    for (kit::View* clip : m_maskClips) moved.push_back(clip);
    if (m_line) moved.push_back(m_line);
    for (kit::View* v : moved) to->addSubview(v);
    if (!on && from != this) {
        from->deleteLater();
        m_strip = nullptr;
    }
    m_revealPending = true;
    setNeedsLayout();
}

void BVPagingTitleBar::setSideInset(double inset) { setMeasure(m_sideInset, inset); }

void BVPagingTitleBar::setSpreadsTitles(bool on) {
    m_spreads = on;
    setNeedsLayout();
}

void BVPagingTitleBar::setMeasure(double& field, double value) {
    field = value;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void BVPagingTitleBar::setNormalColor(const QColor& color) {
    m_normalColor = color;
    restyle();
}

// The selected title scrolled into the strip's view, its insets with it.
void BVPagingTitleBar::revealSelected() {
    if (!m_strip || m_selected < 0 || m_selected >= int(m_buttons.size())) return;
    const double inset = scaledToWidth(m_sideInset);
    const QRectF title = m_buttons[size_t(m_selected)]->frame().adjusted(-inset, 0, inset, 0);
    m_strip->scrollRectToVisible(title, false);
    m_revealPending = false;
}

void BVPagingTitleBar::setNumbers(const std::vector<int>& numbers) {
    m_numbers = numbers;
    restyle();
}

kit::Label* BVPagingTitleBar::badge(int index) const {
    return index >= 0 && index < int(m_badges.size()) ? m_badges[size_t(index)] : nullptr;
}

void BVPagingTitleBar::setNumberFormatter(std::function<QString(int number)> formatter) {
    m_numberFormatter = std::move(formatter);
    restyle();
}

void BVPagingTitleBar::setTitleZoom(bool enabled, double selectedScale) {
    m_zoom = enabled;
    m_zoomScale = enabled ? std::max(0.01, selectedScale) : 1;
    restyle();
}

void BVPagingTitleBar::setTitleMask(bool enabled) {
    m_mask = enabled;
    restyle();
}

kit::Label* BVPagingTitleBar::maskTitleLabel(int index) const {
    return index >= 0 && index < int(m_maskLabels.size()) ? m_maskLabels[size_t(index)] : nullptr;
}

double BVPagingTitleBar::selectedness(int index) const {
    const int left = int(std::floor(m_swipe));
    const double p = m_swipe - left;
    if (p > 0 && (m_selected == left || m_selected == left + 1)) {
        if (index == left) return 1 - p;
        if (index == left + 1) return p;
        return 0;
    }
    return index == m_selected ? 1 : 0;
}

// Titles in equal parts keep their size: they wrap and shrink to fit their part instead.
bool BVPagingTitleBar::zooms() const { return m_zoom && m_equalLines == 0; }

double BVPagingTitleBar::titleScale(int index) const { return zooms() ? 1 + (m_zoomScale - 1) * selectedness(index) : 1; }

// A zoomed title's label is drawn from the enlarged font and scaled down by the ratio of the two
// line heights, times its own zoom.
void BVPagingTitleBar::applyZoom() {
    const double size = scaledToWidth(m_fontSize);
    const double ratio = zooms() ? QFontMetricsF(appFont(size)).height() / QFontMetricsF(appFont(size * m_zoomScale)).height() : 1;
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        const double scale = zooms() ? ratio * titleScale(i) : 1;
        m_buttons[size_t(i)]->titleLabel()->setScale(scale);
        m_maskLabels[size_t(i)]->setScale(scale);
    }
}

// Each title's copy in the selected colour, shown only within the span of the selection mark.
void BVPagingTitleBar::placeMasks() {
    const kit::View* mark = m_line ? static_cast<kit::View*>(m_line) : m_indicator;
    const QRectF span = mark->frame();
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        kit::View* clip = m_maskClips[size_t(i)];
        clip->setHidden(!m_mask);
        if (!m_mask) continue;
        kit::Button* button = m_buttons[size_t(i)];
        const QRectF b = button->frame();
        const double from = std::max(b.left(), span.left()), to = std::min(b.right(), span.right());
        clip->setFrame({from, 0, std::max(0.0, to - from), bounds().height()});
        button->layoutIfNeeded();
        m_maskLabels[size_t(i)]->setFont(button->titleLabel()->font());
        m_maskLabels[size_t(i)]->setNumberOfLines(button->titleLabel()->numberOfLines());
        m_maskLabels[size_t(i)]->setFrame(button->titleLabel()->frame().translated(b.left() - from, b.top()));
    }
}

void BVPagingTitleBar::setTitleFontSize(double size) {
    m_fontSize = size;
    restyle();
}

void BVPagingTitleBar::setItemSpacing(double spacing) { setMeasure(m_spacing, spacing); }

void BVPagingTitleBar::setSelectedStyle(const QColor& color, kit::FontWeight weight) {
    m_selectedColor = color;
    m_selectedWeight = weight;
    restyle();
}

void BVPagingTitleBar::setLineBottomOffset(double offset) {
    m_lineBottom = offset;
    setNeedsLayout();
}

void BVPagingTitleBar::restyle() {
    m_styledScale = scaledToWidth(kPagingDesignPoint);
    const QColor selected = m_selectedColor.isValid() ? m_selectedColor : GlobalPicker::themeTextStrong().current();
    const QColor normal = m_normalColor.isValid() ? m_normalColor : GlobalPicker::themePagingTitleIdle().current();
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        const bool on = i == m_selected;
        // Zoomed, every title takes the regular font enlarged to the selected scale; masked, every
        // title takes the normal colour and its copy over the mark the selected one.
        const QFont font = zooms() ? appFont(scaledToWidth(m_fontSize) * m_zoomScale)
                                  : appFont(scaledToWidth(m_fontSize), on ? m_selectedWeight : kit::FontWeight::Regular);
        m_buttons[size_t(i)]->setTitleColor(on && !m_mask ? selected : normal);
        m_buttons[size_t(i)]->titleLabel()->setFont(font);
        kit::Label* mask = m_maskLabels[size_t(i)];
        mask->setText(m_buttons[size_t(i)]->title());
        mask->setFont(font);
        mask->setTextColor(selected);
        // The button keeps its size, so its title would keep the frame of the lighter weight.
        m_buttons[size_t(i)]->setNeedsLayout();
        kit::Label* badge = m_badges[size_t(i)];
        const int number = i < int(m_numbers.size()) ? m_numbers[size_t(i)] : -1;
        badge->setHidden(number == -1);
        badge->setText(m_numberFormatter ? m_numberFormatter(number) : QString::number(number));
        badge->setFont(appFont(scaledToWidth(kPagingTitleBar.badgeFont), kit::FontWeight::Medium));
        badge->setBackgroundColor(on ? GlobalPicker::themeBlueColor() : GlobalPicker::inactiveGrey());
    }
    applyZoom();
    blendTitles();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

namespace {

// The room a title takes: its advance, or the width its label lays it out in where that is wider
// (marks that reach past the last letter's advance, as Devanagari vowel signs do).
// Titles are few and are measured on every layout pass of the window: each is shaped once per font.
double pagingTitleWidth(const QString& title, const QFont& font) {
    static QHash<QString, double> measured;
    const QString key = font.key() + QLatin1Char('\n') + title;
    if (const auto found = measured.constFind(key); found != measured.cend()) return *found;
    const double width = std::max(std::ceil(QFontMetricsF(font).horizontalAdvance(title)) + kPagingTitleSlack,
                                  std::ceil(kit::measureText(title, font, 0, 1).width()) + kPagingTitleSlack);
    if (measured.size() >= 512) measured.clear();
    measured.insert(key, width);
    return width;
}

} // namespace

QSizeF BVPagingTitleBar::intrinsicContentSize() const {
    const QFont font = appFont(scaledToWidth(m_fontSize), m_selectedWeight);
    double width = scaledToWidth(m_sideInset);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        width += pagingTitleWidth(m_buttons[i]->title(), font) * titleScale(int(i));
        if (!m_badges[i]->isHidden())
            width += scaledToWidth(kPagingTitleBar.badgeGap)
                     + std::max(scaledToWidth(kPagingTitleBar.badgeHeight),
                                m_badges[i]->intrinsicContentSize().width() + scaledToWidth(kPagingTitleBar.badgePadding));
        if (i + 1 < m_buttons.size()) width += scaledToWidth(m_spacing);
    }
    return {width + scaledToWidth(m_sideInset), -1};
}

void BVPagingTitleBar::setEqualItemLines(int maximumLines) {
    m_equalLines = std::max(0, maximumLines);
    restyle();
}

void BVPagingTitleBar::layoutSubviews() {
    // The scale follows the screen's width: a rotation sets the fonts again for the new one.
    if (scaledToWidth(kPagingDesignPoint) != m_styledScale) restyle();
    const double width = bounds().width();
    kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    if (m_equalLines > 0 && !m_buttons.empty()) {
        const double w = width / double(m_buttons.size());
        // Each title wraps within its item less a margin on either side, so that neighbouring
        // titles never run into each other. The titles share one size: the design size, or a
        // smaller one (to 70 % at the least) where a title in the selected weight would need more
        // lines than it has, so that a change of selection moves no title.
        const double margin = scaledToWidth(kPagingTitleBar.equalTitleMargin);
        const double room = std::max(0.0, w - 2 * margin);
        const double height = bounds().height();
        const auto fits = [&](const QString& title, const QFont& f) {
            const QSizeF all = kit::measureText(title, f, room, 0);
            return all.height() <= kit::measureText(title, f, room, m_equalLines).height() + 0.5 && all.height() <= height + 0.5;
        };
        const auto allFit = [&](double size) {
            const QFont font = appFont(size, m_selectedWeight);
            return std::all_of(m_buttons.begin(), m_buttons.end(), [&](kit::Button* button) { return fits(button->title(), font); });
        };
        double size = scaledToWidth(m_fontSize);
        while (!allFit(size) && size > scaledToWidth(m_fontSize) * 0.7) size -= 0.5;
        for (int i = 0; i < int(m_buttons.size()); ++i) {
            kit::Button* button = m_buttons[size_t(i)];
            button->titleLabel()->setNumberOfLines(m_equalLines);
            button->titleLabel()->setTextAlignment(kit::TextAlignment::Center);
            button->setContentEdgeInsets({0, margin, 0, margin});
            button->titleLabel()->setFont(appFont(size, i == m_selected ? m_selectedWeight : kit::FontWeight::Regular));
            place(button, i * w, 0, w, height);
            if (i == m_selected) {
                const double lineWidth = scaledToWidth(kPagingTitleBar.lineWidth);
                place(m_indicator, i * w + (w - lineWidth) / 2, height - scaledToWidth(kPagingTitleBar.lineBottom), lineWidth,
                      scaledToWidth(kPagingTitleBar.lineHeight));
                m_indicator->setCornerRadius(scaledToWidth(kPagingTitleBar.lineCornerRadius));
            }
        }
        m_indicator->setHidden(m_line != nullptr);
        placeLine();
        placeMasks();
        return;
    }
    // Titles wider than the bar (long words, a balance block beside it) close up their gaps and
    // side insets so that the last one is not cut; a scrolling strip keeps them and scrolls, and
    // spreads a narrower row's spare width over its gaps.
    double spacing = scaledToWidth(m_spacing), inset = scaledToWidth(m_sideInset);
    const double over = intrinsicContentSize().width() - width;
    double contentWidth = width;
    if (m_strip) {
        if (over < 0 && m_buttons.size() > 1 && m_spreads) spacing -= over / double(m_buttons.size() - 1);
        contentWidth = std::max(width, width + over);
        const QSizeF content(contentWidth, bounds().height());
        m_strip->setFrame(bounds());
        if (m_strip->contentSize() != content) {
            m_strip->setContentSize(content);
            m_revealPending = true;
        }
    } else if (over > 0 && width > 0 && m_buttons.size() > 1) {
        const double gaps = double(m_buttons.size() - 1);
        const double fromGaps = std::clamp(over, 0.0, gaps * std::max(0.0, spacing - scaledToWidth(kPagingTitleBar.minimumSpacing)));
        spacing -= fromGaps / gaps;
        inset = std::max(scaledToWidth(kPagingTitleBar.minimumSideInset), inset - (over - fromGaps) / 2);
    }
    place.width = contentWidth;
    double x = inset;
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        kit::Button* button = m_buttons[size_t(i)];
        const QFont font = appFont(scaledToWidth(m_fontSize), m_selectedWeight);
        const double w = pagingTitleWidth(button->title(), font) * titleScale(i);
        place(button, x, 0, w, bounds().height());
        kit::Label* badge = m_badges[size_t(i)];
        if (!badge->isHidden()) {
            // A circle for one digit, a pill for more.
            const double height = scaledToWidth(kPagingTitleBar.badgeHeight);
            const double badgeWidth = std::max(height, badge->intrinsicContentSize().width() + scaledToWidth(kPagingTitleBar.badgePadding));
            const double gap = scaledToWidth(kPagingTitleBar.badgeGap);
            badge->setCornerRadius(height / 2);
            place(badge, x + w + gap, (bounds().height() - height) / 2, badgeWidth, height);
            x += gap + badgeWidth;
        }
        if (i == m_selected) {
            const double lineWidth = scaledToWidth(kPagingTitleBar.lineWidth);
            const double lineHeight = scaledToWidth(kPagingTitleBar.lineHeight);
            const double top = m_lineBottom ? bounds().height() - lineHeight - *m_lineBottom : bounds().height() / 2 + kPagingLineBelowMiddle;
            place(m_indicator, x + (w - lineWidth) / 2, top, lineWidth, lineHeight);
            m_indicator->setCornerRadius(scaledToWidth(kPagingTitleBar.lineCornerRadius));
        }
        x += w + spacing;
    }
    m_indicator->setHidden(m_buttons.empty() || m_line);
    placeLine();
    placeMasks();
    if (m_revealPending && width > 0) revealSelected();
}

void BVPagingTitleBar::setLineIndicator(BVSegmentedIndicatorLineView* line) {
    if (m_line) m_line->deleteLater();
    m_line = line;
    if (m_line) {
        m_line->leadingShift = 0;  // centred under the title
        host()->addSubview(m_line);
    }
    setNeedsLayout();
}

void BVPagingTitleBar::followSwipe(double position) {
    m_swipe = position;
    placeLine();
    if (zooms()) {
        applyZoom();
        invalidateIntrinsicContentSize();
        setNeedsLayout();
    }
    if (m_mask) placeMasks();
    blendTitles();
}

// Part way between two pages, their titles' colours lie part way between the selected colour and
// the others' (only with a colour of their own for the others).
void BVPagingTitleBar::blendTitles() {
    if (m_mask || !m_normalColor.isValid() || !m_selectedColor.isValid() || m_buttons.empty()) return;
    const auto mix = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
    };
    const double position = std::clamp(m_swipe, 0.0, double(m_buttons.size() - 1));
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        // 1 on the title of the page in view, falling to 0 one page away.
        const double nearness = std::max(0.0, 1 - std::abs(position - i));
        const double t = std::abs(position - std::round(position)) < 1e-6 ? (i == m_selected ? 1.0 : 0.0) : nearness;
        m_buttons[size_t(i)]->setTitleColor(mix(m_normalColor, m_selectedColor, t));
    }
}

// The line under the selected title, stretched towards the title the pages are moving to.
void BVPagingTitleBar::placeLine() {
    if (!m_line) return;
    // No title to mark (none, or only empty ones while a list waits for its titles): no line.
    const bool none = std::all_of(m_buttons.begin(), m_buttons.end(), [](kit::Button* button) { return button->title().isEmpty(); });
    m_line->setHidden(none);
    if (none) return;
    auto rect = [this](int i) {
        const QRectF f = m_buttons[size_t(i)]->frame();
        return std::pair{QRectF(f.x(), 0, f.width(), bounds().height()), f.width()};
    };
    const auto [selected, selectedWidth] = rect(m_selected);
    m_line->refreshState(selected, selectedWidth);
    const int left = int(std::floor(m_swipe));
    const double p = m_swipe - left;
    if (p <= 0 || left < 0 || left + 1 >= int(m_buttons.size())) return;
    const auto [l, lw] = rect(left);
    const auto [r, rw] = rect(left + 1);
    // Right to left, the next page's title is on the left.
    if (isInterfaceRightToLeft()) m_line->contentScrolled(r, rw, l, lw, 1 - p);
    else m_line->contentScrolled(l, lw, r, rw, p);
}

struct BVPagingListView::Events : kit::ScrollViewDelegate {
    BVPagingListView* owner = nullptr;
    void scrollViewDidScroll(kit::ScrollView*) override { owner->pagesScrolled(); }
    void scrollViewDidEndDecelerating(kit::ScrollView*) override { owner->pageSettled(); }
    void scrollViewDidEndScrollingAnimation(kit::ScrollView*) override { owner->pageSettled(); }
    void scrollViewDidEndDragging(kit::ScrollView*, bool decelerate) override {
        if (!decelerate) owner->pageSettled();
    }
};

BVPagingListView::BVPagingListView(QWidget* parent)
    : kit::View(parent), m_titleBar(new BVPagingTitleBar), m_container(new BVSegmentedListContainerView),
      m_events(std::make_unique<Events>()) {
    m_events->owner = this;
    addSubview(m_container);
    addSubview(m_titleBar);
    m_container->scrollView()->addObserver(m_events.get());
    m_titleBar->onSelect = [this](int index) { selectIndex(index, animatesTitleTaps); };
}

BVPagingListView::~BVPagingListView() { m_container->scrollView()->removeObserver(m_events.get()); }

void BVPagingListView::setHeaderView(kit::View* header, double height) {
    if (m_header && m_header != header) m_header->removeFromSuperview();
    m_header = header;
    m_headerHeight = header ? height : 0;
    if (header) addSubview(header);
    setNeedsLayout();
}

void BVPagingListView::setPages(const QStringList& titles, const std::vector<kit::View*>& pages) {
    m_reported = -1;
    m_titleBar->setTitles(titles);
    m_container->setLists(pages);
    showPagesInView(true);
    setNeedsLayout();
}

void BVPagingListView::setHidesPagesOutOfView(bool on) {
    m_hidesPagesOutOfView = on;
    if (on) showPagesInView(true);
    else
        for (kit::View* page : m_container->lists()) page->setHidden(false);
}

void BVPagingListView::showPagesInView(bool resting) {
    if (!m_hidesPagesOutOfView) return;
    const double width = m_container->bounds().width();
    // Before the pages have their width, the selected one is the one in view.
    const double x = width > 0 ? m_container->scrollView()->contentOffset().x() / width : double(selectedIndex());
    BVPagesInView::show(m_container->lists(), x, resting);
}

int BVPagingListView::selectedIndex() const { return m_titleBar->selectedIndex(); }

kit::ScrollView* BVPagingListView::pageScrollView() const { return m_container->scrollView(); }
kit::View* BVPagingListView::pagesView() const { return m_container; }

void BVPagingListView::selectIndex(int index, bool animated) {
    m_titleBar->setSelectedIndex(index);
    const double width = m_container->bounds().width();
    // The pages lie side by side from the left in either script direction: page i at i widths.
    const double x = width * index;
    // The page is there before the slide starts, so the slide shows it coming in.
    report(m_titleBar->selectedIndex());
    m_container->scrollView()->setContentOffset({x, 0}, animated);
    if (!animated) showPagesInView(true);
}

void BVPagingListView::report(int index) {
    if (index == m_reported) return;
    m_reported = index;
    if (onSelect) onSelect(index);
}

// The page under the view once paging stops becomes the selected title.
void BVPagingListView::pageSettled() {
    const double width = m_container->bounds().width();
    if (width <= 0) return;
    const int index = int(std::lround(m_container->scrollView()->contentOffset().x() / width));
    m_titleBar->setSelectedIndex(index);
    report(m_titleBar->selectedIndex());
    showPagesInView(true);
}

// Pages coming into view during a swipe or a slide are made ready before they show.
void BVPagingListView::pagesScrolled() {
    const double width = m_container->bounds().width();
    if (width <= 0) return;
    const double x = m_container->scrollView()->contentOffset().x() / width;
    m_titleBar->followSwipe(x);
    if (onPageAppear) {
        const int first = int(std::floor(x)), last = int(std::ceil(x - 1e-6));
        for (int index = std::max(0, first); index <= last; ++index) onPageAppear(index);
    }
    showPagesInView(false);
}

void BVPagingListView::setHeaderOffset(double offset) {
    offset = std::clamp(offset, 0.0, m_headerHeight);
    if (offset == m_headerOffset) return;
    m_headerOffset = offset;
    layoutSubviews();
    if (onHeaderOffset) onHeaderOffset(offset);
}

namespace {
// The next view above `from` that shares its lists' drags.
kit::NestedScrollParent* outerNestedScrollParent(const kit::View* from) {
    for (kit::View* v = from->superview(); v; v = v->superview())
        if (auto* parent = dynamic_cast<kit::NestedScrollParent*>(v)) return parent;
    return nullptr;
}
} // namespace

double BVPagingListView::nestedPreScroll(kit::ScrollView* list, double delta, double pastStart) {
    // A list's drag and a wheel turn over it alike count as a pan of the list.
    if (shouldRecognizeSimultaneously && !shouldRecognizeSimultaneously({this, true}, {list, true})) return 0;
    // Paging lists inside paging lists: going up, the outer header scrolls away before this one;
    // coming down, this one comes back before the outer one.
    kit::NestedScrollParent* outer = outerNestedScrollParent(this);
    double taken = outer && delta > 0 ? outer->nestedPreScroll(list, delta, pastStart) : 0;
    taken += ownPreScroll(delta - taken, pastStart);
    if (outer && delta < 0) taken += outer->nestedPreScroll(list, delta - taken, pastStart);
    return taken;
}

double BVPagingListView::ownPreScroll(double delta, double pastStart) {
    double taken = 0;
    if (!headerScrollEnabled || delta == 0) return 0;
    if (delta > 0) {
        // A list pulled past its start goes back to it before the header moves.
        const double forHeader = delta - std::max(0.0, -pastStart);
        if (forHeader > 0) taken = std::min(forHeader, m_headerHeight - m_headerOffset);
    } else {
        // The list scrolls back to its start first; the header comes back with the rest.
        const double beyond = delta + std::max(0.0, pastStart);
        if (beyond < 0) taken = std::max(beyond, -m_headerOffset);
    }
    if (taken != 0) setHeaderOffset(m_headerOffset + taken);
    return taken;
}

void BVPagingListView::layoutSubviews() {
    const QRectF b = bounds();
    m_headerOffset = std::clamp(m_headerOffset, 0.0, m_headerHeight);
    const double shown = m_headerHeight - m_headerOffset;
    if (m_header) m_header->setFrame({0, -m_headerOffset, b.width(), m_headerHeight});
    // A title bar another view holds is placed by it.
    if (m_titleBar->superview() == this) m_titleBar->setFrame({0, shown, b.width(), titleBarHeight});
    // The pages keep the height they have with the header gone, so moving the header moves them
    // without laying them out again; while it shows, their lower part is below the view.
    const QRectF pages(0, shown + titleBarHeight, b.width(), std::max(0.0, b.height() - titleBarHeight));
    if (m_container->frame() == pages) return;
    const bool resized = m_container->frame().size() != pages.size();
    m_container->setFrame(pages);
    if (!resized) return;
    m_container->layoutSubviews();
    const double width = m_container->bounds().width();
    m_container->scrollView()->setContentOffset({width * selectedIndex(), 0});
}

#include "moc_BVPagingListView.cpp"
