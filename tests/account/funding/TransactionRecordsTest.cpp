// The transaction records: decoding, the view model headless (what a load sends, paging and the
// footer rules, the one switch), the cell and height choice, the amount's sign and colour, and
// the route a record opens.
#include "account/endpoints/BVAccountEndpoints.h"
#include "base/model/BVListRefresh.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "support/FakeClock.h"
#include "support/FakeRequests.h"
#include "support/ViewHost.h"
#include "support/VirtualTime.h"
#include "support/WindowTest.h"

#include "account/funds/BVFundsDetailRecordFilterButtonView.h"
#include "account/transactions/BVTransactionDetailFilterButtonView.h"
#include "account/transactions/BVTransactionDetailsCells.h"
#include "account/transactions/BVTransactionRecordViewController.h"
#include "account/transactions/BVTransactionRecordViewModel.h"
#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVRecordTimeOrderBar.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Text that is not a JSON object gives an empty object rather than an error, so a typing mistake
// in a test shows up as missing fields.
sys::JSON parsedRecord(const char* text) { return sys::JSON(QJsonDocument::fromJson(QByteArray(text)).object()); }

// One page of the answer, with ids counting up from `first`: 15 rows from 21 carry the ids 21 to
// 35. The total is passed apart from the count, so a page can promise more rows than it holds, or
// than will ever come.
sys::JSON transactionPage(int count, const QString& total, int first = 1) {
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"id", QString::number(first + i)}, {"amount", "-2.5"}, {"type_name", "2"}});
    return sys::JSON(QJsonObject{{"total", total}, {"list", rows}});
}

// Drives the view model without a page: the subjects stand for the page's inputs, and the two
// lists keep every list and footer state that comes out, in order. Members are destroyed in
// reverse order, so `bag` stays last; its subscriptions write into `lists` and `footers` and must
// end before those go.
struct TransactionRecords : ::testing::Test {
    bvtest::VirtualTime time;
    std::shared_ptr<bvtest::FakeRequests> requests = std::make_shared<bvtest::FakeRequests>();
    // The last day of a long month, chosen to matter for the default range: three months earlier
    // there is no 31st.
    std::shared_ptr<bvtest::FakeClock> clock =
        std::make_shared<bvtest::FakeClock>(QDateTime(QDate(2026, 5, 31), QTime(10, 30), QTimeZone::utc()));
    BVTransactionRecordViewModel vm{{requests, clock}};
    rx::PublishSubject<rx::Unit> reload, getData;
    rx::PublishSubject<BVDetailTimeRange> queryTime;
    rx::PublishSubject<std::pair<QString, QString>> queryOrder;
    rx::PublishSubject<QString> queryBreed;
    QList<QList<BVTransactionRecordModel>> lists;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    // The footer is listened to before transform() connects the inputs, so a state sent while
    // connecting is not lost. The flush then lets scheduled work run, and each test starts from
    // rest.
    void SetUp() override {
        vm.refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        vm.transform({reload.asObservable(), getData.asObservable(), queryTime.asObservable(), queryOrder.asObservable(), queryBreed.asObservable()})
            .list.subscribe([this](const QList<BVTransactionRecordModel>& list) { lists.append(list); })
            .disposed(bag);
        time.flush();
    }
    // Replaces the standing answer, so a test sets the next page just before the action that loads
    // it.
    void answer(const sys::JSON& json) { requests->answers.insert_or_assign(BVCase::amountLog, json); }
    QJsonObject body() const { return requests->lastBody(BVCase::amountLog); }
    int sent() const { return requests->count(BVCase::amountLog); }
    // Flushes after the event, so that a load which is not held has been sent and answered when
    // this returns and the caller can check at once.
    void fire(rx::PublishSubject<rx::Unit>& s) {
        s.onNext(rx::Unit());
        time.flush();
    }
    // Pulls the footer for a further page. Whether a request goes out is up to the view model, so
    // tests compare sent() before and after.
    void more() {
        vm.refreshInputs.beginFooterRefresh.onNext(rx::Unit());
        time.flush();
    }
};

} // namespace

TEST(TransactionRecordModels, DecodesTextsAndAnOrderOnlyWhenThereIsOne) {
    // A number in the JSON becomes the same text as a quoted one: -12.5 and "-12.5" both give
    // "-12.5".
    const BVTransactionRecordModel plain(parsedRecord(R"({"amount": -12.5, "type_name": "1", "order": {"qhname": "Gold", "discount": "0.00"}})"));
    EXPECT_EQ(plain.amount, "-12.5");
    ASSERT_TRUE(plain.order.has_value());
    EXPECT_EQ(plain.order->futureName, "Gold");
    EXPECT_EQ(plain.order->discount, "0.00");
    EXPECT_EQ(BVTransactionRecordModel(parsedRecord(R"({"amount": "-12.5"})")).amount, "-12.5");
    // Null, an empty object, an empty array, a plain string and a missing key all count as no
    // order; code that tests `order` relies on this to pick the card without one.
    for (const char* none : {R"({"order": null})", R"({"order": {}})", R"({"order": []})", R"({"order": "x"})", "{}"})
        EXPECT_FALSE(BVTransactionRecordModel(parsedRecord(none)).order.has_value()) << none;
    // An array with something in it does count as an order, but its fields are not read from the
    // element: the order is there and its name is empty.
    const BVTransactionRecordModel listed(parsedRecord(R"({"order": [{"qhname": "Gold"}]})"));
    ASSERT_TRUE(listed.order.has_value());
    EXPECT_EQ(listed.order->futureName, "");
}

TEST_F(TransactionRecords, FirstLoadSendsTheDefaultQuery) {
    answer(transactionPage(20, "35"));
    fire(getData);
    const QJsonObject first = body();
    EXPECT_EQ(first.value("type").toString(), "2");
    EXPECT_EQ(first.value("page").toVariant().toInt(), 1);
    EXPECT_EQ(first.value("size").toVariant().toInt(), 20);
    EXPECT_EQ(first.value("ordertype").toString(), "0");
    EXPECT_EQ(first.value("paytype").toString(), "0");
    EXPECT_EQ(first.value("prono").toString(), "");
    // Both ends are seconds since the epoch sent as text, and both come from the injected clock; a
    // view model reading the system time would fail here.
    EXPECT_EQ(first.value("endtime").toString(), QString::number(clock->now().toSecsSinceEpoch()));
    // Calendar months, not a fixed number of days: 31 May 2026 less three months is 28 February,
    // as February has no 31st. Counting back 90 days would give 2 March.
    EXPECT_EQ(first.value("starttime").toString(), QString::number(clock->now().addMonths(-3).toSecsSinceEpoch()));
}

TEST_F(TransactionRecords, FootersFollowTheTotalAndThePagesThatArrive) {
    // 20 of 35: more; 15 more: still more; then every record is shown and nothing is sent.
    answer(transactionPage(20, "35"));
    fire(getData);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    answer(transactionPage(15, "35", 21));
    more();
    EXPECT_EQ(body().value("page").toVariant().toInt(), 2);
    EXPECT_EQ(lists.last().size(), 35);
    // All 35 of 35 rows are shown, yet the footer stays open: a further page is judged by its own
    // length, and 15 rows are enough to keep it so.
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    // This pull finds the total already reached, so it ends the footer without a request.
    const int before = sent();
    more();
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);

    struct First { int count; const char* total; BVFooterState footer; };
    // A first page is judged against the total instead: 16 of 16 ends the list, 15 of 16 leaves it
    // open, and an empty result hides the footer rather than saying that nothing more is left.
    for (const First& c : {First{12, "12", BVFooterState::NoMoredData}, First{16, "16", BVFooterState::NoMoredData},
                           First{15, "16", BVFooterState::Default}, First{0, "0", BVFooterState::Hidden}}) {
        answer(transactionPage(c.count, c.total));
        fire(reload);
        EXPECT_EQ(footers.last(), c.footer) << c.count << "/" << c.total;
    }
    // A short further page ends the list even when the total promises more.
    answer(transactionPage(20, "50"));
    fire(reload);
    // 14 rows is one short of what kept the list open above, so it ends at 34 of the promised 50.
    answer(transactionPage(14, "50", 21));
    more();
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
}

TEST_F(TransactionRecords, FiltersRenewTheTotalRetryKeepsThemAndANewerLoadWins) {
    // Closes the footer with a total of 12. Were that total kept after the filter changes, the 20
    // rows of the next answer would already exceed it and no further page could be asked for.
    answer(transactionPage(12, "12"));
    fire(getData);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    answer(transactionPage(20, "50"));
    queryTime.onNext(BVDetailTimeRange{BVDetailTimeRange::Preset::Week, {}, {}});
    time.flush();
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    more();
    EXPECT_EQ(body().value("page").toVariant().toInt(), 2);
    // Three requests so far: the first load, the week's and its second page. Choosing the week
    // again must leave the count there.
    queryTime.onNext(BVDetailTimeRange{BVDetailTimeRange::Preset::Week, {}, {}});
    time.flush();
    const int afterSame = sent();
    EXPECT_EQ(afterSame, 3);  // the same range again loads nothing

    // The pair is sent as ordertype and paytype, in that order. The reload then has to carry all
    // chosen filters and start at page 1, though page 2 had been reached before.
    queryOrder.onNext({"1", "4"});
    queryBreed.onNext("XAUUSD");
    time.flush();
    fire(reload);
    EXPECT_EQ(body().value("ordertype").toString(), "1");
    EXPECT_EQ(body().value("paytype").toString(), "4");
    EXPECT_EQ(body().value("prono").toString(), "XAUUSD");
    EXPECT_EQ(body().value("page").toVariant().toInt(), 1);

    // A held filter load is abandoned by a newer one.
    requests->hold(BVCase::amountLog);
    queryBreed.onNext("EURUSD");
    time.flush();
    queryBreed.onNext("");
    time.flush();
    // Counted just before the release, so that exactly one more list proves the abandoned load
    // delivered nothing.
    const int shown = int(lists.size());
    requests->release(BVCase::amountLog, transactionPage(3, "3"));
    time.flush();
    EXPECT_EQ(lists.size(), shown + 1);  // only the newest answer shows
    EXPECT_EQ(lists.last().size(), 3);
}

TEST(TransactionRecordCells, CellHeightSignColourAndRoute) {
    struct Case { const char* json; const char* id; double height; };
    // Of the discounts tried, only "0.00" gives the card without a coupon row; an empty text and "
    // 0" give the coupon card, which is 26 taller. A record without an order has its own
    // identifier at the plain height.
    for (const Case& c : {Case{R"({"order": {"discount": "0.00", "qhname": "Gold"}})", "Cell", 140},
                          Case{R"({"order": {"discount": "5", "qhname": "Gold"}})", "CouponCell", 166},
                          Case{R"({"order": {"discount": "", "qhname": "Gold"}})", "CouponCell", 166},
                          Case{R"({"order": {"discount": " 0", "qhname": "Gold"}})", "CouponCell", 166},
                          Case{R"({"description": "Fee"})", "NullCell", 140}}) {
        const BVTransactionRecordModel record(parsedRecord(c.json));
        EXPECT_EQ(BVTransactionCells::identifier(record), c.id) << c.json;
        EXPECT_EQ(BVTransactionCells::designHeight(record), c.height) << c.json;
    }
    struct Sign { const char* type; const char* amount; const char* text; int colour; };  // colour: 0 text, 1 up, 2 down, 3 grey
    // Type "1" is coloured by sign and gets a plus when positive; zero has neither sign nor trade
    // colour, and text that is no number leaves the bare "$" in grey. Type "2" shows no plus and
    // carries no colour of its own, which is an invalid QColor.
    for (const Sign& s : {Sign{"1", "1234.5", "$+1,234.50", 1}, Sign{"1", "-3", "$-3.00", 2}, Sign{"1", "0", "$0.00", 3},
                          Sign{"1", "abc", "$", 3}, Sign{"2", "-50", "$-50.00", 0}, Sign{"2", "50", "$50.00", 0}}) {
        BVTransactionRecordModel record;
        record.typeName = s.type;
        record.amount = s.amount;
        const BVTransactionAmount amount = BVTransactionAmount::of(record);
        EXPECT_EQ(amount.text, s.text) << s.amount;
        // The up and down colours are asked of the manager rather than written out, so the cases
        // hold whichever way round it has them.
        const QColor expected = s.colour == 1 ? BVTradeColorManager::shared().selfUpColor()
                                : s.colour == 2 ? BVTradeColorManager::shared().selfDownColor()
                                : s.colour == 3 ? GlobalPicker::unchangedGrey()
                                                : QColor();
        EXPECT_EQ(amount.color, expected) << s.amount;
    }
    struct Route { const char* type; const char* closed; const char* route; };
    // Only type "2" at status "0" leads to the order's own page; the other routes lead to the
    // history. A type with no rule of its own, here "9", opens the history at status "1" and
    // nothing at "0". The order number is percent-encoded, so "BV 1" arrives as BV%201.
    for (const Route& r : {Route{"1", "0", "bv://position/history/detail?a=BV%201"}, Route{"2", "1", "bv://position/history/detail?a=BV%201"},
                           Route{"2", "0", "bv://position/order/detail?a=BV%201"}, Route{"3", "0", "bv://position/history/detail?a=BV%201"},
                           Route{"9", "1", "bv://position/history/detail?a=BV%201"}, Route{"9", "0", ""}}) {
        BVTransactionRecordModel record;
        record.typeName = r.type;
        record.positionStatus = r.closed;
        record.order = BVOrderModel();
        record.order->ordersn = "BV 1";
        EXPECT_EQ(BVTransactionRecordViewController::recordRoute(record), r.route) << r.type << r.closed;
    }
    // With neither type nor order the route is empty.
    EXPECT_EQ(BVTransactionRecordViewController::recordRoute(BVTransactionRecordModel()), "");
}

// The bar reads date range, order kinds, instrument from the leading edge, mirrored in a
// right-to-left language, and each button asks for its own panel.
TEST(TransactionRecordBar, TimeLeadsThenOrderThenInstrumentInReadingOrder) {
    // Notes the panels in the order they are asked for, so a swapped, missing or doubled call
    // shows in one comparison.
    struct Asked : BVRecordTimeOrderBarDelegate {
        QStringList panels;
        void timeButtonTapped(bool) override { panels << "time"; }
        void orderButtonTapped(bool) override { panels << "order"; }
        void breedButtonTapped(bool) override { panels << "breed"; }
    };
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        // Set before the bar is made, so that the bar is built and laid out in this language's
        // direction.
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool rtl = QByteArray(language) == "ar";
        bvtest::VirtualTime time;
        Asked asked;
        BVRecordTimeOrderBar bar;
        bar.delegate = &asked;
        const double width = screenWidth();
        bvtest::ViewHost host;
        host.show(bar, {0, 100, width, 44});
        const QList<kit::Button*> reading{bar.timeButton(), bar.orderButton(), bar.breedButton()};
        for (int i = 0; i + 1 < reading.size(); ++i) {
            const QRectF a = reading[i]->frame(), b = reading[i + 1]->frame();
            EXPECT_TRUE(rtl ? a.left() > b.left() : a.left() < b.left()) << i;
        }
        // The gap is measured from the leading edge: the left one in English, the right one in
        // Arabic.
        EXPECT_NEAR(rtl ? width - bar.timeButton()->frame().right() : bar.timeButton()->frame().left(), scaledToWidth(24), 1);
        EXPECT_NEAR(bar.orderButton()->frame().center().x(), width / 2, 1);
        for (kit::Button* button : reading) {
            host.tap(button);
            // Virtual time moves on after each tap, so that no tap follows close on the one
            // before.
            time.scheduler->advanceBy(std::chrono::milliseconds(600));
        }
        EXPECT_EQ(asked.panels, QStringList({"time", "order", "breed"}));
    }
    // The language manager is shared with the tests that run later, and the loop leaves it on
    // Arabic.
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// A filter chosen while a pull is under way: the newer load's list shows, and the pull's spinner
// still ends, also when that load fails.
TEST_F(TransactionRecords, AFilterDuringAPullEndsThePullsSpinner) {
    int ended = 0;
    vm.refreshOutputs.endHeaderRefreshRespond.drive([&ended](const rx::Unit&) { ++ended; }).disposed(bag);
    answer(transactionPage(5, "5"));
    fire(getData);
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        const int before = ended;
        // Keeps the pull unanswered, so that it is still under way when the filter is chosen.
        requests->hold(BVCase::amountLog);
        vm.refreshInputs.beginHeaderRefresh.onNext(rx::Unit());
        time.flush();
        // Takes the held pull out as a function to be called later; requests sent from here on are
        // answered, or refused, straight away.
        const auto answerPull = requests->stopHolding(BVCase::amountLog);
        if (fails) requests->fail(BVCase::amountLog);
        else answer(transactionPage(3, "3"));
        // Another instrument in each round, so that the filter really changes and a load is sent.
        queryBreed.onNext(fails ? "EURUSD" : "XAUUSD");
        time.flush();
        // Exactly one end per pull: none would leave the spinner turning.
        EXPECT_EQ(ended, before + 1);
        // In the failing round these 3 rows are still those of the round before, as a failed load
        // leaves the list alone.
        EXPECT_EQ(lists.last().size(), 3);
        // The answer of 9 rows arrives after the filter's load has finished. It must neither
        // replace the list nor end the spinner a second time.
        answerPull(transactionPage(9, "9"));  // too late: the filter's list stays
        time.flush();
        EXPECT_EQ(lists.last().size(), 3);
        EXPECT_EQ(ended, before + 1);
    }
}

namespace {
struct TransactionRecordBarWindow : bvtest::WindowTest {
    // Restoring the language here rather than at the end of a test also covers a test that a
    // failed ASSERT leaves early.
    void TearDown() override {
        bvtest::WindowTest::TearDown();
        BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
    }
};
} // namespace

// Each arrow of the transaction records' bar follows its title in the reading direction: right of
// it left to right, left of it right to left; a tap on a button still asks for its panel.
TEST_F(TransactionRecordBarWindow, EachArrowFollowsItsTitleInTheReadingDirection) {
    struct Asked : BVRecordTimeOrderBarDelegate {
        QStringList panels;
        void timeButtonTapped(bool) override { panels << "time"; }
        void orderButtonTapped(bool) override { panels << "order"; }
        void breedButtonTapped(bool) override { panels << "breed"; }
    };
    window->makeKeyAndVisible();
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool rtl = QByteArray(language) == "ar";
        Asked asked;
        // A new bar for each language, made after the switch, so the check does not depend on an
        // existing bar turning round.
        auto* bar = new BVTransactionDetailFilterButtonView;
        bar->delegate = &asked;
        window->addSubview(bar);
        bar->setFrame({0, 100, 375, 44});
        run(0);
        for (kit::Button* button : {bar->timeButton(), bar->orderButton(), bar->breedButton()}) {
            // Both frames are in the button's own coordinates and can be compared directly.
            const QRectF arrow = button->imageView()->frame(), title = button->titleLabel()->frame();
            // An arrow without width would pass the comparisons below without showing anything, so
            // the test stops here.
            ASSERT_GT(arrow.width(), 0);
            if (rtl) EXPECT_LE(arrow.right(), title.left() + 0.01) << button->title().toStdString();
            else EXPECT_GE(arrow.left(), title.right() - 0.01) << button->title().toStdString();
        }
        tap(bar->orderButton());
        EXPECT_EQ(asked.panels, QStringList({"order"}));
        EXPECT_TRUE(bar->orderButton()->isSelected());
        // The next round puts its own bar at the same place, where this one would otherwise still
        // lie.
        delete bar;
    }
}

// Each button takes a third of the screen less 48: a tap beside a short title, within that third,
// still opens its panel; the outer titles keep to the bar's ends, 24 in.
TEST_F(TransactionRecordBarWindow, EachButtonAnswersAcrossItsThird) {
    struct Asked : BVRecordTimeOrderBarDelegate {
        QStringList panels;
        void timeButtonTapped(bool) override { panels << "time"; }
        void orderButtonTapped(bool) override { panels << "order"; }
        void breedButtonTapped(bool) override { panels << "breed"; }
    };
    window->makeKeyAndVisible();
    Asked asked;
    auto* bar = new BVTransactionDetailFilterButtonView;
    bar->delegate = &asked;
    window->addSubview(bar);
    bar->setFrame({0, 100, 375, 44});
    run(0);
    // If lengths are unscaled at this width, the inset is 24 and a column (375 - 48) / 3 = 109, so
    // the thirds start at 24, 133 and 242 and the last ends at 351.
    const double column = (375 - scaledToWidth(48)) / 3, inset = scaledToWidth(24);
    // Title and arrow joined in the bar's coordinates: what is drawn, as against the button's
    // frame, which is wider.
    const auto content = [bar](kit::Button* b) {
        return b->titleLabel()->convertRect(b->titleLabel()->bounds(), bar).united(b->imageView()->convertRect(b->imageView()->bounds(), bar));
    };
    EXPECT_NEAR(content(bar->timeButton()).left(), inset, 0.5);
    EXPECT_NEAR(content(bar->breedButton()).right(), 375 - inset, 0.5);
    // Needed for the taps to mean anything: the content must end at least 8 before the edge of its
    // third, so that a tap 4 before that edge lands beside it.
    ASSERT_LT(content(bar->timeButton()).right(), inset + column - 8) << "a title shorter than its third";
    // Unscaled, the taps fall at x = 129 and x = 246, each 4 inside the inner edge of an outer
    // third; y = 122 is the middle of a bar 44 high at 100.
    bvtest::tap(window.get(), QPointF(inset + column - 4, 122));
    run(600);
    bvtest::tap(window.get(), QPointF(375 - inset - column + 4, 122));
    run(600);
    EXPECT_EQ(asked.panels, QStringList({"time", "breed"}));
}

// A theme switch: the transaction records' bar recolours its unselected titles and swaps their
// arrow, a selected button keeping the accent and the up arrow; the funds record bar keeps the
// look of the theme it was made in, its background alone following the theme.
TEST_F(TransactionRecordBarWindow, AThemeSwitchRestylesTheTransactionBarAndOnlyTheFundsBarsBackground) {
    kit::Theme::setIndex(0);
    auto* transactions = new BVTransactionDetailFilterButtonView;
    auto* funds = new BVFundsDetailRecordFilterButtonView;
    for (kit::View* bar : std::initializer_list<kit::View*>{transactions, funds}) window->addSubview(bar);
    transactions->setFrame({0, 100, 375, 44});
    funds->setFrame({0, 200, 375, 44});
    run(0);
    // Selected before the switch, so that one button is restyled in its selected state while its
    // neighbours are not.
    tap(transactions->orderButton());
    ASSERT_TRUE(transactions->orderButton()->isSelected());
    // An unselected title has the theme's primary text colour at 70 percent opacity; 0 is the dark
    // theme, 1 the light one.
    const auto normal = [](int theme) {
        QColor colour = GlobalPicker::themeTextPrimary().at(theme);
        colour.setAlphaF(0.7f);
        return colour;
    };
    // The name ending in "lt" belongs to the dark theme, the plain one to the light theme;
    // swapping them would turn the checks round.
    const kit::Image darkArrow = kit::Image::named(QStringLiteral("detail_down_lt"));
    const kit::Image lightArrow = kit::Image::named(QStringLiteral("detail_down"));
    kit::Theme::setIndex(1);
    run(0);
    for (kit::Button* b : {transactions->timeButton(), transactions->breedButton()}) {
        EXPECT_EQ(b->titleColor(), normal(1));
        EXPECT_EQ(b->currentImage().name(), lightArrow.name());
    }
    EXPECT_EQ(transactions->orderButton()->titleColor(kit::StateSelected), GlobalPicker::themeBlueColor());
    EXPECT_EQ(transactions->orderButton()->currentImage().name(), QStringLiteral("detail_arrow_up"));
    // The funds bar still has the colour and arrow of theme 0 after the switch; only its
    // background, checked below, has moved on.
    for (kit::Button* b : {funds->timeButton(), funds->orderButton()}) {
        EXPECT_EQ(b->titleColor(), normal(0)) << "made in the dark theme";
        EXPECT_EQ(b->currentImage().name(), darkArrow.name());
    }
    EXPECT_EQ(funds->backgroundColor(), GlobalPicker::themeBackgroundPage().at(1));
    EXPECT_EQ(transactions->backgroundColor(), GlobalPicker::themeBackgroundPage().at(1));
}

// The instrument panel closed: its button shows the chosen code, or "品种" again without one, and
// the bar closes.
TEST_F(TransactionRecordBarWindow, TheInstrumentButtonShowsTheChoiceOrItsOwnTitle) {
    auto* bar = new BVTransactionDetailFilterButtonView;
    window->addSubview(bar);
    bar->setFrame({0, 100, 375, 44});
    run(0);
    tap(bar->breedButton());
    // Without an open bar to begin with, the check that it closes would prove nothing.
    ASSERT_TRUE(bar->isOpen);
    struct Case { const char* title; QString shown; };
    // The empty code comes second on purpose: by then the button shows XAUUSD, so its own title
    // has to be put back and not merely left.
    for (const Case& c : {Case{"XAUUSD", QStringLiteral("XAUUSD")}, Case{"", sys::localized(QStringLiteral("品种"))}}) {
        bar->updateBreedButton(false, QString::fromLatin1(c.title));
        run(0);
        EXPECT_EQ(bar->breedButton()->title(), c.shown);
        EXPECT_FALSE(bar->breedButton()->isSelected());
        EXPECT_FALSE(bar->isOpen);
        // The title's width changes with the text, but the button must keep its trailing edge, at
        // 351 when unscaled, and grow or shrink on the other side.
        EXPECT_NEAR(bar->breedButton()->frame().right(), 375 - scaledToWidth(24), 0.5) << "at the trailing end";
    }
}

// The funds record bar in both reading directions: the date range a third of the screen less 48
// wide at the leading end, 24 in, its content at its frame's left and each arrow right of its
// title; the status centred.
TEST_F(TransactionRecordBarWindow, TheFundsRecordBarKeepsItsContentLeftInBothDirections) {
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool rtl = QByteArray(language) == "ar";
        auto* bar = new BVFundsDetailRecordFilterButtonView;
        window->addSubview(bar);
        bar->setFrame({0, 100, 375, 44});
        run(0);
        const double column = (375 - scaledToWidth(48)) / 3, inset = scaledToWidth(24);
        kit::Button* time = bar->timeButton();
        EXPECT_NEAR(time->frame().width(), column, 0.01);
        // The frame itself is mirrored: 24 from the left edge in English and from the right edge
        // in Arabic.
        EXPECT_NEAR(rtl ? 375 - time->frame().right() : time->frame().left(), inset, 0.01);
        const QRectF title = time->titleLabel()->frame(), arrow = time->imageView()->frame();
        // These frames are relative to the button, so 0 is its left edge. The content starts there
        // in both languages, although the button has changed sides.
        EXPECT_NEAR(std::min(title.left(), arrow.left()), 0, 0.5) << "content at the frame's left";
        // Unlike on the transaction records' bar, the arrow stays right of the title in Arabic
        // too, hence no case for the direction.
        for (kit::Button* b : {bar->timeButton(), bar->orderButton()})
            EXPECT_GE(b->imageView()->frame().left(), b->titleLabel()->frame().right() - 0.01);
        EXPECT_NEAR(bar->orderButton()->frame().center().x(), 375 / 2.0, 0.5);
        delete bar;
    }
}
