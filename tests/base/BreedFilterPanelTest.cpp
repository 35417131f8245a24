// The instrument panel of the record lists in a window: typing in its search field asks once the
// typing rests, lists what was found, a tap on a row chooses it; an emptied field and a tap
// outside lift the choice.
#include "support/WindowTest.h"
#include "support/Taps.h"

#include "base/display/ScreenMetrics.h"
#include "base/recordfilter/BVDetailBreedFilterView.h"
#include "base/recordfilter/BVDetailBreedFilterViewModel.h"
#include "base/recordfilter/BVDetailBreedSearchView.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "kit/empty/EmptyState.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/JSON.h"
#include "sys/Localization.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

namespace {

struct BreedPanel : bvtest::WindowTest {
    rx::SharingScheduler::Mock sharing{clock};
    QStringList asked;  // the texts searched for
    QStringList calls;  // what the panel told its list, in order
    std::optional<rx::PublishSubject<sys::JSON>> held;  // when set, searches answer only through it
    BVDetailBreedFilterView* panel = nullptr;

    // Three instruments; a search answers those whose code holds the text.
    static sys::JSON found(const QString& text) {
        QJsonArray rows;
        for (const char* code : {"EURUSD", "EURJPY", "XAUUSD"})
            if (QString::fromLatin1(code).contains(text, Qt::CaseInsensitive))
                rows.append(QJsonObject{{"name", QString::fromLatin1(code) + " name"}, {"prono", QString::fromLatin1(code) + "-id"}, {"feature", code}});
        return sys::JSON(QJsonObject{{"total", QString::number(rows.size())}, {"data", rows}});
    }

    void SetUp() override {
        auto vm = std::make_shared<BVDetailBreedFilterViewModel>(BVDetailBreedFilterViewModel::Services{
            [this](const QString& text, int, int) {
                asked << text;
                return held ? held->asObservable().take(1) : rx::just(found(text));
            },
            {}});
        panel = new BVDetailBreedFilterView(vm);
        panel->hideSelf = [this](const QString& title) { calls << "hide " + title; };
        panel->productConfig = [this](const QString& id) { calls << "filter " + id; };
        window->addSubview(panel);
        panel->setFrame({0, 0, 375, 600});
        window->makeKeyAndVisible();
        window->activateWindow();  // the focus goes only to an active window
        QCoreApplication::processEvents();
        run();
    }
    void type(const char* text) {
        QTest::keyClicks(panel->searchView()->textField()->lineEdit(), QString::fromUtf8(text));
    }
    void clearField() {
        panel->searchView()->textField()->lineEdit()->selectAll();
        QTest::keyClick(panel->searchView()->textField()->lineEdit(), Qt::Key_Backspace);
    }
    // Under the panel's content (380 high at most), on its dimmed backdrop, above the keyboard.
    void tapOutside() {
        window->layoutIfNeeded();
        bvtest::tap(window.get(), QPointF(187, 430));
        run(400);
    }
    void tapOn(kit::View* view) {
        window->layoutIfNeeded();
        bvtest::tapOn(window.get(), view);
        run(400);
    }
};

} // namespace

TEST_F(BreedPanel, TypingSearchesOnceItRestsAndATapChoosesTheInstrument) {
    panel->show(false);
    run(400);
    EXPECT_TRUE(panel->searchView()->textField()->isFirstResponder());
    EXPECT_TRUE(panel->tableView()->isHidden());
    EXPECT_TRUE(asked.isEmpty()) << "opening asks nothing";

    // "EU" and then "R" within the pause: one search, for "EUR".
    type("EU");
    run(200);
    type("R");
    run(200);
    EXPECT_TRUE(asked.isEmpty());
    run(200);
    EXPECT_EQ(asked, QStringList({"EUR"}));
    EXPECT_EQ(panel->searchView()->searchText.value(), "EUR");
    EXPECT_FALSE(panel->tableView()->isHidden());
    ASSERT_EQ(panel->rows().size(), 2);
    EXPECT_EQ(panel->rows().at(1).feature, "EURJPY");
    kit::TableViewCell* second = panel->tableView()->cellForRow({0, 1});
    ASSERT_NE(second, nullptr);

    // The choice: the list filters by its id before it closes the panel with its code; the field
    // shows the code without searching again.
    tapOn(second);
    EXPECT_EQ(calls, QStringList({"filter EURJPY-id", "hide EURJPY"}));
    EXPECT_EQ(panel->searchView()->textField()->text(), "EURJPY");
    run(400);
    EXPECT_EQ(asked.size(), 1);
    ASSERT_EQ(panel->rows().size(), 1);
    EXPECT_EQ(panel->rows().first().productCode, "EURJPY-id");

    // Open again: a tap outside with text in the field keeps the choice.
    calls.clear();
    panel->hide(false);
    EXPECT_FALSE(panel->searchView()->textField()->isFirstResponder()) << "closing takes the focus away";
    panel->show(false);
    run(400);
    type("X");
    tapOutside();
    EXPECT_EQ(calls, QStringList({"hide EURJPY"}));

    // An emptied field and a tap outside lift it.
    calls.clear();
    clearField();
    run(400);
    EXPECT_TRUE(panel->tableView()->isHidden());
    tapOutside();
    EXPECT_EQ(calls, QStringList({"filter ", "hide "}));
}

// While a search is on its way the list says nothing; an answer without instruments says so.
TEST_F(BreedPanel, NothingFoundShowsOnlyOnceTheSearchHasAnswered) {
    panel->show(false);
    run(400);
    held.emplace();
    type("ZZZ");
    run(400);
    ASSERT_EQ(asked, QStringList({"ZZZ"}));
    kit::EmptyState* empty = kit::EmptyState::of(panel->tableView());
    EXPECT_FALSE(empty->isShown());
    held->onNext(found(QStringLiteral("ZZZ")));
    run(400);
    EXPECT_TRUE(panel->rows().isEmpty());
    EXPECT_TRUE(empty->isShown());
    EXPECT_EQ(empty->titleLabel()->text(), sys::localized(QStringLiteral("未搜索到相关结果")));
}

// The content slides to the list's height once the typing rests, and back to the field's once
// the field is emptied, each over 0.3 s; closing takes the focus away as the panel starts to go.
TEST_F(BreedPanel, TheContentSlidesToTheListAndBackAndTheFocusGoesAsThePanelCloses) {
    panel->show(false);
    run(400);
    kit::View* content = panel->contentView();
    EXPECT_DOUBLE_EQ(content->presentationFrame().height(), scaledToWidth(52));
    type("EU");
    clock->advanceBy(std::chrono::milliseconds(300));  // the typing rests
    EXPECT_DOUBLE_EQ(content->frame().height(), scaledToWidth(380));
    clock->advanceBy(std::chrono::milliseconds(150));
    const double halfway = content->presentationFrame().height();
    EXPECT_GT(halfway, scaledToWidth(52) + 1) << "under way";
    EXPECT_LT(halfway, scaledToWidth(380) - 1) << "not there yet";
    run(400);
    EXPECT_DOUBLE_EQ(content->presentationFrame().height(), scaledToWidth(380));

    clearField();
    clock->advanceBy(std::chrono::milliseconds(450));
    const double shrinking = content->presentationFrame().height();
    EXPECT_GT(shrinking, scaledToWidth(52) + 1);
    EXPECT_LT(shrinking, scaledToWidth(380) - 1);
    run(400);
    EXPECT_DOUBLE_EQ(content->presentationFrame().height(), scaledToWidth(52));

    ASSERT_TRUE(panel->searchView()->textField()->isFirstResponder());
    panel->hide(true);
    EXPECT_FALSE(panel->isHidden()) << "still sliding up";
    EXPECT_FALSE(panel->searchView()->textField()->isFirstResponder()) << "the keyboard goes with the start of the close";
    run(400);
    EXPECT_TRUE(panel->isHidden());
}
