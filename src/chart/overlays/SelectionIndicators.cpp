/*
 * Shows what is selected on the chart: a label with the selected bar's time, and a tag with the
 * price at the pointed height. Both start hidden, and each render either hides them or fills,
 * places, shows and raises them, so they appear only while the context carries a selection. The
 * time follows the selected bar index, whereas the price follows the raw position and need not
 * match any price of that bar.
 */
#include "chart/overlays/SelectionIndicators.h"

#include "chart/render/RendererContext.h"
#include "chart/view/ChartView.h"
#include "foundation/palette/FeatureColors.h"
#include "kit/theme/Theme.h"

#include <QLabel>
#include <limits>

// ---- time label

SelectedTimeIndicator::SelectedTimeIndicator(QColor background, QColor text)
    : backgroundColor(background), textColor(text), formatter(ChartDateFormatter::forStoredPeriod()),
      label(new QLabel) {
    m_owned.own({label});
    label->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its Window colour, and backgroundColor would have no
    // effect.
    label->setAutoFillBackground(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    applyColors();
}

SelectedTimeIndicator::~SelectedTimeIndicator() = default;

// The colour fields are public, but assigning one directly leaves the label unchanged until
// applyColors runs; the setters do both.
void SelectedTimeIndicator::setBackgroundColor(QColor color) {
    backgroundColor = color;
    applyColors();
}

void SelectedTimeIndicator::setTextColor(QColor color) {
    textColor = color;
    applyColors();
}

void SelectedTimeIndicator::applyColors() {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, backgroundColor);
    palette.setColor(QPalette::WindowText, textColor);
    label->setPalette(palette);
}

void SelectedTimeIndicator::setup(ChartView& view) { label->setParent(&view); }

// Always on top of everything else of the chart, whatever depth the view hands out.
void SelectedTimeIndicator::updateZPosition(double) { label->raise(); }

void SelectedTimeIndicator::render(const RendererContext& context) {
    if (!context.selectedIndex) return label->hide();
    const int i = *context.selectedIndex;
    label->setFont(context.configuration.captionFont);
    const double cx = context.layout.midX(i);
    label->setText(formatter.string(context.bars().at(size_t(i)).date));
    // The font is set earlier in this method because the text is measured with it. Padding counts
    // on both sides: a text 70 wide gives 74.
    const double w = QFontMetricsF(label->font()).horizontalAdvance(label->text()) + 2 * paddingH;
    const double left = context.visibleRect.left(), right = context.visibleRect.right();
    // In a visible area from 0 to 360, a label 80 wide centred on 20 would start at -20 and is
    // moved to 0; centred on 350 it would start at 310 and is moved to 280.
    const double x = std::min(right - w, std::max(left, cx - w / 2));
    context.place(label, QRectF(x, context.contentRect.top(), w, context.contentRect.height()));
    label->show();
    label->raise();
}

void SelectedTimeIndicator::tearDown(ChartView&) {
    label->hide();
    label->setParent(nullptr);
}

// ---- price tags

template <class Tag>
SelectedPriceTag<Tag>::SelectedPriceTag(double height, double minWidth, double maxWidth)
    : label(new Tag), height(height), minWidth(minWidth), maxWidth(maxWidth) {
    m_owned.own({label});
    // Coloured once, in the theme of the moment of creation.
    label->shapeLayer.setFillColor(GlobalPicker::themeChartTagFill().current());
    QPalette palette = label->label()->palette();
    palette.setColor(QPalette::WindowText, GlobalPicker::chartLabelText());
    label->label()->setPalette(palette);
    label->hide();
}

template <class Tag>
SelectedPriceTag<Tag>::~SelectedPriceTag() = default;

template <class Tag>
void SelectedPriceTag<Tag>::setup(ChartView& view) {
    label->setParent(&view);
}

template <class Tag>
void SelectedPriceTag<Tag>::updateZPosition(double) {
    label->raise();
}

template <class Tag>
void SelectedPriceTag<Tag>::render(const RendererContext& context) {
    const ExtremePoint range = context.extremePoint;
    const auto position = context.indicatorPosition;
    // Positions exactly on the top or bottom bound still count as inside. The dereferences are
    // reached only after the check that a position exists.
    if (!(range.min < range.max) || !position || position->y() < context.groupContentRect.top() ||
        position->y() > context.groupContentRect.bottom())
        return label->hide();
    label->label()->setFont(context.configuration.captionFont);
    const double value = context.valueAtY(position->y());
    label->label()->setText(context.preferredFormatter ? context.preferredFormatter->format(value)
                                                        : QString::number(value));
    const double fit = label->sizeThatFits(QSizeF(maxWidth, height)).width();
    const double c = std::max(minWidth, std::min(maxWidth, fit));
    // A V2 tag is wider than its clamped text part by its height plus 6, so it can exceed
    // maxWidth. With a height of 20 and a fit of 50 within the limits, V2 gets 76 and V1 gets 50.
    const double w = std::is_same_v<Tag, IndicatorLabelV2> ? height + c + 6 : c;
    const double left = context.visibleRect.left(), width = context.visibleRect.width();
    double x;
    if (position->x() > left + width / 2) {
        label->setTriangleDirection(Tag::Direction::left);
        x = left + width - w;
    } else {
        label->setTriangleDirection(Tag::Direction::right);
        x = left;
    }
    // Centred on the position without clamping, so at the pane's top bound half of the tag lies
    // above it.
    context.place(label, QRectF(x, position->y() - height / 2, w, height));
    label->show();
    label->raise();
    label->update();
}

template <class Tag>
void SelectedPriceTag<Tag>::tearDown(ChartView&) {
    label->hide();
    label->setParent(nullptr);
}

// The header declares these two instantiations extern, so their code has to be generated here.
template class SelectedPriceTag<IndicatorLabelV1>;
template class SelectedPriceTag<IndicatorLabelV2>;
