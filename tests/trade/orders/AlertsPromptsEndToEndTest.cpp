// The price-alerts page's prompts by taps against the simulator: the push-off banner's two buttons,
// and each tab's save that goes through the push prompt and the system settings and completes by
// itself once the user comes back with notifications allowed.

#include "AlertsOnSimulator.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "base/progress/BVProgressHUD.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "support/WindowTest.h"
#include "support/Keys.h"
#include "support/Taps.h"

namespace {

using Status = sys::NotificationAuthorization::Status;

void becomeActive(AlertsOnSimulator& sim, Status status) {
    sys::NotificationAuthorization::setStatus(status);
    sys::NotificationCenter::defaultCenter().post(kit::Application::didBecomeActiveNotification);
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
}

// The texts the shared HUD shows now.
bool hudShows(const QString& text) {
    if (!BVProgressHUD::isShowNow()) return false;
    for (kit::Label* label : BVProgressHUD::shared()->findChildren<kit::Label*>())
        if (label->text() == text) return true;
    return false;
}

} // namespace

// The banner's enable button switches push alerts on at the server and, with the system's
// permission, the banner goes; denied again in the system settings it is back at the next
// activation. Its close button then slides it up under the bar over 0.3 s, the segments following,
// and it stays there while the permission stays the same.
TEST(AlertsEndToEnd, TheBannersButtonsByTaps) {
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page);
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page) && page->bannerShown(); }));
    sim.time.settle(400);
    sim.window->layoutIfNeeded();
    auto* banner = page->view()->findChild<BVPermissionDeniedView*>();
    ASSERT_NE(banner, nullptr);
    const double bar = navigationBarTotalHeight();
    const double shownTop = bar + scaledToWidth(10);
    EXPECT_NEAR(banner->frame().top(), shownTop, 0.5);
    EXPECT_NEAR(page->segmentView()->frame().top(), banner->frame().bottom() + scaledToWidth(12), 0.5);

    sim.tap(banner->enableButton());
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->bannerShown(); }));
    const QJsonArray groups = sim.book().notificationGroups(kAlertDemoUser, {QStringLiteral("4")}, QStringLiteral("en"));
    EXPECT_EQ(groups.at(0).toObject().value("options").toArray().at(0).toObject().value("value").toString(), "1");
    sim.window->layoutIfNeeded();
    EXPECT_NEAR(banner->frame().bottom(), bar - 2, 0.5) << "tucked under the bar";
    becomeActive(sim, Status::denied);
    ASSERT_TRUE(bvtest::waitUntil([&] { return page->bannerShown(); }));
    sim.window->layoutIfNeeded();
    EXPECT_NEAR(banner->frame().top(), shownTop, 0.5);

    const QRectF close = banner->closeButton()->convertRect(banner->closeButton()->bounds(), nullptr);
    bvtest::tap(sim.window.get(), close.center());
    sim.time.settle(150);
    const double midway = banner->presentationFrame().bottom();
    EXPECT_LT(midway, shownTop + banner->frame().height() - 1) << "on its way up";
    EXPECT_GT(midway, bar - 2 + 1) << "not there at once";
    sim.time.settle(300);
    EXPECT_NEAR(banner->presentationFrame().bottom(), bar - 2, 0.5);
    EXPECT_NEAR(page->segmentView()->frame().top(), banner->frame().bottom() + scaledToWidth(12), 0.5);
    becomeActive(sim, Status::denied);
    EXPECT_NEAR(banner->frame().bottom(), bar - 2, 0.5) << "the same permission state keeps it closed";
}

// Switching push alerts on is a write: a second tap on the enable button while the first request
// runs sends nothing more, and the first answer hides the banner.
TEST(AlertsEndToEnd, ASecondEnableTapWhileTheSwitchRunsSendsNothingMore) {
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page);
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page) && page->bannerShown(); }));
    sim.time.settle(400);
    SimFault slow;
    slow.delayMs = 1500;
    slow.execute = true;
    sim.server->faults().add(QStringLiteral("app.message/change_notification_setting"), slow);
    auto* banner = page->view()->findChild<BVPermissionDeniedView*>();
    ASSERT_NE(banner, nullptr);
    sim.window->layoutIfNeeded();
    const QPointF enable = banner->enableButton()->convertRect(banner->enableButton()->bounds(), nullptr).center();
    bvtest::tap(sim.window.get(), enable);
    ASSERT_TRUE(bvtest::waitUntil([&] { return sim.server->requestCount(QStringLiteral("app.message/change_notification_setting")) == 1; }));
    EXPECT_TRUE(page->bannerShown());
    bvtest::tap(sim.window.get(), enable);
    ASSERT_TRUE(bvtest::waitUntil([&] { return !page->bannerShown(); }));
    sim.time.settle(2000);
    const QString path = QStringLiteral("app.message/change_notification_setting");
    ASSERT_TRUE(sim.sent.arrived(*sim.server, path));
    EXPECT_EQ(sim.sent.count(path), 1);
    EXPECT_EQ(sim.server->requestCount(path), 1);
}

// Neither the e-mail nor the push permission at the server, notifications denied on the device:
// each tab's save opens the push prompt; its enable button switches the tab's push option on at the
// server and opens the system settings; back from there with notifications allowed, the save goes
// through without a second tap and is announced. Coming back still denied saves nothing.
TEST(AlertsEndToEnd, EachTabsSaveResumesAfterThePromptAndTheSystemSettings) {
    const struct {
        int tab;
        const char* emailOption;
        const char* pushOption;
        const char* done;
    } cases[] = {{0, "4-2", "4-1", "创建成功"}, {1, "3-2", "3-1", "保存成功"}};
    for (const auto& c : cases) {
        auto* host = new kit::ViewController;
        AlertsOnSimulator sim(host);
        for (const char* option : {c.emailOption, c.pushOption}) sim.book().setOption(kAlertDemoUser, QLatin1String(option), QStringLiteral("0"));
        sys::NotificationAuthorization::setStatus(Status::denied);
        int settingsOpened = 0;
        kit::Application::shared().setSettingsOpener([&settingsOpened](const QUrl&) {
            ++settingsOpened;
            return true;
        });
        auto* page = alertPage(QStringLiteral("101"), c.tab);
        sim.navigation->pushViewController(page, false);
        ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); })) << c.tab;
        sim.time.settle(400);
        sim.window->layoutIfNeeded();

        kit::ViewController* tab = nullptr;
        kit::Button* save = nullptr;
        if (c.tab == 0) {
            tab = page->priceVC();
            save = page->priceVC()->settingButton();
            auto* field = page->priceVC()->priceView()->editTextField();
            sim.tap(field);
            const double buy = sim.server->stream().currentPrices(QStringLiteral("EURUSD"))->first;
            bvtest::keyClicks(field->lineEdit(), QString::number(buy + 0.005, 'f', 5));
            kit::KeyboardManager::resignFirstResponder();
            sim.time.settle(400);
        } else {
            tab = page->alertVC();
            save = page->alertVC()->saveButton();
            sim.tap(page->alertVC()->changeView()->fiveView()->offSwitch);
        }
        ASSERT_TRUE(bvtest::waitUntil([&] { return save->isEnabled(); })) << c.tab;
        sim.tap(save);
        BVAlertPermissionsViewController* prompt = nullptr;
        ASSERT_TRUE(bvtest::waitUntil([&] { return (prompt = qobject_cast<BVAlertPermissionsViewController*>(tab->presentedViewController())); }))
            << c.tab;
        sim.time.settle(600);
        sim.tap(prompt->enableButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return settingsOpened == 1; })) << c.tab;
        ASSERT_TRUE(bvtest::waitUntil([&] { return hudShows(sys::localized(QStringLiteral("推送通知已打开"))); })) << c.tab;
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.message/change_notification_setting")), 1);
        const QString group = QString::fromLatin1(c.pushOption).left(1);
        EXPECT_EQ(sim.book().notificationGroups(kAlertDemoUser, {group}, QStringLiteral("en")).at(0).toObject()["options"].toArray().at(0).toObject()["value"].toString(),
                  "1")
            << c.tab;
        EXPECT_TRUE(bvtest::waitUntil([&] { return tab->presentedViewController() == nullptr; })) << "the prompt closes";

        // Back still denied: nothing is saved. The next save asks again; push is on now, so the
        // prompt only sends the user to the settings, and back with notifications allowed it saves.
        becomeActive(sim, Status::denied);
        sim.time.settle(1000);
        const auto saved = [&] { return c.tab == 0 ? sim.book().alertCount() == 1 : sim.book().watch(kAlertDemoUser, QStringLiteral("101")).has_value(); };
        EXPECT_FALSE(saved()) << c.tab;
        sim.tap(save);
        ASSERT_TRUE(bvtest::waitUntil([&] { return (prompt = qobject_cast<BVAlertPermissionsViewController*>(tab->presentedViewController())); }))
            << c.tab;
        sim.time.settle(600);
        sim.tap(prompt->enableButton());
        ASSERT_TRUE(bvtest::waitUntil([&] { return settingsOpened == 2; })) << c.tab;
        EXPECT_EQ(sim.server->requestCount(QStringLiteral("app.message/change_notification_setting")), 1) << "push is on already";
        EXPECT_FALSE(saved()) << c.tab;
        becomeActive(sim, Status::authorized);
        ASSERT_TRUE(bvtest::waitUntil(saved)) << c.tab;
        ASSERT_TRUE(bvtest::waitUntil([&] { return hudShows(sys::localized(QString::fromUtf8(c.done))); })) << c.tab;
        if (c.tab == 0) EXPECT_EQ(sim.alertChanges.size(), 1);
        else EXPECT_EQ(sim.watchChanges, 1);
        kit::Application::shared().setSettingsOpener({});
    }
}

// The price field's keys are dark in the dark theme and light in the light one, whatever look the
// system has.
TEST(AlertsEndToEnd, ThePriceFieldsKeysFollowTheTheme) {
    const int oldTheme = kit::Theme::index();
    const bool managerWasOn = kit::KeyboardManager::shared().isEnabled();
    kit::KeyboardManager::shared().setEnabled(true);
    for (const int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        auto* page = alertPage(QStringLiteral("101"), 0);
        AlertsOnSimulator sim(page);
        ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
        sim.time.settle(400);
        for (const kit::Appearance system : {kit::Appearance::Light, kit::Appearance::Dark}) {
            kit::Application::shared().setGivenAppearance(system);
            kit::TextField* field = page->priceVC()->priceView()->editTextField();
            field->becomeFirstResponder();  // as a tap in the field does in a shown window
            ASSERT_TRUE(bvtest::waitUntil([&] { return kit::Keyboard::isVisible(sim.window.get()); }));
            EXPECT_EQ(kit::Keyboard::hasDarkKeys(sim.window.get()), theme == 0) << theme;
            kit::KeyboardManager::resignFirstResponder();
            sim.time.settle(400);
        }
    }
    kit::Application::shared().setGivenAppearance(kit::Appearance::Unspecified);
    kit::KeyboardManager::shared().setEnabled(managerWasOn);
    kit::Theme::setIndex(oldTheme);
}

// The segments take the system's look while the app follows the system, and the theme's while it
// does not or while the system's look is unknown (the theme the app then keeps): their titles are
// never dark on the dark theme's page unless the system is light.
TEST(AlertsEndToEnd, TheSegmentsLookFollowsTheSystemOrElseTheTheme) {
    const struct {
        bool followSystem;
        kit::Appearance system;
        int theme;
        bool darkLook;
    } cases[] = {{true, kit::Appearance::Unspecified, 0, true},  {true, kit::Appearance::Unspecified, 1, false},
                 {true, kit::Appearance::Light, 0, false},       {true, kit::Appearance::Dark, 1, true},
                 {false, kit::Appearance::Light, 0, true},       {false, kit::Appearance::Dark, 1, false}};
    for (const auto& c : cases) {
        BVUserDefaults::set(c.followSystem, BVUserDefaultsKey::followSystem);
        kit::Application::shared().setFallbackAppearance(c.system);
        kit::Theme::setIndex(c.theme);
        auto* page = alertPage(QStringLiteral("101"), 0);
        AlertsOnSimulator sim(page);
        ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
        EXPECT_EQ(page->segmentView()->titleColor(), GlobalPicker::themeTextPrimary().at(c.darkLook ? 0 : 1))
            << c.followSystem << int(c.system) << c.theme;
    }
    kit::Application::shared().setFallbackAppearance(kit::Appearance::Unspecified);
    BVUserDefaults::set(QVariant(), BVUserDefaultsKey::followSystem);
}

// The price card by taps: the minus button is dim and takes no touch while there is no price; plus
// on an empty field writes 0.01 at the instrument's digits and minus takes it back to empty; a zero
// left at the end of typing is emptied; the sell and buy buttons take the side and its colour, the
// other one the neutral look; no decimals means the number pad.
TEST(AlertsEndToEnd, ThePriceCardByTaps) {
    bvtest::LocaleScope locale("en_US");
    auto* page = alertPage(QStringLiteral("101"), 0);
    AlertsOnSimulator sim(page);
    ASSERT_TRUE(bvtest::waitUntil([&] { return alertPageLoaded(page); }));
    sim.time.settle(400);
    BVPriceAlertsChangeView* card = page->priceVC()->priceView();
    kit::TextField* field = card->editTextField();
    const auto minusIsDim = [&] { return card->minusButton()->alpha() == 0.5 && !card->minusButton()->isUserInteractionEnabled(); };
    EXPECT_TRUE(minusIsDim());
    EXPECT_EQ(field->keyboardType(), kit::KeyboardType::DecimalPad);
    sim.tap(card->minusButton());
    EXPECT_EQ(field->text(), "");

    sim.tap(card->plusButton());
    EXPECT_EQ(field->text(), "0.01000");
    EXPECT_EQ(card->priceInput.value(), "0.01000");
    EXPECT_EQ(card->minusButton()->alpha(), 1);
    EXPECT_TRUE(page->priceVC()->settingButton()->isEnabled());
    sim.tap(card->minusButton());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(card->priceInput.value(), "");
    EXPECT_TRUE(minusIsDim());
    EXPECT_FALSE(page->priceVC()->settingButton()->isEnabled());

    field->becomeFirstResponder();  // as a tap in the field does in a shown window
    bvtest::keyClicks(field->lineEdit(), QStringLiteral("0.0"));
    EXPECT_EQ(field->text(), "0.0");
    EXPECT_TRUE(minusIsDim());
    kit::KeyboardManager::resignFirstResponder();
    sim.time.settle(400);
    EXPECT_EQ(field->text(), "") << "a zero price is emptied when typing ends";

    const auto& colors = BVTradeColorManager::shared();
    const struct {
        kit::Button* tapped;
        kit::Button* other;
        int side;
        QColor color;
    } sides[] = {{card->sellButton(), card->buyButton(), 2, colors.selfDownColor()}, {card->buyButton(), card->sellButton(), 1, colors.selfUpColor()}};
    for (const auto& s : sides) {
        sim.tap(s.tapped);
        EXPECT_EQ(card->priceType.value(), s.side);
        EXPECT_EQ(s.tapped->titleColor(), s.color);
        QColor fill = s.color;
        fill.setAlphaF(0.2);
        EXPECT_EQ(s.tapped->backgroundColor(), fill);
        EXPECT_EQ(s.other->titleColor(), GlobalPicker::themeTextSecondary().at(0));
        EXPECT_EQ(s.other->backgroundColor(), GlobalPicker::themeFillSubtle().at(0));
    }
    card->setPrecision(0);
    EXPECT_EQ(field->keyboardType(), kit::KeyboardType::NumberPad);
}

namespace {
struct PushPromptSheet : bvtest::WindowTest {};
} // namespace

// The push prompt keeps its two buttons in sight, in English and in Arabic; cancel closes it and
// tells nothing; enable tells the presenter once and closes it.
TEST_F(PushPromptSheet, CancelTellsNothingAndEnableTellsOnce) {
    auto* page = new kit::ViewController;
    window->setRootViewController(new kit::NavigationController(page));
    window->makeKeyAndVisible();
    run();
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        for (const bool enable : {false, true}) {
            auto* prompt = new BVAlertPermissionsViewController;
            int told = 0;
            rx::DisposeBag bag;
            bag.insert(prompt->openAadContinue.asObservable().subscribe([&told](const rx::Unit&) { ++told; }));
            presentPanModal(page, prompt);
            run();
            for (kit::Button* button : {prompt->enableButton(), prompt->cancelButton()})
                EXPECT_LE(button->convertRect(button->bounds(), nullptr).bottom(), window->bounds().height() - 34 + 0.5) << language;
            kit::Button* button = enable ? prompt->enableButton() : prompt->cancelButton();
            bvtest::tapOn(window.get(), button);
            run();
            EXPECT_EQ(told, enable ? 1 : 0) << language;
            EXPECT_EQ(page->presentedViewController(), nullptr) << language;
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}
