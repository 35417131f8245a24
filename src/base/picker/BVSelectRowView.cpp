/*
 * Draws a form's choice row and turns taps into a call of the virtual `tapped()`. The row starts
 * with the faint prompt; `showValue` switches it to the value look, and nothing here switches it
 * back. Taps reach `performTap` through a recogniser that `setTappable` makes on demand, so a row
 * that never asks for one has none. Changes of text or title mode only mark the layout as stale,
 * and `layoutSubviews` then works out both frames from the current bounds and direction.
 */
#include "base/picker/BVSelectRowView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "kit/KeyboardManager.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <cmath>

namespace {

// The lengths and the font size go through `scaledToWidth` where they are used; the corner radius
// and the alpha are taken as they stand.
struct SelectRowStyle {
    static constexpr double cornerRadius = 14; // fixed
    static constexpr double titleLeading = 16;
    static constexpr double titleToArrow = 6;
    static constexpr double arrowSize = 12;
    static constexpr double arrowTrailing = 10;
    static constexpr double fontSize = 14;
    static constexpr double placeholderAlpha = 0.3;
};

// The arrow turns with the interface language, as decided when the row is made.
bool selectRowArrowMirrored() {
    // An empty language code counts as English, which leaves the arrow unflipped.
    QString code = BVLanguageManager::shared().currentLanguage();
    if (code.isEmpty()) code = QStringLiteral("en");
    return BVLanguageManager::isRightToLeft(code);
}

} // namespace

BVSelectRowView::BVSelectRowView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundMuted());
    setCornerRadius(SelectRowStyle::cornerRadius);
    setClipsToBounds(true);
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("请选择")));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setFont(appFont(scaledToWidth(SelectRowStyle::fontSize)));
    m_titleLabel->setAlpha(SelectRowStyle::placeholderAlpha);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    kit::Image arrow = kit::Image::named(QStringLiteral("authen_arrow_right"));
    if (selectRowArrowMirrored()) arrow = kit::Image::fromImage(arrow.toImage().mirrored(true, false), 2);
    m_iconImageView = new kit::ImageView(arrow);
    // The title goes in before the arrow, so the arrow stays on top when a long title runs beneath
    // it.
    addSubview(m_titleLabel);
    addSubview(m_iconImageView);
}

BVSelectRowView::~BVSelectRowView() = default;

// Even an empty `text` ends the placeholder state: the title is then blank and
// `showsPlaceholder()` is false.
void BVSelectRowView::showValue(const QString& text) {
    m_placeholder = false;
    m_titleLabel->setText(text);
    m_titleLabel->setAlpha(1.0);
    m_titleLabel->setFont(appFont(scaledToWidth(SelectRowStyle::fontSize), kit::FontWeight::Medium));
    setNeedsLayout();
}

// The recogniser is made once, on the first `true`; later calls just switch it on or off, so
// repeated calls don't stack up actions. A first call with `false` makes nothing.
void BVSelectRowView::setTappable(bool on) {
    if (on && !m_tap) {
        m_tap = new kit::TapGestureRecognizer(this);
        m_tap->addAction([this](kit::GestureRecognizer* r) {
            if (r->state() == kit::GestureRecognizer::State::Ended) performTap();
        });
        addGestureRecognizer(m_tap);
    }
    if (m_tap) m_tap->setEnabled(on);
}

void BVSelectRowView::setTitleRunsUnderArrow(bool on) {
    m_titleRunsUnderArrow = on;
    m_titleLabel->setNumberOfLines(on ? 1 : 0);
    setNeedsLayout();
}

void BVSelectRowView::performTap() {
    kit::KeyboardManager::resignFirstResponder();
    tapped();
}

void BVSelectRowView::layoutSubviews() {
    const double width = bounds().width(), height = bounds().height();
    const bool rtl = isRightToLeft();
    const double arrow = scaledToWidth(SelectRowStyle::arrowSize);
    const double arrowX = width - scaledToWidth(SelectRowStyle::arrowTrailing) - arrow;
    const double titleX = scaledToWidth(SelectRowStyle::titleLeading);
    // In a row 343 wide at scale 1 the arrow starts at 343 - 10 - 12 = 321 and the title gets 321
    // - 6 - 16 = 299. The floor of 0 covers a row too narrow for both.
    double titleWidth = std::max(0.0, arrowX - scaledToWidth(SelectRowStyle::titleToArrow) - titleX);
    // The natural width, rounded up so a fraction doesn't cut the last glyph, may exceed the row;
    // clipping to bounds then ends the text at the edge.
    if (m_titleRunsUnderArrow) titleWidth = std::ceil(m_titleLabel->intrinsicContentSize().width());
    // Capped at the row's height, so the centring offset below can't go negative.
    const double titleHeight = std::min(height, m_titleLabel->sizeThatFits({titleWidth, height}).height());
    const kit::LeadingPlacer place{width, rtl};
    place(m_titleLabel, titleX, (height - titleHeight) / 2, titleWidth, titleHeight);
    place(m_iconImageView, arrowX, (height - arrow) / 2, arrow, arrow);
}

#include "moc_BVSelectRowView.cpp"
