#pragma once

#include "base/picker/BVSelectRowView.h"
#include "rx/BehaviorRelay.h"

#include <QDate>
#include <QPointer>
#include <optional>

class BVDatePickerSheet;

// The birth date row of the real-name forms. A tap opens a bottom date picker from 12 March 1949
// to the last birthday of an adult (18 years before today), on the day last shown (that latest
// day before one); the confirmed day goes out as "yyyy-MM-dd"
// through `selectValue`. The row shows the form's birth date through `setValueText`, which also
// reads it back as the day the next picker opens on.
class BVUserDateSelectView : public BVSelectRowView {
    Q_OBJECT
public:
    explicit BVUserDateSelectView(QWidget* parent = nullptr);
    ~BVUserDateSelectView() override;

    static QDate earliestDay() { return QDate(1949, 3, 12); }
    // Only an adult opens an account: the latest birth date the picker offers on `today`.
    static QDate latestDay(const QDate& today) { return today.addYears(-18); }

    std::optional<QDate> selectDate;
    rx::BehaviorRelay<QString> selectValue{QString()};
    void setValueText(const QString& text);
    BVDatePickerSheet* openPicker() const;

protected:
    void tapped() override;

private:
    QPointer<BVDatePickerSheet> m_picker;
};
