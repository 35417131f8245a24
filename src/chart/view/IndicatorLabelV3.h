#pragma once

#include "chart/view/IndicatorLabel.h"
#include "rx/Disposable.h"
#include "rx/Time.h"

#include <memory>
#include <optional>

namespace rx {
class Scheduler;
}

// The floating latest-price tag shown while the newest bar is scrolled out of view: a rounded body
// with a small arrow pointing right, towards the newest bar. Tapping it scrolls there. While it is
// shown, a new outline (a wider price, another corner) or fill moves there over a quarter second,
// on the kit clock.
class IndicatorLabelV3 : public IndicatorLabel {
    Q_OBJECT
public:
    explicit IndicatorLabelV3(QWidget* parent = nullptr);
    ~IndicatorLabelV3() override;

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    double triangleWidth() const { return m_triangleWidth; }
    void setTriangleWidth(double width);

    ShapeLayer arrowLayer;
    std::function<void()> onTap;

    QPainterPath shapePath(QSizeF size) const override;
    QPainterPath arrowPath(QSizeF size) const;
    QRectF labelFrame(QSizeF size) const override;
    QSizeF sizeThatFits(QSizeF proposed) const override;

    // What is drawn now: the outline's and the arrow's paths and fills, mid-way while they move.
    struct Look {
        QSizeF size;
        double cornerRadius = 0;
        double triangleWidth = 0;
        QColor fill, arrowFill;
        bool operator==(const Look&) const = default;
    };
    Look presentedLook() const;
    bool isAnimating() const { return bool(m_ticker); }

    static constexpr double transitionMs = 250;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Look targetLook() const;
    void startTransition(const Look& to);

    double m_cornerRadius = 6;
    double m_triangleWidth = 5;
    // The transition: from where, to where, since when; none before the first paint while shown.
    std::optional<Look> m_from, m_to;
    rx::TimePoint m_start{};
    std::shared_ptr<rx::Scheduler> m_scheduler;
    std::optional<rx::Disposable> m_ticker;
};
