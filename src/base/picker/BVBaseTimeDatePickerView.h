#pragma once

#include "kit/View.h"

#include <QColor>
#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>

class BVPickerWheelColumn;

// A wheel date picker of three columns: day, month and year (or month, day and year, or year,
// month and day). A day the user settles on is kept within the earliest and latest day and then
// reported; setting the current day only moves the wheels. An optional leading row on top of the
// year wheel stands for a choice without a day (such as "永久有效"): while it is chosen the month
// and day wheels are empty, and turning the year wheel to a year chooses a day again.
class BVBaseTimeDatePickerView : public kit::View {
    Q_OBJECT
public:
    enum class Field { Day, Month, Year };
    ~BVBaseTimeDatePickerView() override;

    std::function<void(const QDate& day)> onDateSelected;
    std::optional<QDate> minDate;
    std::optional<QDate> maxDate;
    QDate currentDate() const;
    void setCurrentDate(const QDate& day);
    // Sets the earliest and latest day and lists only their years (1900 to 2100 otherwise).
    void setDateRange(const QDate& earliest, const QDate& latest);
    // The leading row of the year wheel (none when empty), chosen or not.
    void setLeadingRow(const QString& text, bool selected);
    bool isLeadingRowSelected() const { return m_leadingSelected; }
    std::function<void()> onLeadingRowSelected;
    // The look of a picker sheet: the rows' text and the selection band in fixed colours (a theme
    // switch while the sheet is open leaves them), the selected row in medium rather than semibold.
    void setSheetLook(const QColor& text, const QColor& band);

    int selectedYear() const { return m_selectedYear; }
    int selectedMonth() const { return m_selectedMonth; }
    int selectedDay() const { return m_selectedDay; }
    const QList<int>& days() const { return m_days; }
    // The column of each field, and what a column shows.
    virtual int componentOf(Field field) const = 0;
    int numberOfRows(int component) const;
    QString rowTitle(int component, int row) const;
    int selectedRow(int component) const;
    // The wheel that shows `component`.
    BVPickerWheelColumn* wheel(int component) const { return m_columns[component]; }
    // What a wheel settling on `row` of `component` does (the user's choice): the selection
    // follows, the day stays within its month, the day within the range, and it is reported.
    void didSelectRow(int row, int component);
    static int daysIn(int year, int month);

    void layoutSubviews() override;

protected:
    explicit BVBaseTimeDatePickerView(QWidget* parent = nullptr);
    void build(); // subclasses call it once their titles are ready
    virtual QString monthTitle(int month) const = 0;
    virtual QString dayTitle(int day) const = 0;
    virtual QString yearTitle(int year) const = 0;

private:
    Field fieldOf(int component) const;
    int leadingRows() const { return m_leadingRow.isEmpty() ? 0 : 1; }
    void select(const QDate& day, bool animated);
    void reloadColumns(bool animated);
    int m_selectedYear = 2020;
    int m_selectedMonth = 1;
    int m_selectedDay = 1;
    QString m_leadingRow;
    bool m_leadingSelected = false;
    QList<int> m_years;
    QList<int> m_months;
    QList<int> m_days;
    BVPickerWheelColumn* m_columns[3] = {};
    kit::View* m_selectionBand = nullptr;
    bool m_mediumSelection = false;
};

// Day, month and year with the suffixes "日", "月" and "年".
class BVDetailTimeDatePickerView : public BVBaseTimeDatePickerView {
    Q_OBJECT
public:
    explicit BVDetailTimeDatePickerView(QWidget* parent = nullptr);
    int componentOf(Field field) const override;

protected:
    QString monthTitle(int month) const override;
    QString dayTitle(int day) const override;
    QString yearTitle(int year) const override;
};

// Year, month and day, the order of "yyyy-MM-dd": with the suffixes "年", "月" and "日" in Chinese,
// else the year, the month's short name in the interface language and the day.
class BVYearMonthDayPickerView : public BVBaseTimeDatePickerView {
    Q_OBJECT
public:
    explicit BVYearMonthDayPickerView(QWidget* parent = nullptr);
    int componentOf(Field field) const override;

protected:
    QString monthTitle(int month) const override;
    QString dayTitle(int day) const override;
    QString yearTitle(int year) const override;

private:
    bool m_chinese = false;
    QStringList m_monthStrings;
};

// Month (its short name in the interface language), day and year.
class BVDetailTimeDateEnPickerView : public BVBaseTimeDatePickerView {
    Q_OBJECT
public:
    explicit BVDetailTimeDateEnPickerView(QWidget* parent = nullptr);
    int componentOf(Field field) const override;
    const QStringList& monthStrings() const { return m_monthStrings; }

protected:
    QString monthTitle(int month) const override;
    QString dayTitle(int day) const override;
    QString yearTitle(int year) const override;

private:
    QStringList m_monthStrings;
};
