// Every sign-in, registration and recovery screen and sheet, pictured at the phone and tablet
// profiles, in both themes and right to left, to be looked at (not compared).
#include "account/login/BVCodeNotFoundViewController.h"
#include "account/login/BVCountryListViewController.h"
#include "account/login/BVLoginCodeViewController.h"
#include "account/login/BVLoginPasswordViewController.h"
#include "account/login/BVLoginViewController.h"
#include "account/login/BVRemoteLoginViewController.h"
#include "account/register/BVForgotPasswordCodeViewController.h"
#include "account/register/BVForgotPasswordViewController.h"
#include "account/register/BVRegisterCodeViewController.h"
#include "account/register/BVRegisterSetPasswordVC.h"
#include "account/register/BVRegisterViewController.h"
#include "account/register/BVResetPasswordViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/models/account/BVIpInfoModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "kit/anim/Clock.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "kit/text/Label.h"
#include "rx/BehaviorRelay.h"
#include "rx/TestScheduler.h"
#include "support/Looks.h"
#include "support/TestSupport.h"
#include "sys/Localization.h"
#include "base/Pictures.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// One row of the picture list. The screen and the sheet are factories, not objects, because every
// picture needs fresh controllers in a window of its own. The name becomes part of the image's
// file name, so it has to be unique in the list.
struct LoginPicture {
    const char* name;
    std::function<kit::ViewController*()> screen;
    std::function<kit::ViewController*()> sheet;  // presented over the screen, when given
    std::vector<QString> texts = {};              // shown whole
};

void fillCountries() {
    QFile file(QStringLiteral(":/sim/data/countries.json"));
    // ASSERT_TRUE returns from this helper only, which is why the helper returns void; the calling
    // test carries on after a failure here.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<BVCountryModel> countries;
    for (const sys::JSON& c : sys::JSON::parse(file.readAll()).arrayValue()) countries.append(BVCountryModel(c));
    const BVCountryStore& store = BVCountryStore::shared();
    // The store is shared by all screens, so one filling before the first picture serves the whole
    // run. The country picker's expected "Afghanistan" comes from this list.
    store.countryList().accept(countries);
    BVIpInfoModel ip;
    ip.ip = QStringLiteral("127.0.0.1");
    // The code is in capitals because pickDefaultCountry compares it exactly with the codes in the
    // list.
    ip.country = QStringLiteral("GB");
    store.ipInfo().accept(ip);
}

// The localized texts are looked up while the list is being built, so this must be called after
// the look, and with it the language, has been applied. A list built once before the loop would
// expect the first language's words in every picture.
std::vector<LoginPicture> loginPictures() {
    // Captured by value in the rows below, because the factories run after this function has
    // returned.
    BVLoginInfoModel sms;
    sms.credentials = QStringLiteral("C");
    sms.account = QStringLiteral("44-7400123456");
    sms.twoStepVerify = BVLoginType::mobile;
    return {
        {"login", [] { return new BVLoginViewController; }, {}, {sys::localized(QStringLiteral("欢迎来到Brisvale")), sys::localized(QStringLiteral("创建Brisvale账号")), sys::localized(QStringLiteral("下一步"))}},
        {"login-password", [] {
             auto* s = new BVLoginPasswordViewController;
             s->type = BVLoginType::email;
             s->code = QStringLiteral("+44");
             s->account = QStringLiteral("alex.morgan@example.com");
             return s;
         }, {}, {sys::localized(QStringLiteral("请输入您的密码")), sys::localized(QStringLiteral("忘记密码?")), sys::localized(QStringLiteral("下一步")), QStringLiteral("ale***@example.com")}},
        {"login-code", [sms] {
             auto* s = new BVLoginCodeViewController;
             s->loginInfoModel = sms;
             return s;
         }, {}, {sys::localized(QStringLiteral("双重验证")), sys::localized(QStringLiteral("短信验证")), sys::localized(QStringLiteral("提交"))}},
        {"login-code-help", [sms] {
             // The same screen and data as in the row above, now with the help sheet over it; the
             // expected text belongs to the sheet.
             auto* s = new BVLoginCodeViewController;
             s->loginInfoModel = sms;
             return s;
         }, [] { return new BVPhoneCodeNotFoundViewController; }, {sys::localized(QStringLiteral("未收到短信验证码？"))}},
        {"login-country-picker", [] { return new BVLoginViewController; }, [] {
             auto* picker = new BVCountryListViewController;
             picker->countryCode = QStringLiteral("GB");
             return picker;
         }, {sys::localized(QStringLiteral("选择国家/地区")), QStringLiteral("Afghanistan")}},
        {"login-remote-notice", [] { return new BVLoginViewController; }, [] { return new BVRemoteLoginViewController; }, {sys::localized(QStringLiteral("异地登录提示语")), sys::localized(QStringLiteral("取消"))}},
        {"register", [] { return new BVRegisterViewController; }, {}, {sys::localized(QStringLiteral("创建Brisvale账号")), sys::localized(QStringLiteral("推荐码(选填)")), sys::localized(QStringLiteral("下一步"))}},
        {"register-code", [] {
             auto* s = new BVRegisterCodeViewController;
             s->handOver = {BVLoginType::email, QStringLiteral("+44"), QStringLiteral("new.user@example.com"), QString()};
             return s;
         }, [] { return new BVEmailCodeNotFoundViewController; }, {sys::localized(QStringLiteral("未收到电子邮件验证码？"))}},
        {"register-password", [] { return new BVRegisterSetPasswordVC; }, {}, {sys::localized(QStringLiteral("设置登录密码")), sys::localized(QStringLiteral("6-18位字符"))}},
        {"forgot-password", [] {
             auto* s = new BVForgotPasswordViewController;
             // The account is given in the broker's spelling. The screen should drop the dialling
             // code and mask the middle, so "44-7400123456" shows as "740***3456": three digits,
             // then the last four.
             s->type = BVLoginType::mobile;
             s->account = QStringLiteral("44-7400123456");
             return s;
         }, {}, {sys::localized(QStringLiteral("重置密码")), sys::localized(QStringLiteral("继续")), sys::localized(QStringLiteral("取消")), QStringLiteral("740***3456")}},
        {"forgot-password-code", [] {
             auto* s = new BVForgotPasswordEmailCodeViewController;
             s->account = QStringLiteral("alex.morgan@example.com");
             return s;
         }, {}, {sys::localized(QStringLiteral("重置密码")), sys::localized(QStringLiteral("邮箱验证")), sys::localized(QStringLiteral("提交"))}},
        {"reset-password", [] { return new BVResetPasswordViewController; }, {}, {sys::localized(QStringLiteral("重置密码")), sys::localized(QStringLiteral("确认密码"))}},
    };
}

} // namespace

TEST(LoginPictures, EveryScreenAndSheet) {
    const QString dir = bvtest::shotsFolder();
    fillCountries();
    auto clock = rx::TestScheduler::make();
    // Animation time moves only when the test advances this clock, so each picture is taken at the
    // same point of every transition. The mock is in place before the first window and stays until
    // the test ends.
    kit::Clock::Mock mock(clock);
    // Created before the first look is applied, so that the look in force before the test comes
    // back even when an assertion leaves the loop early.
    const bvtest::LooksRestored restored;
    using bvtest::Look;
    // Each of the last three looks changes one field of the first, so tablet size, dark theme and
    // right-to-left layout are each pictured once instead of in every combination. With twelve
    // rows this gives 48 images.
    for (const Look look : {Look{false, 0, "en"}, Look{false, 1, "en"}, Look{true, 0, "en"}, Look{false, 0, "ar"}}) {
        look.apply();
        for (const LoginPicture& picture : loginPictures()) {
            auto window = std::make_unique<kit::Window>(look.profile());
            window->setLanguage(look.languageCode());
            kit::ViewController* screen = picture.screen();
            window->setRootViewController(new kit::NavigationController(screen));
            window->layoutIfNeeded();
            // The screen settles before the sheet is presented over it; the longer step further
            // down then lets the sheet finish rising. A picture taken earlier could catch it
            // halfway, and the check of its resting place would fail.
            clock->advanceBy(std::chrono::milliseconds(500));
            kit::ViewController* sheet = picture.sheet ? picture.sheet() : nullptr;
            if (sheet) presentPanModal(screen, sheet);
            clock->advanceBy(std::chrono::milliseconds(1000));
            window->layoutIfNeeded();
            const QImage image = kit::renderView(window.get());
            ASSERT_FALSE(image.isNull());
            // Saved before the layout checks, so that the image is there to look at when one of
            // them fails.
            EXPECT_TRUE(kit::saveScreenshot(image, QStringLiteral("%1/%2-%3.png").arg(dir, QString::fromLatin1(picture.name), look.suffix())));
            SCOPED_TRACE(testing::Message() << picture.name << " " << look.suffix().toStdString());
            // Without a sheet the expected value is null, so this also catches a screen that
            // presents something of its own accord.
            EXPECT_EQ(screen->presentedViewController(), sheet);
            kit::ViewController* shown = sheet ? sheet : screen;
            ASSERT_TRUE(shown->isViewLoaded() && shown->view()->isVisibleTo(window.get()));
            const QRectF frame = basetest::frameInWindow(shown->view());
            // The sheet must not reach above the window, and its lower edge may fall short of the
            // window's by at most one unit, which allows for rounding: in a window 800 high, a
            // bottom edge at 799.5 passes and one at 798 does not.
            EXPECT_TRUE(!sheet || (frame.top() >= 0 && frame.bottom() >= window->bounds().bottom() - 1)) << "the sheet rests on the bottom";
            for (const QString& text : picture.texts) basetest::expectShownWhole(*window, text);
            basetest::expectNoSourceTexts(window.get());
            // The window goes first, then the deletions Qt has put off are carried out at once.
            // The test runs no event loop of its own here, so without this step objects released
            // with deleteLater could live on into the next picture.
            window.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
