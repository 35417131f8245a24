#pragma once

#include "kit/list/TableViewCell.h"

#include <functional>

namespace kit {
class ImageView;
class Label;
class Switch;
} // namespace kit

// A row of the display page's lists: the indicator's name, its on/off switch and the drag grip
// over the table's reorder control at the row's trailing end.
class BVLScreenIndicatorDisplayCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVLScreenIndicatorDisplayCell(const QString& reuseIdentifier);
    // The reorder control's column at the row's trailing end, outside the row's content; unscaled.
    static constexpr double kReorderGripWidth = 38;

    // Shows the name and its stored switch.
    void setKey(const QString& key, bool isOn);
    const QString& key() const { return m_key; }

    // The switch's new state, after the user flipped it.
    std::function<void(const QString& key, bool on)> stateSwitchAction;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* compositorImageView() const { return m_compositorImageView; }
    kit::Switch* stateSwitch() const { return m_stateSwitch; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    QString m_key;
    kit::Label* m_titleLabel;
    kit::ImageView* m_compositorImageView;
    kit::Switch* m_stateSwitch;
    kit::View* m_lineView;
};
