#pragma once

#include "kit/View.h"

namespace kit {
class Button;
class Label;
} // namespace kit

// The technical summary's title row: "指标", an info button and the time of the last update.
class BVIndicatorTitleView : public kit::View {
    Q_OBJECT
public:
    explicit BVIndicatorTitleView(QWidget* parent = nullptr);
    void setUpdateTime(const QString& time);
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }

private:
    kit::Label* m_titleLabel;
    kit::Button* m_infoButton;
    kit::Label* m_subTitleLabel;
};
