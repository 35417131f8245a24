#pragma once

#include "kit/View.h"

// A rounded block of a cell's skeleton cover: where a text or a price will stand, it shows a grey
// band whose lighter middle slides from left to right, once every 1.5 s while the shimmer runs.
class BVSkeletonBlockView : public kit::View {
    Q_OBJECT
public:
    explicit BVSkeletonBlockView(double cornerRadius, QWidget* parent = nullptr);
    ~BVSkeletonBlockView() override;

    void startShimmer();
    void stopShimmer();
    bool isShimmering() const;
    // The band's two colours, the outer and the lighter middle, in the theme in force.
    static QColor outerColor();
    static QColor middleColor();

    QVariant valueForKeyPath(const QString& keyPath) const override;
    void setPresentationValue(const QString& keyPath, const QVariant& value) override;
    void clearPresentationValue(const QString& keyPath) override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    double m_radius;
    double m_phase = 0; // 0 … 1: where the middle stands, from before the left edge to past the right
};
