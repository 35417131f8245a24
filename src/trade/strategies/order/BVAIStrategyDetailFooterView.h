#pragma once

#include "kit/View.h"

#include <QString>

struct BVAIStrategyModel;
namespace kit {
class Button;
class Label;
} // namespace kit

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
