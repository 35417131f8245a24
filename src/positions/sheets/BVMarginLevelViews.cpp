/*
 * Lays out the margin-level sheet's parts: the header with its three coloured bands, the section
 * titles and the paragraph rows. Heights come from the texts, since translations may wrap onto
 * more lines. Measuring and placing therefore have to agree: the header does both in `stack`,
 * while the band and the paragraph cell repeat the same paddings in their measuring and layout
 * methods. A change to a padding or a font has to reach both sides.
 */
#include "positions/sheets/BVMarginLevelViews.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "positions/palette/PositionsPalette.h"
#include "positions/sheets/BVMarginLevelViewController.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// Design lengths of the margin-level sheet's header, section titles and paragraphs, scaled to the
// screen width where used.
struct MarginLevelViewsStyle {
    double side = 22;            // everything from the sheet's sides
    double height = 204;         // the header's, unless its texts need more
    double titleFont = Design::titleFont;
    double titleTop = 24;
    double subtitleFont = Design::bodyFont;
    double subtitleTop = 12;     // under the title
    double bandFont = Design::bodyFont;
    double firstBandTop = 12;    // under the definition
    double bandTop = 8;          // under the band before
    double bandPaddingX = 6;     // a band's text from its fill's sides
    double bandPaddingY = 3;     // and from its top and bottom
    double sectionFont = Design::subtitleFont;
    double paragraphBottom = 16; // a paragraph's text above its row's bottom
};
constexpr MarginLevelViewsStyle kMarginLevelViews;

// Unscaled: a band's corners.
constexpr double kMarginBandRadius = 4;

// Asks with a height far beyond need, so that the width alone decides the wrapping, and rounds up
// so that the last line is not cut by a fraction.
double marginFittingHeight(const kit::View* view, double width) { return std::ceil(view->sizeThatFits({width, 100000}).height()); }

QString marginPercent(double value) { return formatPercent(0, value); }

// `arg` replaces the lowest-numbered place left, so the values go in by order: "%1<%2" with 100%
// and 200% becomes "100%<200%".
QString withArguments(const QString& format, const QStringList& values) {
    QString out = format;
    for (const QString& value : values) out = out.arg(value);
    return out;
}

} // namespace

BVMarginLevelShowView::BVMarginLevelShowView(const QString& text, const QColor& color, const QColor& fill, QWidget* parent)
    : kit::View(parent) {
    setBackgroundColor(fill);
    setCornerRadius(kMarginBandRadius);
    setClipsToBounds(true);
    m_titleLabel = new kit::Label(text);
    m_titleLabel->setFont(appFont(scaledToWidth(kMarginLevelViews.bandFont)));
    // 0 lifts the line limit, so a long translation wraps instead of being cut.
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextColor(color);
    addSubview(m_titleLabel);
}

// Unscaled, a band 300 wide leaves 288 for its text; a text 20 high then makes the band 26 high.
QSizeF BVMarginLevelShowView::sizeThatFits(QSizeF size) const {
    const double inner = std::max(0.0, size.width() - scaledToWidth(2 * kMarginLevelViews.bandPaddingX));
    return {size.width(), marginFittingHeight(m_titleLabel, inner) + scaledToWidth(2 * kMarginLevelViews.bandPaddingY)};
}

void BVMarginLevelShowView::layoutSubviews() {
    const QRectF b = bounds();
    const double x = scaledToWidth(kMarginLevelViews.bandPaddingX), y = scaledToWidth(kMarginLevelViews.bandPaddingY);
    // The same paddings as in `sizeThatFits`; if they differed, the text would wrap at another
    // width than the one measured.
    m_titleLabel->setFrame({x, y, std::max(0.0, b.width() - 2 * x), std::max(0.0, b.height() - 2 * y)});
}

BVMarginLevelHeaderView::BVMarginLevelHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("保证金水平")));
    m_titleLabel->setFont(appFont(scaledToWidth(kMarginLevelViews.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themePositionsSoftTitle());
    m_subTitleLabel = new kit::Label(sys::localized(QStringLiteral("保证金水平(%)=账户净值/已用保证金")));
    m_subTitleLabel->setFont(appFont(scaledToWidth(kMarginLevelViews.subtitleFont)));
    m_subTitleLabel->setNumberOfLines(0);
    kit::themeTextColor(m_subTitleLabel, GlobalPicker::themePositionsHint());
    // The thresholds are passed as ratios, 1 for 100% and 2 for 200%, and formatted for the
    // language before they go into the text.
    m_redView = new BVMarginLevelShowView(withArguments(sys::localized(QStringLiteral("<100% 强平风险较高")), {marginPercent(1)}),
                                          GlobalPicker::warningRed(), GlobalPicker::marginBandRiskFill());
    m_yellowView = new BVMarginLevelShowView(
        withArguments(sys::localized(QStringLiteral("≥100%<200% 注意控制风险")), {marginPercent(1), marginPercent(2)}),
        GlobalPicker::cautionYellow(), GlobalPicker::marginBandCautionFill());
    m_greenView = new BVMarginLevelShowView(withArguments(sys::localized(QStringLiteral("≥200% 相对安全，持续关注")), {marginPercent(2)}),
                                            GlobalPicker::safeGreen(), GlobalPicker::marginBandSafeFill());
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_subTitleLabel, m_redView, m_yellowView, m_greenView})
        addSubview(view);
}

// Walks the header from top to bottom, adding up gaps and heights, and sets frames when `place` is
// true. It returns the last band's bottom edge without a margin. Unscaled, with a title of 28, a
// definition of 20 and bands of 26, y runs 24, 52, 84, 122, 156, 190.
double BVMarginLevelHeaderView::stack(double width, bool place) const {
    const MarginLevelViewsStyle& st = kMarginLevelViews;
    const double inner = std::max(0.0, width - scaledToWidth(2 * st.side));
    double y = scaledToWidth(st.titleTop);
    const auto next = [&](kit::View* view, double gap) {
        y += gap;
        const double height = marginFittingHeight(view, inner);
        if (place) view->setFrame({scaledToWidth(st.side), y, inner, height});
        y += height;
    };
    next(m_titleLabel, 0);
    next(m_subTitleLabel, scaledToWidth(st.subtitleTop));
    next(m_redView, scaledToWidth(st.firstBandTop));
    next(m_yellowView, scaledToWidth(st.bandTop));
    next(m_greenView, scaledToWidth(st.bandTop));
    return y;
}

QSizeF BVMarginLevelHeaderView::sizeThatFits(QSizeF size) const {
    // Leaves the gap between bands under the last one too. The 190 above becomes 198, so the
    // header stays at 204; a definition wrapped to 40 makes it 218, and the header grows to that.
    return {size.width(), std::max(scaledToWidth(kMarginLevelViews.height), std::ceil(stack(size.width(), false) + scaledToWidth(kMarginLevelViews.bandTop)))};
}

void BVMarginLevelHeaderView::layoutSubviews() { stack(bounds().width(), true); }

BVMarginLevelSectionView::BVMarginLevelSectionView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kMarginLevelViews.sectionFont)));
    // A title stays on one line in a row of fixed height, so a long one shrinks to fit the width.
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    addSubview(m_titleLabel);
}

void BVMarginLevelSectionView::layoutSubviews() {
    const double side = scaledToWidth(kMarginLevelViews.side);
    const double width = std::max(0.0, bounds().width() - 2 * side);
    // The title sits at the row's top, and the rest of the row is the space above the paragraph.
    m_titleLabel->setFrame({side, 0, width, std::min(bounds().height(), m_titleLabel->intrinsicContentSize().height())});
}

BVMarginLevelTableViewCell::BVMarginLevelTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    m_titleLabel = new kit::Label;
    m_titleLabel->setNumberOfLines(0);
    contentView()->addSubview(m_titleLabel);
    // The paragraph's colours are the theme's: a switch sets the text again.
    QPointer<BVMarginLevelTableViewCell> weak(this);
    kit::Theme::bind(this, QStringLiteral("paragraph"), [weak](int theme) {
        // A cell that has no text yet is left alone. The theme passed in picks the colours, so the
        // result does not depend on when the current index changes.
        if (weak && !weak->m_text.isNull()) weak->m_titleLabel->setAttributedText(marginLevelParagraph(weak->m_text, theme));
    });
}

void BVMarginLevelTableViewCell::configure(const QString& text) {
    // Kept because a theme switch has to build the paragraph again from the plain text.
    m_text = text;
    m_titleLabel->setAttributedText(marginLevelParagraph(text, kit::Theme::index()));
    setNeedsLayout();
}

void BVMarginLevelTableViewCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF b = contentView()->bounds();
    const double side = scaledToWidth(kMarginLevelViews.side);
    const double width = std::max(0.0, b.width() - 2 * side);
    const double height = marginFittingHeight(m_titleLabel, width);
    // Placed from the bottom: a text 80 high makes a row of 96, unscaled, so it starts at 96 - 16
    // - 80 = 0, the row's top.
    m_titleLabel->setFrame({side, b.height() - scaledToWidth(kMarginLevelViews.paragraphBottom) - height, width, height});
}

// Measures with a temporary label set up like the cell's own: the same styled text and no line
// limit. The width is taken from the screen, so the result fits the layout as long as the cell is
// as wide as the screen.
double BVMarginLevelTableViewCell::rowHeight(const QString& text) {
    kit::Label measure;
    measure.setNumberOfLines(0);
    measure.setAttributedText(marginLevelParagraph(text, kit::Theme::index()));
    return marginFittingHeight(&measure, screenWidth() - scaledToWidth(2 * kMarginLevelViews.side)) + scaledToWidth(kMarginLevelViews.paragraphBottom);
}

#include "moc_BVMarginLevelViews.cpp"
