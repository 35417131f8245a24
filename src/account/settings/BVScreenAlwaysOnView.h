#pragma once

#include "kit/View.h"

namespace kit {
class Label;
class Switch;
} // namespace kit

// The keep-screen-on row of the theme screen: its switch keeps the screen from dimming while the
// app runs and stores the choice ("BVScreenAlwaysOn"), which the tab bar applies at every start.
class BVScreenAlwaysOnView : public kit::View {
    Q_OBJECT
public:
    BVScreenAlwaysOnView();
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Switch* selectSwitch() const { return m_selectSwitch; }

protected:
    void layoutSubviews() override;

private:
    void selectSwitchAction();

    kit::Label* m_titleLabel;
    kit::Switch* m_selectSwitch;
};
