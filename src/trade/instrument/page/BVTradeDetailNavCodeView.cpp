/*
 * Lays out and scrolls a strip whose content is two rows high while one row shows at a time.
 * Setting a text marks the strip for layout; layoutSubviews() then measures the labels, places
 * them and sets the content size, and showRow() moves the offset by one row height. The label
 * accessors make their label on first use, so a text can be set before or after the rows are
 * built. BVTradeDetailNavCodeView extends setupRows() and layoutRows(), running the base step
 * first in both.
 */
#include "trade/instrument/page/BVTradeDetailNavCodeView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/layout/LeadingPlacer.h"
#include "foundation/palette/StateColors.h"

#include <algorithm>

namespace {

// Design lengths of the code and value rows under a bar's title, scaled to the screen width where used.
struct NavCodeStyle {
    double font = 10;
    double valueGap = 6;             // between the price and the change on the second row
};
constexpr NavCodeStyle kNavCode{};

// Unscaled: a row is the bar's height less this (the title's line above it).
constexpr double kNavCodeBarShortfall = 20;

} // namespace

BVTradeNavCodeScrollView::BVTradeNavCodeScrollView(const QRectF& frame, QWidget* parent) : kit::ScrollView(parent) {
    setFrame(frame);
}

BVTradeNavCodeScrollView::~BVTradeNavCodeScrollView() = default;

double BVTradeNavCodeScrollView::rowHeight() { return navigationBarHeight() - kNavCodeBarShortfall; }

kit::Label* BVTradeNavCodeScrollView::makeCodeLabel() {
    auto* label = new kit::Label(QStringLiteral("1--"));
    label->setFont(scaledRegularFont(kNavCode.font));
    label->setTextColor(GlobalPicker::instrumentCodeGrey());
    return label;
}

kit::Label* BVTradeNavCodeScrollView::makeValueLabel() {
    auto* label = new kit::Label(QStringLiteral("2--  --  --%"));
    label->setFont(scaledRegularFont(kNavCode.font));
    label->setTextColor(GlobalPicker::navChangeRed());
    return label;
}

kit::Label* BVTradeNavCodeScrollView::codeLabel() {
    if (!m_codeLabel) m_codeLabel = makeCodeLabel();
    return m_codeLabel;
}

kit::Label* BVTradeNavCodeScrollView::valueLabel() {
    if (!m_valueLabel) m_valueLabel = makeValueLabel();
    return m_valueLabel;
}

void BVTradeNavCodeScrollView::setCodeText(const QString& text) {
    codeLabel()->setText(text);
    setNeedsLayout();
}

void BVTradeNavCodeScrollView::setValueText(const QString& text) {
    valueLabel()->setText(text);
    setNeedsLayout();
}

void BVTradeNavCodeScrollView::setupRows() {
    setBackgroundColor(Qt::transparent);
    setScrollEnabled(false);
    setShowsVerticalScrollIndicator(false);
    setPagingEnabled(true);
    setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    addSubview(codeLabel());
    addSubview(valueLabel());
}

void BVTradeNavCodeScrollView::showRow(int row, bool animated) {
    // A row other than 1 counts as row 0, so the offset stays within the content. With a 44 high
    // bar the row is 24, and showRow(1) scrolls to y = 24.
    setContentOffset(QPointF(0, (row == 1 ? 1 : 0) * rowHeight()), animated);
}

void BVTradeNavCodeScrollView::layoutSubviews() {
    kit::ScrollView::layoutSubviews();
    layoutRows(rowHeight());
}

QRectF BVTradeNavCodeScrollView::rowFrame(double leading, double top, double width, double height) const {
    return kit::LeadingPlacer{bounds().width(), isRightToLeft()}.frame({leading, top, width, height});
}

// Row 0 holds the code, row 1 the values, both from the leading edge; the second row's bottom
// fixes the content at two rows.
void BVTradeNavCodeScrollView::layoutRows(double rowHeight) {
    const double width = bounds().width();
    // The code label is at least as wide as the strip; a longer code widens the label beyond it.
    codeLabel()->setFrame(rowFrame(0, 0, std::max(width, codeLabel()->intrinsicContentSize().width()), rowHeight));
    valueLabel()->setFrame(rowFrame(0, rowHeight, valueLabel()->intrinsicContentSize().width(), rowHeight));
    // The content is as wide as the strip even when a label is wider, so there is no sideways
    // range to scroll. Two rows of 24 make it 48 high.
    setContentSize(QSizeF(width, 2 * rowHeight));
}

BVTradeDetailNavCodeView::BVTradeDetailNavCodeView(const QRectF& frame, QWidget* parent)
    : BVTradeNavCodeScrollView(frame, parent) {
    // A virtual call from the base constructor would not reach a subclass, so the constructors of
    // the concrete strips run setupRows() themselves. The qualified name fixes which version runs.
    BVTradeDetailNavCodeView::setupRows();
}

BVTradeDetailNavCodeView::~BVTradeDetailNavCodeView() = default;

kit::Label* BVTradeDetailNavCodeView::value2Label() {
    if (!m_value2Label) m_value2Label = makeValueLabel();
    return m_value2Label;
}

void BVTradeDetailNavCodeView::setupRows() {
    BVTradeNavCodeScrollView::setupRows();
    addSubview(value2Label());
}

void BVTradeDetailNavCodeView::layoutRows(double rowHeight) {
    // The base must run first: the second value is placed from the width just given to valueLabel.
    // At a scale of 1, a 60 wide value and the gap of 6 put value2Label at 66.
    BVTradeNavCodeScrollView::layoutRows(rowHeight);
    const double value2Leading = valueLabel()->frame().width() + scaledToWidth(kNavCode.valueGap);
    value2Label()->setFrame(rowFrame(value2Leading, rowHeight, value2Label()->intrinsicContentSize().width(), rowHeight));
}

void BVTradeDetailNavCodeView::setValues(const QString& value, const std::optional<QColor>& valueColor,
                                         const QString& value2, const QColor& value2Color) {
    // This also asks for the layout that sizes value2Label, whose text is set below without a
    // request of its own.
    setValueText(value);
    if (valueColor) valueLabel()->setTextColor(*valueColor);
    value2Label()->setText(value2);
    value2Label()->setTextColor(value2Color);
}

BVTradeConfigNavCodeView::BVTradeConfigNavCodeView(const QRectF& frame, QWidget* parent)
    : BVTradeNavCodeScrollView(frame, parent) {
    BVTradeNavCodeScrollView::setupRows();
}

BVTradeConfigNavCodeView::~BVTradeConfigNavCodeView() = default;

#include "moc_BVTradeDetailNavCodeView.cpp"
