#include "base/picker/BVBaseTimeDatePickerView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/picker/BVPickerWheelColumn.h"
#include "foundation/BVLanguageManager.h"
#include "base/palette/BasePalette.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QLocale>
#include <algorithm>

namespace {
constexpr double kRowFont = 14;  // the wheels' rows, the selected one semibold (medium in a sheet)
} // namespace

BVBaseTimeDatePickerView::BVBaseTimeDatePickerView(QWidget* parent) : kit::View(parent) {
    const QDate today = QDate::currentDate();
    if (today.isValid()) {
        m_selectedYear = today.year();
        m_selectedMonth = today.month();
        m_selectedDay = today.day();
    }
    for (int year = 1900; year <= 2100; ++year) m_years.append(year);
    for (int month = 1; month <= 12; ++month) m_months.append(month);
}

BVBaseTimeDatePickerView::~BVBaseTimeDatePickerView() = default;

void BVBaseTimeDatePickerView::build() {
    m_selectionBand = new kit::View;
    m_selectionBand->setUserInteractionEnabled(false);
    kit::themeBackgroundColor(m_selectionBand, GlobalPicker::themeFillDateSelection());
    addSubview(m_selectionBand);
    for (int c = 0; c < 3; ++c) {
        auto* column = new BVPickerWheelColumn;
        kit::Theme::bind(column, QStringLiteral("wheelText"), [column](int theme) { column->setTextColor(GlobalPicker::themeTextPrimary().at(theme)); });
        column->settled = [this, c](int row) { didSelectRow(row, c); };
        addSubview(column);
        m_columns[c] = column;
    }
    reloadColumns(false);
}

void BVBaseTimeDatePickerView::setSheetLook(const QColor& text, const QColor& band) {
    m_mediumSelection = true;
    kit::Theme::unbind(m_selectionBand, QStringLiteral("backgroundColor"));
    m_selectionBand->setBackgroundColor(band);
    for (BVPickerWheelColumn* column : m_columns) {
        kit::Theme::unbind(column, QStringLiteral("wheelText"));
        column->setTextColor(text);
    }
    reloadColumns(false);
}

int BVBaseTimeDatePickerView::daysIn(int year, int month) {
    const QDate first(year, month, 1);
    const QDate next = month == 12 ? QDate(year + 1, 1, 1) : QDate(year, month + 1, 1);
    if (!first.isValid() || !next.isValid()) return 30;
    return int(first.daysTo(next));
}

BVBaseTimeDatePickerView::Field BVBaseTimeDatePickerView::fieldOf(int component) const {
    for (Field field : {Field::Day, Field::Month, Field::Year})
        if (componentOf(field) == component) return field;
    return Field::Year;
}

int BVBaseTimeDatePickerView::numberOfRows(int component) const {
    if (component < 0 || component > 2) return 0;
    switch (fieldOf(component)) {
    case Field::Day: return m_leadingSelected ? 0 : int(m_days.size());
    case Field::Month: return m_leadingSelected ? 0 : int(m_months.size());
    case Field::Year: return leadingRows() + int(m_years.size());
    }
    return 0;
}

QString BVBaseTimeDatePickerView::rowTitle(int component, int row) const {
    if (row < 0 || row >= numberOfRows(component)) return {};
    switch (fieldOf(component)) {
    case Field::Day: return dayTitle(m_days.at(row));
    case Field::Month: return monthTitle(m_months.at(row));
    case Field::Year: return row < leadingRows() ? m_leadingRow : yearTitle(m_years.at(row - leadingRows()));
    }
    return {};
}

int BVBaseTimeDatePickerView::selectedRow(int component) const {
    switch (fieldOf(component)) {
    case Field::Day: return m_leadingSelected ? 0 : std::max(0, int(m_days.indexOf(m_selectedDay)));
    case Field::Month: return m_leadingSelected ? 0 : m_selectedMonth - 1;
    case Field::Year: return m_leadingSelected ? 0 : leadingRows() + int(m_years.indexOf(m_selectedYear));
    }
    return 0;
}

void BVBaseTimeDatePickerView::setDateRange(const QDate& earliest, const QDate& latest) {
    if (!earliest.isValid() || !latest.isValid() || latest < earliest) return;
    minDate = earliest;
    maxDate = latest;
    m_years.clear();
    for (int year = earliest.year(); year <= latest.year(); ++year) m_years.append(year);
    if (!m_years.contains(m_selectedYear)) select(std::clamp(currentDate(), earliest, latest), false);
    else reloadColumns(false);
}

void BVBaseTimeDatePickerView::setLeadingRow(const QString& text, bool selected) {
    m_leadingRow = text;
    m_leadingSelected = selected && !text.isEmpty();
    reloadColumns(false);
}

QDate BVBaseTimeDatePickerView::currentDate() const { return QDate(m_selectedYear, m_selectedMonth, m_selectedDay); }

void BVBaseTimeDatePickerView::setCurrentDate(const QDate& day) { select(day, false); }

void BVBaseTimeDatePickerView::didSelectRow(int row, int component) {
    if (row < 0 || row >= numberOfRows(component)) return;
    const Field field = fieldOf(component);
    if (field == Field::Year) {
        if (row < leadingRows()) {
            m_leadingSelected = true;
            reloadColumns(true);
            if (onLeadingRowSelected) onLeadingRowSelected();
            return;
        }
        row -= leadingRows();
        m_leadingSelected = false;
    }
    if (field == Field::Day) {
        m_selectedDay = m_days.at(row);
    } else {
        if (field == Field::Year) m_selectedYear = m_years.at(row);
        else m_selectedMonth = m_months.at(row);
        // The day stays within the month's days.
        m_days.clear();
        for (int day = 1, count = daysIn(m_selectedYear, m_selectedMonth); day <= count; ++day) m_days.append(day);
        if (!m_days.contains(m_selectedDay) && !m_days.isEmpty()) m_selectedDay = m_days.last();
        reloadColumns(true);
    }
    const QDate picked = currentDate();
    if (minDate && picked.isValid() && picked < *minDate) select(*minDate, true);
    else if (maxDate && picked.isValid() && picked > *maxDate) select(*maxDate, true);
    else if (field == Field::Day) reloadColumns(true);
    const QDate settled = currentDate();
    if (settled.isValid() && onDateSelected) onDateSelected(settled);
}

void BVBaseTimeDatePickerView::select(const QDate& day, bool animated) {
    if (!day.isValid()) return;
    m_leadingSelected = false;
    m_selectedYear = day.year();
    m_selectedMonth = day.month();
    m_selectedDay = day.day();
    m_days.clear();
    for (int d = 1, count = daysIn(m_selectedYear, m_selectedMonth); d <= count; ++d) m_days.append(d);
    reloadColumns(animated);
}

void BVBaseTimeDatePickerView::reloadColumns(bool animated) {
    if (m_days.isEmpty())
        for (int d = 1, count = daysIn(m_selectedYear, m_selectedMonth); d <= count; ++d) m_days.append(d);
    for (int c = 0; c < 3; ++c) {
        if (!m_columns[c]) continue;
        QStringList titles;
        for (int row = 0, n = numberOfRows(c); row < n; ++row) titles.append(rowTitle(c, row));
        m_columns[c]->setFonts(appFont(scaledToWidth(kRowFont)),
                               appFont(scaledToWidth(kRowFont), m_mediumSelection ? kit::FontWeight::Medium : kit::FontWeight::Semibold));
        m_columns[c]->setRows(titles);
        m_columns[c]->selectRow(selectedRow(c), animated);
    }
}

void BVBaseTimeDatePickerView::layoutSubviews() {
    const double width = bounds().width(), height = bounds().height();
    const double row = BVPickerWheelColumn::kRowHeight;
    if (m_selectionBand) m_selectionBand->setFrame({0, (height - row) / 2, width, row});
    const kit::LeadingPlacer place{width, isRightToLeft()};
    for (int c = 0; c < 3; ++c)
        if (m_columns[c]) place(m_columns[c], c * width / 3, 0, width / 3, height);
}

BVDetailTimeDatePickerView::BVDetailTimeDatePickerView(QWidget* parent) : BVBaseTimeDatePickerView(parent) { build(); }

int BVDetailTimeDatePickerView::componentOf(Field field) const {
    return field == Field::Day ? 0 : field == Field::Month ? 1 : 2;
}

QString BVDetailTimeDatePickerView::dayTitle(int day) const { return QString::number(day) + sys::localized(QStringLiteral("日")); }
QString BVDetailTimeDatePickerView::monthTitle(int month) const { return QString::number(month) + sys::localized(QStringLiteral("月")); }
QString BVDetailTimeDatePickerView::yearTitle(int year) const { return QString::number(year) + QStringLiteral("年"); }

BVYearMonthDayPickerView::BVYearMonthDayPickerView(QWidget* parent) : BVBaseTimeDatePickerView(parent) {
    const QString language = BVLanguageManager::shared().currentLanguage();
    m_chinese = language.startsWith(QLatin1String("zh"));
    const QLocale locale(language);
    for (int month = 1; month <= 12; ++month) m_monthStrings.append(locale.toString(QDate(2020, month, 1), QStringLiteral("MMM")));
    build();
}

int BVYearMonthDayPickerView::componentOf(Field field) const {
    return field == Field::Year ? 0 : field == Field::Month ? 1 : 2;
}

QString BVYearMonthDayPickerView::dayTitle(int day) const {
    return m_chinese ? QString::number(day) + sys::localized(QStringLiteral("日")) : QString::number(day);
}
QString BVYearMonthDayPickerView::monthTitle(int month) const {
    return m_chinese ? QString::number(month) + sys::localized(QStringLiteral("月")) : m_monthStrings.value(month - 1);
}
QString BVYearMonthDayPickerView::yearTitle(int year) const { return m_chinese ? QString::number(year) + QStringLiteral("年") : QString::number(year); }

BVDetailTimeDateEnPickerView::BVDetailTimeDateEnPickerView(QWidget* parent) : BVBaseTimeDatePickerView(parent) {
    const QLocale locale(BVLanguageManager::shared().currentLanguage());
    for (int month = 1; month <= 12; ++month) m_monthStrings.append(locale.toString(QDate(2020, month, 1), QStringLiteral("MMM")));
    build();
}

int BVDetailTimeDateEnPickerView::componentOf(Field field) const {
    return field == Field::Month ? 0 : field == Field::Day ? 1 : 2;
}

QString BVDetailTimeDateEnPickerView::dayTitle(int day) const { return QString::number(day); }
QString BVDetailTimeDateEnPickerView::monthTitle(int month) const { return m_monthStrings.value(month - 1); }
QString BVDetailTimeDateEnPickerView::yearTitle(int year) const { return QString::number(year); }

#include "moc_BVBaseTimeDatePickerView.cpp"
