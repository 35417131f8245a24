// The instrument search of the record filters headless: the pages it asks for (text, page, 20 a
// page), the footer after each, the stop once the whole list shows, and only the newest search
// counting.
#include "support/VirtualTime.h"

#include "base/model/BVFooterState.h"
#include "base/model/BVListRefresh.h"
#include "base/recordfilter/BVDetailBreedFilterViewModel.h"
#include "rx/Rx.h"
#include "sys/JSON.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

struct BreedSearch : ::testing::Test {
    struct Asked {
        QString text;
        int page;
        int size;
        bool operator==(const Asked&) const = default;
    };
    bvtest::VirtualTime time;
    std::vector<Asked> asked;
    std::vector<std::shared_ptr<rx::PublishSubject<sys::JSON>>> answers;  // one per request, in order
    std::shared_ptr<BVDetailBreedFilterViewModel> vm;
    rx::PublishSubject<QString> text;
    rx::PublishSubject<rx::Unit> reload;
    rx::PublishSubject<BVProductModel> tapped;
    rx::PublishSubject<QList<BVProductModel>> mine;  // the user's own instruments
    QList<QList<BVProductModel>> lists;
    QList<BVFooterState> footers;
    rx::DisposeBag bag;

    void SetUp() override {
        vm = std::make_shared<BVDetailBreedFilterViewModel>(BVDetailBreedFilterViewModel::Services{
            [this](const QString& t, int page, int size) {
                asked.push_back({t, page, size});
                answers.push_back(std::make_shared<rx::PublishSubject<sys::JSON>>());
                return answers.back()->asObservable().take(1);
            },
            {},
            [this] { return mine.asObservable(); }});
        vm->refreshOutputs.endFooterRefreshRespond.drive([this](BVFooterState state) { footers.append(state); }).disposed(bag);
        const auto out = vm->transform({text.asObservable(), reload.asObservable(), tapped.asObservable()});
        out.list.subscribe([this](const QList<BVProductModel>& rows) { lists.append(rows); }).disposed(bag);
        time.flush();
    }
    void TearDown() override {
        bag = rx::DisposeBag();
        vm.reset();
    }
    // Answers request `index` with `rows` instruments (codes from `first`) of `total` found.
    void answer(size_t index, int rows, const QString& total, int first = 0) {
        QJsonArray data;
        for (int i = 0; i < rows; ++i) data.append(QJsonObject{{"prono", QString::number(first + i)}, {"feature", "F" + QString::number(first + i)}});
        answers.at(index)->onNext(sys::JSON(QJsonObject{{"total", total}, {"data", data}}));
        time.flush();
    }
    void search(const QString& t) {
        text.onNext(t);
        time.flush();
    }
    void more() {
        vm->refreshInputs.beginFooterRefresh.onNext(rx::Unit());
        time.flush();
    }
    void pull() {
        vm->refreshInputs.beginHeaderRefresh.onNext(rx::Unit());
        time.flush();
    }
};

} // namespace

// Forty-five found: page 1 (20, more to come), page 2 (20), page 3 (5, the end); a further pull
// at the end asks nothing. Twelve found in one page ends at once.
TEST_F(BreedSearch, PagesTwentyAtATimeAndStopsOnceTheWholeListShows) {
    EXPECT_EQ(footers, QList<BVFooterState>{BVFooterState::Hidden}) << "hidden before any search";
    search("EU");
    ASSERT_EQ(asked, (std::vector<Asked>{{"EU", 1, 20}}));
    answer(0, 20, "45");
    EXPECT_EQ(lists.last().size(), 20);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    more();
    answer(1, 20, "45", 20);
    EXPECT_EQ(footers.last(), BVFooterState::Default);
    more();
    answer(2, 5, "45", 40);
    EXPECT_EQ((std::vector<Asked>(asked.begin() + 1, asked.end())), (std::vector<Asked>{{"EU", 2, 20}, {"EU", 3, 20}}));
    ASSERT_EQ(lists.last().size(), 45);
    EXPECT_EQ(lists.last().at(44).productCode, "44");
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
    const qsizetype footersBefore = footers.size();
    more();
    EXPECT_EQ(asked.size(), 3u) << "no request once every instrument found shows";
    EXPECT_EQ(lists.last().size(), 45);
    ASSERT_EQ(footers.size(), footersBefore + 1);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);

    search("XAU");
    answer(3, 12, "12");
    EXPECT_EQ(asked.back(), (Asked{"XAU", 1, 20})) << "a new text starts again from page 1";
    EXPECT_EQ(lists.last().size(), 12);
    EXPECT_EQ(footers.last(), BVFooterState::NoMoredData);
}

// After two further pages a new text asks page 1 and its next page is 2; a pull asks page 1 of the
// same text; an empty text empties the list without asking; a newer text drops the older answer.
TEST_F(BreedSearch, ANewTextOrAPullStartsAgainAndOnlyTheNewestSearchShows) {
    search("U");
    answer(0, 20, "60");
    more();
    answer(1, 20, "60", 20);
    more();
    answer(2, 20, "60", 40);
    search("US");
    answer(3, 20, "60");
    more();
    EXPECT_EQ(asked.back(), (Asked{"US", 2, 20}));
    answer(4, 20, "60", 20);
    pull();
    EXPECT_EQ(asked.back(), (Asked{"US", 1, 20}));
    answer(5, 20, "60");
    EXPECT_EQ(lists.last().size(), 20) << "the pull's page replaces the rows";

    const size_t sent = asked.size();
    search("");
    EXPECT_EQ(asked.size(), sent) << "an empty text asks nothing";
    EXPECT_TRUE(lists.last().isEmpty());
    EXPECT_EQ(footers.last(), BVFooterState::Hidden);

    search("EUR");
    search("EURJ");
    ASSERT_EQ(asked.size(), sent + 2);
    answer(sent, 3, "3", 100);  // the older text's answer, late
    EXPECT_TRUE(lists.last().isEmpty()) << "a replaced search shows nothing";
    answer(sent + 1, 1, "1", 200);
    ASSERT_EQ(lists.last().size(), 1);
    EXPECT_EQ(lists.last().first().productCode, "200");
}

// Each change of the user's own instruments marks the rows on show, in their order.
TEST_F(BreedSearch, TheUsersOwnInstrumentsMarkTheRowsOnShow) {
    search("U");
    answer(0, 3, "3");
    BVProductModel own;
    own.productCode = "1";
    mine.onNext({own});
    time.flush();
    ASSERT_EQ(lists.last().size(), 3);
    QStringList marks, codes;
    for (const BVProductModel& row : lists.last()) {
        marks << row.selected;
        codes << row.productCode;
    }
    EXPECT_EQ(marks, (QStringList{"0", "1", "0"}));
    EXPECT_EQ(codes, (QStringList{"0", "1", "2"}));
    mine.onNext({});
    time.flush();
    EXPECT_EQ(lists.last().at(1).selected, "0");
}
