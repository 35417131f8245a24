#pragma once

#include "kit/text/Label.h"

// A label styled as a toast box: white centred text on translucent black, rounded.
class ToastView : public kit::Label {
    Q_OBJECT
public:
    explicit ToastView(const QRectF& frame = {}, QWidget* parent = nullptr);
};

// A label 10 points wider than its text, for toast texts laid out by their owner.
class ToastLabel : public kit::Label {
    Q_OBJECT
public:
    using kit::Label::Label;
    QSizeF intrinsicContentSize() const override;
};
