#pragma once

#include "kit/View.h"

namespace kit {
class Label;
} // namespace kit

// The "推荐" badge in the top leading corner of a method or group card.
class BVDepositTagView : public kit::View {
    Q_OBJECT
public:
    explicit BVDepositTagView(QWidget* parent = nullptr);
    kit::Label* stateLabel() const { return m_stateLabel; }

protected:
    void layoutSubviews() override;

private:
    void applyScaledLengths();

    kit::Label* m_stateLabel = nullptr;
    double m_scaledWidth = 0;  // the screen width the font and insets were taken at
};
