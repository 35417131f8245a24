#pragma once

#include "base/popup/BVStackedConfirmView.h"
#include "kit/list/TableViewCell.h"

#include <functional>

struct BVSystemInfoModel;
namespace kit {
class ImageView;
class Label;
class View;
} // namespace kit

// A row of the message centre: the type's icon with a red dot while unread, the title, the time
// and an arrow, over a hairline.
class BVMessageTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVMessageTableViewCell(const QString& identifier = QStringLiteral("cell"));

    void configure(const BVSystemInfoModel& model);
    void prepareForReuse() override;
    // The icon of a type: "user_msg" + type where such an image exists, else "user_msg6".
    static QString iconName(const QString& logoType);

    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::ImageView* arrowImg() const { return m_arrowImg; }
    kit::View* redDotView() const { return m_redDotView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* timeLabel() const { return m_timeLabel; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    kit::ImageView* m_arrowImg;
    kit::ImageView* m_iconImageView;
    kit::View* m_redDotView;
    kit::Label* m_titleLabel;
    kit::Label* m_timeLabel;
    kit::View* m_lineView;
};

// The confirmation of "delete all": the shared question card with a single line; confirming hides
// it and runs `sureBlock`.
class BVMessageTipView : public BVStackedConfirmView {
    Q_OBJECT
public:
    explicit BVMessageTipView(QWidget* parent = nullptr);
};
