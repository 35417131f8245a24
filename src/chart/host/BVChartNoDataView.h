#pragma once

#include "kit/View.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The chart area with nothing to draw: the empty picture and "No data".
class BVChartNoDataView : public kit::View {
    Q_OBJECT
public:
    explicit BVChartNoDataView(QWidget* parent = nullptr);
    kit::ImageView* imageView() const { return m_imageView; }
    kit::Label* label() const { return m_label; }

private:
    kit::ImageView* m_imageView;
    kit::Label* m_label;
};
