#pragma once

#include "kit/View.h"
#include "rx/Fwd.h"

struct BVTradeDetailChangeRangeModel;

namespace kit {
class ImageView;
class Label;
} // namespace kit

// ---- Price range

// The marker's distance from the row's leading edge: 16 + p x (W - 40) scaled, p read as 0 when
// not finite and clamped to 0 … 1; W the screen's width.
double priceMarkerOffset(double position, double screenWidth);

class BVDataPriceValueView : public kit::View {
    Q_OBJECT
public:
    BVDataPriceValueView(double viewAlpha, const QString& titleKey);
    void configure(int precision, double low, double high, double position);

private:
    kit::ImageView* m_triangleView;
    kit::View* m_valueView;
    kit::Label* m_titleLabel;
    kit::Label* m_minValueLabel;
    kit::Label* m_maxValueLabel;
    double m_markerOffset;
};

class BVPriceRangeView : public kit::View {
    Q_OBJECT
public:
    explicit BVPriceRangeView(QWidget* parent = nullptr);
    rx::Observer<BVTradeDetailChangeRangeModel> fiveMinutes();
    rx::Observer<BVTradeDetailChangeRangeModel> sixtyMinutes();
    rx::Observer<BVTradeDetailChangeRangeModel> today();

    BVDataPriceValueView* fiveView() const { return m_fiveView; }
    BVDataPriceValueView* todayView() const { return m_todayView; }

private:
    kit::Label* m_lowLabel;
    kit::Label* m_heightLabel;
    BVDataPriceValueView* m_fiveView;
    BVDataPriceValueView* m_sixthView;
    BVDataPriceValueView* m_todayView;
};
