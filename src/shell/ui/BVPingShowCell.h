#pragma once

#include "kit/list/TableViewCell.h"

namespace kit { class Label; }

// One line of the quote log, wrapped over as many lines as it needs.
class BVPingShowCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVPingShowCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    kit::Label* titleLabel() const { return m_titleLabel; }

private:
    kit::Label* m_titleLabel;
};
