#pragma once

#include "kit/View.h"

#include <QString>
#include <memory>

class BVAIStrategyCardHead;
class BVAIStrategyOutcomeRows;
class ChartView;
struct BVAIStrategyModel;

// The card on top of a running strategy's detail: the head and the pattern chart with the entry
// price as its dashed line.
class BVAIStrategyDetailTopView : public kit::View {
    Q_OBJECT
public:
    explicit BVAIStrategyDetailTopView(QWidget* parent = nullptr);
    ~BVAIStrategyDetailTopView() override;
    virtual void configure(const BVAIStrategyModel& model);

    BVAIStrategyCardHead& head() const { return *m_head; }
    ChartView* chartView() const { return m_chartView; }
    const QStringList& strategyTimes() const { return m_times; }
    double strategyPrice() const { return m_price; }

protected:
    // The time shown in the head and the price of the dashed line.
    virtual QString timeOf(const BVAIStrategyModel& model) const;
    virtual double linePriceOf(const BVAIStrategyModel& model) const;

private:
    std::unique_ptr<BVAIStrategyCardHead> m_head;
    ChartView* m_chartView;
    QStringList m_times;
    double m_price = 0;
};

// The card on top of an ended strategy's detail: the same, the line at the exit price, and the
// outcome rows under the chart.
class BVAIStrategyOverDetailTopView : public BVAIStrategyDetailTopView {
    Q_OBJECT
public:
    explicit BVAIStrategyOverDetailTopView(QWidget* parent = nullptr);
    ~BVAIStrategyOverDetailTopView() override;
    void configure(const BVAIStrategyModel& model) override;
    BVAIStrategyOutcomeRows& rows() const { return *m_rows; }

protected:
    QString timeOf(const BVAIStrategyModel& model) const override;
    double linePriceOf(const BVAIStrategyModel& model) const override;

private:
    std::unique_ptr<BVAIStrategyOutcomeRows> m_rows;
};
