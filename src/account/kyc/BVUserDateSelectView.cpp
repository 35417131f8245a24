/*
 * Shows a birth date in a row and lets a bottom sheet pick another. A confirmed day only goes out
 * through selectValue; the row and selectDate follow when the form hands the text back to
 * setValueText.
 */
#include "account/kyc/BVUserDateSelectView.h"

#include "base/picker/BVDatePickerSheet.h"
#include "network/BVConsole.h"

BVUserDateSelectView::BVUserDateSelectView(QWidget* parent) : BVSelectRowView(parent) {
    setTappable(true);
    setTitleRunsUnderArrow(true);
}

BVUserDateSelectView::~BVUserDateSelectView() = default;

void BVUserDateSelectView::setValueText(const QString& text) {
    showValue(text);
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // Text such as "2001-02-30" still shows in the row, but the earlier selectDate stays for the
    // next picker.
    if (!day.isValid()) {
        BVConsole::print(QStringLiteral("日期转换失败"));
        return;
    }
    selectDate = day;
}

void BVUserDateSelectView::tapped() {
    auto* sheet = new BVDatePickerSheet(earliestDay(), latestDay(QDate::currentDate()));
    sheet->setSelectedDate(selectDate);
    QPointer<BVUserDateSelectView> weak(this);
    sheet->onDone = [weak](const QString& text, const std::optional<QDate>&) {
        if (weak) weak->selectValue.accept(text);
    };
    m_picker = sheet;
    sheet->showOverTopScreen();
}
BVDatePickerSheet* BVUserDateSelectView::openPicker() const { return m_picker; }

#include "moc_BVUserDateSelectView.cpp"
