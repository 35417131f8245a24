#pragma once

#include "kit/control/TextField.h"

#include <QString>

namespace kit { class Label; }

// A text field that draws its unit just after the end of its text.
class UnitTextField : public kit::TextField {
    Q_OBJECT
public:
    explicit UnitTextField(QWidget* parent = nullptr);
    QString unit = QStringLiteral("手");
    kit::TextAlignment alignment = kit::TextAlignment::Left;
    kit::Label* unitLabel() const { return m_unitLabel; }
    void layoutUnitLabel();
    void layoutSubviews() override;

private:
    kit::Label* m_unitLabel = nullptr;
};
