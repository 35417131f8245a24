#pragma once

#include "kit/control/Button.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The price-alert frequency's "once a day" option.
class SettingEveryButton : public kit::Button {
    Q_OBJECT
public:
    explicit SettingEveryButton(QWidget* parent = nullptr);
    kit::Label* tempTitleLabel;
    kit::ImageView* stateImageView;
};
