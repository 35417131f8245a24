#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kit { class Label; }

// The leverage button: the multiple in force and a triangle; a tap opens the leverage sheet.
class BVAIStrategyLevelButton : public kit::View {
    Q_OBJECT
public:
    explicit BVAIStrategyLevelButton(QWidget* parent = nullptr);

    rx::BehaviorRelay<QString> selectMultis{QString()};
    QStringList multis;
    rx::BehaviorRelay<double> cashDeposit{0};
    std::optional<int> selectIndex;

    // Shows "<multiple>X" and finds it among `multis` (-1 when absent); emits nothing.
    void setSelectedMultiple(const QString& multiple);
    void tapped();
    kit::Label* valueLabel() const { return m_value; }

private:
    kit::Label* m_value;
};
