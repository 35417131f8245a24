#pragma once

#include "kit/View.h"

#include <functional>

// A search field look-alike that cannot be typed into: a tap hands over to the host, which opens
// the instrument search.
class BVTradeSearchView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeSearchView(QWidget* parent = nullptr);
    std::function<void()> onHandle;
};
