#include "account/bindings/BVResetPasswordView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/control/TextField.h"

void BVResetPasswordView::layoutSubviews() {
    BVVerifyPasswordView::layoutSubviews();
    pwdTextField()->setFont(appFont(scaledToWidth(14), kit::FontWeight::Semibold));
}

#include "moc_BVResetPasswordView.cpp"
