#pragma once

#include "kit/list/TableViewCell.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A row of a leverage sheet: the check mark, the leverage ("100X") in 15-point medium and a line
// of 11-point text under it that the sheet fills; the subclass places them. Checked, the mark
// shows, the number takes the accent colour and both labels are fully opaque; unchecked, no mark,
// the number in the theme's text colour and both labels faded.
class BVLevelRowCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVLevelRowCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    void setCheck(bool on);
    kit::ImageView* stateImageView() const { return m_state; }
    kit::Label* numberLabel() const { return m_number; }
    kit::Label* valueLabel() const { return m_value; }

private:
    kit::ImageView* m_state = nullptr;
    kit::Label* m_number = nullptr;
    kit::Label* m_value = nullptr;
};
