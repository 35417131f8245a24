#pragma once

#include "base/picker/BVSelectRowView.h"
#include "rx/BehaviorRelay.h"

#include <QStringList>
#include <QPointer>

class BVTextPickerSheet;

// A form row that picks one text of a fixed list (the document type, the sex, a bank form's
// choices). A tap opens a bottom text picker over the options on `selectIndex`; the confirmed
// option's text goes out through `selectValue`. Choosing changes only `selectValue`: the row
// shows a value when its owner feeds one back (`setDisplayValue`, `setValueText`).
class BVUserVerifySelectView : public BVSelectRowView {
    Q_OBJECT
public:
    // A row with options whose taps open the picker.
    explicit BVUserVerifySelectView(const QStringList& options, QWidget* parent = nullptr);
    // A row without options that takes no taps.
    explicit BVUserVerifySelectView(QWidget* parent = nullptr);
    ~BVUserVerifySelectView() override;

    int selectIndex = 0;
    rx::BehaviorRelay<QString> selectValue{QString()};
    const QStringList& dataSourceArr() const { return m_options; }

    // Shows `text` (none empties the title) without touching `selectIndex`.
    void setValueText(const std::optional<QString>& text);
    // Shows `text` and preselects its first equal option (the first option when none is equal).
    void setDisplayValue(const QString& text);
    // Whether the row takes taps; the arrow shows only when it does.
    void setSelectable(bool on);
    // The picker opened by the last tap while it is open.
    BVTextPickerSheet* openPicker() const;

protected:
    void tapped() override;

private:
    QStringList m_options;
    QPointer<BVTextPickerSheet> m_picker;
};
