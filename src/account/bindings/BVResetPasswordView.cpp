#include "account/bindings/BVResetPasswordView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/control/TextField.h"

namespace {
constexpr double kResetPasswordFontSize = 14;  // scaled
} // namespace

void BVResetPasswordView::layoutSubviews() {
    BVVerifyPasswordView::layoutSubviews();
    pwdTextField()->setFont(appFont(scaledToWidth(kResetPasswordFontSize), kit::FontWeight::Semibold));
}

#include "moc_BVResetPasswordView.cpp"
