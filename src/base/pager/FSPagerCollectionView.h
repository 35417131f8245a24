#pragma once

#include "kit/scroll/ScrollView.h"

#include <functional>

// The scroll view inside the carousel: no indicators, no system paging, fast deceleration, and a
// content inset that always stays zero (a top inset written to it moves the offset instead).
class FSPagerCollectionView : public kit::ScrollView {
    Q_OBJECT
public:
    explicit FSPagerCollectionView(QWidget* parent = nullptr);

    void setContentInset(const kit::Insets& inset);
    bool scrollsToTop() const { return false; }

    // Hooks for the carousel, which places the cells and maps touches to items.
    std::function<void()> onOffsetChanged;
    std::function<bool(QPointF)> onTap;
    std::function<void(QPointF)> onTouchDown;
    std::function<void()> onTouchUp;

protected:
    void contentOffsetChanged() override;
    bool handleTap(QPointF contentPoint) override;
    void touchDown(QPointF contentPoint) override;
    void touchUp() override;
};
