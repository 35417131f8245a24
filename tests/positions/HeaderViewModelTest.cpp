// The funds card's view model: adverts, the deposit tap, the account kind and the panel's texts.
#include "PositionsFixture.h"
#include "foundation/models/account/BVUserModel.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "positions/tab/BVPSHeaderViewModel.h"
#include "rx/BehaviorRelay.h"
#include "shared/endpoints/BVSharedEndpoints.h"
#include "sys/JSON.h"

namespace {

// Drives the funds card's view model through its two inputs and the stores behind its services.
// Adverts are requested on getData and on a sign-in, deposit taps are answered from the session's
// user record, and texts, colour and gauge follow the funds store. The outputs are subscribed
// inside the tests, because several checks depend on what a subscriber is handed when it comes
// late.
struct HeaderViewModelTest : bvtest::PositionsFixture {
    rx::PublishSubject<rx::Unit> getData;
    rx::PublishSubject<rx::Unit> deposit;
    rx::DisposeBag bag;
    void TearDown() override { bag = rx::DisposeBag(); }
};

// Builds a banner answer with one advert per id. The check that an empty show count is read as 1
// relies on the empty show_nums.
QJsonArray adverts(std::initializer_list<const char*> ids) {
    QJsonArray list;
    for (const char* id : ids) list.append(QJsonObject{{"id", id}, {"banner_page_url", "bv://page/root?a=1"}, {"show_nums", ""}});
    return list;
}

TEST_F(HeaderViewModelTest, AdvertsLatestWinsAndAnEmptyListKeepsWhatIsShown) {
    account.demoAccount().accept("0");
    BVPSHeaderViewModel viewModel(services());
    const auto output = viewModel.transform({getData.asObservable(), deposit.asObservable()});
    QList<QList<BVAdvertModel>> shown;
    QStringList kinds;
    output.advertsModel.subscribe([&](const QList<BVAdvertModel>& list) { shown.append(list); }).disposed(bag);
    output.demoAccount.subscribe([&](const QString& kind) { kinds << kind; }).disposed(bag);
    EXPECT_EQ(kinds, QStringList{"0"}) << "the store's account kind first";

    requests->hold(BVCase::userActiveBanner);
    getData.onNext(rx::Unit());
    // Takes the unanswered request out of the fake as a function to call later, while requests
    // made from here on are answered at once.
    auto first = requests->stopHolding(BVCase::userActiveBanner);
    requests->answers[BVCase::userActiveBanner] = sys::JSON(adverts({"7", "8"}));
    logins.onNext(rx::Unit());
    // The older request is answered last, with one advert. The list shown has two, so this late
    // answer was ignored.
    first(sys::JSON(adverts({"1"})));
    flush();
    ASSERT_EQ(shown.size(), 1) << "the sign-in's request replaced the running one";
    EXPECT_EQ(shown.first().size(), 2);
    EXPECT_EQ(shown.first().first().showNums, 1) << "an empty show count is once";
    EXPECT_EQ(requests->lastBody(BVCase::userActiveBanner).value("pageid").toString(), "order");

    requests->answers[BVCase::userActiveBanner] = sys::JSON(QJsonArray());
    getData.onNext(rx::Unit());
    flush();
    EXPECT_EQ(shown.size(), 1);
    // The latest answer is the empty one, so a new subscriber gets nothing at all, not the two
    // adverts from before it.
    int late = 0;
    output.advertsModel.subscribe([&](const QList<BVAdvertModel>&) { ++late; }).disposed(bag);
    EXPECT_EQ(late, 0) << "the empty list is the latest and is not shown";
    requests->answers[BVCase::userActiveBanner] = sys::JSON(adverts({"9"}));
    getData.onNext(rx::Unit());
    flush();
    QList<BVAdvertModel> handed;
    output.advertsModel.subscribe([&](const QList<BVAdvertModel>& list) { handed = list; }).disposed(bag);
    ASSERT_EQ(handed.size(), 1) << "a later subscriber is handed the latest list";
    EXPECT_EQ(handed.first().id, "9");
}

TEST_F(HeaderViewModelTest, DepositTapAnswersWithTheLastUsersVerification) {
    BVPSHeaderViewModel viewModel(services());
    const auto output = viewModel.transform({getData.asObservable(), deposit.asObservable()});
    QStringList states;
    output.pushDeposit.subscribe([&](const QString& s) { states << s; }).disposed(bag);
    // This tap is lost and not kept until a record comes: after the second tap there is one state,
    // not two.
    deposit.onNext(rx::Unit());
    EXPECT_TRUE(states.isEmpty()) << "no user record yet";
    BVUserModel user;
    user.isRealName = "3";
    session.userModel().accept(user);
    // The store holds no record at the next tap, so the "3" has to come from the one remembered
    // earlier.
    session.userModel().accept(std::nullopt);
    deposit.onNext(rx::Unit());
    EXPECT_EQ(states, QStringList{"3"}) << "a record that went away still answers";
    QStringList late;
    output.pushDeposit.subscribe([&](const QString& s) { late << s; }).disposed(bag);
    EXPECT_EQ(late, QStringList{"3"}) << "a later subscriber is handed the last state";
    // The late subscription must not make the tap count again for the first subscriber.
    EXPECT_EQ(states, QStringList{"3"});
}

TEST_F(HeaderViewModelTest, EveryPanelGivesTextsColourAndGauge) {
    BVPSHeaderViewModel viewModel(services());
    const auto output = viewModel.transform({getData.asObservable(), deposit.asObservable()});
    QList<BVPSHeaderTexts> texts;
    QList<BVPSMarginGauge> gauges;
    output.textValue.subscribe([&](const BVPSHeaderTexts& t) { texts << t; }).disposed(bag);
    output.progressInfo.subscribe([&](const BVPSMarginGauge& g) { gauges << g; }).disposed(bag);
    FundsPanelModel panel;
    panel.margin = 100;
    panel.marginLevel = 1.5;
    funds.fundsPanel().accept(panel);
    funds.fundsPanel().accept(panel);
    flush();
    ASSERT_EQ(texts.size(), 2) << "the same panel twice gives its texts twice";
    EXPECT_EQ(texts.first().marginLevel, "150.00%");
    // Half of the level 1.5.
    EXPECT_DOUBLE_EQ(gauges.first().fill, 0.75);
}

// A panel the store held before the card subscribed reaches every output, each subscribed after
// the one before, and a later subscriber is handed the latest too.
TEST_F(HeaderViewModelTest, APanelHeldBeforeTheSubscriptionsReachesEveryOutput) {
    FundsPanelModel panel;
    panel.margin = 100;
    panel.marginLevel = 1.5;
    panel.floatingPnL = 12.5;
    // Accepted before the view model exists, so the outputs depend on the store handing over its
    // current value.
    funds.fundsPanel().accept(panel);
    BVPSHeaderViewModel viewModel(services());
    const auto output = viewModel.transform({getData.asObservable(), deposit.asObservable()});
    int texts = 0, colours = 0, gauges = 0;
    output.textValue.subscribe([&](const BVPSHeaderTexts&) { ++texts; }).disposed(bag);
    // Flushing between the subscriptions lets the first output take the held panel before the next
    // one subscribes. A shared stream without replay would then leave the colour and the gauge
    // empty.
    flush();
    output.PLValueColor.subscribe([&](const QColor&) { ++colours; }).disposed(bag);
    flush();
    output.progressInfo.subscribe([&](const BVPSMarginGauge& g) {
        ++gauges;
        EXPECT_DOUBLE_EQ(g.fill, 0.75);
    }).disposed(bag);
    flush();
    // Exactly one each: the replayed panel and the store's current value must not both arrive.
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(colours, 1);
    EXPECT_EQ(gauges, 1);
}

} // namespace
