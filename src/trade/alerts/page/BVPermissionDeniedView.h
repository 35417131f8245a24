#pragma once

#include "kit/View.h"

namespace kit {
class Button;
class Label;
} // namespace kit

class BVPermissionDeniedViewDelegate {
public:
    virtual ~BVPermissionDeniedViewDelegate() = default;
    // Called inside a 0.3 s animation.
    virtual void permissionDeniedViewDidClose() = 0;
    virtual void permissionDeniedViewDidEnable() = 0;
};

// The price-alerts page's banner: e-mail alerts are on but push alerts would not arrive. Its close
// and enable buttons go to the delegate.
class BVPermissionDeniedView : public kit::View {
    Q_OBJECT
public:
    explicit BVPermissionDeniedView(QWidget* parent = nullptr);
    BVPermissionDeniedViewDelegate* delegate = nullptr;  // not owned

    kit::Button* closeButton() const { return m_closeButton; }
    kit::Button* enableButton() const { return m_enableButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }

private:
    void setupUI();
    kit::Button* m_closeButton;
    kit::Button* m_enableButton;
    kit::Label* m_titleLabel;
};
