#pragma once

#include "base/picker/BVSelectRowView.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"

#include <QDate>
#include <QPointer>
#include <optional>

class BVDatePickerSheet;

// The row of the document upload screen that says until when the document is valid. A tap opens
// a bottom date picker from today to 100 years ahead whose first row is "永久有效"; the choice
// goes out through `selectValue` as "yyyy-MM-dd" or the localised "永久有效" and is shown.
class BVDocumentValidityDateSelectView : public BVSelectRowView {
    Q_OBJECT
public:
    explicit BVDocumentValidityDateSelectView(QWidget* parent = nullptr);
    ~BVDocumentValidityDateSelectView() override;

    // The value that stands for "permanently valid" in a record.
    static QString permanentDay() { return QStringLiteral("3000-01-01"); }
    static QString permanentText();

    std::optional<QDate> selectDate;
    rx::BehaviorRelay<QString> selectValue{QString()};
    // An owner's value: "3000-01-01" shows as "永久有效", any other text as it is.
    void setDefaultValue(const QString& text);
    BVDatePickerSheet* openPicker() const;

protected:
    void tapped() override;

private:
    void applyValue(const QString& value);
    QPointer<BVDatePickerSheet> m_picker;
    rx::DisposeBag m_bag;
};
