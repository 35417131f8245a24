#pragma once

#include "kit/Font.h"
#include "kit/control/Button.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A navigation row of the chart settings: a title and a forward chevron on a rounded plate.
class BVIndicatorButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVIndicatorButton(QWidget* parent = nullptr) : BVIndicatorButton(QStringLiteral("指标设置"), parent) {}
    kit::Label* label() const { return m_label; }
    kit::ImageView* showImageView() const { return m_showImageView; }
    // The title's weight, regular unless set (the landscape menu's row is medium).
    void setTitleWeight(kit::FontWeight weight);

protected:
    BVIndicatorButton(const QString& titleSource, QWidget* parent);
    void layoutSubviews() override;

private:
    // The title's font and both insets at the screen's current scale.
    void applyScale();
    kit::Label* m_label;
    kit::ImageView* m_showImageView;
    kit::FontWeight m_titleWeight = kit::FontWeight::Regular;
    double m_appliedScale = 0;
};
