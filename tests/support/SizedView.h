#pragma once

#include "kit/View.h"

namespace bvtest {

// A view with a fixed natural size, like a one-line label; a test may change `size`.
class SizedView : public kit::View {
public:
    explicit SizedView(QSizeF s) : size(s) {}
    QSizeF intrinsicContentSize() const override { return size; }
    QSizeF size;
};

} // namespace bvtest
