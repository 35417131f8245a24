#pragma once

#include "foundation/models/account/BVLoginInfoModel.h"

class BaseViewController;
namespace rx { class DisposeBag; }
class BVSecurityVerifyCodeView;
namespace kit {
class Button;
class Label;
} // namespace kit

// The column every code screen shows (login second step, registration, recovery): title,
// "code sent to" line, caption, the code row, the not-received link and the submit button. The
// link opens the not-received sheet of the channel, whose customer-service link opens that page.
struct BVCodeStepViews {
    kit::Label* title = nullptr;
    kit::Label* subtitle = nullptr;
    kit::Label* tip = nullptr;
    BVSecurityVerifyCodeView* verifyView = nullptr;
    kit::Button* forgetBtn = nullptr;
    kit::Button* nextButton = nullptr;

    // `submitFont` and `submitHeight` differ between the screens; the link's binding goes in `bag`.
    static BVCodeStepViews build(BaseViewController* screen, BVLoginType channel, rx::DisposeBag& bag, double submitFont = 16,
                                 double submitHeight = 50);
    // "验证码已发送提示语" with the masked account.
    void showAccount(BVLoginType channel, const QString& account) const;
};
