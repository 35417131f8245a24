#include "base/alert/ToastView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "base/palette/BasePalette.h"

ToastView::ToastView(const QRectF& frame, QWidget* parent) : kit::Label(parent) {
    setFrame(frame);
    setBackgroundColor(GlobalPicker::toastBackground());
    setTextColor(GlobalPicker::textOnAccent());
    setTextAlignment(kit::TextAlignment::Center);
    setFont(appFont(scaledToWidth(16)));
    setNumberOfLines(0);
    setCornerRadius(10);
    setClipsToBounds(true);
}

QSizeF ToastLabel::intrinsicContentSize() const {
    QSizeF size = kit::Label::intrinsicContentSize();
    return {size.width() + 10, size.height()};
}

#include "moc_ToastView.cpp"
