#pragma once

#include "home/news/BVHomeNewsModel.h"
#include "kit/collection/CollectionViewCell.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// An article item: the headline over its source and relative time, the picture at the trailing
// side, and a separator along the bottom (tagged 100), on the card colour of its content view.
class BVHomeNewsCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("NewsCell");
    explicit BVHomeNewsCell(const QString& identifier = reuseIdentifier);
    void configure(const BVHomeNewsModel& model);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* tagLabel() const { return m_tagLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::ImageView* showImageView() const { return m_showImageView; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_showImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_tagLabel;
    kit::Label* m_timeLabel;
    kit::View* m_lineView;
};
