#include "base/alert/ToastView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "foundation/palette/TextColors.h"

namespace {

// The toast's font size, a design length scaled to the screen width; its corners and the label's
// extra width are not scaled.
constexpr double kToastFontSize = 16;
constexpr double kToastCornerRadius = 10;
constexpr double kToastLabelExtraWidth = 10;

} // namespace

ToastView::ToastView(const QRectF& frame, QWidget* parent) : kit::Label(parent) {
    setFrame(frame);
    setBackgroundColor(GlobalPicker::toastBackground());
    setTextColor(GlobalPicker::textOnAccent());
    setTextAlignment(kit::TextAlignment::Center);
    setFont(appFont(scaledToWidth(kToastFontSize)));
    setNumberOfLines(0);
    setCornerRadius(kToastCornerRadius);
    setClipsToBounds(true);
}

QSizeF ToastLabel::intrinsicContentSize() const {
    QSizeF size = kit::Label::intrinsicContentSize();
    return {size.width() + kToastLabelExtraWidth, size.height()};
}

#include "moc_ToastView.cpp"
