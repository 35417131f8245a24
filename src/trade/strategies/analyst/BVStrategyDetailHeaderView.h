#pragma once

#include "kit/View.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The analyst strategy's header: the instrument with its period tag, the verdict, the strategy in
// a tinted box, time and source, and the chart picture. It sizes itself to the screen's width.
class BVStrategyDetailHeaderView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyDetailHeaderView(QWidget* parent = nullptr);
    kit::Label* symbolNameLabel() const { return m_symbolNameLabel; }
    kit::View* greenStateView() const { return m_greenStateView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* descriptionLabel() const { return m_descriptionLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Label* formLabel() const { return m_formLabel; }
    kit::ImageView* imageView() const { return m_imageView; }

private:
    kit::Label* m_symbolNameLabel;
    kit::View* m_greenStateView;
    kit::Label* m_titleLabel;
    kit::View* m_descriptionView;
    kit::Label* m_descriptionLabel;
    kit::Label* m_timeLabel;
    kit::Label* m_formLabel;
    kit::ImageView* m_imageView;
};
