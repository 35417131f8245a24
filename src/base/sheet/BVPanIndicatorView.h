#pragma once

#include "base/palette/BasePalette.h"
#include "kit/View.h"

#include <QColor>
#include <QSizeF>

enum class BVPanIndicatorState { normal, pullDown };

// A drag indicator above a sheet, driven by the sheet: its bar is set up once, then it shows the
// sheet's pull state. A sheet's customIndicator adopts this next to kit::View.
class BVPanIndicatorProtocol {
public:
    virtual ~BVPanIndicatorProtocol() = default;
    virtual kit::View* barView() const = 0;
    virtual void setUpBar() = 0;
    virtual void apply(BVPanIndicatorState state) = 0;
    // The size the sheet gives the indicator, centred above its top edge.
    virtual QSizeF indicatorSize() const = 0;
};

// The grabber bar: 36 × 5, pale while resting, white and wider while the sheet is pulled below
// its short form.
class BVPanIndicatorView : public kit::View, public BVPanIndicatorProtocol {
    Q_OBJECT
public:
    static constexpr double barWidth = 36, barHeight = 5;

    BVPanIndicatorView();
    kit::View* barView() const override { return m_bar; }
    void setUpBar() override;
    void apply(BVPanIndicatorState state) override;
    QSizeF indicatorSize() const override { return {barWidth, barHeight}; }

    QColor normalColor = GlobalPicker::sheetHandle();
    QColor pullDownColor = GlobalPicker::sheetHandlePulled();

private:
    kit::View* m_bar;
};
