#pragma once

#include "kit/View.h"

#include <functional>

namespace kit {
class Label;
class Switch;
} // namespace kit

// The follow-system row. Turned on it adopts the system's look at once; turned off it keeps the
// theme in force.
class BVSystemSelectionView : public kit::View {
    Q_OBJECT
public:
    BVSystemSelectionView();
    std::function<void(bool on)> onChange;
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Switch* selectSwitch() const { return m_selectSwitch; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Switch* m_selectSwitch;
};
