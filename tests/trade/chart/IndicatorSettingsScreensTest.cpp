// The indicator settings screens headless: the parameter screens' flow, the settings list, and the
// landscape panel's pages, list and leave.
#include "base/alert/BVAlertView.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "chart/settings/BVChartIndicatorManage.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaultsKey.h"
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
#include "kit/controller/Window.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"
#include "trade/indicators/BVLandscapeScreenNavBar.h"
#include "trade/indicators/BVLandscapeScreenSwitchView.h"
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
        nav = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(nav);
        nav->pushViewController(screen, false);
        run();
        return screen;
    }
    void tap(kit::View* v) {
        ASSERT_TRUE(v);
        bvtest::tap(window.get(), v->convertRect(v->bounds(), nullptr).center());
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
        auto* panel = new BVIndicatorLandscapeScreenVC(&store);
        root->present(panel, false);
        run();
        return panel;
    }
};

} // namespace

TEST_F(IndicatorScreens, ParameterScreenAsksBeforeLeavingWithEditsAndDiscardWritesNothing) {
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::SAR, &store));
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
        auto* screen = push(new BVIndicatorParameterViewController(indicator, &store));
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
        auto* screen = push(new BVIndicatorParameterViewController(c.indicator, &store));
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
        bvtest::tap(window.get(), footer->bgView()->convertRect(footer->bgView()->bounds(), nullptr).center());
        const QUrlQuery query(opened->url);
        EXPECT_EQ(query.queryItemValue("a", QUrl::FullyDecoded), sys::localized(QString::fromUtf8(c.title))) << c.title;
        EXPECT_EQ(query.queryItemValue("b", QUrl::FullyDecoded), sys::localized(QString::fromUtf8(c.title) + QStringLiteral("描述"))) << c.title;
        EXPECT_EQ(opened->context, screen) << c.title;
    }
}

TEST_F(IndicatorScreens, SaveFromTheSheetStoresPostsOnceAndPops) {
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::BOLL, &store));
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
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::CYX, &store));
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
    auto* ma = push(new BVIndicatorParameterViewController(BVIndicator::MA, &store));
    EXPECT_EQ(ma->showTableView()->numberOfRows(0), 8);
    ma->rightButtonAction();
    EXPECT_EQ(ma->editor().rows()[0].colorHex, "26368D");
    EXPECT_TRUE(ma->shouldPop());
    EXPECT_FALSE(ma->confirmSheet());

    store.saveSUPERModel({"14", "5"});
    auto* super = push(new BVIndicatorParameterViewController(BVIndicator::SUPER, &store));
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

TEST_F(IndicatorScreens, LandscapePanelPagesAndTheMultiIndicatorLeave) {
    window->setOrientation(kit::Orientation::Landscape);
    BVUserDefaults::set(QVariantList{QVariantList{"MA", "S&R", "SAR", "SUPER", "EMA", "BOLL"}, QVariantList{"VOL", "MACD", "KDJ", "RSI", "WR"}},
                        BVUserDefaultsKey::chartIndicatorOrderKey);
    auto* root = new kit::ViewController;
    window->setRootViewController(root);
    auto* panel = new BVIndicatorLandscapeScreenVC(&store);
    root->present(panel, false);
    run();
    EXPECT_EQ(panel->viewModel().classKey(), "MA");
    EXPECT_EQ(panel->switchView()->selectKey(), "MA");
    ASSERT_TRUE(panel->setView());
    EXPECT_FALSE(panel->setView()->isHidden());
    EXPECT_TRUE(panel->introduceView()->isHidden());
    EXPECT_GE(panel->switchView()->width(), panel->switchViewWidth() - 0.5);

    // Pages: the introduction, then the display page over the list; the bar's buttons follow.
    panel->navBar()->segmentControlAction(1);
    EXPECT_FALSE(panel->introduceView()->isHidden());
    EXPECT_TRUE(panel->navBar()->saveButton()->isHidden());
    panel->switchView()->pick("EMA");
    EXPECT_FALSE(panel->introduceView()->isHidden());
    EXPECT_EQ(dynamic_cast<BVLScreenIntroduceView*>(panel->introduceView())->titleLabel()->text(), sys::localized("指数平均数指标"));
    panel->navBar()->segmentControlAction(2);
    EXPECT_FALSE(panel->disPlayView()->isHidden());
    EXPECT_FALSE(panel->navBar()->showRecoverButton()->isHidden());
    EXPECT_EQ(panel->disPlayView()->mainView()->showTableView()->numberOfRows(0), 6);
    // The list keeps its pick when the order changes under it.
    panel->disPlayView()->mainView()->moveRow(panel->disPlayView()->mainView()->showTableView(), {0, 4}, {0, 0});
    EXPECT_EQ(settingPosts, 1);
    EXPECT_EQ(panel->switchView()->list()[0].first(), "EMA");
    EXPECT_EQ(panel->switchView()->selectKey(), "EMA");
    panel->navBar()->segmentControlAction(0);

    // Edit EMA and MA; back names the picked one and waits.
    auto* set = dynamic_cast<BVLScreenSetView*>(panel->setView());
    ASSERT_TRUE(set);
    set->editor().setValue(0, "8");
    panel->viewModel().editor(BVIndicator::MA).setValue(1, "11");
    panel->leftButtonTapped();
    auto* overlay = dynamic_cast<BVLSIndicationConfirmView*>(BVAlertView::shared().showView());
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->tipLabel()->text().contains("EMA"));
    EXPECT_EQ(root->presentedViewController(), panel);
    overlay->sureButtonAction();
    run();
    EXPECT_EQ(stored("EMAKey1").value("value"), "8");
    EXPECT_EQ(stored("MAKey2").value("value"), "11");
    EXPECT_EQ(parameterPosts, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The panel by taps in a landscape window: a list row picks the indicator, a row's plus edits it,
// the bar's page control moves between pages, save writes and closes; back with an edit asks, and
// "放弃" closes without writing.
TEST_F(IndicatorScreens, LandscapePanelByTapsEditsSavesAndDiscards) {
    auto* root = new kit::ViewController;
    const auto open = [&] { return presentPanel(root); };
    const auto tapSegment = [&](BVIndicatorLandscapeScreenVC* panel, int index) {
        kit::SegmentedControl* segments = panel->navBar()->segmentView();
        const QRectF r = segments->convertRect(segments->bounds(), nullptr);
        bvtest::tap(window.get(), QPointF(r.left() + r.width() * (index + 0.5) / 3, r.center().y()));
        run();
    };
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
    tapSegment(panel, 1);
    EXPECT_TRUE(set->isHidden());
    EXPECT_FALSE(panel->introduceView()->isHidden());
    EXPECT_TRUE(panel->navBar()->saveButton()->isHidden());
    tapSegment(panel, 2);
    EXPECT_FALSE(panel->disPlayView()->isHidden());
    EXPECT_FALSE(panel->navBar()->showRecoverButton()->isHidden());
    EXPECT_TRUE(panel->navBar()->recoverButton()->isHidden());
    // A display row's switch turns the indicator off and clears its shown flag; the display restore
    // turns it on again.
    kit::TableView* subCharts = panel->disPlayView()->secondaryView()->showTableView();
    auto* macd = dynamic_cast<BVIndicatorSettingsTableViewCell*>(subCharts->cellForRow({0, 1}));
    ASSERT_TRUE(macd);
    ASSERT_TRUE(macd->stateSwitch()->isOn());
    tap(macd->stateSwitch());
    EXPECT_FALSE(sys::UserDefaults::standard().boolValue(QStringLiteral("MACD")));
    EXPECT_FALSE(sys::UserDefaults::standard().boolValue(QStringLiteral("MACDS")));
    tap(panel->navBar()->showRecoverButton());
    EXPECT_TRUE(sys::UserDefaults::standard().boolValue(QStringLiteral("MACD")));
    EXPECT_FALSE(sys::UserDefaults::standard().boolValue(QStringLiteral("MACDS")));
    macd = dynamic_cast<BVIndicatorSettingsTableViewCell*>(subCharts->cellForRow({0, 1}));
    ASSERT_TRUE(macd);
    EXPECT_TRUE(macd->stateSwitch()->isOn());
    tapSegment(panel, 0);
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
    auto* panel = new BVIndicatorLandscapeScreenVC(&store);
    root->present(new kit::NavigationController(panel), false);
    run();
    EXPECT_EQ(panel->viewModel().classKey(), "S&R");
    panel->recoverButtonTapped(); // the stored S&R is the default: nothing to ask
    panel->leftButtonTapped();
    run();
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
            auto* screen = push(new BVIndicatorParameterViewController(c.indicator, &store));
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
        auto* screen = push(new BVIndicatorParameterViewController(c.indicator, &store));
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
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::WR, &store));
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
        auto* screen = push(new BVIndicatorParameterViewController(c.indicator, &store));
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
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::SAR, &store));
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
        auto* screen = push(new BVIndicatorParameterViewController(c.indicator, &store));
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
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::SUPER, &store));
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
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::MA, &store));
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
    auto* screen = push(new BVIndicatorParameterViewController(BVIndicator::BOLL, &store));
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
    auto* boll = new BVIndicatorParameterViewController(BVIndicator::BOLL, &store);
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
