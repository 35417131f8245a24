/*
 * Runs the validity row through one relay: the picker's result and an owner's default both go into
 * selectValue, and the constructor's subscription turns them into the shown text and selectDate. A
 * tap reads both back to open the picker at the current choice.
 */
#include "account/kyc/BVDocumentValidityDateSelectView.h"

#include "base/picker/BVDatePickerSheet.h"
#include "rx/Observable.h"
#include "sys/Localization.h"

BVDocumentValidityDateSelectView::BVDocumentValidityDateSelectView(QWidget* parent) : BVSelectRowView(parent) {
    setTappable(true);
    setTitleRunsUnderArrow(true);
    // The relay sends its current value on subscription; that first empty text is skipped and
    // leaves the row as it is.
    selectValue.asObservable()
        .subscribe([this](const QString& value) {
            if (!value.isEmpty()) applyValue(value);
        })
        .disposed(m_bag);
}

BVDocumentValidityDateSelectView::~BVDocumentValidityDateSelectView() = default;

QString BVDocumentValidityDateSelectView::permanentText() { return sys::localized(QStringLiteral("永久有效")); }

void BVDocumentValidityDateSelectView::setDefaultValue(const QString& text) {
    selectValue.accept(text == permanentDay() ? permanentText() : text);
}

void BVDocumentValidityDateSelectView::applyValue(const QString& value) {
    showValue(value);
    if (value == permanentText()) {
        // Permanent validity has no day, so the picker opens with its first row chosen and no
        // date.
        selectDate.reset();
        return;
    }
    // Text that is no real day, such as "2030-02-30", is still shown but leaves no date.
    const QDate day = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
    selectDate = day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

void BVDocumentValidityDateSelectView::tapped() {
    const QDate today = QDate::currentDate();
    auto* sheet = new BVDatePickerSheet(today, today.addYears(100));
    sheet->setFirstRow(permanentText(), selectValue.value() == permanentText());
    sheet->setSelectedDate(selectDate);
    // The sheet may outlive the row, so its callback checks before it writes.
    QPointer<BVDocumentValidityDateSelectView> weak(this);
    sheet->onDone = [weak](const QString& text, const std::optional<QDate>&) {
        if (weak) weak->selectValue.accept(text);
    };
    m_picker = sheet;
    sheet->showOverTopScreen();
}
BVDatePickerSheet* BVDocumentValidityDateSelectView::openPicker() const { return m_picker; }

#include "moc_BVDocumentValidityDateSelectView.cpp"
