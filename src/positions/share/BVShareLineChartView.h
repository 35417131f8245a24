#pragma once

#include "kit/View.h"

#include <QColor>
#include <QDateTime>
#include <QMarginsF>
#include <optional>
#include <vector>

namespace kit {
class ImageView;
class Label;
} // namespace kit

class BVShareDashedLineLayerView;

// The small price line of a share card: the closing prices in the profit or loss colour over a
// fading fill, with the opening and the last price marked, each with a leader and its price.
// The line uses the upper half of the plot; there are no axes and no interaction. The view is the
// plot with a margin above and at the sides (`plotInsets`), where the price labels above the line
// and those of the first and last points have room.
class BVShareLineChartView : public kit::View {
    Q_OBJECT
public:
    explicit BVShareLineChartView(QWidget* parent = nullptr);
    ~BVShareLineChartView() override;

    // Once, after creation. `openTime` is the opening time in seconds since 1970 as text; the
    // opening price goes in among the prices where the bars since the opening begin, counted back
    // from `now`.
    void configure(const std::vector<double>& points, bool isRising, int priceDigits, const QString& openTime, double lastPrice,
                   double openPrice, const QDateTime& now = QDateTime::currentDateTime());

    const std::vector<double>& dataPoints() const { return m_dataPoints; }
    int openIndex() const { return m_openIndex; }
    bool isRising() const { return m_isRising; }
    // Where value `index` is drawn, in the view's coordinates.
    QPointF pointAt(int index) const;
    // The markers, leaders and labels of the last ("sel") and the opening ("nol") price.
    kit::ImageView* selImageView() const { return m_selImageView; }
    kit::ImageView* nolImageView() const { return m_nolImageView; }
    kit::View* selLineView() const;
    kit::View* nolLineView() const;
    kit::Label* selLabel() const { return m_selLabel; }
    kit::Label* nolLabel() const { return m_nolLabel; }
    static QMarginsF plotInsets();
    QRectF plotRect() const;

    // The bar period of an order opened at `openTime` (seconds as text): "" when it does not read.
    static QString barPeriod(const QString& openTime, const QDateTime& now);
    // Minutes of a period text ("5m", "1h", "1d"); 1 for anything else.
    static double barMinutes(const QString& period);

    void layoutSubviews() override;

protected:
    void draw(QPainter& painter, const QRectF& rect) override;

private:
    kit::ImageView* marker(const QString& imageName);
    std::vector<double> m_dataPoints;
    bool m_isRising = true;
    int m_openIndex = 1;
    QColor m_fillColor;
    kit::ImageView* m_selImageView = nullptr;
    BVShareDashedLineLayerView* m_selLineView;
    kit::Label* m_selLabel;
    kit::ImageView* m_nolImageView = nullptr;
    BVShareDashedLineLayerView* m_nolLineView;
    kit::Label* m_nolLabel;
};
