#include "account/kyc/BVDocumentValidityDateSelectView.h"
#include "account/kyc/BVUserDateSelectView.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "sys/Localization.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "support/WindowTest.h"

namespace {

class KycRowsTest : public bvtest::RowWindowTest {
protected:
    rx::DisposeBag bag;
    QStringList* watch(const rx::BehaviorRelay<QString>& relay) {
        auto* values = &m_values.emplace_back();
        relay.asObservable().subscribe([values](const QString& v) { values->append(v); }).disposed(bag);
        return values;
    }

private:
    std::list<QStringList> m_values;
};

} // namespace

TEST_F(KycRowsTest, BirthDateOffersTheDaysFrom1949ToAnAdultsLatestAndOpensOnTheShownDay) {
    auto* row = place(new BVUserDateSelectView);
    QStringList* chosen = watch(row->selectValue);
    tap(row);
    QPointer<BVDatePickerSheet> sheet = row->openPicker();
    ASSERT_TRUE(sheet);
    // An account holder is an adult: today, or any day of the last 18 years, cannot be chosen.
    const QDate adult = QDate::currentDate().addYears(-18);
    EXPECT_EQ(sheet->minimumDate(), QDate(1949, 3, 12));
    EXPECT_EQ(sheet->maximumDate(), adult);
    EXPECT_EQ(sheet->datePicker()->currentDate(), adult);
    EXPECT_FALSE(sheet->hasFirstRow());
    sheet->datePicker()->setCurrentDate(QDate(1990, 5, 6));
    tap(sheet->doneButton());
    EXPECT_EQ(*chosen, (QStringList{"", "1990-05-06"}));
    EXPECT_TRUE(row->showsPlaceholder()); // until the form shows it

    row->setValueText("1990-05-06");
    EXPECT_EQ(row->titleLabel()->text(), "1990-05-06");
    row->setValueText("06/05/1990"); // shown, but the picker keeps the last day
    EXPECT_EQ(row->titleLabel()->text(), "06/05/1990");
    tap(row);
    ASSERT_TRUE(row->openPicker());
    EXPECT_EQ(row->openPicker()->datePicker()->currentDate(), QDate(1990, 5, 6));
    tap(row->openPicker()->cancelButton());
    EXPECT_EQ(chosen->size(), 2);
}

// The year the wheel shows after a turn of the mouse wheel is the year confirmed.
TEST_F(KycRowsTest, AMouseWheelTurnOfTheYearIsTheYearConfirmed) {
    auto* row = place(new BVUserDateSelectView);
    QStringList* chosen = watch(row->selectValue);
    tap(row);
    BVDatePickerSheet* sheet = row->openPicker();
    ASSERT_TRUE(sheet);
    BVBaseTimeDatePickerView* picker = sheet->datePicker();
    const QList<BVPickerWheelColumn*> columns = picker->findChildren<BVPickerWheelColumn*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(columns.size(), 3);
    BVPickerWheelColumn* years = columns.at(picker->componentOf(BVBaseTimeDatePickerView::Field::Year));
    const int before = years->selectedRow();
    const QPointF middle(years->width() / 2, years->height() / 2);
    for (int notch = 0; notch < 4; ++notch) {
        QWheelEvent turn(middle, years->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(years, &turn);
    }
    run();
    ASSERT_EQ(years->selectedRow(), before - 4) << "a notch a year back";
    const QString shownYear = years->rows().at(years->selectedRow());
    EXPECT_EQ(picker->currentDate().year(), QDate::currentDate().year() - 18 - (before - years->selectedRow()));
    tap(sheet->doneButton());
    ASSERT_EQ(chosen->size(), 2);
    EXPECT_TRUE(shownYear.startsWith(chosen->last().left(4))) << qPrintable(shownYear) << " " << qPrintable(chosen->last());
}

TEST_F(KycRowsTest, ValidityOffersPermanentFirstAndTheNextHundredYears) {
    auto* row = place(new BVDocumentValidityDateSelectView);
    QStringList* chosen = watch(row->selectValue);
    EXPECT_TRUE(row->showsPlaceholder());
    tap(row);
    QPointer<BVDatePickerSheet> sheet = row->openPicker();
    ASSERT_TRUE(sheet);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(sheet->minimumDate(), today);
    EXPECT_EQ(sheet->maximumDate(), today.addYears(100));
    ASSERT_TRUE(sheet->hasFirstRow());
    EXPECT_FALSE(sheet->isFirstRowSelected());
    // "永久有效" heads the year wheel, the first of year, month and day; resting on it empties the
    // other two.
    BVBaseTimeDatePickerView* wheels = sheet->datePicker();
    const int years = wheels->componentOf(BVBaseTimeDatePickerView::Field::Year);
    EXPECT_EQ(years, 0);
    EXPECT_EQ(wheels->componentOf(BVBaseTimeDatePickerView::Field::Day), 2);
    EXPECT_EQ(wheels->rowTitle(years, 0), sys::localized("永久有效"));
    wheels->didSelectRow(0, years);
    EXPECT_TRUE(sheet->isFirstRowSelected());
    EXPECT_EQ(wheels->numberOfRows(wheels->componentOf(BVBaseTimeDatePickerView::Field::Day)), 0);
    tap(sheet->doneButton());
    EXPECT_EQ(chosen->last(), sys::localized("永久有效"));
    EXPECT_EQ(row->titleLabel()->text(), sys::localized("永久有效"));
    EXPECT_FALSE(row->selectDate);
    tap(row);
    ASSERT_TRUE(row->openPicker());
    EXPECT_TRUE(row->openPicker()->isFirstRowSelected());
    tap(row->openPicker()->cancelButton());
}

TEST_F(KycRowsTest, ValidityDefaultsFromTheRecord) {
    auto* row = place(new BVDocumentValidityDateSelectView);
    struct Case {
        QString given, shown;
        std::optional<QDate> day;
    } cases[] = {
        {"3000-01-01", sys::localized("永久有效"), std::nullopt},
        {"2031-07-01", "2031-07-01", QDate(2031, 7, 1)},
        {"soon", "soon", std::nullopt},
    };
    for (const Case& c : cases) {
        row->setDefaultValue(c.given);
        EXPECT_EQ(row->selectValue.value(), c.shown);
        EXPECT_EQ(row->titleLabel()->text(), c.shown);
        EXPECT_EQ(row->selectDate, c.day) << c.given.toStdString();
    }
    tap(row);
    ASSERT_TRUE(row->openPicker());
    EXPECT_EQ(row->openPicker()->datePicker()->currentDate(), QDate::currentDate());
}
