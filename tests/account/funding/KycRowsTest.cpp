#include "account/kyc/BVDocumentValidityDateSelectView.h"
#include "account/kyc/BVKycFormRows.h"
#include "account/kyc/BVUserDateSelectView.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/BVLanguageManager.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Screenshot.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>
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
    bvtest::tapOn(window.get(), wheels->wheel(years)->rowLabel(0));
    run();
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

// The country, birth date and validity rows place their value by its leading edge and the row's
// middle alone: a long value stays on one line and runs on under the arrow to the row's edge, in
// either reading direction (the arrow then on the left and the text 16 from the right).
TEST_F(KycRowsTest, AChoiceRowsLongValueRunsOnUnderTheArrow) {
    const QString longValue = QStringLiteral("Saint Vincent and the Grenadines, Federated States of Micronesia");
    struct Row {
        const char* name;
        std::function<BVSelectRowView*()> make;
        std::function<void(BVSelectRowView*)> show;
    };
    const Row rows[] = {
        {"area", [] { return new BVAuthenAreaView; }, [&](BVSelectRowView* r) { static_cast<BVAuthenAreaView*>(r)->setValueText(longValue); }},
        {"birth date", [] { return new BVUserDateSelectView; }, [&](BVSelectRowView* r) { static_cast<BVUserDateSelectView*>(r)->setValueText(longValue); }},
        {"validity", [] { return new BVDocumentValidityDateSelectView; },
         [&](BVSelectRowView* r) { static_cast<BVDocumentValidityDateSelectView*>(r)->setDefaultValue(longValue); }},
    };
    for (const char* language : {"en", "ar"}) {
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool rtl = QString::fromLatin1(language) == QLatin1String("ar");
        for (const Row& made : rows) {
            SCOPED_TRACE(std::string(made.name) + " " + language);
            BVSelectRowView* row = place(made.make());
            made.show(row);
            run();
            const QRectF title = row->titleLabel()->frame(), arrow = row->iconImageView()->frame();
            const double width = row->bounds().width();
            EXPECT_EQ(row->titleLabel()->numberOfLines(), 1);
            EXPECT_NEAR(rtl ? width - title.right() : title.left(), scaledToWidth(16), 0.01);
            EXPECT_NEAR(title.center().y(), row->bounds().height() / 2, 0.5);
            EXPECT_LT(title.height(), 2 * row->titleLabel()->font().pixelSize()) << "one line";
            // The text passes the arrow and reaches the row's far edge.
            if (rtl) EXPECT_LT(title.left(), 0);
            else EXPECT_GT(title.right(), width);
            EXPECT_TRUE(title.intersects(arrow));
            row->deleteLater();
            flushDeletes();
        }
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// Both date rows open a sheet whose wheels keep the look of the theme it opened in: a switch of
// the theme while it is open recolours neither their text nor the band of the chosen row (the
// text colour at 0.1), the chosen row is set in medium 14, and no line runs under the title bar.
TEST_F(KycRowsTest, ADateSheetKeepsItsWheelsLookWhenTheThemeChanges) {
    const std::function<BVSelectRowView*()> makers[] = {[] { return new BVUserDateSelectView; },
                                                        [] { return new BVDocumentValidityDateSelectView; }};
    for (int opened : {0, 1}) {
        for (const auto& make : makers) {
            SCOPED_TRACE(opened);
            kit::Theme::setIndex(opened);
            BVSelectRowView* row = place(make());
            tap(row);
            BVDatePickerSheet* sheet = nullptr;
            if (auto* birth = dynamic_cast<BVUserDateSelectView*>(row)) sheet = birth->openPicker();
            if (auto* validity = dynamic_cast<BVDocumentValidityDateSelectView*>(row)) sheet = validity->openPicker();
            ASSERT_TRUE(sheet);
            run();
            QColor text = GlobalPicker::themeTextPrimary().at(opened);
            QColor band = text;
            band.setAlphaF(0.1);
            const QList<BVPickerWheelColumn*> columns = sheet->datePicker()->findChildren<BVPickerWheelColumn*>();
            ASSERT_EQ(columns.size(), 3);
            kit::Theme::setIndex(1 - opened);
            run();
            const QImage shown = kit::renderView(sheet->view(), 2);
            const QRectF wheels = sheet->datePicker()->convertRect(sheet->datePicker()->bounds(), sheet->view());
            const QRectF bar = sheet->doneButton()->superview()->frame();
            // The band across the wheels' middle, beside the rows' text, and the edge of the bar.
            const QColor bandShown = shown.pixelColor(int((wheels.left() + 2) * 2), int(wheels.center().y() * 2));
            QColor expected = sheet->backgroundColor();
            expected = QColor::fromRgbF(expected.redF() * 0.9 + band.redF() * 0.1, expected.greenF() * 0.9 + band.greenF() * 0.1,
                                        expected.blueF() * 0.9 + band.blueF() * 0.1);
            EXPECT_NEAR(bandShown.red(), expected.red(), 2);
            EXPECT_NEAR(bandShown.green(), expected.green(), 2);
            EXPECT_NEAR(bandShown.blue(), expected.blue(), 2);
            EXPECT_EQ(shown.pixelColor(int(bar.center().x() * 2), int(bar.bottom() * 2) - 1).rgb(), sheet->backgroundColor().rgb()) << "no line";
            for (BVPickerWheelColumn* column : columns) {
                const QList<kit::Label*> labels = column->findChildren<kit::Label*>();
                ASSERT_FALSE(labels.isEmpty());
                bool medium = false;
                for (kit::Label* label : labels) {
                    EXPECT_EQ(label->textColor().rgb(), text.rgb());
                    if (label->font() == appFont(scaledToWidth(14), kit::FontWeight::Medium)) medium = true;
                    EXPECT_NE(label->font(), appFont(scaledToWidth(14), kit::FontWeight::Semibold));
                }
                EXPECT_TRUE(medium) << "the chosen row in medium";
            }
            sheet->cancel();
            run();
            row->deleteLater();
            flushDeletes();
        }
    }
    kit::Theme::setIndex(0);
}

// The verification entry row: "请输入" in regular 14 until typed into, the text in medium 14, the
// field 16 from the leading and 12 from the trailing edge in either reading direction, the row's,
// the text's and the keyboard's colours of the theme in force, switched with it; the clear button
// shows only while editing and empties the field, which the host reads as the empty text.
TEST_F(KycRowsTest, TheEntryRowTakesTheThemeAndItsClearButtonEmptiesIt) {
    QApplication::setActiveWindow(window.get());  // the window in front takes the keys
    for (const char* language : {"en", "ar"}) {
        SCOPED_TRACE(language);
        BVLanguageManager::shared().setLanguage(QString::fromLatin1(language));
        const bool rtl = QString::fromLatin1(language) == QLatin1String("ar");
        auto* row = place(new BVUserVerifyEntryView);
        kit::TextField* field = row->textField();
        EXPECT_EQ(field->placeholder(), sys::localized("请输入"));
        EXPECT_EQ(field->shownFont(), appFont(scaledToWidth(14)));
        EXPECT_EQ(field->font(), appFont(scaledToWidth(14), kit::FontWeight::Medium));
        const QRectF box = field->frame();
        EXPECT_NEAR(rtl ? row->bounds().width() - box.right() : box.left(), scaledToWidth(16), 0.01);
        EXPECT_NEAR(rtl ? box.left() : row->bounds().width() - box.right(), scaledToWidth(12), 0.01);
        EXPECT_NEAR(box.top(), 0, 0.01);
        EXPECT_NEAR(box.height(), row->bounds().height(), 0.01);
        for (int theme : {1, 0}) {
            kit::Theme::setIndex(theme);
            run();
            EXPECT_EQ(row->backgroundColor(), GlobalPicker::themeBackgroundMuted().at(theme));
            EXPECT_EQ(field->textColor(), GlobalPicker::themeTextPrimary().at(theme));
            EXPECT_EQ(field->keyboardAppearance(), theme == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light);
        }
        QStringList seen;
        rx::DisposeBag values;
        field->textValues().subscribe([&seen](const QString& text) { seen << text; }).disposed(values);
        EXPECT_FALSE(field->lineEdit()->isClearButtonEnabled()) << "not while the field is not edited";
        field->becomeFirstResponder();  // editing, as after a tap on the field
        run();
        ASSERT_TRUE(field->isFirstResponder());
        QTest::keyClicks(field->lineEdit(), "Silva");
        run();
        ASSERT_TRUE(field->lineEdit()->isClearButtonEnabled());
        QToolButton* clear = nullptr;
        for (QToolButton* button : field->lineEdit()->findChildren<QToolButton*>())
            if (button->isVisible()) clear = button;
        ASSERT_TRUE(clear);
        const QPoint centre = clear->mapTo(window.get(), clear->rect().center());
        EXPECT_EQ(centre.x() < window->width() / 2, rtl) << "the clear button at the trailing end";
        bvtest::tap(clear, QPointF(clear->rect().center()));  // the line edit's own button takes the click
        run();
        EXPECT_EQ(field->text(), QString());
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_EQ(seen.last(), QString());
        field->resignFirstResponder();
        run();
        row->deleteLater();
        flushDeletes();
    }
    BVLanguageManager::shared().setLanguage(QStringLiteral("en"));
}

// A tap on the country row closes the keyboard of the field being edited, then goes out once.
TEST_F(KycRowsTest, ACountryRowTapClosesTheKeyboardThenGoesOut) {
    QApplication::setActiveWindow(window.get());  // the window in front takes the keys
    auto* entry = place(new BVUserVerifyEntryView);
    auto* area = new BVAuthenAreaView;
    root->view()->addSubview(area);
    area->setFrame({16, 300, 343, 48});
    run();
    int taps = 0;
    bool editingAtTap = true;
    area->selectTrigger.asObservable().subscribe([&](const rx::Unit&) {
        ++taps;
        editingAtTap = entry->textField()->isFirstResponder();
    }).disposed(bag);
    entry->textField()->becomeFirstResponder();  // a name being typed, as after a tap on its field
    run();
    ASSERT_TRUE(entry->textField()->isFirstResponder());
    tap(area);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(editingAtTap) << "the keyboard closed first";
    EXPECT_TRUE(area->showsPlaceholder()) << "the row shows what the form gives it";
    area->setValueText(QString());
    EXPECT_FALSE(area->showsPlaceholder());
    EXPECT_EQ(area->titleLabel()->text(), QString());
    EXPECT_DOUBLE_EQ(area->titleLabel()->alpha(), 1.0);
}
