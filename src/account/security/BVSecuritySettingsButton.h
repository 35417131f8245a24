#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"
#include "rx/DisposeBag.h"
#include "rx/Fwd.h"

#include <functional>
#include <optional>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// A binding card: type icon, state icon (bound or not), arrow and the masked value. Selected
// while bound.
class BVSecuritySettingsButton : public kit::Button {
    Q_OBJECT
public:
    BVSecuritySettingsButton(const QString& value, const QString& typeImageName, QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;
    void setBound(bool bound);
    kit::ImageView* stateImageView() const { return m_state; }
    kit::Label* valueLabel() const { return m_value; }
    void layoutSubviews() override;

private:
    kit::ImageView* m_type;
    kit::ImageView* m_arrow;
    kit::ImageView* m_state;
    kit::Label* m_value;
};
