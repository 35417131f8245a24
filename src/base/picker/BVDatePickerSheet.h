#pragma once

#include "base/picker/BVBottomPickerSheet.h"

#include <QDate>
#include <functional>
#include <optional>

class BVBaseTimeDatePicketView;

// A bottom picker of a day (year, month and day wheels) between two days, with an optional first
// row above the wheels that stands for a choice without a day (such as "永久有效"). "确定" hands
// `onDone` the day as "yyyy-MM-dd" with the day itself, or the first row's text without a day
// when that row is chosen. Turning a wheel chooses a day; tapping the first row chooses it.
class BVDatePickerSheet : public BVBottomPickerSheet {
    Q_OBJECT
public:
    BVDatePickerSheet(const QDate& minimum, const QDate& maximum, QObject* parent = nullptr);
    ~BVDatePickerSheet() override;

    // The day the wheels open on, kept within the limits (today when none is given).
    void setSelectedDate(const std::optional<QDate>& day);
    void setFirstRow(const QString& text, bool selected);

    std::function<void(const QString& text, const std::optional<QDate>& day)> onDone;

    BVBaseTimeDatePicketView* datePicker() const { return m_picker; }
    kit::Button* firstRowButton() const { return m_firstRow; }
    bool isFirstRowSelected() const { return m_firstRowSelected; }
    QDate minimumDate() const { return m_minimum; }
    QDate maximumDate() const { return m_maximum; }
    static QString dayText(const QDate& day);

protected:
    kit::View* makeContent() override;
    double contentHeight() const override;
    void confirmed() override;

private:
    void selectFirstRow(bool selected);
    QDate m_minimum, m_maximum;
    std::optional<QDate> m_selected;
    QString m_firstRowText;
    bool m_firstRowSelected = false;
    BVBaseTimeDatePicketView* m_picker = nullptr;
    kit::Button* m_firstRow = nullptr;
};
