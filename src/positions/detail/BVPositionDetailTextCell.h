#pragma once

#include "kit/list/TableViewCell.h"

#include <QString>

namespace kit {
class Button;
class Label;
} // namespace kit

// A plain title / value row, and with `copies` a copy button after the value (the order number).
class BVPositionDetailTextCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVPositionDetailTextCell(const QString& reuseIdentifier, bool copies = false, QWidget* parent = nullptr);
    void configure(const QString& title, const QString& value);
    kit::Label* valueLabel() const { return m_valueLabel; }

private:
    kit::Label* m_titleLabel = nullptr;
    kit::Label* m_valueLabel = nullptr;
    kit::Button* m_copyButton = nullptr;
};
