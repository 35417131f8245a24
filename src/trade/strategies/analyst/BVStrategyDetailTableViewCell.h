#pragma once

#include "kit/list/TableViewCell.h"

#include <QString>

namespace kit {
class Label;
} // namespace kit

// One titled text row of the analyst strategy detail.
struct BVStrategyDetailModel {
    QString title;
    QString subTitle;
};

// A row: a dotted title over its wrapped text.
class BVStrategyDetailTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVStrategyDetailTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* circleView() const { return m_circleView; }
    kit::Label* disLabel() const { return m_disLabel; }

private:
    kit::Label* m_titleLabel;
    kit::View* m_circleView;
    kit::Label* m_disLabel;
};
