#pragma once

#include "kit/View.h"

namespace kit { class Label; }

// The voucher value tile: white text on an orange-to-red gradient (grey when the voucher does not
// apply), with corners of 10 and 4 points alternating from the top left.
class BVDepositPanelValueView : public kit::View {
    Q_OBJECT
public:
    explicit BVDepositPanelValueView(QWidget* parent = nullptr);

    bool enable() const { return m_enable; }
    void setEnable(bool on);
    kit::Label* titleLabel() const { return m_title; }

    double topLeftRadius = 10;
    double topRightRadius = 4;
    double bottomLeftRadius = 4;
    double bottomRightRadius = 10;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;
    void layoutSubviews() override;

private:
    void applyScaledLengths();

    double m_scaledWidth = 0;  // the screen width the title's font and insets were taken at
    bool m_enable = true;  // the enabled colours until it is first set
    kit::Label* m_title = nullptr;
};
