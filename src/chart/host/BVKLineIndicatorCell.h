#pragma once

#include "kit/collection/CollectionViewCell.h"

namespace kit {
class Label;
}

// One name of an indicator or period strip: accent blue and medium when selected, otherwise the
// primary text colour at 0.7 in regular weight.
class BVKLineIndicatorCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVKLineIndicatorCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const QString& title, bool isSelected);
    kit::Label* titleLabel() const { return m_titleLabel; }

private:
    kit::Label* m_titleLabel;
};
