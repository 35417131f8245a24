// The operation tips popup in a window: a tap on the dimmed screen does nothing, "取消" only takes
// it away, "确定" takes it away before its action runs; the card on a phone and a tablet, in both
// themes, and a long tip that grows it.
#include "base/alert/BVAlertView.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVOperateTipsView.h"
#include "base/text/AppFont.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/device/DeviceProfile.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

struct OperateTips : bvtest::WindowTest {
    void SetUp() override {
        window->setRootViewController(new kit::ViewController);
        window->makeKeyAndVisible();
        run();
    }
    void TearDown() override {
        BVAlertView::hideAlert();
        bvtest::WindowTest::TearDown();
    }
    BVOperateTipsView* show(const QString& tip, std::function<void()> sure) {
        EXPECT_TRUE(BVOperateTipsView::show(tip, std::move(sure)));
        run();
        return qobject_cast<BVOperateTipsView*>(BVAlertView::shared().showView());
    }
    void tapAt(QPointF p) {
        bvtest::tap(window.get(), p);
        run();
    }
};

} // namespace

TEST_F(OperateTips, OnlyItsButtonsTakeItAwayAndOKRunsItsActionAfterward) {
    int ran = 0;
    bool goneFirst = false;
    QPointer<BVOperateTipsView> tips = show(QStringLiteral("Bind a phone first"), [&] {
        ++ran;
        goneFirst = !tips || !tips->superview();
    });
    ASSERT_TRUE(tips);
    tapAt({10, 10});  // the dimmed screen beside the card
    EXPECT_EQ(BVAlertView::shared().showView(), tips.data());
    EXPECT_EQ(ran, 0);
    tap(tips->cancelButton());
    EXPECT_TRUE(!tips || !tips->superview());
    EXPECT_EQ(ran, 0);

    tips = show(QStringLiteral("Bind a phone first"), [&] {
        ++ran;
        goneFirst = !tips || !tips->superview();
    });
    ASSERT_TRUE(tips);
    tap(tips->sureButton());
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(goneFirst);
}

// The card: 30 from each side of a phone, 260 wide (scaled) on a tablet, centred, on the theme's
// card colour with the theme's text (the tip at half strength); a long tip wraps and grows it.
TEST_F(OperateTips, TheCardOnAPhoneAndATabletInBothThemes) {
    struct Look {
        bool tablet;
        int theme;
    };
    for (const Look look : {Look{false, 0}, Look{false, 1}, Look{true, 0}, Look{true, 1}}) {
        window->setProfile(look.tablet ? kit::DeviceProfile::tablet() : kit::DeviceProfile::phone());
        kit::Theme::setIndex(look.theme);
        run();
        const QString name = QStringLiteral("%1/%2").arg(look.tablet ? "tablet" : "phone").arg(look.theme);
        BVOperateTipsView* tips = show(sys::localized(QStringLiteral("绑定手机号即可下单交易，投资全球")), [] {});
        ASSERT_TRUE(tips) << name.toStdString();
        kit::View* card = tips->coverView();
        const double width = look.tablet ? scaledToWidth(260) : tips->bounds().width() - 2 * scaledToWidth(30);
        EXPECT_NEAR(card->frame().width(), width, 0.5) << name.toStdString();
        EXPECT_NEAR(card->frame().center().x(), tips->bounds().center().x(), 0.5) << name.toStdString();
        EXPECT_NEAR(card->frame().center().y(), tips->bounds().center().y(), 0.5) << name.toStdString();
        EXPECT_EQ(card->backgroundColor(), GlobalPicker::themeBackgroundElevated().at(look.theme)) << name.toStdString();
        EXPECT_EQ(tips->titleLabel()->textColor(), GlobalPicker::themeTextPrimary().at(look.theme)) << name.toStdString();
        EXPECT_EQ(tips->tipLabel()->textColor(), GlobalPicker::themeTextPrimary().at(look.theme)) << name.toStdString();
        EXPECT_DOUBLE_EQ(tips->tipLabel()->alpha(), 0.5);
        EXPECT_EQ(tips->titleLabel()->font(), appFont(scaledToWidth(16), kit::FontWeight::Medium)) << name.toStdString();
        EXPECT_NEAR(tips->sureButton()->frame().height(), scaledToWidth(45), 0.5);
        EXPECT_NEAR(tips->cancelButton()->frame().bottom(), card->bounds().height(), 0.5);
        const double shortHeight = card->frame().height();
        BVAlertView::hideAlert();
        run();

        QString longTip;
        for (int i = 0; i < 12; ++i) longTip += sys::localized(QStringLiteral("绑定手机号即可下单交易，投资全球"));
        tips = show(longTip, [] {});
        ASSERT_TRUE(tips);
        card = tips->coverView();
        EXPECT_GT(card->frame().height(), shortHeight + 2 * tips->tipLabel()->font().pointSizeF()) << name.toStdString();
        EXPECT_NEAR(card->frame().center().y(), tips->bounds().center().y(), 0.5) << name.toStdString();
        EXPECT_NEAR(tips->sureButton()->frame().top() - tips->tipLabel()->frame().bottom(), scaledToWidth(22), 0.5);
        BVAlertView::hideAlert();
        run();
    }
    kit::Theme::setIndex(0);
}
