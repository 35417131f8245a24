#pragma once

#include "kit/control/Button.h"

namespace kit {
class Label;
} // namespace kit

// A chart period button of the button-row period bars (the position detail's): a title that is
// fully opaque when selected and at 0.7 otherwise.
class BVKLineSwitchNormalButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVKLineSwitchNormalButton(QWidget* parent = nullptr);
    kit::Label* tLabel() const { return m_tLabel; }

protected:
    void stateChanged() override;

private:
    kit::Label* m_tLabel;
};
