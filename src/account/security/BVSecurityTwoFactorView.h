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

// "双重验证" with its explanation; the screen opens "bv://account/two/factor" on a tap.
class BVSecurityTwoFactorView : public kit::Button {
    Q_OBJECT
public:
    explicit BVSecurityTwoFactorView(QWidget* parent = nullptr);
    double heightForWidth(double width) const;
    void layoutSubviews() override;

private:
    kit::Label* m_title;
    kit::Label* m_subTitle;
    kit::ImageView* m_arrow;
    rx::DisposeBag m_bag;
};
