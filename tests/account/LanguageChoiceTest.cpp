// The language list: checks and Done's alpha, the batch after Done (8 requests signed out, 13
// signed in) and what it writes, a failed batch writing nothing, the popup merge of a language
// change, and the screen in a window with its rows and the rebuilt root.
#include "account/endpoints/BVAccountEndpoints.h"
#include "account/settings/BVAccountLanguageCell.h"
#include "account/settings/BVAccountSetViewController.h"
#include "account/settings/BVAccountSetViewModel.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/progress/BVProgressHUD.h"
#include "account/settings/BVChooseLanguageViewController.h"
#include "account/settings/BVChooseLanguageViewModel.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/home/BVAfficheModel.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/rules/BVPopupMerge.h"
#include "foundation/screens/BVShellScreenNames.h"
#include "foundation/stores/BVInstrumentStore.h"
#include "foundation/stores/BVStartupPopupsStore.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "support/FakeRequests.h"
#include "support/TestSupport.h"
#include "support/WindowTest.h"
#include "support/Taps.h"
#include "sys/JSON.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

sys::JSON jsonOf(const char* text) { return sys::JSON(QJsonDocument::fromJson(text).isArray() ? QJsonValue(QJsonDocument::fromJson(text).array()) : QJsonValue(QJsonDocument::fromJson(text).object())); }

struct LanguageModel {
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    bool signedIn = false;
    QStringList switchedTo;
    std::shared_ptr<BVChooseLanguageViewModel> model;
    rx::PublishRelay<int> select;
    rx::PublishRelay<rx::Unit> done;
    QList<BVChooseLanguageModel> list;
    double alpha = -1;
    int successes = 0;
    rx::DisposeBag bag;

    LanguageModel() {
        auto services = BVChooseLanguageViewModel::Services::live();
        services.requests = requests;
        services.setLanguage = [this](const QString& code) { switchedTo.append(code); BVLanguageManager::shared().setLanguage(code); };
        services.isLoggedIn = [this] { return signedIn; };
        model = std::make_shared<BVChooseLanguageViewModel>(std::move(services));
        const auto out = model->transform({select.asObservable(), done.asObservable()});
        bag.insert(out.list.subscribe([this](const QList<BVChooseLanguageModel>& l) { list = l; }));
        bag.insert(out.buttonAlpha.subscribe([this](double a) { alpha = a; }));
        bag.insert(out.changeSuccess.subscribe([this](const rx::Unit&) { ++successes; }));
    }
    int checked() const {
        for (int i = 0; i < list.size(); ++i)
            if (list[i].isCheck) return i;
        return -1;
    }
};

int rowOf(const char* code) {
    const auto& table = BVLanguageManager::shared().data();
    for (int i = 0; i < table.size(); ++i)
        if (table[i].languageCode == QLatin1String(code)) return i;
    return -1;
}

} // namespace

TEST(ChooseLanguageViewModel, TheLanguageInUseIsCheckedAndDoneWakesOnlyForAnother) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("fr"));
    LanguageModel m;
    ASSERT_EQ(m.list.size(), 17);
    EXPECT_EQ(m.checked(), rowOf("fr"));
    EXPECT_EQ(m.alpha, 0.6);
    m.select.accept(rowOf("de"));
    EXPECT_EQ(m.checked(), rowOf("de"));
    EXPECT_EQ(m.alpha, 1.0);
    m.select.accept(rowOf("fr"));
    EXPECT_EQ(m.alpha, 0.6) << "back on the language in use";
    EXPECT_TRUE(m.switchedTo.isEmpty()) << "nothing changes before Done";
}

TEST(ChooseLanguageViewModel, AnUnknownStoredCodeChecksEnglish) {
    BVUserDefaults::set(QStringLiteral("xx-old"), BVUserDefaultsKey::languageCode);
    LanguageModel m;
    EXPECT_EQ(m.checked(), 0);
    EXPECT_EQ(m.list[0].languageCode, "en");
    m.select.accept(0);
    EXPECT_EQ(m.alpha, 0.6);
    m.select.accept(3);
    EXPECT_EQ(m.alpha, 1.0);
}

TEST(ChooseLanguageViewModel, DoneSwitchesFirstThenSendsEightOrThirteenRequestsAndWritesTheStores) {
    struct Case {
        bool signedIn;
        int requests;
    };
    for (const Case c : {Case{false, 8}, Case{true, 13}}) {
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
        LanguageModel m;
        m.signedIn = c.signedIn;
        m.requests->answers[BVCase::productCategory] = jsonOf(R"([{"id":"3","name":"FX"}])");
        m.requests->answers[BVCase::homeAffiche] = jsonOf(R"([{"id":"9","title":"Hallo","content":"Text"}])");
        m.select.accept(rowOf("de"));
        m.done.accept(rx::Unit{});
        EXPECT_EQ(m.switchedTo, QStringList{"de"});
        EXPECT_EQ(BVLanguageManager::shared().currentLanguage(), "de");
        EXPECT_EQ(m.requests->sent.size(), c.requests) << c.signedIn;
        EXPECT_EQ(m.requests->count(BVCase::updateUserLanguage), c.signedIn ? 1 : 0);
        EXPECT_EQ(m.requests->count(BVCase::homeCouponAlert), c.signedIn ? 1 : 0);
        EXPECT_EQ(m.requests->lastBody(BVCase::addFCMToken).value("lang").toString(), "de");
        const QJsonObject hot = m.requests->lastBody(BVCase::protocolList);
        EXPECT_EQ(hot.value("is_hot").toString(), "1");
        EXPECT_EQ(hot.value("page").toInt(), 1);
        EXPECT_EQ(hot.value("nums").toInt(), 20);
        EXPECT_EQ(m.successes, 1);
        const auto& categories = BVInstrumentStore::shared().productCategories();
        ASSERT_TRUE(categories);
        ASSERT_EQ(categories->size(), 2);
        EXPECT_TRUE(categories->first().id.isEmpty()) << "the blank hot-list tab comes first";
        ASSERT_TRUE(BVStartupPopupsStore::shared().afficheData().value());
        EXPECT_EQ(BVStartupPopupsStore::shared().afficheData().value()->title, "Hallo");
    }
}

// One failing request: nothing is written and no success; Done tries the whole batch again.
TEST(ChooseLanguageViewModel, AFailedRequestWritesNothingAndDoneRetries) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    LanguageModel m;
    m.requests->fail(BVCase::countrys);
    m.requests->answers[BVCase::productCategory] = jsonOf(R"([{"id":"3","name":"FX"}])");
    m.select.accept(rowOf("ja"));
    m.done.accept(rx::Unit{});
    EXPECT_EQ(m.successes, 0);
    EXPECT_FALSE(BVInstrumentStore::shared().productCategories());
    EXPECT_EQ(BVLanguageManager::shared().currentLanguage(), "ja") << "the language stays switched";
    m.requests->failures.clear();
    m.done.accept(rx::Unit{});
    EXPECT_EQ(m.successes, 1);
    EXPECT_EQ(m.switchedTo, (QStringList{"ja", "ja"}));
}

// A language change takes only the new texts: the same id keeps the stored record (not stored
// again), a new id replaces and stores it, an empty answer changes nothing.
TEST(PopupMerge, ALanguageChangeTakesTheTextsAndLeavesTheStoredCopy) {
    BVAfficheModel stored(jsonOf(R"({"id":"7","title":"Old","content":"Old text","nums":"2","show_pageid_arr":["1"]})"));
    stored.save();
    const BVAfficheModel fresh(jsonOf(R"({"id":"7","title":"Neu","content":"Neuer Text","nums":"5","show_pageid_arr":["1","2"]})"));
    const auto merged = mergeAffichePopup({fresh}, BVPopupMergeRule::languageChange);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->title, "Neu");
    EXPECT_EQ(merged->content, "Neuer Text");
    EXPECT_EQ(merged->showPageIdArr, stored.showPageIdArr) << "the page list stays";
    EXPECT_EQ(BVAfficheModel::load()->title, "Old") << "not stored again";

    EXPECT_FALSE(mergeAffichePopup({}, BVPopupMergeRule::languageChange));
    EXPECT_TRUE(BVAfficheModel::load()) << "an empty answer removes nothing";

    const BVAfficheModel other(jsonOf(R"({"id":"8","title":"Andere"})"));
    EXPECT_EQ(mergeAffichePopup({other}, BVPopupMergeRule::languageChange)->id, "8");
    EXPECT_EQ(BVAfficheModel::load()->id, "8");
}

namespace {

class LanguageScreenTest : public bvtest::WindowTest {
protected:
    void SetUp() override {
        window->makeKeyAndVisible();
        BVRouteScreens::reset();
        BVRouteScreens::add<kit::ViewController>(BVScreenName::tabBar);
        sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::languageDidChange,
                                                             [this](const sys::Notification&) { ++changes; }, bag);
    }
    void TearDown() override {
        BVRouteScreens::reset();
        WindowTest::TearDown();
    }
    // The language screen pushed on a navigation stack that is the window's root, over `requests`.
    BVChooseLanguageViewController* openScreen(std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>()) {
        nav = new kit::NavigationController(new kit::ViewController);
        window->setRootViewController(nav);
        auto* screen = new BVChooseLanguageViewController;
        auto services = BVChooseLanguageViewModel::Services::live();
        services.requests = std::move(requests);
        services.isLoggedIn = [] { return false; };
        screen->setViewModel(std::make_shared<BVChooseLanguageViewModel>(std::move(services)));
        nav->pushViewController(screen, false);
        run();
        return screen;
    }
    int changes = 0;
    rx::DisposeBag bag;
    kit::NavigationController* nav = nullptr;
};

} // namespace

// Rows: one card, the last without its line; Done dim until another language is tapped; after the
// batch the window gets a new root and "languageDidChange" is posted.
TEST_F(LanguageScreenTest, TappingARowAndDoneRebuildsTheRoot) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    auto requests = std::make_shared<bvtest::FakeRequests>();
    BVChooseLanguageViewController* screen = openScreen(requests);
    BVChooseLanguageCell* first = screen->row(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel()->text(), "English");
    EXPECT_FALSE(first->stateImageView()->isHidden());
    EXPECT_EQ(first->contentView()->maskedCorners(), unsigned(kit::TopCorners));
    EXPECT_FALSE(first->lineView()->isHidden());
    EXPECT_EQ(screen->rightButton()->alpha(), 0.6);
    EXPECT_FALSE(screen->rightButton()->isUserInteractionEnabled());

    BVChooseLanguageCell* german = screen->row(rowOf("de"));
    ASSERT_TRUE(german);
    bvtest::tapOn(window.get(), german);
    run();
    EXPECT_FALSE(screen->row(rowOf("de"))->stateImageView()->isHidden());
    EXPECT_TRUE(screen->row(0)->stateImageView()->isHidden());
    EXPECT_EQ(screen->rightButton()->alpha(), 1.0);
    kit::Button* done = screen->rightButton();
    bvtest::tapOn(window.get(), done);
    run();
    EXPECT_EQ(requests->sent.size(), 8);
    EXPECT_NE(window->rootViewController(), nav) << "a new root";
    EXPECT_EQ(changes, 1);
}

// Done reads as it acts: dim in the theme's text colour and deaf to taps while the language in use
// is picked, fully opaque in the accent blue for another one, in both themes. The last row closes
// the card with its bottom corners and shows no line.
TEST_F(LanguageScreenTest, DoneTakesTheAccentOnlyForAnotherLanguageAndTheLastRowClosesTheCard) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    BVChooseLanguageViewController* screen = openScreen();
    kit::Button* done = screen->rightButton();
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(done->titleColor(), GlobalPicker::themeTextPrimary().at(theme)) << theme;
    }
    const auto tapRow = [&](int index) {
        screen->collectionView()->scrollToItem({0, index}, kit::CollectionScrollPosition::CenteredVertically, false);
        run();
        BVChooseLanguageCell* cell = screen->row(index);
        ASSERT_TRUE(cell);
        bvtest::tapOn(window.get(), cell);
        run();
    };
    const int last = int(BVLanguageManager::shared().data().size()) - 1;
    tapRow(last);
    EXPECT_EQ(done->alpha(), 1.0);
    EXPECT_TRUE(done->isUserInteractionEnabled());
    for (int theme : {1, 0}) {
        kit::Theme::setIndex(theme);
        EXPECT_EQ(done->titleColor(), GlobalPicker::themeBlueColor()) << theme;
    }
    BVChooseLanguageCell* closing = screen->row(last);
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->contentView()->maskedCorners(), unsigned(kit::BottomCorners));
    EXPECT_EQ(closing->contentView()->cornerRadius(), 14);
    EXPECT_TRUE(closing->lineView()->isHidden());
    EXPECT_FALSE(closing->stateImageView()->isHidden());

    tapRow(0);
    EXPECT_EQ(done->alpha(), 0.6);
    EXPECT_FALSE(done->isUserInteractionEnabled());
    EXPECT_EQ(done->titleColor(), GlobalPicker::themeTextPrimary().at(0));
}

// A failed request of the batch: the overlay goes, the screen stays with the new row checked and
// Done still on, the interface is not rebuilt; a second Done runs the switch and the batch again.
TEST_F(LanguageScreenTest, AFailedBatchKeepsTheScreenAndASecondDoneRebuilds) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    auto requests = std::make_shared<bvtest::FakeRequests>();
    // The country list fails half a second after it was asked for.
    bool failing = true;
    requests->respond = [&, scheduler = clock](const BVAPI& api) -> std::optional<rx::Single<sys::JSON>> {
        if (!failing || !bvtest::Endpoint(BVCase::countrys).matches(api)) return std::nullopt;
        return rx::Single<sys::JSON>::just(sys::JSON(QJsonValue())).delay(std::chrono::milliseconds(500), scheduler).flatMap([](const sys::JSON&) {
            return rx::Single<sys::JSON>::error(bvtest::FakeRequests::refusal());
        });
    };
    BVChooseLanguageViewController* screen = openScreen(requests);
    BVChooseLanguageCell* german = screen->row(rowOf("de"));
    ASSERT_TRUE(german);
    bvtest::tapOn(window.get(), german);
    run();
    kit::Button* done = screen->rightButton();
    bvtest::tapOn(window.get(), done);
    run(100);
    EXPECT_TRUE(BVProgressHUD::isShowNow()) << "the batch runs under the overlay";
    EXPECT_EQ(BVLanguageManager::shared().currentLanguage(), "de") << "switched before the batch";
    run();
    EXPECT_FALSE(BVProgressHUD::isShowNow());
    EXPECT_EQ(window->rootViewController(), nav) << "no rebuild";
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_FALSE(screen->row(rowOf("de"))->stateImageView()->isHidden());
    EXPECT_EQ(done->alpha(), 1.0);
    EXPECT_TRUE(done->isUserInteractionEnabled());
    EXPECT_EQ(changes, 0);

    failing = false;
    const qsizetype before = requests->sent.size();
    bvtest::tapOn(window.get(), done);
    run();
    EXPECT_EQ(requests->sent.size() - before, 8);
    EXPECT_NE(window->rootViewController(), nav) << "rebuilt";
    EXPECT_EQ(changes, 1);
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// A tap reloads the list into reused rows: each row's name is measured for its own text, so no
// name is cut short, however the rows were dealt out before.
TEST_F(LanguageScreenTest, AfterATapEveryNameShowsInFull) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    BVChooseLanguageViewController* screen = openScreen();
    for (const char* code : {"de", "ja", "pt-BR"}) {
        SCOPED_TRACE(code);
        BVChooseLanguageCell* picked = screen->row(rowOf(code));
        ASSERT_TRUE(picked);
        bvtest::tapOn(window.get(), picked);
        run();
        int shown = 0;
        const auto& table = BVLanguageManager::shared().data();
        for (int i = 0; i < table.size(); ++i) {
            BVChooseLanguageCell* cell = screen->row(i);
            if (!cell || cell->isHidden()) continue;
            ++shown;
            EXPECT_EQ(cell->titleLabel()->text(), table[i].name);
            EXPECT_FALSE(cell->titleLabel()->isTruncated()) << table[i].name.toStdString();
            EXPECT_GE(cell->titleLabel()->frame().width() + 0.5, cell->titleLabel()->intrinsicContentSize().width()) << table[i].name.toStdString();
        }
        EXPECT_GE(shown, 8);
    }
}

// A window opened in English and switched to Arabic from the list: the rebuilt interface reads
// right to left throughout, so a screen's back button stands at the right edge, pointing right.
TEST_F(LanguageScreenTest, SwitchingToArabicMirrorsTheRebuiltScreens) {
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window->setLanguage(QStringLiteral("en"));  // as the app opens its window
    BVRouteScreens::add(BVScreenName::tabBar, [] {
        auto* nav = new kit::NavigationController(new kit::ViewController);
        nav->pushViewController(new BVAccountSetViewController, false);
        return nav;
    });
    BVChooseLanguageViewController* screen = openScreen();
    const int arabic = rowOf("ar");
    screen->collectionView()->scrollToItem({0, arabic}, kit::CollectionScrollPosition::CenteredVertically, false);
    run();
    BVChooseLanguageCell* row = screen->row(arabic);
    ASSERT_TRUE(row);
    bvtest::tapOn(window.get(), row);
    run();
    kit::Button* done = screen->rightButton();
    bvtest::tapOn(window.get(), done);
    run();
    auto* rebuilt = dynamic_cast<kit::NavigationController*>(window->rootViewController());
    ASSERT_TRUE(rebuilt);
    auto* settings = dynamic_cast<BVAccountSetViewController*>(rebuilt->topViewController());
    ASSERT_TRUE(settings);
    run();
    EXPECT_TRUE(settings->view()->isRightToLeft());
    kit::Button* back = settings->xNavBar()->leftButton();
    const QRectF backFrame = back->convertRect(back->bounds(), nullptr);
    EXPECT_GT(backFrame.center().x(), window->bounds().width() / 2) << "the back button at the right";
    EXPECT_EQ(settings->xNavBar()->arrowImageView()->image().name(), "nav_back_rtl");
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    window->setLanguage(QStringLiteral("en"));
}

// The row's arrow points the way the language reads, from when the row is made: mirrored in
// Arabic, as drawn in English. (Mirrored before or after it is drawn, the pixels differ a little at
// the edges; the picture is far nearer the one than the other.)
TEST(AccountLanguageCell, TheArrowIsMirroredInARightToLeftLanguage) {
    const QImage drawn = kit::Image::named(QStringLiteral("acc_arrow_right")).toImage();
    const QImage mirrored = drawn.mirrored(true, false);
    const auto distance = [](const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
        return sum;
    };
    for (const char* code : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(code));
        BVAccountLanguageCell cell;
        const QImage shown = cell.arrowImageView()->image().toImage();
        ASSERT_EQ(shown.size(), drawn.size());
        const bool rightToLeft = QLatin1String(code) == QLatin1String("ar");
        EXPECT_LT(distance(shown, rightToLeft ? mirrored : drawn) * 4, distance(shown, rightToLeft ? drawn : mirrored)) << code;
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

TEST(AccountLanguageCell, ShowsTheNativeNameOfTheLanguageInUseOrEnglish) {
    BVAccountLanguageCell cell;
    BVLanguageManager::shared().setLanguage(QStringLiteral("de"));
    cell.configure(QStringLiteral("Sprache"), kit::ImagePicker{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(cell.languageLabel()->text(), "Deutsch");
    EXPECT_EQ(cell.titleLabel()->text(), "Sprache");
    BVUserDefaults::set(QStringLiteral("xx"), BVUserDefaultsKey::languageCode);
    cell.configure(QStringLiteral("Language"), kit::ImagePicker{});
    EXPECT_EQ(cell.languageLabel()->text(), "English");
    EXPECT_EQ(cell.bgView()->maskedCorners(), unsigned(kit::TopCorners));
}
