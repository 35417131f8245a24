// The landscape chart's instrument menu: tabs and pages signed in and out, the slide in and out on
// virtual time in both writing directions, and where the content starts beside a notch. (The region
// strip of its category pages is tested with the portrait menu's, in InstrumentMenuTest.)
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "kit/text/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/empty/EmptyState.h"
#include "kit/list/TableView.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "network/BVAPI.h"
#include "support/FakeQuoteFeed.h"
#include "support/FakeRequests.h"
#include "support/JsonText.h"
#include "support/TestSupport.h"
#include "support/VirtualTime.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/page/BVTradeDetailTabStrip.h"
#include "trade/instrument/menu/BVTradeMenuHeaderView.h"
#include "trade/landscape/BVLeftDetailMenuViewController.h"
#include "trade/landscape/BVLeftListViewController.h"
#include "trade/landscape/BVLeftOptionalViewController.h"
#include "trade/landscape/BVLeftPopupViewController.h"
#include "trade/instrument/menu/BVTradeDetailOptionalViewController.h"
#include "trade/instrument/menu/BVTradeDetailOptionalViewModel.h"
#include "trade/instrument/menu/BVTradeMenuTableViewCell.h"
#include "trade/palette/TradePalette.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

BVProductCategoryModel landscapeCategory(const QString& id, const QString& name) {
    BVProductCategoryModel category;
    category.id = id;
    category.name = name;
    return category;
}

class LandscapeMenu : public bvtest::WindowTest {
protected:
    void SetUp() override {
        saved = BVInstrumentStore::shared().productCategories();
        BVInstrumentStore::shared().productCategories() =
            QList<BVProductCategoryModel>{landscapeCategory("1", "A"), landscapeCategory("2", "B"), landscapeCategory("3", "C")};
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
    }
    void TearDown() override {
        BVInstrumentStore::shared().productCategories() = saved;
        BVUserDefaults::set(QString(), BVUserDefaultsKey::token);
        WindowTest::TearDown();
    }
    std::optional<QList<BVProductCategoryModel>> saved;
};

TEST(LandscapeMenuLayout, ContentStartsBesideTheNotch) {
    struct Case {
        double left, right, leading;
    };
    for (const Case& c : {Case{47, 0, 47}, Case{47, 47, 47}, Case{0, 47, 34}, Case{0, 0, 20}})
        EXPECT_DOUBLE_EQ(leftMenuContentLeading(c.left, c.right, 20), c.leading) << c.left << " " << c.right;
}

TEST_F(LandscapeMenu, TabsAndPagesSignedOutThenSignedIn) {
    BVLeftDetailMenuViewController menu;
    EXPECT_EQ(menu.titles(), QStringList({"B", "C"}));
    auto* first = dynamic_cast<BVLeftListViewController*>(menu.listAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->typeId.value_or(QString()), "2");
    EXPECT_EQ(first->switchNotification, BVNotificationName::sideProductDetailSwitch);

    // Signing in while the menu exists puts the watchlist first, once.
    menu.view();
    BVUserDefaults::set(QStringLiteral("token"), BVUserDefaultsKey::token);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::loginSuccess);
    const QString watchlist = sys::localized(QStringLiteral("自选"));
    EXPECT_EQ(menu.titles(), QStringList({watchlist, "B", "C"}));
    EXPECT_EQ(menu.segmentedView()->titles(), menu.titles());
    auto* own = dynamic_cast<BVLeftOptionalViewController*>(menu.listAt(0));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->switchNotification, BVNotificationName::sideProductDetailSwitch);
    auto* second = dynamic_cast<BVLeftListViewController*>(menu.listAt(1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->typeId.value_or(QString()), "2");
}

TEST_F(LandscapeMenu, SlidesInAndOutFromTheLeadingEdge) {
    window->setOrientation(kit::Orientation::Landscape);
    for (const char* language : {"en", "ar"}) {
        window->setLanguage(language);
        BVLanguageManager::shared().setLanguage(language);
        auto* screen = new kit::ViewController;
        window->setRootViewController(screen);
        auto* popup = new BVLeftPopupViewController(screen);
        popup->setCurrentProductCode("EURUSD");
        screen->present(popup, false);
        run(0);
        const double width = popup->view()->width();
        const bool rtl = QString(language) == "ar";
        const double shown = rtl ? width - BVLeftPopupViewController::panelWidth : 0;
        const double hidden = rtl ? width : -BVLeftPopupViewController::panelWidth;
        kit::View* panel = popup->detailVC()->view();
        EXPECT_EQ(popup->detailVC()->productCode, "EURUSD");

        run(150); // half way in
        const double x = panel->presentationFrame().x();
        EXPECT_GT(std::abs(x - hidden), 1) << language;
        EXPECT_GT(std::abs(x - shown), 1) << language;
        run(200);
        EXPECT_DOUBLE_EQ(panel->presentationFrame().x(), shown) << language;
        EXPECT_NEAR(popup->view()->valueForKeyPath("backgroundColor").value<QColor>().alphaF(), 0.7, 0.01) << language;

        // A tap beside the panel: out again, then gone.
        popup->dismissPopup();
        run(150);
        EXPECT_EQ(screen->presentedViewController(), popup);
        run(200);
        EXPECT_DOUBLE_EQ(panel->frame().x(), hidden) << language;
        EXPECT_EQ(screen->presentedViewController(), nullptr) << language;
    }
    window->setLanguage("en");
    BVLanguageManager::shared().setLanguage("en");
}

// An empty watchlist: the landscape menu's page says so without a picture;
// the portrait menu's page shows its picture.
TEST_F(LandscapeMenu, AnEmptyWatchlistPageHasNoPictureInLandscape) {
    BVInstrumentStore::shared().userProductList().accept({});
    for (bool landscape : {true, false}) {
        BVTradeMenuListPage* page = landscape ? static_cast<BVTradeMenuListPage*>(new BVLeftOptionalViewController)
                                              : new BVTradeDetailOptionalViewController;
        window->setRootViewController(page);
        run();
        kit::EmptyState* empty = kit::EmptyState::of(page->tableView());
        ASSERT_TRUE(empty->isShown()) << landscape;
        EXPECT_EQ(empty->titleLabel()->text(), sys::localized("您没有自选的产品"));
        EXPECT_EQ(empty->imageView()->isHidden(), landscape);
    }
}


// The console lines of a test, as the app writes them.
QStringList& consoleLines() {
    static QStringList lines;
    return lines;
}

void recordConsoleLine(QtMsgType, const QMessageLogContext&, const QString& line) { consoleLines().append(line); }

// A watchlist page of the landscape menu over its own watchlist, with the feed its visible rows
// subscribe to.
struct WatchlistPage {
    rx::BehaviorRelay<QList<BVProductModel>> store;
    std::shared_ptr<bvtest::FakeQuoteFeed> quotes = std::make_shared<bvtest::FakeQuoteFeed>();
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    BVLeftOptionalViewController* page;

    explicit WatchlistPage(const QStringList& codes, bool signedIn = true) : store{rows(codes)} {
        page = new BVLeftOptionalViewController(std::make_shared<BVTradeDetailOptionalViewModel>(BVTradeDetailOptionalViewModel::Services{
            requests, quotes, store, rx::just(QStringLiteral("1")), [signedIn] { return signedIn; }}));
    }
    static QList<BVProductModel> rows(const QStringList& codes) {
        QList<BVProductModel> list;
        for (int i = 0; i < codes.size(); ++i)
            list.append(BVProductModel(bvtest::json(QStringLiteral(R"({"id":"%1","prono":"%2","hq_prono":"%2"})").arg(700 + i).arg(codes[i]).toUtf8().constData())));
        return list;
    }
};

// The watchlist page in a window, its second instrument on screen: binding empties the stream's
// temporary set; three rows 56 high with the accent on the second; a tap announces its instrument once and moves no mark; 100 ms after a
// reload the page reports its visible rows and says it is showing. A page outside any window says
// so with its row count and reports nothing.
TEST(LandscapeWatchlistPage, RowsMarkTapAndTheReportAfterAReload) {
    bvtest::VirtualTime time;
    consoleLines().clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordConsoleLine);
    WatchlistPage shown({"EURUSD", "XAUUSD", "OIL"});
    shown.page->productCode = "XAUUSD";
    shown.quotes->temporaryCodes = {"OTHER-LIST"};
    kit::Window window;
    window.setRootViewController(shown.page);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    EXPECT_TRUE(shown.quotes->temporaryCodes.isEmpty()) << "a page that binds empties the temporary set";
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    window.layoutIfNeeded();

    kit::TableView* table = shown.page->tableView();
    ASSERT_EQ(table->numberOfRows(0), 3);
    for (int row = 0; row < 3; ++row) {
        auto* cell = dynamic_cast<BVTradeMenuTableViewCell*>(table->cellForRow({0, row}));
        ASSERT_TRUE(cell) << row;
        EXPECT_NEAR(cell->frame().height(), scaledToWidth(56), 0.5) << row;
        EXPECT_EQ(cell->isCheck(), row == 1) << row;
        EXPECT_EQ(cell->backgroundColor(), row == 1 ? GlobalPicker::menuRowChecked() : QColor(Qt::transparent)) << row;
    }
    EXPECT_EQ(shown.quotes->temporaryCodes, QSet<QString>({"EURUSD", "XAUUSD", "OIL"}));
    EXPECT_TRUE(consoleLines().contains(QStringLiteral("A 页面正在显示"))) << consoleLines().join(u'|').toStdString();

    QList<QVariantMap> picked;
    rx::DisposeBag bag;
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::sideProductDetailSwitch, [&](const sys::Notification& n) { picked.append(n.userInfo); }, bag);
    kit::TableViewCell* first = table->cellForRow({0, 0});
    bvtest::tapOn(&window, first);
    window.layoutIfNeeded();
    EXPECT_EQ(picked, (QList<QVariantMap>{{{"id", "700"}, {"prono", "EURUSD"}}}));
    EXPECT_EQ(shown.page->productCode, "XAUUSD");
    EXPECT_TRUE(dynamic_cast<BVTradeMenuTableViewCell*>(table->cellForRow({0, 1}))->isCheck());
    EXPECT_FALSE(dynamic_cast<BVTradeMenuTableViewCell*>(table->cellForRow({0, 0}))->isCheck());

    WatchlistPage away({"EURUSD", "OIL"});
    away.page->view();
    away.quotes->temporaryCodes = {"BEFORE"};
    consoleLines().clear();
    away.store.accept(WatchlistPage::rows({"EURUSD", "OIL", "XAGUSD", "BTC"}));
    time.scheduler->advanceBy(std::chrono::milliseconds(100));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(consoleLines().contains(QStringLiteral("A 页面不在当前显示: 4"))) << consoleLines().join(u'|').toStdString();
    EXPECT_FALSE(consoleLines().contains(QStringLiteral("A 页面正在显示")));
    EXPECT_EQ(away.quotes->temporaryCodes, QSet<QString>({"BEFORE"}));
    delete away.page;
}

// Signed out, a pull on the watchlist page asks nothing, ends, and leaves the page empty with its
// words and no picture.
TEST(LandscapeWatchlistPage, ASignedOutPullEmptiesThePage) {
    bvtest::VirtualTime time;
    WatchlistPage shown({"EURUSD", "OIL"}, false);
    kit::Window window;
    window.setRootViewController(shown.page);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    time.flush();
    kit::TableView* table = shown.page->tableView();
    ASSERT_EQ(table->numberOfRows(0), 2);
    bvtest::pullDown(&window, table->convertRect(table->bounds(), nullptr), [&](int ms) {
        time.scheduler->advanceBy(std::chrono::milliseconds(ms));
        QCoreApplication::processEvents();
    });
    time.scheduler->advanceBy(std::chrono::milliseconds(2000));
    window.layoutIfNeeded();
    EXPECT_TRUE(shown.requests->sent.isEmpty());
    EXPECT_FALSE(shown.page->refreshHeader()->isRefreshing());
    EXPECT_EQ(table->numberOfRows(0), 0);
    kit::EmptyState* empty = kit::EmptyState::of(table);
    ASSERT_TRUE(empty->isShown());
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized("您没有自选的产品"));
    EXPECT_TRUE(empty->imageView()->isHidden());
}
} // namespace

// The menu's search box: the prompt in regular 12 under the medium 12 of a typed text, the
// keyboard in the theme's look, and icon and field from the leading edge in either writing
// direction (10 in, 10 between, 10 before the end).
TEST(LandscapeMenuSearch, PromptKeyboardAndPlacesFollowTheThemeAndTheWritingDirection) {
    const auto s = [](double v) { return scaledToWidth(v); };
    for (const char* language : {"en", "ar"}) {
        const bool rtl = QLatin1String(language) == QLatin1String("ar");
        BVLanguageManager::shared().setLanguage(QLatin1String(language));
        BVTradeMenuHeaderView box;
        box.setFrame(QRectF(0, 0, 252, s(28)));
        box.layoutIfNeeded();
        kit::TextField* field = box.textField();
        EXPECT_EQ(field->shownFont(), appFont(s(12))) << language;
        field->setText(QStringLiteral("EUR"));
        EXPECT_EQ(field->shownFont(), appFont(s(12), kit::FontWeight::Medium)) << language;
        const QRectF icon = box.findChild<kit::ImageView*>()->frame(), text = field->frame();
        EXPECT_NEAR(rtl ? 252 - icon.right() : icon.left(), s(10), 0.01) << language;
        EXPECT_NEAR(rtl ? icon.left() - text.right() : text.left() - icon.right(), s(10), 0.01) << language;
        EXPECT_NEAR(rtl ? text.left() : 252 - text.right(), s(10), 0.01) << language;
        for (int theme : {0, 1}) {
            kit::Theme::setIndex(theme);
            EXPECT_EQ(field->keyboardAppearance(), theme == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light);
        }
    }
}

// Typing into the menu's search box: a burst of keys settles once, 300 ms after the last; a letter
// deleted and typed again within 300 ms asks nothing new; emptying the box settles the empty text.
TEST(LandscapeMenuSearch, TypedTextSettlesOnceItRests) {
    bvtest::VirtualTime time;
    kit::Window window;
    auto* root = new kit::ViewController;
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    auto* box = new BVKLineLeftMenuSearchView;
    root->view()->addSubview(box);
    box->setFrame(QRectF(20, 12, 252, scaledToWidth(28)));
    window.layoutIfNeeded();
    QStringList settled;
    rx::DisposeBag bag;
    bag.insert(box->searchText.asObservable().subscribe([&](const QString& text) { settled.append(text); }));
    QLineEdit* edit = box->textField()->lineEdit();
    const auto wait = [&](int ms) { time.scheduler->advanceBy(std::chrono::milliseconds(ms)); };

    for (char letter : std::string("eur")) {
        QTest::keyClick(edit, letter);
        wait(100);
    }
    EXPECT_EQ(settled, QStringList({""})) << "nothing while typing";
    wait(199);
    EXPECT_EQ(settled, QStringList({""}));
    wait(1);
    EXPECT_EQ(settled, QStringList({"", "eur"}));

    QTest::keyClick(edit, Qt::Key_Backspace);
    wait(150);
    QTest::keyClick(edit, 'r');
    wait(1000);
    EXPECT_EQ(settled, QStringList({"", "eur"})) << "the same text again asks nothing";

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    wait(299);
    EXPECT_EQ(settled.size(), 2);
    wait(1);
    EXPECT_EQ(settled, QStringList({"", "eur", ""}));
}
