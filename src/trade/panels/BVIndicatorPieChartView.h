#pragma once

#include "kit/View.h"
#include "trade/instrument/summary/TradeSignal.h"

#include <QList>
#include <memory>

namespace kit {
class Label;
} // namespace kit

// The needle's angle for the counts: 0 (straight up) with no verdicts, else between -pi/2 (only
// sells) and +pi/2 (only buys), neutral verdicts pulling it up with half a buy's weight.
double gaugeNeedleAngle(int buy, int sell, int neutral);
// The verdict an angle reads: sell up to -30 degrees, buy from +30, neutral between and beyond.
TradeSignal gaugeVerdict(double angle);

// The signal gauge of the technical summary: a half dial from sell to buy, a needle that swings to
// the counts' angle over one second, the verdict under it and boxes counting buy, neutral and sell.
class BVIndicatorPieChartView : public kit::View {
    Q_OBJECT
public:
    explicit BVIndicatorPieChartView(QWidget* parent = nullptr);
    ~BVIndicatorPieChartView() override;

    // [buy, sell, neutral].
    QList<int> totolCount;
    void updateGauge();
    void rotateNeedle(double angle);
    // The angle the needle shows now (mid-swing included).
    double shownNeedleAngle() const;

    kit::Label* valueLabel() const { return m_valueLabel; }
    // The words at the dial's sell and buy ends.
    kit::Label* dropLabel() const { return m_dropLabel; }
    kit::Label* riseLabel() const { return m_riseLabel; }
    kit::Label* buyLabel() const { return m_buyLabel; }
    kit::Label* sellLabel() const { return m_sellLabel; }
    kit::Label* neutralLabel() const { return m_neutralLabel; }

protected:
    void layoutSubviews() override;

private:
    void applyTradeColors();

    class Dial;
    class Needle;
    Dial* m_chartView;
    kit::Label* m_dropLabel;
    kit::Label* m_riseLabel;
    Needle* m_pointerImageView;
    kit::Label* m_valueLabel;
    kit::View* m_neutralView;
    kit::Label* m_neutralLabel;
    kit::View* m_sellView;
    kit::Label* m_sellLabel;
    kit::View* m_buyView;
    kit::Label* m_buyLabel;
    double m_currentRotation;
    std::unique_ptr<struct BVGaugeSubscriptions> m_subscriptions;
};
