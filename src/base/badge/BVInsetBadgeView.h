#pragma once

#include "kit/View.h"

namespace kit { class Label; }

// A small rounded badge around one centred label: corner radius 3, the label inset by 2 (scaled)
// above and below and 4 at the sides, its font regular 10 (scaled). Both are renewed on every
// layout pass so the badge follows the screen scale. Unless its size is fixed, it hugs its text.
class BVInsetBadgeView : public kit::View {
    Q_OBJECT
public:
    explicit BVInsetBadgeView(QWidget* parent = nullptr);

    kit::Label* label() const { return m_label; }
    QSizeF intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_label = nullptr;
};

// Buy or sell of an order: "1" is a buy in the rise colour, anything else a sell in the fall colour,
// on the same colour at 20 %. The colours are read at each call.
class BVPositionTypeStateView : public BVInsetBadgeView {
    Q_OBJECT
public:
    explicit BVPositionTypeStateView(QWidget* parent = nullptr);

    kit::Label* stateLabel() const { return label(); }
    void setOrderType(const QString& orderType);
};

// The leverage of an order ("100X") in the theme blue on a 10 % tint of it.
class BVPositionLeverView : public BVInsetBadgeView {
    Q_OBJECT
public:
    explicit BVPositionLeverView(QWidget* parent = nullptr);

    kit::Label* leverLabel() const { return label(); }
    // The leverage text followed by "X".
    void setLeverage(const QString& multi);
};
