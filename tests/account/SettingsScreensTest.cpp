// The screens the general settings open, in a window: launch tab, chart type, market settings and
// their tips, trade settings with the confirmation sheets, and the theme screen.
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "account/settings/BVAccountChartTypeViewController.h"
#include "account/settings/BVAccountSetCell.h"
#include "account/settings/BVAccountSetViewController.h"
#include "account/settings/BVInitialViewController.h"
#include "account/settings/BVMarketPriceTipsViewController.h"
#include "account/settings/BVMarketSettingsViewController.h"
#include "account/settings/BVNotificationSettingCell.h"
#include "account/settings/BVScreenAlwaysOnView.h"
#include "base/display/RightToLeft.h"
#include "account/settings/BVThemeChangeView.h"
#include "account/settings/BVThemeManagerViewController.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "account/settings/BVTradingSetupViewController.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "base/sheet/BVSheetCompletion.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/models/account/BVNotificationSettingModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/screens/BVPositionsScreenNames.h"
#include "foundation/screens/BVTradeScreenNames.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "base/graphic/CheckMarkImageView.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "support/ViewHost.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/TextColors.h"
#include "shared/keys/BVSharedNotificationNames.h"

namespace {

// A confirmation sheet as the trade and positions areas register it: it takes "completion".
class FakeConfirmSheet : public kit::ViewController, public BVPanModalPresentable {
public:
    // The sheet has no content that could be measured, so it states a fixed height.
    BVPanModalFormHeight longForm() const override { return BVPanModalFormHeight::content(300); }
    // Stands for the user's yes. The completion runs before the sheet goes away; without a
    // "completion" property the value is empty and the sheet merely closes. Tests play the user's
    // no by calling dismiss() directly, which leaves the completion uncalled.
    void confirm() {
        if (auto completion = property("completion").value<BVSheetCompletion>()) completion();
        dismiss(true);
    }
};

class SettingsScreensTest : public bvtest::WindowTest {
protected:
    kit::NavigationController* nav = nullptr;
    // Names of the price display, trade colour and theme notifications, in the order they arrived.
    // push() empties it.
    QStringList posted;
    // The quick open notification is recorded by its value, since tests must tell a switch to on
    // from a switch to off. push() leaves this list and `opened` alone.
    QList<bool> oneClickValues;
    QStringList opened;
    // Holds the observers, which capture `this`. Members are destroyed in reverse order, so being
    // declared last it ends them before the lists they append to are gone.
    rx::DisposeBag bag;

    void SetUp() override {
        window->makeKeyAndVisible();
        BVRouteScreens::reset();
        appNavigator().reset();
        for (const QLatin1String name : {BVScreenName::closeAllConfirm, BVScreenName::oneClickConfirm, BVScreenName::closeAllAlert,
                                    BVScreenName::oneClickAlert, BVScreenName::closeAllConfirmForTablet, BVScreenName::oneClickConfirmForTablet,
                                    BVScreenName::closeAllAlertForTablet, BVScreenName::oneClickAlertForTablet})
            BVRouteScreens::add(name, [name] {
                auto* sheet = new FakeConfirmSheet;
                // All eight names share one class, so the object name is what tells a test which
                // sheet the screen asked for. The factory captures `name` by value because it runs
                // long after the loop.
                sheet->setObjectName(name);
                return sheet;
            });
        for (const char* route : {"bv://page/keywords", "bv://trade/indicator/settings"})
            appNavigator().handle(QString::fromLatin1(route), [this](const QUrl& url, const QVariantMap&, QObject*) {
                opened.append(url.toString(QUrl::RemoveQuery));
                return true;
            });
        auto& center = sys::NotificationCenter::defaultCenter();
        // Each observer takes its own copy of `name`; a reference would dangle once the loop is
        // over.
        for (const QString& name : {BVNotificationName::switchPriceDisplay, BVNotificationName::switchTradeColor, BVNotificationName::ThemeUpdateNotification})
            center.addObserver(name, [this, name](const sys::Notification&) { posted.append(name); }, bag);
        center.addObserver(BVNotificationName::switchOneClickOpen, [this](const sys::Notification& n) {
            // A notification without "value" would be recorded as false, because an invalid
            // QVariant converts to false.
            oneClickValues.append(n.userInfo.value(QStringLiteral("value")).toBool());
        }, bag);
    }
    // The route handlers capture `this`, so they have to leave the shared navigator before the
    // fixture is destroyed.
    void TearDown() override {
        BVRouteScreens::reset();
        appNavigator().reset();
        WindowTest::TearDown();
    }
    // Opens `screen` in a new navigation controller each time, over `below` or an empty
    // controller, and hands it back with its own type. A test can therefore call it again for a
    // second, independent screen.
    template <class Screen>
    Screen* push(Screen* screen, kit::ViewController* below = nullptr) {
        nav = new kit::NavigationController(below ? below : new kit::ViewController);
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
        run();
        // What the opening itself posted is dropped, so `posted` then holds only what the test's
        // own actions caused.
        posted.clear();
        return screen;
    }
    // The tap is sent to the window rather than to a handler, so a view that is covered or out of
    // place fails the test. Events are run afterwards, so the effects can be checked on the next
    // line.
    void tapView(kit::View* v) {
        bvtest::tapOn(window.get(), v);
        run();
    }
};

} // namespace

// A choice is stored at once, moves the check and reloads the settings screen below.
TEST_F(SettingsScreensTest, LaunchTabStoresTheChoiceAndRefreshesTheSettingsRow) {
    // The settings screen becomes the bottom of the stack, so that popping the launch tab screen
    // returns to it and its row can be read.
    auto* settings = new BVAccountSetViewController;
    auto* screen = push(new BVInitialViewController, settings);
    // The test has stored no choice yet, and row 0 counts as the chosen one.
    EXPECT_EQ(screen->selectedIndex(), 0);
    ASSERT_TRUE(screen->row(0));
    EXPECT_TRUE(screen->row(0)->isCheck());
    EXPECT_FALSE(screen->row(0)->checkImageView()->isHidden());
    EXPECT_TRUE(screen->row(2)->lineView()->isHidden());
    tapView(screen->row(1));
    // Read before the screen is popped: the tap alone stores the choice, not the way back.
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::tabBarIndex), 1);
    EXPECT_TRUE(screen->row(1)->isCheck());
    EXPECT_FALSE(screen->row(0)->isCheck());
    // The chosen row is marked by the weight of its title as well as by its check.
    EXPECT_EQ(screen->row(1)->titleLabel()->font().weight(), QFont::Medium);
    nav->popViewController(false);
    run();
    auto* cell = dynamic_cast<BVAccountSetCell*>(settings->tableView()->cellForRow({0, 4}));
    ASSERT_TRUE(cell);
    // Whatever its name says, cacheSize() carries this row's value text, here the name of the tab
    // with index 1.
    EXPECT_EQ(cell->cacheSize(), sys::localized(QStringLiteral("交易")));
}

// Dragged up, the list's rows pass under its header, which stays at the list's top; let go, the
// list springs back and the header is in its place again.
TEST_F(SettingsScreensTest, LaunchTabHeaderStaysAtTheTopWhileTheListIsDragged) {
    auto* screen = push(new BVInitialViewController);
    kit::CollectionView* list = screen->collectionView();
    kit::CollectionReusableView* header = list->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0});
    ASSERT_TRUE(header);
    // The resting frame is in the list's content coordinates, which start at 0. It serves again at
    // the end to show that the header came back to its exact place.
    const QRectF rest = header->frame();
    EXPECT_EQ(rest.top(), 0);
    EXPECT_GT(rest.height(), 0);
    // A null target converts to window coordinates. The mouse events need them, and so does the
    // comparison with the header during the drag, when content coordinates shift with the offset.
    const QRectF listInWindow = list->convertRect(list->bounds(), nullptr);
    // The press lands 100 below the list's top, inside the list. The drag covers 120, so it ends
    // 20 above that top.
    const double x = listInWindow.center().x(), from = listInWindow.top() + 100;
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, {x, from});
    // Fifteen moves of 8 with 16 ms between them add up to 120 in about a quarter of a second. The
    // small steps make it a drag that the list can follow, not a single jump.
    for (int step = 1; step <= 15; ++step) {
        run(16);
        bvtest::mouse(window.get(), QEvent::MouseMove, {x, from - 8 * step});
    }
    run(16);
    // Only a good part of the 120 is asked for, not the full way. The test stops here if the list
    // stayed put, because a header at the top would then prove nothing.
    ASSERT_GT(list->contentOffset().y(), 10) << "the drag moved the list";
    // Measured with the button still down, before the list can spring back.
    const QRectF held = header->convertRect(header->bounds(), nullptr);
    EXPECT_EQ(held.top(), listInWindow.top()) << "the header at the list's top";
    EXPECT_EQ(held.size(), rest.size());
    // The first row's top lies above the header's bottom, so the two overlap: the row has moved
    // and the header has not moved with it.
    EXPECT_LT(screen->row(0)->convertRect(screen->row(0)->bounds(), nullptr).top(), held.bottom())
        << "the first row under the header";
    // Released where the last move ended, 8 * 15 = 120 above the press, so the release adds no
    // movement of its own.
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {x, from - 120});
    // Leaves two seconds for the spring to finish, since the offset must then be exactly 0 and not
    // merely near it.
    run(2000);
    EXPECT_EQ(list->contentOffset().y(), 0);
    EXPECT_EQ(header->frame(), rest);
    // The same view is still the header, so it was kept through the drag and not replaced by
    // another one.
    EXPECT_EQ(list->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0}), header);
}

TEST_F(SettingsScreensTest, ChartTypeStoresWithoutNotifying) {
    // Stored before the screen opens, which reads it then: the value is the row's index, so 1
    // checks row 1.
    BVUserDefaults::set(qint64(1), BVUserDefaultsKey::mainChattypeKey);
    auto* screen = push(new BVAccountChartTypeViewController);
    EXPECT_TRUE(screen->row(1)->isCheck()) << "the hollow row, as the chart panel stored it";
    tapView(screen->row(2));
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::mainChattypeKey), 2);
    EXPECT_TRUE(screen->row(2)->isCheck());
    // push() emptied the list, so this covers just the tap: the choice is stored but not announced
    // through the watched notifications.
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(nav->topViewController(), screen) << "the screen stays";
}

// Each choice stores, reloads the colours and posts its notification; opened from the chart the
// screen also closes. Rise/fall row 0 turns every preview to its "_red" picture.
TEST_F(SettingsScreensTest, MarketSettingsStoreReloadAndPost) {
    // The screen has three sections: 0 is the price display, 1 is which colour rises and 2 is the
    // palette. The calls of row() take the section first, then the row.
    auto* screen = push(new BVMarketSettingsViewController);
    ASSERT_TRUE(screen->row(0, 0));
    EXPECT_FALSE(screen->row(0, 0)->checkImageView()->isHidden()) << "price display reads 0";
    tapView(screen->row(0, 1));
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::priceDisplayKey), 1);
    // Compares the whole list, so a second notification or one of another kind would fail too.
    EXPECT_EQ(posted, QStringList{BVNotificationName::switchPriceDisplay});
    tapView(screen->row(1, 0));
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey), 0);
    // Both calls run with the same stored values and differ only in the second argument. The
    // "_red" ending therefore follows that argument, 0 with it and 1 without, and not the
    // defaults.
    EXPECT_EQ(BVMarketSettingsViewController::previewImage(2, 0), "quote_settings_color_vitail_red");
    EXPECT_EQ(BVMarketSettingsViewController::previewImage(2, 1), "quote_settings_color_vitail");
    // A palette is a list of colours, and the trade type says which one rises. With 0 just stored,
    // that is colour 0 of the stored palette.
    const QList<QColor> palette = BVTradeColorManager::shared().colors()[BVMarketSettingsViewController::storedColorPreference()];
    EXPECT_EQ(BVTradeColorManager::shared().selfUpColor(), palette[0]) << "the manager reloaded";
    // The row has to be inside the window before it can be tapped, so the list is scrolled to it
    // first.
    screen->collectionView()->scrollToItem({2, 4}, kit::CollectionScrollPosition::Bottom, false);
    run();
    ASSERT_TRUE(screen->row(2, 4));
    tapView(screen->row(2, 4));
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey), 4);
    // The earlier taps have left their own entries in the list, so only the newest one is
    // compared.
    EXPECT_EQ(posted.last(), BVNotificationName::switchTradeColor);
    EXPECT_EQ(nav->topViewController(), screen);

    // A second screen for the case opened from the chart. push() also empties `posted`, which lets
    // the last check compare the whole list.
    auto* fromChart = push(new BVMarketSettingsViewController);
    // Set after the screen is already open and still effective, so the flag must be heeded at the
    // time of the tap.
    fromChart->isFromTrade = true;
    fromChart->collectionView()->scrollToItem({2, 2}, kit::CollectionScrollPosition::Bottom, false);
    run();
    ASSERT_TRUE(fromChart->row(2, 2));
    tapView(fromChart->row(2, 2));
    EXPECT_NE(nav->topViewController(), fromChart) << "back to the chart";
    EXPECT_EQ(posted, QStringList{BVNotificationName::switchTradeColor});
}

TEST(MarketSettingsStoredValues, DamagedValuesNeverIndexPastTheTables) {
    struct Case {
        qint64 palette, tradeType;
        int readPalette, readTradeType;
    };
    // A value outside the range falls back to a fixed default and not to the nearest valid one:
    // palette 9 and palette -2 both read as 0, trade type 5 and trade type -1 both read as 1. The
    // last case shows that the valid values 3 and 0 come back unchanged.
    for (const Case c : {Case{9, 5, 0, 1}, Case{-2, -1, 0, 1}, Case{3, 0, 3, 0}}) {
        BVUserDefaults::set(c.palette, BVUserDefaultsKey::colorPreferenceKey);
        BVUserDefaults::set(c.tradeType, BVUserDefaultsKey::tradeTypeKey);
        EXPECT_EQ(BVMarketSettingsViewController::storedColorPreference(), c.readPalette) << c.palette;
        EXPECT_EQ(BVMarketSettingsViewController::storedTradeType(), c.readTradeType) << c.tradeType;
    }
}

// The red-and-blue palette's blue is taken in the theme the screen opened in: a theme switch
// leaves the rise/fall icons as they were, while the previews follow the theme at once.
TEST_F(SettingsScreensTest, ThePaletteKeepsItsOpeningThemeWhileThePreviewsFollowTheTheme) {
    // The theme index is shared by the process, so the present one is remembered and put back at
    // the end.
    const int theme = kit::Theme::index();
    kit::Theme::setIndex(0);
    // The colour manager is told to reload after each change of theme in this test, so that its
    // palettes belong to the theme the screen then opens in.
    BVTradeColorManager::shared().reloadColors();
    BVUserDefaults::set(qint64(3), BVUserDefaultsKey::colorPreferenceKey);
    BVUserDefaults::set(qint64(1), BVUserDefaultsKey::tradeTypeKey);
    auto* screen = push(new BVMarketSettingsViewController);
    ASSERT_TRUE(screen->row(1, 1));
    const QColor darkBlue(74, 127, 234);
    // In palette 3 colour 1 is the blue. Row 1 rises in it, and row 0, which has the two colours
    // the other way round, falls in it, so one blue shows on the up icon of one row and the down
    // icon of the other.
    EXPECT_EQ(screen->row(1, 1)->upImageView()->tintColor(), darkBlue) << "row 1 rises in colour 1";
    EXPECT_EQ(screen->row(1, 0)->downImageView()->tintColor(), darkBlue);
    screen->collectionView()->scrollToItem({2, 3}, kit::CollectionScrollPosition::Bottom, false);
    run();
    ASSERT_TRUE(screen->row(2, 3));
    // Kept as a picture and not as a view, so it can still be compared after the row has taken its
    // new one.
    const QImage darkPreview = screen->row(2, 3)->iconImageView()->image().toImage();

    kit::Theme::setIndex(1);
    BVTradeColorManager::shared().reloadColors();
    run();
    // The row is asked for again because the theme change may have left another cell in its place.
    ASSERT_TRUE(screen->row(2, 3));
    EXPECT_NE(screen->row(2, 3)->iconImageView()->image().toImage(), darkPreview) << "the preview takes the light picture";
    screen->collectionView()->scrollToItem({1, 0}, kit::CollectionScrollPosition::Top, false);
    // Makes the rows take their colours anew. Without it the old blue might simply be left over on
    // a cell, and the check below would not show that the screen itself kept it.
    screen->collectionView()->reloadData();
    run();
    ASSERT_TRUE(screen->row(1, 1));
    EXPECT_EQ(screen->row(1, 1)->upImageView()->tintColor(), darkBlue) << "kept from the opening theme";
    kit::Theme::setIndex(theme);
    BVTradeColorManager::shared().reloadColors();
}

TEST_F(SettingsScreensTest, PriceTipsSheetOpensFromTheHeaderAndCloses) {
    auto* screen = push(new BVMarketSettingsViewController);
    // The info button belongs to the header of section 0. The cast gives null for a missing header
    // as well as for one of another type, and the assertion stops the test in both cases.
    auto* header = dynamic_cast<BVMarketSettingsHeaderView*>(
        screen->collectionView()->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0}));
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->infoButton()->isHidden());
    tapView(header->infoButton());
    // The sheet is presented by the market settings screen itself, so that is where the test looks
    // for it, and where it must be gone after the close button.
    auto* tips = dynamic_cast<BVMarketPriceTipsViewController*>(screen->presentedViewController());
    ASSERT_TRUE(tips);
    EXPECT_GT(tips->sheetHeight(), 177);
    tapView(tips->dismissButton());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// The price display sheet: three blocks as wide as the screen less 44, a button as wide as its
// title plus 120 that keeps 24 above the safe area, and a turn of a tablet lays it out anew.
TEST_F(SettingsScreensTest, PriceTipsSheetKeepsItsWidthsAndFollowsARotation) {
    // Set before the screen is built, so that the screen and its sheet start with the tablet's
    // measures.
    window->setProfile(kit::DeviceProfile::tablet());
    run();
    auto* screen = push(new BVMarketSettingsViewController);
    auto* header = dynamic_cast<BVMarketSettingsHeaderView*>(
        screen->collectionView()->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0}));
    ASSERT_TRUE(header);
    tapView(header->infoButton());
    auto* tips = dynamic_cast<BVMarketPriceTipsViewController*>(screen->presentedViewController());
    ASSERT_TRUE(tips);
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        // Worked out anew at each call, since the screen's width changes with the turn. At a scale
        // of 1, a screen 800 wide gives blocks of 756.
        const double width = screenWidth() - scaledToWidth(44);
        for (kit::Label* block : {tips->subTitleLabel(), tips->listLabel(), tips->bottomLabel()})
            EXPECT_NEAR(block->frame().width(), width, 0.5);
        kit::Button* button = tips->dismissButton();
        // The 120 is 60 on either side of the title. The title is measured, so the check holds for
        // a text of any length and in any language.
        EXPECT_NEAR(button->frame().width(), button->titleLabel()->intrinsicContentSize().width() + 2 * scaledToWidth(60), 1.0);
        EXPECT_NEAR(button->frame().height(), scaledToWidth(44), 0.5);
        // The space under the button is 24 plus the safe area: at a scale of 1 with an inset of 20
        // the button ends 44 above the sheet's bottom.
        EXPECT_NEAR(tips->view()->bounds().height() - button->frame().bottom(), scaledToWidth(24) + bottomSafeAreaInset(), 1.0);
    };
    check("portrait");
    // Turned while the sheet is open, as the point is that an open sheet lays itself out again.
    window->setOrientation(kit::Orientation::Landscape);
    run();
    // Makes sure the screen really is wider than high now; otherwise the second check would only
    // repeat the first.
    ASSERT_GT(screenWidth(), screenHeight());
    check("landscape");
    tapView(tips->dismissButton());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    window->setOrientation(kit::Orientation::Portrait);
    window->setProfile(kit::DeviceProfile::phone());
    run();
}

// The info marks of the trade and market settings are drawn in the theme's text colour, so they
// show on the dark rows too; the check mark is a disc with the tick cut out of it, so the tick
// shows in its tint.
TEST_F(SettingsScreensTest, InfoMarksFollowTheThemeAndTheCheckMarkShowsItsTick) {
    const int theme = kit::Theme::index();
    auto* market = push(new BVMarketSettingsViewController);
    auto* header = dynamic_cast<BVMarketSettingsHeaderView*>(
        market->collectionView()->supplementaryView(kit::CollectionView::elementKindSectionHeader, {0, 0}));
    ASSERT_TRUE(header);
    auto* trade = push(new BVTradingSetupViewController);
    auto* row = dynamic_cast<BVTradingSetupTwoCell*>(trade->row(1, 0));
    ASSERT_TRUE(row);
    // The colour of the most opaque pixel of a rendered view.
    const auto inkOf = [](kit::View* view) {
        // Drawn at four times its size, so that even thin strokes have pixels that are fully
        // covered and not blended at an edge.
        const QImage image = kit::renderView(view, 4);
        QColor ink;
        // Starts below any real alpha, so the first pixel is always taken, even a clear one. Later
        // pixels must be strictly more opaque, so the first of several equally opaque ones stays.
        int alpha = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > alpha) {
                    alpha = qAlpha(image.pixel(x, y));
                    // fromRgb() leaves the alpha out, so the ink compares by its red, green and
                    // blue alone.
                    ink = QColor::fromRgb(image.pixel(x, y));
                }
        return ink;
    };
    // Goes through both themes whatever the current one is. The same buttons are drawn each time,
    // so they must take the new colour without being built again.
    for (const int index : {0, 1}) {
        kit::Theme::setIndex(index);
        run();
        const QColor text = GlobalPicker::themeTextPrimary().at(index);
        for (kit::Button* info : {header->infoButton(), row->infoButton()}) {
            const QColor ink = inkOf(info);
            // A small difference per channel is allowed, since the colour is read back from a
            // drawn picture.
            EXPECT_NEAR(ink.red(), text.red(), 8) << index;
            EXPECT_NEAR(ink.green(), text.green(), 8) << index;
            EXPECT_NEAR(ink.blue(), text.blue(), 8) << index;
        }
    }
    kit::Theme::setIndex(theme);
    // The mark is drawn without a parent view, so the test has to own it.
    std::unique_ptr<kit::ImageView> check(makeCheckMarkImageView());
    check->setFrame({0, 0, 16, 16});
    const QImage mark = kit::renderView(check.get(), 4);
    // The mark is 16 wide and drawn at four times that, so the image is 64 by 64. The point (6.8,
    // 10.2) becomes pixel (27, 40), on the tick; (8, 3) becomes (32, 12), on the disc above it.
    EXPECT_EQ(qAlpha(mark.pixel(int(6.8 * 4), int(10.2 * 4))), 0) << "the tick is cut out of the disc";
    EXPECT_EQ(qAlpha(mark.pixel(8 * 4, 3 * 4)), 255) << "the disc around it is drawn";
}

// Switching quick open on asks first: cancelled it stays off and nothing is stored or posted;
// confirmed it stores and posts once. Off posts false; the reminder stores without a sheet. The
// user taps the switches; a tap on a switch row away from its controls does nothing.
TEST_F(SettingsScreensTest, TradeSettingsSwitchesAskBeforeTurningOn) {
    // Section 1 holds quick close in row 0, quick open in row 1 and the margin reminder in row 2.
    // The first two ask before they turn on; the third does not.
    auto* screen = push(new BVTradingSetupViewController);
    auto* quickOpen = dynamic_cast<BVTradingSetupTwoCell*>(screen->row(1, 1));
    auto* quickClose = dynamic_cast<BVTradingSetupTwoCell*>(screen->row(1, 0));
    auto* reminder = dynamic_cast<BVTradingSetupTwoCell*>(screen->row(1, 2));
    ASSERT_TRUE(quickOpen && quickClose && reminder);
    EXPECT_FALSE(quickOpen->stateSwitch()->isOn());
    EXPECT_FALSE(quickClose->stateSwitch()->isOn());
    // The reminder's starting state is read and not assumed, so the later checks hold whichever
    // way it begins.
    const bool reminderBefore = reminder->stateSwitch()->isOn();

    tapView(quickOpen->stateSwitch());
    auto* sheet = dynamic_cast<FakeConfirmSheet*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->objectName(), BVScreenName::oneClickConfirm);
    EXPECT_FALSE(quickOpen->stateSwitch()->isOn()) << "off until confirmed";
    // Closing the sheet without confirm() leaves the completion uncalled, which is how the test
    // cancels.
    sheet->dismiss(false);
    run();
    EXPECT_FALSE(quickOpen->stateSwitch()->isOn());
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    EXPECT_TRUE(oneClickValues.isEmpty());

    // Asked a second time after the cancel, which shows that a refusal does not block the next
    // try.
    tapView(quickOpen->stateSwitch());
    sheet = dynamic_cast<FakeConfirmSheet*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    sheet->confirm();
    run();
    EXPECT_TRUE(quickOpen->stateSwitch()->isOn());
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    // The list was empty after the cancelled try, so a single true means that only the
    // confirmation posted, and just once.
    EXPECT_EQ(oneClickValues, QList<bool>{true});
    tapView(quickOpen->stateSwitch());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(oneClickValues, (QList<bool>{true, false}));
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "off needs no sheet";

    // Quick close goes through the same steps of cancel, confirm and off, but has a sheet and a
    // key of its own.
    tapView(quickClose->stateSwitch());
    sheet = dynamic_cast<FakeConfirmSheet*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->objectName(), BVScreenName::closeAllConfirm);
    sheet->dismiss(false);
    run();
    EXPECT_FALSE(quickClose->stateSwitch()->isOn());
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose));
    tapView(quickClose->stateSwitch());
    sheet = dynamic_cast<FakeConfirmSheet*>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    sheet->confirm();
    run();
    EXPECT_TRUE(quickClose->stateSwitch()->isOn());
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose));
    tapView(quickClose->stateSwitch());
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::quickClose));
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // Two taps, one to flip the reminder and one to flip it back, so the stored value ends as it
    // began. The check after the tap beside the controls relies on that.
    for (const bool expected : {!reminderBefore, reminderBefore}) {
        tapView(reminder->stateSwitch());
        EXPECT_EQ(BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder), expected);
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
    // The two entries are the true and the false from quick open above.
    EXPECT_EQ(oneClickValues.size(), 2) << "quick close and the reminder post nothing";

    // A switch row between its info button and its switch.
    const QRectF info = reminder->infoButton()->convertRect(reminder->infoButton()->bounds(), nullptr);
    const QRectF control = reminder->stateSwitch()->convertRect(reminder->stateSwitch()->bounds(), nullptr);
    // With more than 40 between the two controls, the midpoint tapped next is over 20 away from
    // each, too far to hit either.
    ASSERT_GT(control.left() - info.right(), 40.0);
    bvtest::tap(window.get(), QPointF((info.right() + control.left()) / 2, control.center().y()));
    run();
    EXPECT_EQ(BVUserDefaults::boolValue(BVUserDefaultsKey::marginRatioReminder), reminderBefore);
    EXPECT_EQ(reminder->stateSwitch()->isOn(), reminderBefore);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(nav->topViewController(), screen);
    // Covers the whole test: neither the switches nor the tap on the bare row opened a route.
    EXPECT_TRUE(opened.isEmpty());
}

// The device model picks the sheets: a tablet window gets the tablet confirmations and descriptions.
TEST_F(SettingsScreensTest, TradeSettingsTakeTheTabletSheetsOnATablet) {
    // The profile is changed before the screen is pushed, so the screen is on a tablet window from
    // the start.
    window->setProfile(kit::DeviceProfile::tablet());
    run();
    auto* screen = push(new BVTradingSetupViewController);
    auto* quickClose = dynamic_cast<BVTradingSetupTwoCell*>(screen->row(1, 0));
    auto* quickOpen = dynamic_cast<BVTradingSetupTwoCell*>(screen->row(1, 1));
    ASSERT_TRUE(quickClose && quickOpen);
    // Pairs each switch with the confirmation it must bring up. The sheet is then dismissed
    // unconfirmed, so nothing is turned on and the next one can be presented.
    const struct {
        kit::Switch* control;
        QLatin1String sheet;
    } cases[] = {{quickClose->stateSwitch(), BVScreenName::closeAllConfirmForTablet},
                 {quickOpen->stateSwitch(), BVScreenName::oneClickConfirmForTablet}};
    for (const auto& c : cases) {
        tapView(c.control);
        ASSERT_TRUE(screen->presentedViewController());
        EXPECT_EQ(screen->presentedViewController()->objectName(), c.sheet);
        screen->presentedViewController()->dismiss(false);
        run();
    }
    // The info button asks for the explaining sheet and the switch for the confirming one, and
    // each has its own tablet name.
    tapView(quickOpen->infoButton());
    ASSERT_TRUE(screen->presentedViewController());
    EXPECT_EQ(screen->presentedViewController()->objectName(), BVScreenName::oneClickAlertForTablet);
    screen->presentedViewController()->dismiss(false);
    run();
    window->setProfile(kit::DeviceProfile::phone());
    run();
}

TEST_F(SettingsScreensTest, TradeSettingsRowsOpenChartTypeIndicatorsAndExplanations) {
    auto* screen = push(new BVTradingSetupViewController);
    tapView(screen->row(0, 0));
    EXPECT_TRUE(dynamic_cast<BVAccountChartTypeViewController*>(nav->topViewController()));
    // The chart type screen was pushed over this one, so it has to go before the next row can be
    // tapped.
    nav->popViewController(false);
    run();
    tapView(screen->row(0, 1));
    EXPECT_EQ(opened, QStringList{"bv://trade/indicator/settings"});
    auto* reminder = dynamic_cast<BVTradingSetupTwoCell*>(screen->row(1, 2));
    auto* quickOpen = dynamic_cast<BVTradingSetupTwoCell*>(screen->row(1, 1));
    auto* quickClose = dynamic_cast<BVTradingSetupTwoCell*>(screen->row(1, 0));
    ASSERT_TRUE(reminder && quickOpen && quickClose);
    tapView(reminder->infoButton());
    // The reminder is explained by a page behind a route, while the two quick rows below present a
    // sheet.
    EXPECT_EQ(opened.last(), "bv://page/keywords");
    for (const auto& [cell, name] : {std::pair{quickOpen, BVScreenName::oneClickAlert}, std::pair{quickClose, BVScreenName::closeAllAlert}}) {
        tapView(cell->infoButton());
        ASSERT_TRUE(screen->presentedViewController());
        EXPECT_EQ(screen->presentedViewController()->objectName(), name);
        screen->presentedViewController()->dismiss(false);
        run();
    }
}

// A card fixes the theme and ends following the system; following again adopts the system's look.
TEST_F(SettingsScreensTest, ThemeCardsAndFollowSystem) {
    // Both are set before the screen opens, as its switch and its cards show the stored state from
    // the start.
    BVUserDefaults::set(true, BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(0);
    auto* screen = push(new BVThemeManagerViewController);
    EXPECT_TRUE(screen->topView()->darkButton()->isChosen());
    EXPECT_TRUE(screen->systemSelectView()->selectSwitch()->isOn());
    tapView(screen->topView()->lightButton());
    EXPECT_EQ(kit::Theme::index(), 1);
    // The index of the chosen card is stored as well as applied, so theme and stored value are
    // both 1.
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey), 1);
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem));
    EXPECT_FALSE(screen->systemSelectView()->selectSwitch()->isOn());
    EXPECT_TRUE(screen->topView()->lightButton()->isChosen());
    EXPECT_FALSE(screen->topView()->darkButton()->isChosen());

    // Gives the system a known look before the theme starts to follow it.
    kit::Application::shared().setFallbackAppearance(kit::Appearance::Dark);
    tapView(screen->systemSelectView()->selectSwitch());
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem));
    EXPECT_EQ(kit::Theme::index(), BVThemeManagerViewController::systemThemeIndex());
    EXPECT_TRUE(posted.contains(BVNotificationName::ThemeUpdateNotification));
    tapView(screen->systemSelectView()->selectSwitch());
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::followSystem));
    // Once following ends, the cards go by the stored index again: the dark card is chosen exactly
    // when that index is 0.
    EXPECT_EQ(screen->topView()->darkButton()->isChosen(), BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey) == 0);
}

// Each way of choosing a theme gives the scroll indicators its style: light ones over the dark
// theme, dark ones over the light theme; a change of the system's look while the theme follows
// it moves the marks of the open screen, and leaves everything alone once a card was chosen.
TEST_F(SettingsScreensTest, ThemeChoicesSetTheScrollIndicatorsAndFollowTheSystemsLook) {
    kit::Application& application = kit::Application::shared();
    // The system's look and the theme start out in agreement, both light, so the switch to dark
    // below is a real change.
    application.setFallbackAppearance(kit::Appearance::Light);
    BVUserDefaults::set(true, BVUserDefaultsKey::followSystem);
    kit::Theme::setIndex(1);
    auto* screen = push(new BVThemeManagerViewController);
    screen->view()->addSubview(new BVThemeChangeView);  // as the root tab bar keeps one
    const QColor white(255, 255, 255, 128), black(0, 0, 0, 128);
    // Builds a new scroll view at each call and reads its colour, so it reports the style that
    // scroll views get from now on, not the one an older view was given.
    const auto indicators = [] { return kit::ScrollView().indicatorColor(); };

    // No tap is involved: only the system's look changes, and theme, cards and indicators must all
    // move with it.
    application.setFallbackAppearance(kit::Appearance::Dark);
    EXPECT_EQ(kit::Theme::index(), 0);
    EXPECT_TRUE(screen->topView()->darkButton()->isChosen());
    EXPECT_FALSE(screen->topView()->lightButton()->isChosen());
    EXPECT_EQ(indicators(), white);

    tapView(screen->topView()->lightButton());
    EXPECT_EQ(kit::Theme::index(), 1);
    EXPECT_EQ(indicators(), black);
    // The look is already dark, so setting dark alone would change nothing. Going through light
    // first makes two real changes, and the chosen card must withstand both.
    application.setFallbackAppearance(kit::Appearance::Light);
    application.setFallbackAppearance(kit::Appearance::Dark);
    EXPECT_EQ(kit::Theme::index(), 1) << "a chosen card holds";
    EXPECT_EQ(BVUserDefaults::integer(BVUserDefaultsKey::userInterfaceKey), 1);
    EXPECT_TRUE(screen->topView()->lightButton()->isChosen());
    EXPECT_EQ(indicators(), black);

    tapView(screen->topView()->darkButton());
    EXPECT_EQ(indicators(), white);
    // Light is chosen last, so that turning the switch on with a dark system look visibly changes
    // the theme.
    tapView(screen->topView()->lightButton());
    EXPECT_EQ(indicators(), black);
    tapView(screen->systemSelectView()->selectSwitch());  // on: the system's dark look
    EXPECT_EQ(kit::Theme::index(), 0);
    EXPECT_EQ(indicators(), white);
    // The application and the theme are shared with other tests, so the made-up system look is
    // taken back.
    application.setFallbackAppearance(kit::Appearance::Unspecified);
    kit::Theme::setIndex(0);
}

TEST_F(SettingsScreensTest, KeepScreenOnStoresAndHoldsTheIdleTimer) {
    auto* screen = push(new BVThemeManagerViewController);
    kit::Switch* keepOn = screen->screenAlwaysOnView()->selectSwitch();
    EXPECT_FALSE(keepOn->isOn());
    tapView(keepOn);
    EXPECT_TRUE(BVUserDefaults::boolValue(BVUserDefaultsKey::screenAlwaysOn));
    // The choice must act at once and not only be stored: the idle timer is what lets the screen
    // go dark.
    EXPECT_TRUE(kit::Application::shared().isIdleTimerDisabled());
    // A second screen is built from the stored value alone, and the choice is then turned off
    // through its row. This shows that a new row can also release the idle timer.
    auto* again = push(new BVThemeManagerViewController);
    EXPECT_TRUE(again->screenAlwaysOnView()->selectSwitch()->isOn()) << "a new row shows the stored choice";
    keepOn = again->screenAlwaysOnView()->selectSwitch();
    tapView(keepOn);
    EXPECT_FALSE(kit::Application::shared().isIdleTimerDisabled());
    EXPECT_FALSE(BVUserDefaults::boolValue(BVUserDefaultsKey::screenAlwaysOn));
}

// The hint between the follow-system row and the keep-screen-on row names the row it explains, in
// every language, so that it is not read as the follow-system row's caption.
TEST_F(SettingsScreensTest, TheKeepScreenOnHintNamesItsRowInEveryLanguage) {
    for (const BVChooseLanguageModel& language : BVLanguageManager::shared().data()) {
        SCOPED_TRACE(language.languageCode.toStdString());
        // Set before the screen is built, so that its labels are made in this language.
        BVLanguageManager::shared().setLanguage(language.languageCode);
        auto* screen = push(new BVThemeManagerViewController);
        const QString row = screen->screenAlwaysOnView()->titleLabel()->text();
        EXPECT_FALSE(row.isEmpty());
        // The hint must begin with the very title the row shows, so the two translations have to
        // agree in each language.
        EXPECT_TRUE(screen->tipLabel()->text().startsWith(row)) << screen->tipLabel()->text().toStdString();
        // Together with the next line this fixes the order from top to bottom, with no overlap:
        // follow-system row, hint, keep-screen-on row.
        EXPECT_LT(screen->systemSelectView()->frame().bottom(), screen->tipLabel()->frame().top());
        EXPECT_LT(screen->tipLabel()->frame().bottom(), screen->screenAlwaysOnView()->frame().top());
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The theme screen's two switch rows: each stores its flips under its own key only, and shows its
// title before its switch in reading order, at the row's two ends.
TEST_F(SettingsScreensTest, EachSwitchRowStoresItsOwnChoiceWithItsTitleBeforeItsSwitch) {
    struct Row {
        // A plain function pointer is enough because the lambdas below capture nothing. They name
        // the common base as their return type, since the two getters give rows of different
        // kinds.
        BVSettingsSwitchRow* (*of)(BVThemeManagerViewController*);
        BVUserDefaultsKey::Key key, other;
    };
    const Row rows[] = {
        {[](BVThemeManagerViewController* s) -> BVSettingsSwitchRow* { return s->systemSelectView(); },
         BVUserDefaultsKey::followSystem, BVUserDefaultsKey::screenAlwaysOn},
        {[](BVThemeManagerViewController* s) -> BVSettingsSwitchRow* { return s->screenAlwaysOnView(); },
         BVUserDefaultsKey::screenAlwaysOn, BVUserDefaultsKey::followSystem},
    };
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(language) + " " + std::string(r.key.raw()));
            // Both keys start at false, so the one tap turns the row's own key on, and a row
            // writing to the wrong key would show up in `other`.
            BVUserDefaults::set(false, r.key);
            BVUserDefaults::set(false, r.other);
            auto* screen = push(new BVThemeManagerViewController);
            BVSettingsSwitchRow* row = r.of(screen);
            tapView(row->selectSwitch());
            EXPECT_TRUE(BVUserDefaults::boolValue(r.key));
            EXPECT_FALSE(BVUserDefaults::boolValue(r.other));
            const QRectF title = row->titleLabel()->frame(), toggle = row->selectSwitch()->frame();
            const double width = row->bounds().width();
            // The margins belong to the title and the switch, not to left and right. In a row 300
            // wide at a scale of 1, the title starts at 14 and the switch ends at 284; mirrored,
            // the title ends at 286 and the switch starts at 16.
            if (isInterfaceRightToLeft()) {
                EXPECT_LT(toggle.right(), title.left());
                EXPECT_NEAR(width - title.right(), scaledToWidth(14), 0.5);
                EXPECT_NEAR(toggle.left(), scaledToWidth(16), 0.5);
            } else {
                EXPECT_LT(title.right(), toggle.left());
                EXPECT_NEAR(title.left(), scaledToWidth(14), 0.5);
                EXPECT_NEAR(width - toggle.right(), scaledToWidth(16), 0.5);
            }
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    // The taps on the keep-screen-on row have stopped the idle timer for the whole application, so
    // it is started again here.
    kit::Application::shared().setIdleTimerDisabled(false);
}

TEST(NotificationSettingCell, PushOrEmailAndOnOnlyForOne) {
    // One cell takes all the cases in turn, as a reused cell does, so each configure() must
    // overwrite what the one before left: the second case has to turn off the switch that the
    // first turned on.
    BVNotificationSettingCell cell;
    struct Case {
        const char* type;
        const char* value;
        const char* title;
        bool on;
    };
    // Only "push" gets the push title; "email", an empty type and the unknown "sms" all get the
    // e-mail one. Likewise only "1" is on, while "0", an empty value and "yes" are off.
    for (const Case c : {Case{"push", "1", "推送", true}, Case{"email", "0", "电子邮件", false}, Case{"", "", "电子邮件", false},
                         Case{"sms", "yes", "电子邮件", false}}) {
        BVNotificationSettingItemModel item;
        item.type = QString::fromLatin1(c.type);
        item.value = QString::fromLatin1(c.value);
        cell.configure(item);
        EXPECT_EQ(cell.titleLabel()->text(), sys::localized(QString::fromUtf8(c.title))) << c.type;
        EXPECT_EQ(cell.stateSwitch()->isOn(), c.on) << c.value;
    }
    int reports = 0;
    // Subscribing reports the current value at once, which is the one report expected at the end.
    cell.disposeBag.insert(cell.stateSwitch()->value().subscribe([&](bool) { ++reports; }));
    // Ends what the cell's bag holds, so a reused cell no longer reports to its former row. If the
    // subscription lived on, the tap below would raise the count to 2.
    cell.prepareForReuse();
    bvtest::ViewHost host;
    host.show(cell, {0, 200, 375, 56});
    host.tap(cell.stateSwitch());
    EXPECT_TRUE(cell.stateSwitch()->isOn()) << "the tap reached the switch";
    EXPECT_EQ(reports, 1) << "only the subscription's first value; reuse ended it";
}
