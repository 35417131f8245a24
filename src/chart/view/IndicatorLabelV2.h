#pragma once

#include "chart/view/IndicatorLabel.h"

class QToolButton;

// The selected-price tag of the main pane: a body beside a square alert button, 2 points apart. The
// button sits on the side that `triangleDirection` names and offers to watch the price shown.
class IndicatorLabelV2 : public IndicatorLabel {
    Q_OBJECT
public:
    enum class Direction { left, right };

    explicit IndicatorLabelV2(QWidget* parent = nullptr);

    double triangleWidth() const { return m_triangleWidth; }
    void setTriangleWidth(double width);
    Direction triangleDirection() const { return m_direction; }
    void setTriangleDirection(Direction direction);
    QToolButton* alertButton() const { return m_alertButton; }

    QPainterPath shapePath(QSizeF size) const override;
    QRectF labelFrame(QSizeF size) const override;
    QSizeF sizeThatFits(QSizeF proposed) const override;
    QRectF alertButtonFrame(QSizeF size) const;

    // Offers the price-watch sheet to a logged-in user; otherwise sends the user to log in, after
    // closing the screen first when it is a phone's landscape screen ("landscapeNoLogin").
    void alertButtonAction();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeButton();
    void applyButtonTheme();

    double m_triangleWidth = 6;
    Direction m_direction = Direction::left;
    QToolButton* m_alertButton;
};
