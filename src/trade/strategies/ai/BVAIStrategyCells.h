#pragma once

#include "kit/collection/CollectionViewCell.h"

#include <memory>

struct BVAIStrategyModel;
class BVAIStrategyCardHead;
class BVAIStrategyLevelsBody;
class BVAIStrategyOutcomeRows;
namespace kit {
class Label;
}

// The card of a running strategy: head, levels, analysis and the free-use badge.
class BVAIStrategyNowCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("NowCell");
    explicit BVAIStrategyNowCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    ~BVAIStrategyNowCell() override;
    void configure(const BVAIStrategyModel& model);

    BVAIStrategyCardHead& head() const { return *m_head; }
    BVAIStrategyLevelsBody& body() const { return *m_body; }

private:
    std::unique_ptr<BVAIStrategyCardHead> m_head;
    std::unique_ptr<BVAIStrategyLevelsBody> m_body;
};

// The card of an ended strategy: head, outcome rows and the outcome analysis with its key phrase
// set off in the direction's colour.
class BVAIStrategyOverCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("OverCell");
    explicit BVAIStrategyOverCell(const QString& identifier = reuseIdentifier, QWidget* parent = nullptr);
    ~BVAIStrategyOverCell() override;
    void configure(const BVAIStrategyModel& model);

    BVAIStrategyCardHead& head() const { return *m_head; }
    BVAIStrategyOutcomeRows& rows() const { return *m_rows; }
    kit::Label* analysisLabel() const { return m_analysisLabel; }

private:
    void showAnalysis();

    std::unique_ptr<BVAIStrategyCardHead> m_head;
    std::unique_ptr<BVAIStrategyOutcomeRows> m_rows;
    kit::Label* m_analysisLabel;
    QString m_hitAnalysis;
    QString m_trend;
};
