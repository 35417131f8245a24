#include "trade/bottombar/UnitTextField.h"

#include "base/display/ScreenMetrics.h"
#include "trade/bottombar/BVDetailOneClickParts.h"

#include "base/text/AppFont.h"
#include "base/orderform/OrderFormStyle.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// The unit's font size, a design length scaled to the screen width.
constexpr double kUnitFontSize = 14;
// Unscaled: where the text ends, from its start (or from the trailing edge when aligned there); the gap before the unit.
constexpr double kTextEndInset = 12;
constexpr double kUnitGap = 6;

} // namespace

UnitTextField::UnitTextField(QWidget* parent) : kit::TextField(parent) {
    m_unitLabel = new kit::Label;
    m_unitLabel->setFont(appFont(scaledToWidth(kUnitFontSize)));
    m_unitLabel->setTextColor(GlobalPicker::unitGrey());
    m_unitLabel->setUserInteractionEnabled(false);
    m_unitLabel->setText(unit);
    addSubview(m_unitLabel);
    addAction(kit::ControlEvent::EditingChanged, [this] { layoutUnitLabel(); });
}

void UnitTextField::layoutUnitLabel() {
    m_unitLabel->setText(unit);
    const QSizeF size = BVDetailOneClickParts::fitted(m_unitLabel);
    const QString shown = text();
    const double w = shown.isEmpty() ? 0 : std::ceil(QFontMetricsF(font()).horizontalAdvance(shown));
    const double width = bounds().width();
    double end = w + kTextEndInset;
    if (alignment == kit::TextAlignment::Right) end = width - kTextEndInset;
    else if (alignment == kit::TextAlignment::Center) end = (w + width) * 0.5;
    m_unitLabel->setFrame(QRectF(end + kUnitGap, (bounds().height() - size.height()) * 0.5, size.width(), size.height()));
}

void UnitTextField::layoutSubviews() {
    kit::TextField::layoutSubviews();
    layoutUnitLabel();
}

#include "moc_UnitTextField.cpp"
