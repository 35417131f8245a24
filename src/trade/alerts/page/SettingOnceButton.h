#pragma once

#include "kit/control/Button.h"

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The price-alert frequency's "remind only once" option, with its tip.
class SettingOnceButton : public kit::Button {
    Q_OBJECT
public:
    explicit SettingOnceButton(QWidget* parent = nullptr);
    kit::Label* tempTitleLabel;
    kit::Label* tipsLabel;
    kit::ImageView* stateImageView;
};
