#pragma once

#include "base/picker/BVBottomPickerSheet.h"

#include <QDate>
#include <functional>
#include <optional>

class BVBaseTimeDatePickerView;

// A bottom picker of a day (year, month and day wheels, in that order) between two days, with an
// optional first row on top of the year wheel that stands for a choice without a day (such as
// "永久有效"). "确定" hands `onDone` the day as "yyyy-MM-dd" with the day itself, or the first row's
// text without a day when the year wheel rests on that row.
class BVDatePickerSheet : public BVBottomPickerSheet {
    Q_OBJECT
public:
    BVDatePickerSheet(const QDate& minimum, const QDate& maximum, QObject* parent = nullptr);
    ~BVDatePickerSheet() override;

    // The day the wheels open on, kept within the limits (today when none is given).
    void setSelectedDate(const std::optional<QDate>& day);
    void setFirstRow(const QString& text, bool selected);

    std::function<void(const QString& text, const std::optional<QDate>& day)> onDone;

    BVBaseTimeDatePickerView* datePicker() const { return m_picker; }
    bool hasFirstRow() const { return !m_firstRowText.isEmpty(); }
    bool isFirstRowSelected() const;
    QDate minimumDate() const { return m_minimum; }
    QDate maximumDate() const { return m_maximum; }
    static QString dayText(const QDate& day);

protected:
    kit::View* makeContent() override;
    void confirmed() override;

private:
    QDate m_minimum, m_maximum;
    std::optional<QDate> m_selected;
    QString m_firstRowText;
    bool m_firstRowSelected = false;
    BVBaseTimeDatePickerView* m_picker = nullptr;
};
