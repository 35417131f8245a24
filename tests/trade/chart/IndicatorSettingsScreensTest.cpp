// The indicator settings screens headless: the parameter screens' flow, the settings list, and the
// landscape panel's pages, list and leave.
#include "base/alert/BVAlertView.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "chart/settings/BVChartIndicatorManage.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/scroll/ScrollView.h"
#include "kit/controller/Window.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Haptics.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"
#include "trade/indicators/BVLandscapeScreenNavBar.h"
#include "trade/indicators/BVLandscapeScreenSwitchView.h"
#include "trade/indicators/BVLScreenIndicatorDisplayCell.h"
#include "trade/indicators/BVLScreenIndicatorDisplayView.h"
#include "trade/indicators/BVLScreenIndicatorListView.h"
#include "trade/indicators/BVLScreenIntroduceView.h"
#include "trade/indicators/BVLScreenSetView.h"
#include "trade/indicators/BVIndicatorParameterViewController.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/indicators/BVIndicatorSettingsViewController.h"
#include "trade/indicators/BVIndicationConfirmViewController.h"
#include "trade/indicators/BVIndicatorSettingsViews.h"
#include "trade/indicators/BVIndicatorTable.h"
#include "trade/indicators/BVLSIndicationConfirmView.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QtTest/QTest>
#include <QUrlQuery>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace {

class IndicatorScreens : public bvtest::WindowTest {
protected:
    std::map<QString, QByteArray> values;
    BVChartIndicatorManage store{{[this](const QString& k) { return values.count(k) ? values[k] : QByteArray(); },
                                  [this](const QString& k, const QByteArray& d) { values[k] = d; }}};
    rx::DisposeBag bag;
    int parameterPosts = 0, settingPosts = 0;
    kit::NavigationController* nav = nullptr;

    void SetUp() override {
        window->makeKey();
        auto& center = sys::NotificationCenter::defaultCenter();
        center.addObserver(BVNotificationName::indicatorChangeParameter, [this](const sys::Notification&) { ++parameterPosts; }, bag);
        center.addObserver(BVNotificationName::kLineIndicatorSettUpdate, [this](const sys::Notification&) { ++settingPosts; }, bag);
        BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), BVUserDefaultsKey::chartIndicatorOrderKey);
    }
    void TearDown() override {
        BVAlertView::hideAlert();
        BVProgressHUD::hide();
        WindowTest::TearDown();
    }
    // A stack of a plain root and `screen` on it.
    template <class Screen>
    Screen* push(Screen* screen) {
        nav = bvtest::pushOnAPlainRoot(window.get(), screen);
        run();
        return screen;
    }
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tapOn(window.get(), v);
        run();
    }
    // A tap on the bar's page title `index` (settings, introduction, display).
    void tapSegment(BVLandscapeScreenNavBar* bar, int index) {
        bvtest::tapSegment(window.get(), bar->segmentView(), index, 3);
        run();
    }
    // Typing goes to the focused field, in the window made active.
    void typeInto(kit::TextField* field, const QString& text) {
        window->show();
        QApplication::setActiveWindow(window.get());
        field->becomeFirstResponder();
        ASSERT_TRUE(field->isFirstResponder());
        QTest::keyClick(field->lineEdit(), Qt::Key_End);
        QTest::keyClicks(field->lineEdit(), text);
    }
    // A finger from the window's leading edge across it, as the system's edge swipe back.
    void swipeBack() {
        const double y = window->bounds().height() / 2;
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {4, y});
        for (double x = 14; x <= 300; x += 20) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {x, y});
        }
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {300, y});
        run();
    }
    BVIndicatorRowCell* row(kit::TableView* table, int section, int r) {
        return dynamic_cast<BVIndicatorRowCell*>(table->cellForRow({section, r}));
    }
    QJsonObject stored(const char* key) { return QJsonDocument::fromJson(values[QString::fromLatin1(key)]).object(); }
    // The landscape panel presented full screen over `root` in a landscape window.
    BVIndicatorLandscapeScreenVC* presentPanel(kit::ViewController* root) {
        window->setOrientation(kit::Orientation::Landscape);
        if (window->rootViewController() != root) window->setRootViewController(root);
        auto* panel = new BVIndicatorLandscapeScreenVC({&store});
        root->present(panel, false);
        run();
        return panel;
    }
};

} // namespace

TEST_F(IndicatorScreens, ParameterScreenAsksBeforeLeavingWithEditsAndDiscardWritesNothing) {
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::SAR, store));
    EXPECT_EQ(screen->title(), "SAR");
    BVIndicatorRowCell* minAF = row(screen->showTableView(), 0, 1);
    ASSERT_TRUE(minAF);
    EXPECT_EQ(minAF->titleLabel()->text(), "MINAF");
    EXPECT_EQ(minAF->valueTextField()->text(), "2");
    EXPECT_EQ(minAF->valueTextField()->placeholder(), "1~100");
    minAF->plusButtonAction();
    EXPECT_EQ(screen->editor().rows()[1].value, "3");

    // Back with an edit: the sheet, the screen stays.
    EXPECT_FALSE(screen->shouldPop());
    run();
    ASSERT_TRUE(screen->confirmSheet());
    EXPECT_EQ(nav->topViewController(), screen);
    screen->confirmSheet()->choose(false);
    run();
    EXPECT_NE(nav->topViewController(), screen);
    EXPECT_FALSE(values.count("SARKey") && stored("SARKey").value("min") == "3");
    EXPECT_EQ(store.sar.min, "2");
    EXPECT_EQ(parameterPosts, 0);
}

// Turned to landscape, each parameter screen rescales its buttons' and table's places and its rows
// for the new width; turned back, the old ones return.
// A tall phone without a home indicator is drawn to the short phone's design: its lengths scale by
// 390 / 375 upright and by 844 / 667 turned, so there the new lengths show.
TEST_F(IndicatorScreens, ParameterScreensRescaleTheirButtonsTableAndRowsOnRotation) {
    kit::DeviceProfile squareCorners = kit::DeviceProfile::phoneCompact();
    squareCorners.name = QStringLiteral("phone-tall-square-corners");
    squareCorners.portraitSize = QSizeF(390, 844);
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), squareCorners})
    for (BVIndicator indicator : {BVIndicator::MA, BVIndicator::SUPER, BVIndicator::RSI, BVIndicator::KDJ}) {
        if (window->profile().name != profile.name) {
            window = std::make_unique<kit::Window>(profile);
            window->makeKey();
        }
        auto* screen = push(new BVIndicatorParameterViewController(indicator, store));
        const double rowDesign = BVIndicatorTable::info(indicator).setKind == BVIndicatorSetKind::lines ? 61 : 62;
        for (kit::Orientation orientation : {kit::Orientation::Landscape, kit::Orientation::Portrait}) {
            window->setOrientation(orientation);
            run();
            const auto s = [](double v) { return scaledToWidth(v); };
            if (profile.name == squareCorners.name && orientation == kit::Orientation::Landscape) {
                EXPECT_GT(s(100), 110);
            }
            const QRectF save = screen->saveButton()->frame();
            const QRectF page = screen->view()->bounds();
            EXPECT_NEAR(save.left(), s(22), 0.5) << int(indicator);
            EXPECT_NEAR(page.right() - save.right(), s(22), 0.5) << int(indicator);
            EXPECT_NEAR(save.height(), s(44), 0.5) << int(indicator);
            EXPECT_NEAR(page.bottom() - save.bottom(), bottomSafeAreaInset() + s(10), 0.5) << int(indicator);
            EXPECT_NEAR(save.top() - screen->showTableView()->frame().bottom(), s(16), 0.5) << int(indicator);
            kit::TableViewCell* first = screen->showTableView()->cellForRow({0, 0});
            ASSERT_TRUE(first) << int(indicator);
            EXPECT_NEAR(first->frame().height(), s(rowDesign), 0.5) << int(indicator);
        }
    }
}

// Each parameter screen ends with the introduction pill: 16 from the leading edge at the footer's
// bottom, as wide as its text and icon with their margins; a tap on it opens the glossary with the
// indicator's title and text, over the screen.
TEST_F(IndicatorScreens, TheIntroductionPillOpensTheIndicatorsGlossary) {
    struct Opened {
        QUrl url;
        QObject* context = nullptr;
    };
    auto opened = std::make_shared<Opened>();
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [opened](const QUrl& url, const QVariantMap&, QObject* context) {
        opened->url = url;
        opened->context = context;
        return true;
    });
    struct Case {
        BVIndicator indicator;
        const char* title;
    };
    for (const Case& c : {Case{BVIndicator::VOL, "成交量指标"}, {BVIndicator::RSI, "相对强弱指数"}, {BVIndicator::WR, "威廉指标"},
                          {BVIndicator::MACD, "指数平滑异同移动平均线"}, {BVIndicator::KDJ, "随机振荡指标"},
                          {BVIndicator::MA, "移动平均线"}, {BVIndicator::EMA, "指数平均数指标"}, {BVIndicator::SUPER, "SUPER指标"},
                          {BVIndicator::BOLL, "布林线指标"}, {BVIndicator::SAR, "抛物线指标"}, {BVIndicator::CYX, "撑压线指标"}}) {
        auto* screen = push(new BVIndicatorParameterViewController(c.indicator, store));
        kit::TableView* table = screen->showTableView();
        auto* footer = dynamic_cast<BVIndicatorDescriptionFooter*>(table->tableFooterView());
        ASSERT_TRUE(footer) << c.title;
        table->scrollRectToVisible(footer->frame(), false);
        run();
        const auto s = [](double v) { return scaledToWidth(v); };
        const QRectF pill = footer->bgView()->frame();
        double label = 0;
        for (kit::Label* l : footer->bgView()->findChildren<kit::Label*>())
            if (l->text() == sys::localized("指标介绍")) label = l->intrinsicContentSize().width();
        ASSERT_GT(label, 0) << c.title;
        EXPECT_NEAR(pill.left(), s(16), 0.5) << c.title;
        EXPECT_NEAR(pill.bottom(), footer->bounds().bottom(), 0.5) << c.title;
        EXPECT_NEAR(pill.width(), s(10) + label + s(6) + s(14) + s(10), 0.5) << c.title;

        *opened = Opened();
        bvtest::tapOn(window.get(), footer->bgView());
        const QUrlQuery query(opened->url);
        EXPECT_EQ(query.queryItemValue("a", QUrl::FullyDecoded), sys::localized(QString::fromUtf8(c.title))) << c.title;
        EXPECT_EQ(query.queryItemValue("b", QUrl::FullyDecoded), sys::localized(QString::fromUtf8(c.title) + QStringLiteral("描述"))) << c.title;
        EXPECT_EQ(opened->context, screen) << c.title;
    }
}

TEST_F(IndicatorScreens, SaveFromTheSheetStoresPostsOnceAndPops) {
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::BOLL, store));
    kit::TableView* table = screen->showTableView();
    EXPECT_EQ(table->numberOfSections(), 2);
    BVIndicatorRowCell* upper = row(table, 1, 1);
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->titleLabel()->text(), "UPPER");
    EXPECT_EQ(upper->switchTint(), QColor(0xC1, 0x3A, 0x30));
    upper->toggleSelection();
    EXPECT_EQ(upper->switchTint(), QColor::fromRgbF(0.6, 0.6, 0.6));
    EXPECT_TRUE(screen->editor().hasChanges());
    EXPECT_FALSE(screen->shouldPop());
    run();
    screen->confirmSheet()->choose(true);
    run();
    EXPECT_EQ(stored("BOLLKey").value("upperIsOpen"), false);
    EXPECT_FALSE(store.boll.upperIsOpen);
    EXPECT_EQ(parameterPosts, 1);
    EXPECT_EQ(BVProgressHUD::shared()->text(), "Saved");
    EXPECT_NE(nav->topViewController(), screen);
}

TEST_F(IndicatorScreens, SaveEndsEditingSoTheValueShownIsSaved) {
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::CYX, store));
    BVIndicatorRowCell* cell = row(screen->showTableView(), 0, 0);
    ASSERT_TRUE(cell);
    window->show();
    QApplication::setActiveWindow(window.get());
    cell->valueTextField()->becomeFirstResponder();
    ASSERT_TRUE(cell->valueTextField()->isFirstResponder());
    cell->valueTextField()->setText("0012"); // deletions the row lets through, unreported
    EXPECT_EQ(screen->editor().rows()[0].value, "7");
    screen->saveButtonAction();
    run();
    EXPECT_EQ(cell->valueTextField()->text(), "12");
    EXPECT_EQ(values["CYXKey"], QByteArray(R"({"value":"12"})"));
    EXPECT_EQ(store.cyxModel.value, "12");
}

TEST_F(IndicatorScreens, RestoreThenLeaveAsksOnlyWhenValuesDiffer) {
    // Stored MA differs from the defaults only in line 1's colour: restore, then leave at once.
    auto* ma = push(new BVIndicatorParameterViewController(BVIndicator::MA, store));
    EXPECT_EQ(ma->showTableView()->numberOfRows(0), 8);
    ma->rightButtonAction();
    EXPECT_EQ(ma->editor().rows()[0].colorHex, "26368D");
    EXPECT_TRUE(ma->shouldPop());
    EXPECT_FALSE(ma->confirmSheet());

    store.saveSUPERModel({"14", "5"});
    auto* super = push(new BVIndicatorParameterViewController(BVIndicator::SUPER, store));
    super->rightButtonAction();
    EXPECT_EQ(row(super->showTableView(), 0, 0)->valueTextField()->text(), "10");
    EXPECT_FALSE(super->shouldPop());
    run();
    EXPECT_TRUE(super->confirmSheet());
}

TEST_F(IndicatorScreens, SettingsListOpensEachGearAndPostsOnLeaving) {
    auto* list = push(new BVIndicatorSettingsViewController);
    EXPECT_EQ(list->showTableView()->numberOfSections(), 2);
    EXPECT_EQ(list->showTableView()->numberOfRows(0), 6);
    auto* first = dynamic_cast<BVIndicatorSettingsTableViewCell*>(list->showTableView()->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->key(), "S&R");

    list->openParameterScreen("S&R");
    run();
    auto* opened = dynamic_cast<BVIndicatorParameterViewController*>(nav->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->editor().indicator(), BVIndicator::CYX);
    nav->popViewController(false);
    run();
    list->openParameterScreen("VOL");
    run();
    opened = dynamic_cast<BVIndicatorParameterViewController*>(nav->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->editor().indicator(), BVIndicator::VOL);
    EXPECT_EQ(opened->showTableView()->numberOfRows(0), 2);
    nav->popViewController(false);
    run();
    list->openParameterScreen("NOPE"); // nothing opens
    run();
    EXPECT_EQ(nav->topViewController(), list);

    // A refused drop in the other group reloads the stored order.
    list->moveRow(list->showTableView(), {0, 3}, {1, 0});
    EXPECT_EQ(list->viewModel().order().list()[0][3], "MA");
    EXPECT_EQ(settingPosts, 0);
    tap(list->xNavBar()->leftButton());
    EXPECT_EQ(settingPosts, 1);
}

// A row drags by its handle at once, as the note under the list tells (no press and hold first),
// and follows the finger all the way, in either writing direction; the new order is stored and
// announced on leaving.
TEST_F(IndicatorScreens, SettingsRowsDragByTheirHandle) {
    for (const char* language : {"en", "ar"}) {
        window->setLanguage(QLatin1String(language));
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        BVUserDefaults::set(BVUserDefaults::defaultIndicatorOrder(), BVUserDefaultsKey::chartIndicatorOrderKey);
        auto* list = push(new BVIndicatorSettingsViewController);
        window->layoutIfNeeded();
        auto* sar = dynamic_cast<BVIndicatorSettingsTableViewCell*>(list->showTableView()->cellForRow({0, 1}));
        auto* ma = dynamic_cast<BVIndicatorSettingsTableViewCell*>(list->showTableView()->cellForRow({0, 3}));
        ASSERT_TRUE(sar && ma) << language;
        ASSERT_EQ(sar->key(), "SAR");
        kit::View* grip = sar->compositorImageView();
        const QPointF from = grip->convertRect(grip->bounds(), nullptr).center();
        const double to = ma->convertRect(ma->bounds(), nullptr).center().y();
        // As the system delivers a drag: every event to the view the finger went down on, placed
        // in that view as it stands now (it rides along with its row).
        const auto send = [&](QEvent::Type type, QPointF at) {
            bvtest::mouse(grip, type, grip->mapFromGlobal(window->mapToGlobal(at)));
        };
        send(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 10; ++i) {
            run(16);
            send(QEvent::MouseMove, QPointF(from.x(), from.y() + (to - from.y()) * i / 10));
        }
        send(QEvent::MouseButtonRelease, QPointF(from.x(), to));
        run();
        EXPECT_EQ(list->viewModel().order().list()[0], (QStringList{"S&R", "SUPER", "MA", "SAR", "EMA", "BOLL"})) << language;
        const int before = settingPosts;
        tap(list->xNavBar()->leftButton());
        EXPECT_EQ(settingPosts, before + 1) << language;
    }
    window->setLanguage(QStringLiteral("en"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// The rows driven by taps: the switch (drawn at 0.8) stores itself and clears the shown flag, the
// gear opens that row's screen, and the bar's restore turns every switch on again.
TEST_F(IndicatorScreens, SettingsRowsSwitchOpenAndRestoreByTaps) {
    auto& store = sys::UserDefaults::standard();
    store.set(true, QStringLiteral("SUPER"));
    store.set(true, QStringLiteral("SUPERS"));
    store.set(true, QStringLiteral("EMA"));
    auto* list = push(new BVIndicatorSettingsViewController);
    const auto cell = [&](int section, int r) {
        return dynamic_cast<BVIndicatorSettingsTableViewCell*>(list->showTableView()->cellForRow({section, r}));
    };
    auto* super = cell(0, 2);
    ASSERT_TRUE(super);
    ASSERT_EQ(super->key(), "SUPER");
    EXPECT_DOUBLE_EQ(super->stateSwitch()->scale(), 0.8);
    ASSERT_TRUE(super->stateSwitch()->isOn());

    tap(super->stateSwitch());
    EXPECT_FALSE(store.boolValue(QStringLiteral("SUPER")));
    EXPECT_FALSE(store.boolValue(QStringLiteral("SUPERS")));
    tap(super->stateSwitch());
    EXPECT_TRUE(store.boolValue(QStringLiteral("SUPER")));
    EXPECT_FALSE(store.boolValue(QStringLiteral("SUPERS")));

    tap(cell(0, 3)->setButton());
    auto* opened = dynamic_cast<BVIndicatorParameterViewController*>(nav->topViewController());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->editor().indicator(), BVIndicator::MA);
    nav->popViewController(false);
    run();

    tap(cell(0, 4)->stateSwitch()); // EMA off
    ASSERT_FALSE(store.boolValue(QStringLiteral("EMA")));
    tap(list->rightButton());
    EXPECT_TRUE(store.boolValue(QStringLiteral("EMA")));
    EXPECT_TRUE(cell(0, 4)->stateSwitch()->isOn());
    EXPECT_FALSE(store.boolValue(QStringLiteral("SUPERS")));
    EXPECT_EQ(settingPosts, 0);
}

TEST_F(IndicatorScreens, LandscapePanelPagesAndTheLeaveOfThePickedIndicator) {
    window->setOrientation(kit::Orientation::Landscape);
    BVUserDefaults::set(QVariantList{QVariantList{"MA", "S&R", "SAR", "SUPER", "EMA", "BOLL"}, QVariantList{"VOL", "MACD", "KDJ", "RSI", "WR"}},
                        BVUserDefaultsKey::chartIndicatorOrderKey);
    auto* root = new kit::ViewController;
    window->setRootViewController(root);
    auto* panel = new BVIndicatorLandscapeScreenVC({&store});
    root->present(panel, false);
    run();
    EXPECT_EQ(panel->viewModel().classKey(), "MA");
    EXPECT_EQ(panel->switchView()->selectKey(), "MA");
    ASSERT_TRUE(panel->setView());
    EXPECT_FALSE(panel->setView()->isHidden());
    EXPECT_TRUE(panel->introduceView()->isHidden());
    EXPECT_GE(panel->switchView()->width(), panel->switchViewWidth() - 0.5);

    // Pages: the introduction, then the display page over the list; the bar's buttons follow.
    tapSegment(panel->navBar(), 1);
    EXPECT_FALSE(panel->introduceView()->isHidden());
    EXPECT_TRUE(panel->navBar()->saveButton()->isHidden());
    panel->switchView()->pick("EMA");
    EXPECT_FALSE(panel->introduceView()->isHidden());
    EXPECT_EQ(dynamic_cast<BVLScreenIntroduceView*>(panel->introduceView())->titleLabel()->text(), sys::localized("指数平均数指标"));
    tapSegment(panel->navBar(), 2);
    EXPECT_FALSE(panel->disPlayView()->isHidden());
    EXPECT_FALSE(panel->navBar()->showRecoverButton()->isHidden());
    EXPECT_EQ(panel->disPlayView()->mainView()->showTableView()->numberOfRows(0), 6);
    // The list keeps its pick when the order changes under it.
    panel->disPlayView()->mainView()->moveRow(panel->disPlayView()->mainView()->showTableView(), {0, 4}, {0, 0});
    EXPECT_EQ(settingPosts, 1);
    EXPECT_EQ(panel->switchView()->list()[0].first(), "EMA");
    EXPECT_EQ(panel->switchView()->selectKey(), "EMA");
    tapSegment(panel->navBar(), 0);

    // Edit EMA and MA; back names the picked one and waits, and save writes only that one.
    auto* set = dynamic_cast<BVLScreenSetView*>(panel->setView());
    ASSERT_TRUE(set);
    set->editor().setValue(0, "8");
    panel->viewModel().editor(BVIndicator::MA).setValue(1, "11");
    tap(panel->navBar()->leftButton());
    auto* overlay = dynamic_cast<BVLSIndicationConfirmView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->tipLabel()->text(), sys::localized("指标参数已修改").arg("EMA"));
    EXPECT_EQ(root->presentedViewController(), panel);
    tap(overlay->sureButton());
    EXPECT_EQ(stored("EMAKey1").value("value"), "8");
    EXPECT_EQ(stored("MAKey2").value("value"), "10");
    EXPECT_EQ(store.ma2.value, "10");
    EXPECT_EQ(parameterPosts, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// Only the picked indicator counts on leaving: an MA edit, then EMA picked and back pressed,
// closes the panel at once and the MA edit is lost.
TEST_F(IndicatorScreens, LandscapeBackAsksOnlyAboutThePickedIndicator) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    kit::TableView* list = panel->switchView()->showTableView();
    tap(list->cellForRow({0, 3}));  // MA
    auto* set = dynamic_cast<BVLScreenSetView*>(panel->setView());
    ASSERT_TRUE(set);
    ASSERT_EQ(set->editor().indicator(), BVIndicator::MA);
    tap(row(set->tableForRow(0), 0, 0)->plusButton());
    EXPECT_TRUE(set->editor().hasChanges());
    tap(list->cellForRow({0, 4}));  // EMA
    values.clear();
    tap(panel->navBar()->leftButton());
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(store.ma1.value, "5");
    EXPECT_EQ(parameterPosts, 0);
}

// The panel by taps in a landscape window: a list row picks the indicator, a row's plus edits it,
// the bar's page control moves between pages, save writes and closes; back with an edit asks, and
// "放弃" closes without writing.
TEST_F(IndicatorScreens, LandscapePanelByTapsEditsSavesAndDiscards) {
    auto* root = new kit::ViewController;
    const auto open = [&] { return presentPanel(root); };
    const auto tapRow = [&](kit::TableView* table, kit::IndexPath path) { tap(table->cellForRow(path)); };

    for (const char* flag : {"MACD", "MACDS"}) sys::UserDefaults::standard().set(true, QString::fromLatin1(flag));
    BVIndicatorLandscapeScreenVC* panel = open();
    EXPECT_EQ(panel->viewModel().classKey(), "S&R");
    EXPECT_TRUE(window->isStatusBarHidden());
    tapRow(panel->switchView()->showTableView(), {0, 4});  // EMA
    EXPECT_EQ(panel->switchView()->selectKey(), "EMA");
    auto* set = dynamic_cast<BVLScreenSetView*>(panel->setView());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->editor().indicator(), BVIndicator::EMA);
    EXPECT_FALSE(set->isHidden());
    BVIndicatorRowCell* first = row(set->tableForRow(0), 0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->valueTextField()->text(), "5");
    tap(first->plusButton());
    EXPECT_EQ(first->valueTextField()->text(), "6");

    // The introduction page names the picked indicator; the display page covers the list.
    tapSegment(panel->navBar(), 1);
    EXPECT_TRUE(set->isHidden());
    EXPECT_FALSE(panel->introduceView()->isHidden());
    EXPECT_TRUE(panel->navBar()->saveButton()->isHidden());
    tapSegment(panel->navBar(), 2);
    EXPECT_FALSE(panel->disPlayView()->isHidden());
    EXPECT_FALSE(panel->navBar()->showRecoverButton()->isHidden());
    EXPECT_TRUE(panel->navBar()->recoverButton()->isHidden());
    // A display row's switch turns the indicator off and clears its shown flag; the display restore
    // turns it on again.
    kit::TableView* subCharts = panel->disPlayView()->secondaryView()->showTableView();
    auto* macd = dynamic_cast<BVLScreenIndicatorDisplayCell*>(subCharts->cellForRow({0, 1}));
    ASSERT_TRUE(macd);
    ASSERT_TRUE(macd->stateSwitch()->isOn());
    const int posts = settingPosts;
    tap(macd->stateSwitch());
    EXPECT_FALSE(sys::UserDefaults::standard().boolValue(QStringLiteral("MACD")));
    EXPECT_FALSE(sys::UserDefaults::standard().boolValue(QStringLiteral("MACDS")));
    EXPECT_EQ(settingPosts, posts + 1) << "the charts hear of the switch at once";
    tap(panel->navBar()->showRecoverButton());
    EXPECT_TRUE(sys::UserDefaults::standard().boolValue(QStringLiteral("MACD")));
    EXPECT_FALSE(sys::UserDefaults::standard().boolValue(QStringLiteral("MACDS")));
    macd = dynamic_cast<BVLScreenIndicatorDisplayCell*>(subCharts->cellForRow({0, 1}));
    ASSERT_TRUE(macd);
    EXPECT_TRUE(macd->stateSwitch()->isOn());
    tapSegment(panel->navBar(), 0);
    EXPECT_FALSE(set->isHidden());

    tap(panel->navBar()->saveButton());
    EXPECT_EQ(stored("EMAKey1").value("value"), "6");
    EXPECT_EQ(stored("EMAKey6").value("value"), "120");  // every line is written
    EXPECT_EQ(parameterPosts, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);

    // Again: an edit, then back; the overlay's discard closes and writes nothing.
    panel = open();
    // A row near the list's bottom is picked and scrolled up to the middle.
    kit::TableView* list = panel->switchView()->showTableView();
    EXPECT_DOUBLE_EQ(list->contentOffset().y(), 0);
    tapRow(list, {1, 2});  // KDJ
    EXPECT_EQ(panel->switchView()->selectKey(), "KDJ");
    EXPECT_GT(list->contentOffset().y(), 0);
    tapRow(list, {1, 0});  // VOL
    set = dynamic_cast<BVLScreenSetView*>(panel->setView());
    ASSERT_TRUE(set);
    tap(row(set->tableForRow(0), 0, 0)->minusButton());
    values.clear();
    tap(panel->navBar()->leftButton());
    auto* overlay = dynamic_cast<BVLSIndicationConfirmView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->tipLabel()->text(), sys::localized("指标参数已修改").arg("VOL"));
    EXPECT_EQ(root->presentedViewController(), panel);
    tap(overlay->cancelButton());
    flushDeletes();
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(parameterPosts, 1);
}

// The indicator list lies on the indicator plate, its section titles at 0.6, both following a
// theme switch.
TEST_F(IndicatorScreens, LandscapeListPlateAndTitlesFollowTheTheme) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    kit::TableView* list = panel->switchView()->showTableView();
    for (int theme : {1, 0}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        run();
        EXPECT_EQ(list->backgroundColor(), GlobalPicker::themeFillIndicatorPlate().at(theme));
        kit::View* header = list->headerView(0);
        ASSERT_TRUE(header);
        auto* title = header->findChild<kit::Label*>();
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), sys::localized("主图指标"));
        EXPECT_EQ(title->textColor(), GlobalPicker::themeTextPrimary().withAlpha(0.6).at(theme));
    }
}

// The right menu shows the panel inside a navigation stack of its own; leaving closes that stack.
TEST_F(IndicatorScreens, LandscapePanelInItsOwnStackLeavesWithoutEdits) {
    window->setOrientation(kit::Orientation::Landscape);
    auto* root = new kit::ViewController;
    window->setRootViewController(root);
    auto* panel = new BVIndicatorLandscapeScreenVC({&store});
    root->present(new kit::NavigationController(panel), false);
    run();
    EXPECT_EQ(panel->viewModel().classKey(), "S&R");
    tap(panel->navBar()->recoverButton()); // the stored S&R is the default: nothing to ask
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    tap(panel->navBar()->leftButton());
    EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(parameterPosts, 0);
}

// Each indicator's tables in the landscape panel: where they sit and how tall their rows are.
TEST_F(IndicatorScreens, LandscapeTablesTakeEachIndicatorsPlaceAndRowHeights) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    const auto s = [](double v) { return scaledToWidth(v); };
    struct Case {
        const char* name;
        double top, height;  // the number table; height 0: down to 14 above the bottom
        double rowHeight;
        double lineHeight, lineRowHeight;  // two panels only
    };
    const Case cases[] = {
        {"MA", 27, 0, 54, 0, 0},     {"VOL", 64, 108, 54, 0, 0},    {"RSI", 64, 162, 54, 0, 0},
        {"SUPER", 64, 115, 57, 0, 0}, {"S&R", 64, 57, 57, 0, 0},    {"BOLL", 64, 146, 73, 171, 43},
        {"MACD", 64, 171, 57, 146, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->switchView()->pick(QString::fromUtf8(c.name));
        run();
        auto* set = dynamic_cast<BVLScreenSetView*>(panel->setView());
        ASSERT_TRUE(set);
        kit::TableView* numbers = set->tableForRow(0);
        const QRectF b = set->bounds();
        EXPECT_NEAR(numbers->frame().top(), s(c.top), 0.01);
        EXPECT_NEAR(numbers->frame().height(), c.height > 0 ? s(c.height) : b.height() - s(c.top) - s(14), 0.01);
        EXPECT_NEAR(set->heightForRow(numbers, {0, 0}).value(), s(c.rowHeight), 0.01);
        if (c.lineHeight == 0) {
            EXPECT_EQ(set->linePanel(), nullptr);
            EXPECT_NEAR(numbers->frame().left(), s(120), 0.01);
            EXPECT_NEAR(b.width() - numbers->frame().right(), s(120), 0.01);
            continue;
        }
        ASSERT_TRUE(set->linePanel());
        EXPECT_FALSE(numbers->showsVerticalScrollIndicator());
        kit::TableView* lines = set->tableForRow(int(set->editor().rows().size()) - 1);
        EXPECT_NEAR(numbers->frame().left(), s(36), 0.01);
        EXPECT_NEAR(b.width() / 2 - numbers->frame().right(), s(8), 0.01);
        EXPECT_NEAR(set->linePanel()->frame().left() - b.width() / 2, s(8), 0.01);
        EXPECT_NEAR(b.width() - set->linePanel()->frame().right(), s(36), 0.01);
        EXPECT_NEAR(set->linePanel()->frame().height(), s(c.lineHeight), 0.01);
        EXPECT_NEAR(lines->frame().bottom(), set->linePanel()->bounds().bottom(), 0.01);
        EXPECT_NEAR(set->heightForRow(lines, {0, 0}).value(), s(c.lineRowHeight), 0.01);
    }
}

// The landscape bar's back arrow stands at the bar's leading safe-area inset, 9 by 16.
TEST_F(IndicatorScreens, TheLandscapeBarsBackArrowStandsAtTheSafeAreaInset) {
    window->setOrientation(kit::Orientation::Landscape);
    auto* screen = new kit::ViewController;
    window->setRootViewController(screen);
    auto* bar = new BVLandscapeScreenNavBar;
    screen->view()->addSubview(bar);
    bar->setFrame({0, 0, screen->view()->bounds().width(), 50});
    run();
    const QRectF arrow = bar->leftButton()->frame();
    EXPECT_NEAR(arrow.left(), bar->safeAreaInsets().left, 0.5);
    EXPECT_NEAR(arrow.center().y(), 25, 0.5);
    window->setOrientation(kit::Orientation::Portrait);
}

// The bar's page control takes the app's look, or the system's while the app follows it, and
// changes with either; the rows' keyboards follow the theme.
TEST_F(IndicatorScreens, LandscapeBarFollowsTheSystemLookWhenAskedAndKeyboardsTheTheme) {
    kit::Application& application = kit::Application::shared();
    application.setFallbackAppearance(kit::Appearance::Light);
    kit::Theme::setIndex(0);
    const QColor white(Qt::white), dark(0x33, 0x33, 0x33);
    for (bool follow : {false, true}) {
        SCOPED_TRACE(follow);
        BVUserDefaults::set(follow, BVUserDefaultsKey::followSystem);
        BVLandscapeScreenNavBar bar;
        kit::SegmentedControl* segments = bar.segmentView();
        EXPECT_EQ(segments->titleColor(true), follow ? dark : white);
        application.setFallbackAppearance(kit::Appearance::Dark);
        EXPECT_EQ(segments->titleColor(true), white);
        kit::Theme::setIndex(1);
        EXPECT_EQ(segments->titleColor(true), follow ? white : dark);
        application.setFallbackAppearance(kit::Appearance::Light);
        kit::Theme::setIndex(0);
    }
    application.setFallbackAppearance(kit::Appearance::Unspecified);
    BVUserDefaults::set(false, BVUserDefaultsKey::followSystem);

    BVMATableViewCell row(QStringLiteral("Line"));
    EXPECT_EQ(row.valueTextField()->keyboardAppearance(), kit::KeyboardAppearance::Dark);
    kit::Theme::setIndex(1);
    EXPECT_EQ(row.valueTextField()->keyboardAppearance(), kit::KeyboardAppearance::Light);
    kit::Theme::setIndex(0);
}

// The list's restore button takes the room from 6 after the bar's title to 16 before the bar's
// end; a translation too long for one line wraps there, set against the bar's end.
TEST_F(IndicatorScreens, RestoreButtonFillsTheRoomBesideTheTitleAndWraps) {
    const auto s = [](double v) { return scaledToWidth(v); };
    bool wrapped = false;
    for (const char* language : {"en", "fr", "pl", "vi", "ar"}) {
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        auto* list = push(new BVIndicatorSettingsViewController);
        run();
        BaseNavigationBar* bar = list->xNavBar();
        const QRectF title = bar->titleLabel()->frame();
        const QRectF button = list->rightButton()->frame();
        kit::Label* label = list->rightButton()->titleLabel();
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        if (rtl) {
            EXPECT_NEAR(title.left() - button.right(), s(6), 0.5) << language;
            EXPECT_NEAR(button.left(), s(16), 0.5) << language;
        } else {
            EXPECT_NEAR(button.left() - title.right(), s(6), 0.5) << language;
            EXPECT_NEAR(bar->contentView()->bounds().right() - button.right(), s(16), 0.5) << language;
        }
        EXPECT_EQ(label->textAlignment(), rtl ? kit::TextAlignment::Left : kit::TextAlignment::Right) << language;
        // All of the text shows, on as many lines as it needs.
        const QSizeF needed = label->sizeThatFits(QSizeF(button.width(), 1e6));
        EXPECT_LE(label->frame().width(), button.width() + 0.5) << language;
        EXPECT_GE(label->frame().height() + 0.5, needed.height()) << language;
        EXPECT_GE(button.height() + 0.5, needed.height()) << language;
        const double oneLine = QFontMetricsF(label->font()).height();
        wrapped = wrapped || needed.height() > 1.5 * oneLine;
    }
    EXPECT_TRUE(wrapped); // at least one translation needs a second line
}

// Each row of the list: the drag handle over the grip column at the row's end, the gear 50 before
// the content's end and the switch 50 before the gear, on a phone and on a tablet.
TEST_F(IndicatorScreens, SettingsRowsStandTheirHandleGearAndSwitchApart) {
    using Cell = BVIndicatorSettingsTableViewCell;
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        window = std::make_unique<kit::Window>(profile);
        window->makeKey();
        auto* list = push(new BVIndicatorSettingsViewController);
        auto* cell = dynamic_cast<Cell*>(list->showTableView()->cellForRow({1, 2}));
        ASSERT_TRUE(cell);
        const auto s = [](double v) { return scaledToWidth(v); };
        const double contentEnd = cell->bounds().width() - Cell::kReorderGripWidth;
        const QRectF handle = cell->compositorImageView()->frame(), gear = cell->setButton()->frame(),
                     toggle = cell->stateSwitch()->frame();
        EXPECT_NEAR(handle.right(), contentEnd + Cell::kHandleOverGrip, 0.5);
        EXPECT_LE(handle.right(), cell->bounds().right());
        EXPECT_NEAR(handle.width(), s(22), 0.5);
        EXPECT_NEAR(gear.right(), contentEnd - s(50), 0.5);
        EXPECT_NEAR(gear.width(), 22, 0.5);
        EXPECT_NEAR(gear.left() - toggle.right(), s(50), 0.5);
        EXPECT_GT(toggle.left(), cell->titleLabel()->frame().right());
    }
}

// The number fields: emptied, a field shows its limits in medium 14; the EMA rows offer the
// decimal pad on a phone and the numbers-and-punctuation keyboard on a tablet, the others the
// number pad, and a typed decimal point is refused in every one.
TEST_F(IndicatorScreens, NumberFieldsPlaceholderFontAndKeyboards) {
    struct Case {
        BVIndicator indicator;
        kit::KeyboardType phone, tablet;
    };
    using K = kit::KeyboardType;
    for (const kit::DeviceProfile& profile : {kit::DeviceProfile::phone(), kit::DeviceProfile::tablet()}) {
        window = std::make_unique<kit::Window>(profile);
        window->makeKey();
        for (const Case& c : {Case{BVIndicator::MA, K::NumberPad, K::NumberPad}, {BVIndicator::EMA, K::DecimalPad, K::NumbersAndPunctuation},
                              {BVIndicator::SAR, K::NumberPad, K::NumberPad}, {BVIndicator::RSI, K::NumberPad, K::NumberPad}}) {
            auto* screen = push(new BVIndicatorParameterViewController(c.indicator, store));
            kit::TextField* field = row(screen->showTableView(), 0, 0)->valueTextField();
            EXPECT_EQ(field->keyboardType(), profile.isPad() ? c.tablet : c.phone) << int(c.indicator);
            field->setText(QString());
            run();
            EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14), kit::FontWeight::Medium)) << int(c.indicator);
            typeInto(field, QStringLiteral("3.4"));
            EXPECT_EQ(field->text(), "34") << int(c.indicator);
            EXPECT_EQ(screen->editor().rows()[0].value, "34") << int(c.indicator);
        }
    }
}

// The parameter screens driven by taps and typing: a stepper, a line switch or a typed digit,
// then "保存": stored, the store updated, one toast and one post, and the screen gone. Back with an
// edit shows the sheet, whose "放弃" pops and writes nothing.
TEST_F(IndicatorScreens, ParameterScreensSaveByTapsAndDiscardFromTheSheet) {
    struct Case {
        BVIndicator indicator;
        std::function<void(BVIndicatorParameterViewController*)> edit;
        const char* key;
        const char* member;
        QJsonValue expected;
    };
    const auto cellAt = [this](BVIndicatorParameterViewController* screen, int section, int r) { return row(screen->showTableView(), section, r); };
    const std::vector<Case> cases{
        {BVIndicator::SAR, [&](auto* screen) { tap(cellAt(screen, 0, 0)->plusButton()); }, "SARKey", "value", "5"},
        {BVIndicator::MACD, [&](auto* screen) { tap(cellAt(screen, 1, 1)->selectButton()); }, "MACDKey", "deaIsOpen", false},
        {BVIndicator::CYX,
         [&](auto* screen) {
             kit::TextField* field = cellAt(screen, 0, 0)->valueTextField();
             typeInto(field, QStringLiteral("0"));
             field->resignFirstResponder();
             run(); // the keyboard goes down, off the save button
         },
         "CYXKey", "value", "70"},
    };
    for (const Case& c : cases) {
        parameterPosts = 0;
        auto* screen = push(new BVIndicatorParameterViewController(c.indicator, store));
        c.edit(screen);
        tap(screen->saveButton());
        EXPECT_EQ(stored(c.key).value(QLatin1String(c.member)), c.expected) << c.key;
        EXPECT_EQ(parameterPosts, 1) << c.key;
        EXPECT_EQ(BVProgressHUD::shared()->text(), "Saved") << c.key;
        EXPECT_NE(nav->topViewController(), screen) << c.key;
        BVProgressHUD::hide();
    }
    EXPECT_EQ(store.sar.value, "5");
    EXPECT_FALSE(store.macd.deaIsOpen);
    EXPECT_EQ(store.cyxModel.value, "70");

    parameterPosts = 0;
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::WR, store));
    const QByteArray before = values["WRKey1"];
    const QString period = store.wr1.value;
    tap(cellAt(screen, 0, 0)->minusButton());
    EXPECT_NE(screen->editor().rows()[0].value, period);
    tap(screen->xNavBar()->leftButton());
    ASSERT_TRUE(screen->confirmSheet());
    EXPECT_EQ(nav->topViewController(), screen);
    tap(screen->confirmSheet()->cancelButton());
    EXPECT_NE(nav->topViewController(), screen);
    EXPECT_EQ(values["WRKey1"], before);
    EXPECT_EQ(store.wr1.value, period);
    EXPECT_EQ(parameterPosts, 0);
}

// The three line screens by taps and typing: their rows and heights, a field emptied and typed into
// held to the row's limits, a line switched off (grey switch, the swatch keeps the colour), and the
// save that writes one key per line and copies them into the store.
TEST_F(IndicatorScreens, LineScreensEditTheirPeriodsWithinLimitsAndSaveOneKeyPerLine) {
    struct Case {
        BVIndicator indicator;
        const char* prefix;
        int rows;
        const char* lowest;
        const char* highest;
        std::function<QList<QString>()> storedValues;
        std::function<bool()> lastOpen;
    };
    const std::vector<Case> cases{
        {BVIndicator::VOL, "MAVOL", 2, "1", "250", [&] { return QList<QString>{store.vol1.value, store.vol2.value}; }, [&] { return store.vol2.isOpen; }},
        {BVIndicator::RSI, "RSI", 3, "2", "120", [&] { return QList<QString>{store.rsi1.value, store.rsi2.value, store.rsi3.value}; }, [&] { return store.rsi3.isOpen; }},
        {BVIndicator::WR, "WR", 2, "2", "100", [&] { return QList<QString>{store.wr1.value, store.wr2.value}; }, [&] { return store.wr2.isOpen; }},
    };
    const auto s = [](double v) { return scaledToWidth(v); };
    for (const Case& c : cases) {
        parameterPosts = 0;
        auto* screen = push(new BVIndicatorParameterViewController(c.indicator, store));
        kit::TableView* table = screen->showTableView();
        ASSERT_EQ(table->numberOfRows(0), c.rows) << c.prefix;
        EXPECT_NEAR(table->tableHeaderView()->frame().height(), s(42), 0.01) << c.prefix;
        EXPECT_NEAR(table->tableFooterView()->frame().height(), s(44), 0.01) << c.prefix;
        for (int r = 0; r < c.rows; ++r) {
            EXPECT_EQ(row(table, 0, r)->titleLabel()->text(), QString::fromLatin1(c.prefix) + QString::number(r + 1)) << c.prefix;
            EXPECT_NEAR(row(table, 0, r)->frame().height(), s(61), 0.01) << c.prefix;
        }
        kit::TextField* field = row(table, 0, 0)->valueTextField();
        typeInto(field, QString());
        QTest::keyClick(field->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(field->text(), "") << c.prefix;
        QTest::keyClicks(field->lineEdit(), QStringLiteral("0"));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.lowest)) << c.prefix;
        EXPECT_EQ(screen->editor().rows()[0].value, QString::fromLatin1(c.lowest)) << c.prefix;
        QTest::keyClicks(field->lineEdit(), QStringLiteral("9999"));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.highest)) << c.prefix;
        field->resignFirstResponder();
        run();

        BVIndicatorRowCell* last = row(table, 0, c.rows - 1);
        const QColor lineColour = kit::hexColor(screen->editor().rows()[c.rows - 1].colorHex);
        EXPECT_EQ(last->switchTint(), lineColour) << c.prefix;
        tap(last->selectButton());
        EXPECT_EQ(last->switchTint(), QColor(153, 153, 153)) << c.prefix;
        EXPECT_EQ(last->colorView()->backgroundColor(), lineColour) << c.prefix;

        tap(screen->saveButton());
        const QString keyPrefix = c.indicator == BVIndicator::VOL ? QStringLiteral("VOLKey") : QString::fromLatin1(c.prefix) + QStringLiteral("Key");
        EXPECT_EQ(stored((keyPrefix + "1").toLatin1().constData()).value("value"), QString::fromLatin1(c.highest)) << c.prefix;
        EXPECT_EQ(stored((keyPrefix + QString::number(c.rows)).toLatin1().constData()).value("isOpen"), false) << c.prefix;
        EXPECT_EQ(c.storedValues().first(), QString::fromLatin1(c.highest)) << c.prefix;
        EXPECT_FALSE(c.lastOpen()) << c.prefix;
        EXPECT_EQ(parameterPosts, 1) << c.prefix;
        EXPECT_NE(nav->topViewController(), screen) << c.prefix;
        BVProgressHUD::hide();
    }
}

// The introduction page: the column 94 in from the leading side and 97 from the trailing one, the
// description 15 under the title and 20 (plain) above the content's end; it never stays moved
// sideways, whether dragged or set aside.
TEST_F(IndicatorScreens, LandscapeIntroductionNeverStaysMovedSideways) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    tap(panel->switchView()->showTableView()->cellForRow({1, 1}));  // MACD
    tapSegment(panel->navBar(), 1);
    run();
    auto* intro = dynamic_cast<BVLScreenIntroduceView*>(panel->introduceView());
    ASSERT_TRUE(intro);
    ASSERT_FALSE(intro->isHidden());
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::ScrollView* scroll = intro->scrollView();
    EXPECT_NEAR(scroll->frame().left(), s(94), 0.01);
    EXPECT_NEAR(intro->bounds().width() - scroll->frame().right(), s(97), 0.01);
    EXPECT_NEAR(scroll->frame().top(), s(20), 0.01);
    EXPECT_NEAR(scroll->frame().bottom(), intro->bounds().bottom(), 0.01);
    EXPECT_NEAR(intro->titleLabel()->frame().top(), s(12), 0.01);
    EXPECT_NEAR(intro->contentLabel()->frame().top() - intro->titleLabel()->frame().bottom(), s(15), 0.01);
    EXPECT_NEAR(scroll->contentSize().height() - intro->contentLabel()->frame().bottom(), 20, 0.01);
    // Right to left the wider inset lies on the right, the leading side.
    window->setLanguage(QStringLiteral("ar"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("ar"));
    intro->setNeedsLayout();
    run();
    EXPECT_NEAR(intro->bounds().width() - scroll->frame().right(), s(94), 0.01);
    EXPECT_NEAR(scroll->frame().left(), s(97), 0.01);
    window->setLanguage(QStringLiteral("en"));
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    intro->setNeedsLayout();
    run();

    // An offset set aside goes back at once, keeping its height; a sideways drag moves nothing.
    scroll->setContentOffset(QPointF(30, 12));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 12));
    scroll->setContentOffset(QPointF(0, 0));
    const QPointF start = scroll->convertRect(scroll->bounds(), nullptr).center();
    bvtest::mouse(window.get(), QEvent::MouseButtonPress, start);
    for (int step = 1; step <= 6; ++step) {
        bvtest::mouse(window.get(), QEvent::MouseMove, start + QPointF(-15 * step, 0));
        run(16);
        EXPECT_EQ(scroll->contentOffset().x(), 0) << step;
    }
    bvtest::mouse(window.get(), QEvent::MouseButtonRelease, start + QPointF(-90, 0));
    run();
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
}

// The bar's restore buttons keep 30 from the bar's own end, also where the phone's side inset
// lies under it; save stands 16 before restore.
TEST_F(IndicatorScreens, LandscapeBarRestoreButtonsKeepThirtyFromTheBarsEnd) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    BVLandscapeScreenNavBar* bar = panel->navBar();
    ASSERT_GT(bar->safeAreaInsets().right, 0) << "a notched phone on its side";
    EXPECT_NEAR(bar->width() - bar->recoverButton()->frame().right(), 30, 0.01);
    EXPECT_NEAR(bar->recoverButton()->frame().left() - bar->saveButton()->frame().right(), scaledToWidth(16), 0.01);
    EXPECT_NEAR(bar->saveButton()->frame().width(), scaledToWidth(61), 0.01);
    EXPECT_NEAR(bar->saveButton()->frame().height(), scaledToWidth(26), 0.01);
    EXPECT_NEAR(bar->segmentView()->frame().width(), scaledToWidth(343), 0.01);
    EXPECT_NEAR(bar->segmentView()->frame().height(), scaledToWidth(32), 0.01);
    EXPECT_NEAR(bar->segmentView()->frame().center().x(), bar->width() / 2, 0.01);
    EXPECT_NEAR(bar->height(), scaledToWidth(44), 0.01);
    tapSegment(bar, 2);
    run();
    ASSERT_FALSE(bar->showRecoverButton()->isHidden());
    EXPECT_NEAR(bar->width() - bar->showRecoverButton()->frame().right(), 30, 0.01);
}

// A display row: the name 14 in, the switch at 0.8 centred 23.5 past the content's centre, the grip
// over the reorder control 27 past the content's end, the separator from 14 to 47 past it; each
// list its own reuse identifier.
TEST_F(IndicatorScreens, LandscapeDisplayRowsPlaceNameSwitchGripAndSeparator) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    tapSegment(panel->navBar(), 2);
    run();
    const auto s = [](double v) { return scaledToWidth(v); };
    // The two lists 80 in from the sides and 9 from the centre, 20 under the line 44 down, 36 above
    // the bottom.
    BVLScreenIndicatorDisplayView* page = panel->disPlayView();
    const QRectF b = page->bounds();
    const QRectF mainFrame = page->mainView()->frame(), subFrame = page->secondaryView()->frame();
    EXPECT_NEAR(mainFrame.left(), s(80), 0.01);
    EXPECT_NEAR(b.width() / 2 - mainFrame.right(), s(9), 0.01);
    EXPECT_NEAR(subFrame.left() - b.width() / 2, s(9), 0.01);
    EXPECT_NEAR(b.width() - subFrame.right(), s(80), 0.01);
    for (const QRectF& f : {mainFrame, subFrame}) {
        EXPECT_NEAR(f.top(), s(44) + 1.0 / ChartScreen::scale() + s(20), 0.01);
        EXPECT_NEAR(b.height() - f.bottom(), s(36), 0.01);
    }
    EXPECT_EQ(page->mainView()->cornerRadius(), 14);
    struct Case {
        BVLScreenIndicatorListView* list;
        const char* id;
        const char* name;
    };
    for (const Case& c : {Case{panel->disPlayView()->mainView(), "MainDisplayCell", "S&R"},
                          Case{panel->disPlayView()->secondaryView(), "SecondaryDisplayCell", "VOL"}}) {
        SCOPED_TRACE(c.id);
        auto* cell = dynamic_cast<BVLScreenIndicatorDisplayCell*>(c.list->showTableView()->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->reuseIdentifier(), c.id);
        EXPECT_EQ(cell->titleLabel()->text(), c.name);
        const double contentEnd = cell->bounds().width() - BVLScreenIndicatorDisplayCell::kReorderGripWidth;
        EXPECT_NEAR(cell->titleLabel()->frame().left(), s(14), 0.01);
        EXPECT_EQ(cell->titleLabel()->font().pointSizeF(), appFont(s(13), kit::FontWeight::Medium).pointSizeF());
        EXPECT_NEAR(cell->stateSwitch()->frame().center().x(), contentEnd / 2 + 23.5, 0.01);
        EXPECT_NEAR(cell->compositorImageView()->frame().right(), contentEnd + 27, 0.01);
        EXPECT_NEAR(cell->compositorImageView()->frame().width(), s(22), 0.01);
        EXPECT_NEAR(cell->lineView()->frame().left(), s(14), 0.01);
        EXPECT_NEAR(cell->lineView()->frame().right(), contentEnd + 47, 0.01);
        EXPECT_EQ(cell->backgroundColor(), QColor(Qt::transparent));
    }
}

// Save while a field is still being edited stores what the field last reported: a deletion not yet
// ended is not saved.
TEST_F(IndicatorScreens, LandscapeSaveStoresWhatAFieldStillEditedLastReported) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    tap(panel->switchView()->showTableView()->cellForRow({0, 5}));  // BOLL
    auto* set = dynamic_cast<BVLScreenSetView*>(panel->setView());
    ASSERT_TRUE(set);
    BVIndicatorRowCell* period = row(set->tableForRow(0), 0, 0);
    ASSERT_TRUE(period);
    tap(period->plusButton());
    EXPECT_EQ(period->valueTextField()->text(), "21");
    typeInto(period->valueTextField(), QString());
    QTest::keyClick(period->valueTextField()->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(period->valueTextField()->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(period->valueTextField()->text(), "");
    tap(panel->navBar()->saveButton());
    EXPECT_EQ(stored("BOLLKey").value("value"), "21");
    EXPECT_EQ(store.boll.value, "21");
    EXPECT_EQ(parameterPosts, 1);
}

// Without a stored order the list has no groups and picks nothing; it neither bounces nor shows a
// scroll bar.
TEST_F(IndicatorScreens, LandscapeListWithoutAStoredOrderIsEmptyAndPicksNothing) {
    sys::UserDefaults::standard().removeObject(QStringLiteral("ChartIndicatorOrderKey"));
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    EXPECT_EQ(panel->viewModel().classKey(), "S&R");
    ASSERT_TRUE(panel->setView());
    EXPECT_FALSE(panel->setView()->isHidden());
    kit::TableView* list = panel->switchView()->showTableView();
    EXPECT_EQ(list->numberOfSections(), 0);
    EXPECT_EQ(panel->switchView()->selectKey(), "");
    EXPECT_FALSE(list->bounces());
    EXPECT_FALSE(list->showsVerticalScrollIndicator());
}

// The keep-or-discard overlay: a 260-wide box on black at 0.7 that grows with its message; a tap
// beside the box does nothing; each button takes the overlay away, then runs its own block only.
TEST_F(IndicatorScreens, LandscapeConfirmationGrowsWithItsMessageAndRunsOneBlock) {
    window->setOrientation(kit::Orientation::Landscape);
    window->setRootViewController(new kit::ViewController);
    run();
    const auto s = [](double v) { return scaledToWidth(v); };
    struct Case {
        bool sure;
    };
    double shortHeight = 0;
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.sure);
        int sures = 0, cancels = 0;
        bool goneFirst = false;
        const QString tip = c.sure ? QStringLiteral("MA") : QString(QStringLiteral("The parameters were changed. ")).repeated(6);
        BVLSIndicationConfirmView* overlay = nullptr;
        overlay = new BVLSIndicationConfirmView(
            tip,
            [&] {
                ++sures;
                goneFirst = !overlay->superview();
            },
            [&] {
                ++cancels;
                goneFirst = !overlay->superview();
            });
        BVAlertView::showAlert(overlay);
        run();
        EXPECT_EQ(overlay->backgroundColor(), GlobalPicker::backdropDeepLandscape());
        kit::View* box = overlay->bgCoverView();
        EXPECT_NEAR(box->frame().width(), s(260), 0.01);
        EXPECT_NEAR(box->frame().center().x(), overlay->bounds().center().x(), 0.5);
        EXPECT_NEAR(box->frame().center().y(), overlay->bounds().center().y(), 0.5);
        EXPECT_EQ(box->cornerRadius(), 20);
        EXPECT_EQ(box->backgroundColor(), GlobalPicker::themeBackgroundElevated().at(kit::Theme::index()));
        EXPECT_EQ(overlay->tipLabel()->text(), tip);
        EXPECT_NEAR(overlay->cancelButton()->frame().bottom(), box->bounds().bottom(), 0.01);
        if (c.sure) shortHeight = box->frame().height();
        else EXPECT_GT(box->frame().height(), shortHeight + s(40)) << "the long message wraps and the box grows";
        // Beside the box: nothing happens.
        bvtest::tap(window.get(), QPointF(box->convertRect(box->bounds(), nullptr).left() / 2, 20));
        run();
        EXPECT_EQ(BVAlertView::shared().showView(), overlay);
        tap(c.sure ? overlay->sureButton() : overlay->cancelButton());
        flushDeletes();
        EXPECT_EQ(BVAlertView::shared().showView(), nullptr);
        EXPECT_EQ(sures, c.sure ? 1 : 0);
        EXPECT_EQ(cancels, c.sure ? 0 : 1);
        EXPECT_TRUE(goneFirst);
    }
}

// A drag by a display row's grip orders its own list: MA to the top stores the new main-chart order
// with the sub-chart one unchanged, posts once and taps lightly; dragged over to the other list it
// stays in its own.
TEST_F(IndicatorScreens, LandscapeDisplayRowsDragWithinTheirOwnList) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    tapSegment(panel->navBar(), 2);
    run();
    kit::TableView* mains = panel->disPlayView()->mainView()->showTableView();
    const auto drag = [&](kit::IndexPath path, QPointF to) {
        auto* cell = dynamic_cast<BVLScreenIndicatorDisplayCell*>(mains->cellForRow(path));
        ASSERT_TRUE(cell);
        kit::View* grip = cell->compositorImageView();
        const QPointF from = grip->convertRect(grip->bounds(), nullptr).center();
        const auto send = [&](QEvent::Type type, QPointF at) { bvtest::mouse(grip, type, grip->mapFromGlobal(window->mapToGlobal(at))); };
        send(QEvent::MouseButtonPress, from);
        for (int i = 1; i <= 10; ++i) {
            run(16);
            send(QEvent::MouseMove, from + (to - from) * i / 10);
        }
        send(QEvent::MouseButtonRelease, to);
        run();
    };
    const int haptics = int(sys::Haptics::recorded().size());
    kit::TableViewCell* first = mains->cellForRow({0, 0});
    drag({0, 3}, QPointF(first->convertRect(first->bounds(), nullptr).center().x() + 60, first->convertRect(first->bounds(), nullptr).top() + 2));
    const QStringList subCharts{"VOL", "MACD", "KDJ", "RSI", "WR"};
    EXPECT_EQ(BVUserDefaults::indicatorOrder(), (QList<QStringList>{{"MA", "S&R", "SAR", "SUPER", "EMA", "BOLL"}, subCharts}));
    EXPECT_EQ(settingPosts, 1);
    EXPECT_EQ(int(sys::Haptics::recorded().size()), haptics + 1);
    EXPECT_EQ(sys::Haptics::recorded().back().kind, sys::Haptics::Kind::ImpactLight);
    EXPECT_EQ(panel->switchView()->list()[0].first(), "MA");

    // Over to the sub-chart list: the name stays among the main-chart ones.
    kit::TableView* others = panel->disPlayView()->secondaryView()->showTableView();
    kit::TableViewCell* vol = others->cellForRow({0, 0});
    drag({0, 1}, vol->convertRect(vol->bounds(), nullptr).center());
    const QList<QStringList> order = BVUserDefaults::indicatorOrder();
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(order[1], subCharts);
    EXPECT_EQ(QSet<QString>(order[0].begin(), order[0].end()), (QSet<QString>{"MA", "S&R", "SAR", "SUPER", "EMA", "BOLL"}));
}

// The line views in the panel: one row per line titled by the prefix and its number, the last
// without a separator; restore and save on MA store its own first colour, 26368D.
TEST_F(IndicatorScreens, LandscapeLineViewsTitleTheirRowsAndRestoreTheirOwnColours) {
    BVIndicatorLandscapeScreenVC* panel = presentPanel(new kit::ViewController);
    struct Case {
        kit::IndexPath listRow;
        const char* prefix;
        int rows;
    };
    for (const Case& c : {Case{{0, 3}, "MA", 8}, Case{{0, 4}, "EMA", 6}, Case{{1, 0}, "MAVOL", 2}, Case{{1, 3}, "RSI", 3}, Case{{1, 4}, "WR", 2}}) {
        SCOPED_TRACE(c.prefix);
        tap(panel->switchView()->showTableView()->cellForRow(c.listRow));
        auto* set = dynamic_cast<BVLScreenSetView*>(panel->setView());
        ASSERT_TRUE(set);
        kit::TableView* table = set->tableForRow(0);
        ASSERT_EQ(table->numberOfRows(0), c.rows);
        for (int r = 0; r < c.rows; ++r) {
            table->scrollToRow({0, r}, kit::ScrollPosition::None, false);
            run();
            BVIndicatorRowCell* cell = row(table, 0, r);
            ASSERT_TRUE(cell) << r;
            EXPECT_EQ(cell->titleLabel()->text(), QString::fromLatin1(c.prefix) + QString::number(r + 1));
            EXPECT_EQ(cell->lineView()->isHidden(), r == c.rows - 1) << r;
        }
    }
    tap(panel->switchView()->showTableView()->cellForRow({0, 3}));  // MA
    auto* set = dynamic_cast<BVLScreenSetView*>(panel->setView());
    ASSERT_TRUE(set);
    set->tableForRow(0)->scrollToRow({0, 0}, kit::ScrollPosition::None, false);
    run();
    EXPECT_EQ(row(set->tableForRow(0), 0, 0)->colorView()->backgroundColor(), QColor(0x22, 0x55, 0x9B));
    tap(panel->navBar()->recoverButton());
    EXPECT_EQ(row(set->tableForRow(0), 0, 0)->colorView()->backgroundColor(), QColor(0x26, 0x36, 0x8D));
    EXPECT_FALSE(set->editor().hasChanges()) << "only the colour differs";
    tap(panel->navBar()->saveButton());
    EXPECT_EQ(stored("MAKey1").value("colorHex"), "26368D");
    EXPECT_EQ(stored("MAKey8").value("value"), "480");
    EXPECT_EQ(store.ma1.colorHex, "26368D");
    EXPECT_EQ(parameterPosts, 1);
}

// The list's rows and section headers are design lengths: on a screen drawn larger than its
// design (a tall phone without a home indicator, upright and turned) they grow with it.
TEST_F(IndicatorScreens, SettingsListRowsAndHeadersScaleWithTheScreen) {
    kit::DeviceProfile squareCorners = kit::DeviceProfile::phoneCompact();
    squareCorners.name = QStringLiteral("phone-tall-square-corners");
    squareCorners.portraitSize = QSizeF(390, 844);
    window = std::make_unique<kit::Window>(squareCorners);
    window->makeKey();
    auto* list = push(new BVIndicatorSettingsViewController);
    for (kit::Orientation orientation : {kit::Orientation::Portrait, kit::Orientation::Landscape}) {
        window->setOrientation(orientation);
        run();
        const auto s = [](double v) { return scaledToWidth(v); };
        ASSERT_GT(s(100), 103);
        kit::TableView* table = list->showTableView();
        kit::TableViewCell* first = table->cellForRow({0, 0});
        ASSERT_TRUE(first);
        EXPECT_NEAR(first->frame().height(), s(55), 0.5) << int(orientation);
        ASSERT_TRUE(table->headerView(0));
        EXPECT_NEAR(table->headerView(0)->frame().height(), s(40), 0.5) << int(orientation);
    }
}

// The whole introduction pill takes the tap: on its text and on its icon alike.
TEST_F(IndicatorScreens, TheIntroductionPillOpensTheGlossaryFromItsTextAndItsIcon) {
    int opened = 0;
    BVURLNavigator::shared().handle(QStringLiteral("bv://page/keywords"), [&opened](const QUrl&, const QVariantMap&, QObject*) {
        ++opened;
        return true;
    });
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::SAR, store));
    auto* footer = dynamic_cast<BVIndicatorDescriptionFooter*>(screen->showTableView()->tableFooterView());
    ASSERT_TRUE(footer);
    kit::Label* text = nullptr;
    for (kit::Label* l : footer->bgView()->findChildren<kit::Label*>())
        if (l->text() == sys::localized("指标介绍")) text = l;
    auto* icon = footer->bgView()->findChild<kit::ImageView*>();
    ASSERT_TRUE(text && icon);
    tap(text);
    EXPECT_EQ(opened, 1);
    tap(icon);
    EXPECT_EQ(opened, 2);
}

// A digit typed before the others is taken into the whole text and held to the row's limit; the
// caret then stands after the last character.
TEST_F(IndicatorScreens, ADigitTypedInFrontIsHeldToTheLimitWithTheCaretAtTheEnd) {
    struct Case {
        BVIndicator indicator;
        int section;
        const char* start;
        const char* shown;
    };
    for (const Case& c : {Case{BVIndicator::MA, 0, "20", "500"}, {BVIndicator::SAR, 0, "20", "100"}, {BVIndicator::SUPER, 0, "100", "1000"}}) {
        auto* screen = push(new BVIndicatorParameterViewController(c.indicator, store));
        kit::TextField* field = row(screen->showTableView(), c.section, 0)->valueTextField();
        field->setText(QString::fromLatin1(c.start));
        typeInto(field, QString());
        QTest::keyClick(field->lineEdit(), Qt::Key_Home);
        QTest::keyClicks(field->lineEdit(), QStringLiteral("5"));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << int(c.indicator);
        EXPECT_EQ(field->lineEdit()->cursorPosition(), field->text().size()) << int(c.indicator);
        EXPECT_EQ(screen->editor().rows()[0].value, QString::fromLatin1(c.shown)) << int(c.indicator);
        field->resignFirstResponder();
        run();
    }
}

// The list tells the charts on every way out, changed or not: the back arrow pops first and then
// posts; the edge swipe posts as it begins and goes back.
TEST_F(IndicatorScreens, SettingsListPostsOnceOnEachWayOut) {
    auto* root = new kit::ViewController;
    bool listOnTopAtPost = false;
    rx::DisposeBag watch;
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::kLineIndicatorSettUpdate, [&](const sys::Notification&) {
        listOnTopAtPost = nav->topViewController() != root;
    }, watch);
    nav = new kit::NavigationController(root);
    window->setRootViewController(nav);
    nav->pushViewController(new BVIndicatorSettingsViewController, false);
    run();
    tap(static_cast<BaseViewController*>(nav->topViewController())->xNavBar()->leftButton());
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(settingPosts, 1);
    EXPECT_FALSE(listOnTopAtPost);

    nav->pushViewController(new BVIndicatorSettingsViewController, false);
    run();
    swipeBack();
    EXPECT_EQ(nav->topViewController(), root);
    EXPECT_EQ(settingPosts, 2);
}

// An edge swipe on a parameter screen with an edit leaves the screen where it is and asks.
TEST_F(IndicatorScreens, EdgeSwipeWithAnEditStaysAndShowsTheSheet) {
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::SUPER, store));
    tap(row(screen->showTableView(), 0, 1)->plusButton());
    swipeBack();
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_TRUE(screen->confirmSheet());
    EXPECT_EQ(parameterPosts, 0);
}

// Turning the device keeps what the fields show, also a deletion not yet reported: the rows are
// laid out anew for the new width, the field being typed in ends its editing first (the working
// copy hears of the deletion then) and the new row shows it.
TEST_F(IndicatorScreens, RotationKeepsTheValuesTypedSoFar) {
    store.ma1.value = QStringLiteral("120");
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::MA, store));
    tap(row(screen->showTableView(), 0, 1)->plusButton());
    kit::TextField* first = row(screen->showTableView(), 0, 0)->valueTextField();
    ASSERT_EQ(first->text(), "120");
    typeInto(first, QString());
    QTest::keyClick(first->lineEdit(), Qt::Key_Home);
    QTest::keyClick(first->lineEdit(), Qt::Key_Delete);
    ASSERT_EQ(first->text(), "20");
    EXPECT_EQ(screen->editor().rows()[0].value, "120");
    window->setOrientation(kit::Orientation::Landscape);
    run();
    BVIndicatorRowCell* again = row(screen->showTableView(), 0, 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->valueTextField()->text(), "20");
    EXPECT_NEAR(again->frame().width(), screen->view()->bounds().width(), 0.5);
    EXPECT_EQ(screen->editor().rows()[0].value, "20");
    EXPECT_EQ(screen->editor().rows()[1].value, "11");
}

// The sheet closed by a tap above it calls nothing: the screen stays with its edits, and the back
// arrow asks again.
TEST_F(IndicatorScreens, TheSheetClosedOutsideItsButtonsKeepsTheEditsAndBackAsksAgain) {
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::BOLL, store));
    tap(row(screen->showTableView(), 0, 1)->plusButton());
    tap(screen->xNavBar()->leftButton());
    ASSERT_TRUE(screen->confirmSheet());
    run(1000);
    BVIndicationConfirmViewController* first = screen->confirmSheet();
    EXPECT_EQ(screen->presentedViewController(), first);
    bvtest::tap(window.get(), QPointF(window->bounds().width() / 2, 100));
    run(1000);
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(screen->editor().rows()[1].value, "3");
    EXPECT_EQ(parameterPosts, 0);

    tap(screen->xNavBar()->leftButton());
    run(1000);
    ASSERT_TRUE(screen->confirmSheet());
    EXPECT_TRUE(screen->presentedViewController());
    tap(screen->confirmSheet()->cancelButton());
    run(1000);
    EXPECT_NE(nav->topViewController(), screen);
    EXPECT_EQ(store.boll.width, "2");
}

// The list, a parameter screen and the sheet take a theme switched while they are on screen.
TEST_F(IndicatorScreens, ListParameterScreenAndSheetFollowTheThemeOnScreen) {
    auto* list = push(new BVIndicatorSettingsViewController);
    auto* boll = new BVIndicatorParameterViewController(BVIndicator::BOLL, store);
    for (int theme : {1, 0}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        run();
        auto* cell = dynamic_cast<BVIndicatorSettingsTableViewCell*>(list->showTableView()->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->backgroundColor(), GlobalPicker::themeBackgroundPage().at(theme));
        EXPECT_EQ(cell->titleLabel()->textColor(), GlobalPicker::themeTextPrimary().at(theme));
        auto* header = dynamic_cast<BVIndicatorHeaderView*>(list->showTableView()->headerView(0));
        ASSERT_TRUE(header);
        EXPECT_EQ(header->titleLabel()->textColor(), GlobalPicker::themeTextPrimary().withAlpha(0.6).at(theme));
    }
    nav->pushViewController(boll, false);
    run();
    tap(row(boll->showTableView(), 0, 0)->plusButton());
    tap(boll->xNavBar()->leftButton());
    ASSERT_TRUE(boll->confirmSheet());
    for (int theme : {1, 0}) {
        SCOPED_TRACE(theme);
        kit::Theme::setIndex(theme);
        run();
        EXPECT_EQ(boll->showTableView()->backgroundColor(), GlobalPicker::themeBackgroundPage().at(theme));
        BVIndicatorRowCell* period = row(boll->showTableView(), 0, 0);
        EXPECT_EQ(period->titleLabel()->textColor(), GlobalPicker::themeTextPrimary().at(theme));
        EXPECT_EQ(period->lineView()->backgroundColor(), GlobalPicker::themeTextPrimary().withAlpha(0.1).at(theme));
        EXPECT_EQ(boll->confirmSheet()->view()->backgroundColor(), GlobalPicker::themeBackgroundElevated().at(theme));
    }
}

// A row dragged by its handle into the other group goes back to its own place there, and dropped
// there it leaves the stored order as it was.
TEST_F(IndicatorScreens, ARowDraggedIntoTheOtherGroupGoesBackToItsOwnPlace) {
    auto* list = push(new BVIndicatorSettingsViewController);
    window->layoutIfNeeded();
    kit::TableView* table = list->showTableView();
    auto* ma = dynamic_cast<BVIndicatorSettingsTableViewCell*>(table->cellForRow({0, 3}));
    auto* kdj = table->cellForRow({1, 2});
    ASSERT_TRUE(ma && kdj);
    kit::View* grip = ma->compositorImageView();
    const QPointF from = grip->convertRect(grip->bounds(), nullptr).center();
    const double to = kdj->convertRect(kdj->bounds(), nullptr).center().y();
    const auto send = [&](QEvent::Type type, QPointF at) { bvtest::mouse(grip, type, grip->mapFromGlobal(window->mapToGlobal(at))); };
    send(QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 10; ++i) {
        run(16);
        send(QEvent::MouseMove, QPointF(from.x(), from.y() + (to - from.y()) * i / 10));
    }
    send(QEvent::MouseButtonRelease, QPointF(from.x(), to));
    run();
    EXPECT_EQ(BVUserDefaults::array(BVUserDefaultsKey::chartIndicatorOrderKey), BVUserDefaults::defaultIndicatorOrder());
    EXPECT_EQ(list->viewModel().order().list()[1], (QStringList{"VOL", "MACD", "KDJ", "RSI", "WR"}));
    EXPECT_EQ(dynamic_cast<BVIndicatorSettingsTableViewCell*>(table->cellForRow({0, 5}))->key(), "BOLL");
}
