#pragma once

#include "base/sheet/BVPanIndicatorView.h"
#include "kit/View.h"

// A sheet's indicator that keeps one look whatever the sheet does: a light grey bar, 45 × 8 with
// round ends of 4, not widened or recoloured while the sheet is pulled. The sheet that shows it
// sets up its bar.
class ImmobileIndicatorView : public kit::View, public BVPanIndicatorProtocol {
    Q_OBJECT
public:
    static constexpr double width = 45, height = 8;

    ImmobileIndicatorView();
    kit::View* lineView() const { return m_lineView; }
    kit::View* barView() const override { return m_lineView; }
    void setUpBar() override;
    void apply(BVPanIndicatorState) override {}
    QSizeF indicatorSize() const override { return {width, height}; }

private:
    kit::View* m_lineView;
};
