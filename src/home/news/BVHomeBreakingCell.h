#pragma once

#include "home/news/BVHomeNewsModel.h"
#include "kit/collection/CollectionViewCell.h"

namespace kit {
class Label;
} // namespace kit

// A flash-news item: the time, a circle on the timeline and the item's text, in the accent colour
// when the item is important.
class BVHomeBreakingCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("BreakingCell");
    explicit BVHomeBreakingCell(const QString& identifier = reuseIdentifier);
    void configure(const BVHomeBreakingModel& model);
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* circleView() const { return m_circleView; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_timeLabel;
    kit::View* m_circleView;
    kit::View* m_lineView;
    kit::Label* m_titleLabel;
    bool m_important = false;
};
