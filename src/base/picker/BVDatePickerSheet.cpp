#include "base/picker/BVDatePickerSheet.h"

#include "base/display/ScreenMetrics.h"
#include "base/picker/BVBaseTimeDatePickerView.h"

#include <algorithm>

namespace {

constexpr double kDateWheelInset = 20; // scaled

// The wheels' content, inset at its sides.
class DatePickerContent : public kit::View {
public:
    kit::View* wheels = nullptr;
    void layoutSubviews() override {
        const double inset = scaledToWidth(kDateWheelInset);
        wheels->setFrame({inset, 0, std::max(0.0, bounds().width() - 2 * inset), bounds().height()});
    }
};

} // namespace

BVDatePickerSheet::BVDatePickerSheet(const QDate& minimum, const QDate& maximum, QObject* parent)
    : BVBottomPickerSheet(parent), m_minimum(minimum), m_maximum(std::max(minimum, maximum)) {}

BVDatePickerSheet::~BVDatePickerSheet() = default;

QString BVDatePickerSheet::dayText(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

void BVDatePickerSheet::setSelectedDate(const std::optional<QDate>& day) { m_selected = day; }

void BVDatePickerSheet::setFirstRow(const QString& text, bool selected) {
    m_firstRowText = text;
    m_firstRowSelected = selected && !text.isEmpty();
}

bool BVDatePickerSheet::isFirstRowSelected() const { return m_picker ? m_picker->isLeadingRowSelected() : m_firstRowSelected; }

kit::View* BVDatePickerSheet::makeContent() {
    auto* content = new DatePickerContent;
    content->setBackgroundColor(backgroundColor());
    m_picker = new BVYearMonthDayPickerView;
    m_picker->setDateRange(m_minimum, m_maximum);
    QDate start = m_selected && m_selected->isValid() ? *m_selected : QDate::currentDate();
    start = std::clamp(start, m_minimum, m_maximum);
    m_picker->setCurrentDate(start);
    m_picker->setLeadingRow(m_firstRowText, m_firstRowSelected);
    m_picker->setSheetLook(textColor(), separatorColor());
    content->wheels = m_picker;
    content->addSubview(m_picker);
    return content;
}

void BVDatePickerSheet::confirmed() {
    if (!onDone) return;
    if (isFirstRowSelected()) {
        onDone(m_firstRowText, std::nullopt);
        return;
    }
    const QDate day = m_picker ? m_picker->currentDate() : QDate();
    if (!day.isValid()) {
        onDone(QString(), std::nullopt);
        return;
    }
    onDone(dayText(day), day);
}

#include "moc_BVDatePickerSheet.cpp"
