#pragma once

#include "kit/View.h"

#include <optional>
#include <utility>

// A horizontal gauge: a rounded track with a gradient fill from the left whose colours tell the
// band of the value (red below one half, amber below full, green when full).
class BVProgressView : public kit::View {
    Q_OBJECT
public:
    explicit BVProgressView(QWidget* parent = nullptr);
    ~BVProgressView() override;

    // Colours come from `value` as given; the fill takes it clamped to 0-1, over 1 s if animated.
    void setProgress(double value, bool animated);
    double currentProgress() const { return m_progress; }
    // The share of the width filled now (an animation's while one runs).
    double shownProgress() const { return m_shown.value_or(m_progress); }
    std::pair<QColor, QColor> gradientColors() const { return m_colors; }
    static std::pair<QColor, QColor> colorsFor(double value);

    QVariant valueForKeyPath(const QString& keyPath) const override;
    void setPresentationValue(const QString& keyPath, const QVariant& value) override;
    void clearPresentationValue(const QString& keyPath) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    double m_progress = 0;
    std::optional<double> m_shown;
    std::pair<QColor, QColor> m_colors;
};
