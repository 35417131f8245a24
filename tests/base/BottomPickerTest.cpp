/*
 * Drives a choice row and the bottom sheets in a window by taps and direct calls, then checks what
 * they show and report. A row made by place() opens a text wheel sheet when tapped, and
 * openPicker() gives access to that sheet's wheel, band and buttons. The date tests build their
 * sheet directly and present it on root. Confirming passes a choice on, while cancelling discards
 * it. The theme and the language are shared settings that tests switch partway through, so whether
 * a view is built before or after the switch matters.
 */
#include "base/display/ScreenMetrics.h"
#include "base/picker/BVDatePickerSheet.h"
#include "base/text/AppFont.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "base/picker/BVTextPickerSheet.h"
#include "base/picker/BVUserVerifySelectView.h"
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/BVLanguageManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/ViewController.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/DisposeBag.h"
#include "rx/Observable.h"

#include <QFontMetricsF>
#include <QPointer>
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "support/WindowTest.h"

namespace {

class BottomPickerTest : public bvtest::RowWindowTest {
protected:
    rx::DisposeBag bag;
};

} // namespace

TEST_F(BottomPickerTest, SelectRowPicksATextThatTheOwnerShows) {
    auto* row = place(new BVUserVerifySelectView({"身份证", "护照", "驾驶证"}));
    EXPECT_TRUE(row->showsPlaceholder());
    EXPECT_DOUBLE_EQ(row->titleLabel()->alpha(), 0.3);
    QStringList chosen;
    row->selectValue.asObservable().subscribe([&](const QString& v) { chosen.append(v); }).disposed(bag);

    row->setDisplayValue("护照");
    EXPECT_EQ(row->selectIndex, 1);
    tap(row);
    // QPointer turns null when the sheet is deleted, so it can be checked where a plain pointer
    // would dangle.
    QPointer<BVTextPickerSheet> sheet = row->openPicker();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->wheel()->rows(), (QStringList{"身份证", "护照", "驾驶证"}));
    EXPECT_EQ(sheet->wheel()->selectedRow(), 1);
    // The chosen row stands on a band across the wheel's middle, as in the date picker.
    kit::View* band = sheet->selectionBand();
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->isVisibleTo(window.get()));
    // Both rectangles are converted to the same coordinates first, because frames under different
    // parents cannot be compared directly.
    const QRectF bandInWindow = band->convertRect(band->bounds(), nullptr);
    const QRectF wheelInWindow = sheet->wheel()->convertRect(sheet->wheel()->bounds(), nullptr);
    EXPECT_DOUBLE_EQ(bandInWindow.height(), BVPickerWheelColumn::kRowHeight);
    EXPECT_DOUBLE_EQ(bandInWindow.width(), wheelInWindow.width());
    EXPECT_NEAR(bandInWindow.center().y(), wheelInWindow.center().y(), 0.5);
    EXPECT_FALSE(band->backgroundColor().alpha() == 0);
    // A tap on a row below the band turns the wheel to it and chooses it; no drag is needed.
    kit::Label* licence = nullptr;
    for (kit::Label* label : sheet->wheel()->findChildren<kit::Label*>())
        if (label->text() == QStringLiteral("驾驶证")) licence = label;
    ASSERT_TRUE(licence);
    tap(licence);
    EXPECT_EQ(sheet->wheel()->selectedRow(), 2) << "the tapped row is chosen";
    tap(sheet->doneButton());
    flushDeletes();
    // The first entry is the empty value the subscriber received before any choice. The second
    // comes from the confirmation, so neither setDisplayValue nor turning the wheel may add one.
    EXPECT_EQ(chosen, (QStringList{"", "驾驶证"}));
    // Choosing alone does not change what the row shows.
    EXPECT_EQ(row->titleLabel()->text(), "护照");

    // Cancel changes nothing.
    tap(row);
    ASSERT_TRUE(row->openPicker());
    // Moves the wheel to row 0 without a tap, so that cancelling has a pending choice to discard.
    row->openPicker()->wheel()->settle(0);
    tap(row->openPicker()->cancelButton());
    EXPECT_EQ(chosen.size(), 2);
}

TEST_F(BottomPickerTest, SelectRowDisplayValueAndSelectable) {
    auto* row = place(new BVUserVerifySelectView({"男", "女", "男"}));
    struct Case {
        QString shown;
        // "男" stands at 0 and 2, and the first match gives 0. "其他" is not among the choices: its
        // text is shown as given while the index reads 0.
        int index;
    } cases[] = {{"女", 1}, {"男", 0}, {"其他", 0}};
    for (const Case& c : cases) {
        row->setDisplayValue(c.shown);
        EXPECT_EQ(row->selectIndex, c.index) << c.shown.toStdString();
        EXPECT_EQ(row->titleLabel()->text(), c.shown);
        EXPECT_DOUBLE_EQ(row->titleLabel()->alpha(), 1.0);
    }
    row->setValueText(std::nullopt);
    EXPECT_EQ(row->titleLabel()->text(), "");
    EXPECT_EQ(row->selectIndex, 0);

    row->setSelectable(false);
    EXPECT_TRUE(row->iconImageView()->isHidden());
    tap(row);
    // No sheet has been opened yet in this test, so a null picker here means the tap was ignored.
    EXPECT_FALSE(row->openPicker());
    row->setSelectable(true);
    EXPECT_FALSE(row->iconImageView()->isHidden());
    tap(row);
    EXPECT_TRUE(row->openPicker());
}

TEST_F(BottomPickerTest, TheArrowPointsBackInARightToLeftLanguage) {
    // Compares the summed opacity of the two halves, which tells the arrow's direction without
    // depending on exact pixels. With an odd width the middle column counts as right: at width 5,
    // columns 0 and 1 are left and 2 to 4 are right.
    const auto arrowLeftHalf = [](BVUserVerifySelectView* row) {
        const QImage image = row->iconImageView()->image().toImage();
        int left = 0, right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) (x < image.width() / 2 ? left : right) += qAlpha(image.pixel(x, y));
        return left > right;
    };
    auto* ltr = place(new BVUserVerifySelectView({"a"}));
    // The switch falls between the two constructions, but both arrows are read after it. The first
    // row must therefore keep the arrow it was built with, or the two would match.
    BVLanguageManager::shared().setLanguage("ar");
    auto* rtl = place(new BVUserVerifySelectView({"a"}));
    EXPECT_NE(arrowLeftHalf(ltr), arrowLeftHalf(rtl));
}

TEST_F(BottomPickerTest, DateSheetKeepsItsLimitsAndItsFirstRow) {
    const QDate today = QDate::currentDate();
    struct Case {
        std::optional<QDate> asked;
        // In order: no date opens at the lower limit, a date before the range is raised to that
        // limit, a date beyond it is lowered to the upper limit, and a date inside it is kept.
        QDate opened;
    } cases[] = {{std::nullopt, today}, {today.addYears(-5), today}, {today.addYears(200), today.addYears(100)}, {today.addDays(3), today.addDays(3)}};
    for (const Case& c : cases) {
        auto* sheet = new BVDatePickerSheet(today, today.addYears(100));
        sheet->setSelectedDate(c.asked);
        QPointer<BVDatePickerSheet> alive(sheet);
        presentPanModal(root, sheet);
        run();
        EXPECT_EQ(sheet->datePicker()->currentDate(), c.opened);
        sheet->cancel();
        run();
        flushDeletes();
    }

    auto* sheet = new BVDatePickerSheet(today, today.addYears(100));
    sheet->setFirstRow("永久有效", true);
    std::vector<std::pair<QString, std::optional<QDate>>> results;
    sheet->onDone = [&](const QString& text, const std::optional<QDate>& day) { results.emplace_back(text, day); };
    presentPanModal(root, sheet);
    run();
    ASSERT_TRUE(sheet->hasFirstRow());
    EXPECT_TRUE(sheet->isFirstRowSelected());
    // The year wheel: the first row, then only the years of the range; turning it to the first
    // year chooses a day within the range.
    auto* picker = sheet->datePicker();
    const int yearColumn = picker->componentOf(BVBaseTimeDatePickerView::Field::Year);
    EXPECT_EQ(picker->rowTitle(yearColumn, picker->selectedRow(yearColumn)), "永久有效") << "the first row heads the year wheel";
    // One first row plus the years with both ends counted: 2024 to 2124, for example, makes 101.
    // Row 0 is the first row, so the lowest year is row 1.
    EXPECT_EQ(picker->numberOfRows(yearColumn), 1 + 101);
    EXPECT_TRUE(picker->rowTitle(yearColumn, 1).startsWith(QString::number(today.year())));
    bvtest::tapOn(window.get(), picker->wheel(yearColumn)->rowLabel(1));
    run();
    EXPECT_EQ(picker->currentDate(), today);
    EXPECT_FALSE(sheet->isFirstRowSelected());
    tap(sheet->doneButton());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].first, today.toString("yyyy-MM-dd"));
    EXPECT_EQ(results[0].second, today);
}

TEST_F(BottomPickerTest, SheetColoursStayWithTheThemeItOpenedIn) {
    auto* sheet = new BVTextPickerSheet({"a", "b"}, 0);
    presentPanModal(root, sheet);
    run();
    // Copied before the switch, so the later comparison is with the colour the sheet opened in.
    const QColor dark = sheet->view()->backgroundColor();
    kit::Theme::setIndex(1);
    run();
    EXPECT_EQ(sheet->view()->backgroundColor(), dark);
    EXPECT_EQ(sheet->themeIndex(), 0);
}

// The title bar runs into the wheel with no line between them, in either theme; "取消" and "确定"
// stand 12 in from the sides, 8 down, as wide as their titles and 10 more.
TEST_F(BottomPickerTest, TheTitleBarHasNoLineUnderItAndItsButtonsFitTheirTitles) {
    for (int theme : {0, 1}) {
        kit::Theme::setIndex(theme);
        // A new row and sheet for each theme, since an open sheet keeps the theme it started with.
        auto* row = place(new BVUserVerifySelectView({"a", "b"}));
        tap(row);
        QPointer<BVTextPickerSheet> sheet = row->openPicker();
        ASSERT_TRUE(sheet);
        run();
        const QImage shown = kit::renderView(sheet->view(), 2);
        const double barBottom = sheet->wheel()->superview()->frame().top();
        // The samples below are taken just above this edge, so it has to lie below the top of the
        // view.
        ASSERT_GT(barBottom, 0);
        const QColor sheetColour = sheet->backgroundColor();
        // The image has two pixels per point, so these are the bar's last two pixel rows: an edge
        // at 44 gives rows 86 and 87. The x used, the width in points, is the middle of the
        // doubled image.
        for (double y : {barBottom - 1, barBottom - 0.25})
            EXPECT_EQ(shown.pixelColor(int(sheet->view()->bounds().width()), int(y * 2)).rgb(), sheetColour.rgb()) << "theme " << theme << " at " << y;
        for (kit::Button* button : {sheet->cancelButton(), sheet->doneButton()}) {
            const QRectF frame = button->frame();
            // The font size and the side gaps scale with the screen width, but the top offset of 8
            // and the extra 10 do not. A title measuring 28 needs a button 38 wide.
            const double titleWidth = QFontMetricsF(appFont(scaledToWidth(14))).horizontalAdvance(button->currentTitle());
            EXPECT_NEAR(frame.top(), 8, 0.01);
            EXPECT_NEAR(frame.width(), titleWidth + 10, 0.01) << "measured in regular 14";
        }
        EXPECT_NEAR(sheet->cancelButton()->frame().left(), scaledToWidth(12), 0.01);
        EXPECT_NEAR(sheet->view()->bounds().width() - sheet->doneButton()->frame().right(), scaledToWidth(12), 0.01);
        sheet->cancel();
        run();
        flushDeletes();
    }
    kit::Theme::setIndex(0);
}
