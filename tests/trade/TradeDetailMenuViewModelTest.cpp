/*
 * Drives the instrument search of the trade menu with typed texts, retries, pulls and load-mores,
 * and checks the requests it sends and the list and footer it gives back. The fake server answers
 * nothing by itself: it stores each request with its observer in a list, and the test later
 * answers or fails it by index. Time is virtual, so the helpers flush it after an input or an
 * answer and the results can be read on the next line. The indexes into the list count all
 * requests since the start of a test, so adding one to a test shifts those after it.
 */
#include "base/model/BVListRefresh.h"
#include "network/BVAPI.h"
#include "rx/Rx.h"
#include "support/FakeRequests.h"
#include "support/VirtualTime.h"
#include "sys/JSON.h"
#include "trade/instrument/menu/BVTradeDetailMenuViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The search against a fake server whose answers the test gives, one request at a time.
class TradeSearchTest : public ::testing::Test {
protected:
    // One request as the server saw it. Keeping the observer lets a test leave a search open,
    // answer it late or fail it.
    struct SentSearch {
        QString keywords;
        qint64 page = 0;
        rx::SingleObserver<sys::JSON> answer;
        // Shared with the request's disposable, because the entry is moved about as the vector
        // grows and the disposable needs a flag that stays put.
        std::shared_ptr<bool> cancelled;
    };
    bvtest::VirtualTime time;
    std::vector<SentSearch> sent;
    rx::BehaviorRelay<QString> demo{QStringLiteral("1")};
    rx::PublishSubject<QString> text;
    rx::PublishSubject<rx::Unit> retry;
    std::unique_ptr<BVTradeDetailMenuViewModel> model;
    QList<BVProductModel> shown;
    std::vector<BVFooterState> footers;
    // Declared last and so destroyed first: the subscriptions that write to the members above end
    // before those members go.
    rx::DisposeBag bag;

    void SetUp() override {
        auto server = std::make_shared<bvtest::FakeRequests>();
        server->respond = [this](const BVAPI& api) {
            // A request without a body reads as an empty object, giving empty keywords and page 0.
            const QJsonObject body = api.body().value_or(QJsonObject());
            // The request is recorded when it is subscribed to, not when it is merely made, so the
            // list holds what was really started.
            return std::optional(rx::Single<sys::JSON>::create([this, body](rx::SingleObserver<sys::JSON> o) {
                auto cancelled = std::make_shared<bool>(false);
                sent.push_back({body.value("keywords").toString(), body.value("page").toInteger(), o, cancelled});
                return rx::Disposable::create([cancelled] { *cancelled = true; });
            }));
        };
        model = std::make_unique<BVTradeDetailMenuViewModel>(server, demo.asObservable());
        const auto out = model->transform({text.asObservable().asDriver(QString()), retry.asObservable()});
        out.list.drive([this](const QList<BVProductModel>& list) { shown = list; }).disposed(bag);
        model->refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState s) { footers.push_back(s); }).disposed(bag);
        time.flush();
    }

    // A page as the server sends it.
    static sys::JSON page(int items, const QString& total, const QString& prefix = QStringLiteral("p")) {
        // The total is text so that a test can send one that is no number. The prefix keeps ids of
        // different pages apart: prefix "gold" gives "gold0", "gold1" and so on.
        QJsonArray data;
        for (int i = 0; i < items; ++i) data.append(QJsonObject{{"id", prefix + QString::number(i)}, {"name", prefix}});
        return sys::JSON(QJsonObject{{"total", total}, {"data", data}});
    }
    // at() throws if no such request was sent, so a missing search ends the test here instead of
    // reading past the list.
    void answer(std::size_t i, const sys::JSON& p) {
        sent.at(i).answer.onSuccess(p);
        time.flush();
    }
    void type(const QString& t) {
        text.onNext(t);
        time.flush();
    }
    void loadMore() {
        model->refreshInputs.beginFooterRefresh.onNext(rx::Unit{});
        time.flush();
    }
};

} // namespace

TEST_F(TradeSearchTest, OnlyTheLatestTextReachesTheList) {
    type("g");
    type("go");
    type("gol");
    // type flushes the time after each text, so all three searches do go out; the first two are
    // then cancelled by the one that follows them.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_TRUE(*sent[0].cancelled && *sent[1].cancelled);
    EXPECT_EQ(sent[2].keywords, QStringLiteral("gol"));
    answer(2, page(3, "3", "gold"));
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].id, QStringLiteral("gold0"));

    // Clearing the field empties the list at once, without a request.
    type("");
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(footers.back(), BVFooterState::Hidden);

    // A retry repeats the current text.
    type("oil");
    retry.onNext(rx::Unit{});
    time.flush();
    // Three searches for the typed texts, none for the cleared field, then "oil" and its retry
    // make five.
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[4].keywords, QStringLiteral("oil"));
}

TEST_F(TradeSearchTest, FooterFollowsTheTotal) {
    struct Case {
        QString total;
        int items;
        BVFooterState footer;
    };
    // The footer ends once the items reach the total, with equality included: 20 of "20" ends it,
    // while 20 of "40" leaves 20 to come.
    const Case cases[] = {
        {"15", 15, BVFooterState::NoMoredData},
        {"40", 20, BVFooterState::Default},
        {"abc", 5, BVFooterState::NoMoredData},
        {"20", 20, BVFooterState::NoMoredData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total.toStdString());
        // The leading "x" and the differing totals make each text a new one, so each case starts
        // its own search.
        type("x" + c.total);
        answer(sent.size() - 1, page(c.items, c.total));
        EXPECT_EQ(footers.back(), c.footer);
    }
    // Total "abc" reads 0: load-more sends nothing.
    type("abc");
    answer(sent.size() - 1, page(5, "abc"));
    const std::size_t before = sent.size();
    loadMore();
    EXPECT_EQ(sent.size(), before);
    EXPECT_EQ(shown.size(), 5);
    EXPECT_EQ(footers.back(), BVFooterState::NoMoredData);
}

TEST_F(TradeSearchTest, LoadMoreAppendsPagesAndANewTextStartsAtPageOne) {
    type("a");
    answer(0, page(20, "100"));
    loadMore();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].page, 2);
    answer(1, page(15, "100", "q"));
    // 20 + 15 = 35 items of 100, so the footer still offers more.
    EXPECT_EQ(shown.size(), 35);
    EXPECT_EQ(footers.back(), BVFooterState::Default);
    loadMore();
    EXPECT_EQ(sent[2].page, 3);
    // 35 + 14 = 49 is far below 100, yet the footer ends: a page of 14 items counts as the last
    // one, where the page of 15 before it did not. Load-more itself still sends a request below,
    // since the total is not reached.
    answer(2, page(14, "100", "r"));
    EXPECT_EQ(footers.back(), BVFooterState::NoMoredData);

    // A failed load-more skips no page.
    loadMore();
    sent[3].answer.onError(rx::Error{QStringLiteral("transport"), 1, QStringLiteral("offline")});
    time.flush();
    loadMore();
    EXPECT_EQ(sent[4].page, 4);

    // After a new text, load-more asks for that text's page 2.
    type("b");
    // Five requests, indexes 0 to 4, went out for "a", so the first one for "b" is index 5.
    answer(5, page(20, "100"));
    loadMore();
    EXPECT_EQ(sent[6].keywords, QStringLiteral("b"));
    EXPECT_EQ(sent[6].page, 2);
}

TEST_F(TradeSearchTest, AFailedSearchKeepsTheList) {
    type("a");
    answer(0, page(4, "4"));
    type("ab");
    sent[1].answer.onError(rx::Error{QStringLiteral("transport"), 1, QStringLiteral("offline")});
    time.flush();
    // The list still holds the four items found for "a", although the text is now "ab".
    EXPECT_EQ(shown.size(), 4);
}

// A pull asks for page 1 of the latest text, also of an empty one (the server's unfiltered first
// page), under the inline cover only; the list takes its items, the total stays the search's.
TEST_F(TradeSearchTest, APullReloadsPageOneUnderTheInlineCoverOnly) {
    int ended = 0;
    model->refreshOutputs.endHeaderRefreshRespond.drive([&](const rx::Unit&) { ++ended; }).disposed(bag);
    for (const QString& typed : {QStringLiteral("a"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        type(typed);
        // The empty text sends no search, so there is nothing to answer in the second round and
        // the pull is its only request.
        if (!typed.isEmpty()) {
            EXPECT_GT(model->hudLoading.count(), 0) << "a search shows the overlay";
            answer(sent.size() - 1, page(20, "40"));
        }
        const std::size_t before = sent.size();
        // Taken after the search is answered, so the differences below belong to the pull alone.
        const long long covers = model->loading.count(), overlays = model->hudLoading.count();
        model->refreshInputs.beginHeaderRefresh.onNext(rx::Unit{});
        time.flush();
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().keywords, typed);
        EXPECT_EQ(sent.back().page, 1);
        EXPECT_EQ(model->loading.count(), covers + 1);
        EXPECT_EQ(model->hudLoading.count(), overlays) << "no overlay for a pull";
        answer(sent.size() - 1, page(16, "999", "r"));
        // The pulled page replaces the list and is not appended: 20 items become 16 in the first
        // round, none become 16 in the second.
        EXPECT_EQ(shown.size(), 16);
        EXPECT_EQ(footers.back(), BVFooterState::Default) << "the total is still 40";
    }
    EXPECT_EQ(ended, 2);
}
