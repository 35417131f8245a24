#pragma once

#include "kit/View.h"

#include <QString>
#include <memory>

class BVAIStrategyCardHead;
class BVAIStrategyOutcomeRows;
class ChartView;
struct BVAIStrategyModel;
namespace kit {
class Button;
class Label;
} // namespace kit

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

// The footer of a strategy's detail: the pattern analysis with its time, position management,
// the pattern's introduction with the link to its guide, and the disclaimer. The running and the
// ended detail differ in the time and analysis shown and in their texts' keys.
class BVAIStrategyDetailFooterView : public kit::View {
    Q_OBJECT
public:
    struct Keys {
        QString positionContent;
        QString positionNote;
        QString disclaimer;
        bool ended = false;
    };
    static Keys runningKeys();
    static Keys endedKeys();

    explicit BVAIStrategyDetailFooterView(QWidget* parent = nullptr) : BVAIStrategyDetailFooterView(runningKeys(), parent) {}
    BVAIStrategyDetailFooterView(const Keys& keys, QWidget* parent);
    void configure(const BVAIStrategyModel& model);
    // Opens the pattern's guide on the owning screen's navigation.
    void guideButtonAction();

    QString typeId() const { return m_typeId; }
    kit::Label* analysisContentLabel() const { return m_analysisContentLabel; }
    kit::Button* guideButton() const { return m_guideButton; }

private:
    Keys m_keys;
    QString m_typeId = QStringLiteral("1");
    kit::Label* m_analysisSubtitleLabel;
    kit::Label* m_analysisContentLabel;
    kit::Label* m_patternTitleLabel;
    kit::Label* m_patternContentLabel;
    kit::Button* m_guideButton;
};

// The ended detail's footer: its own keys, the outcome's time and analysis.
class BVAIStrategyOverDetailFooterView : public BVAIStrategyDetailFooterView {
    Q_OBJECT
public:
    explicit BVAIStrategyOverDetailFooterView(QWidget* parent = nullptr) : BVAIStrategyDetailFooterView(endedKeys(), parent) {}
};

namespace kit {
class ScrollView;
}

// The vertical scroll of a detail screen: its views stack in `content`, which is as wide as the
// scroll and as tall as the stack down to the bottom of `last`.
class BVStrategyDetailScroll {
public:
    // Placed in `screenView` under the navigation bar, filling the rest.
    explicit BVStrategyDetailScroll(kit::View* screenView);
    kit::ScrollView* scroll = nullptr;
    kit::View* content = nullptr;
    kit::View* last = nullptr;
    // After the screen's layout: the content's size follows the stack.
    void layout();
};
