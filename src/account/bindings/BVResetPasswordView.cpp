#include "account/bindings/BVResetPasswordView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/control/TextField.h"
#include "kit/theme/Theme.h"

namespace {
// Design lengths of the box, scaled.
struct ResetPasswordStyle {
    double cornerRadius = 12;
    double textFont = Design::bodyFont;
    double placeholderFont = Design::bodyFont;
};
constexpr ResetPasswordStyle kResetPassword;
} // namespace

BVResetPasswordView::BVResetPasswordView(QWidget* parent) : BVVerifyPasswordView(parent) {
    setCornerRadius(scaledToWidth(kResetPassword.cornerRadius));
    setPlaceholder(QString());
    kit::themeKeyboardAppearance(pwdTextField());
}

void BVResetPasswordView::layoutSubviews() {
    BVVerifyPasswordView::layoutSubviews();
    pwdTextField()->setFont(appFont(scaledToWidth(kResetPassword.textFont), kit::FontWeight::Semibold));
    pwdTextField()->setPlaceholderFont(appFont(scaledToWidth(kResetPassword.placeholderFont)));
}

#include "moc_BVResetPasswordView.cpp"
