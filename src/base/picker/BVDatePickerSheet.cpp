#include "base/picker/BVDatePickerSheet.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "base/recordfilter/BVBaseTimeDatePicketView.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"

#include <algorithm>

namespace {

struct DatePickerSheetStyle {
    static constexpr double firstRowHeight = 40; // scaled
    static constexpr double wheelInset = 20;     // scaled
};

// The wheels' content, laid out under the first row when there is one.
class DatePickerContent : public kit::View {
public:
    kit::Button* firstRow = nullptr;
    kit::View* wheels = nullptr;
    void layoutSubviews() override {
        const double width = bounds().width();
        const double rowHeight = firstRow ? scaledToWidth(DatePickerSheetStyle::firstRowHeight) : 0;
        if (firstRow) firstRow->setFrame({0, 0, width, rowHeight});
        const double inset = scaledToWidth(DatePickerSheetStyle::wheelInset);
        wheels->setFrame({inset, rowHeight, std::max(0.0, width - 2 * inset), std::max(0.0, bounds().height() - rowHeight)});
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

double BVDatePickerSheet::contentHeight() const {
    return BVBottomPickerSheet::contentHeight() + (m_firstRowText.isEmpty() ? 0 : scaledToWidth(DatePickerSheetStyle::firstRowHeight));
}

kit::View* BVDatePickerSheet::makeContent() {
    auto* content = new DatePickerContent;
    content->setBackgroundColor(backgroundColor());
    const bool chinese = BVLanguageManager::shared().currentLanguage().startsWith(QLatin1String("zh"));
    m_picker = chinese ? static_cast<BVBaseTimeDatePicketView*>(new BVDetailTimeDatePicketView)
                       : static_cast<BVBaseTimeDatePicketView*>(new BVDetailTimeDateEnPicketView);
    m_picker->minDate = m_minimum;
    m_picker->maxDate = m_maximum;
    QDate start = m_selected && m_selected->isValid() ? *m_selected : QDate::currentDate();
    start = std::clamp(start, m_minimum, m_maximum);
    m_picker->setCurrentDate(start);
    m_picker->onDateSelected = [this](const QDate&) { selectFirstRow(false); };
    content->wheels = m_picker;
    content->addSubview(m_picker);
    if (!m_firstRowText.isEmpty()) {
        m_firstRow = new kit::Button(m_firstRowText);
        m_firstRow->addAction(kit::ControlEvent::TouchUpInside, [this] { selectFirstRow(true); });
        content->firstRow = m_firstRow;
        content->addSubview(m_firstRow);
        selectFirstRow(m_firstRowSelected);
    }
    return content;
}

void BVDatePickerSheet::selectFirstRow(bool selected) {
    m_firstRowSelected = selected && m_firstRow;
    if (!m_firstRow) return;
    QColor faint = textColor();
    faint.setAlphaF(0.5);
    m_firstRow->setTitleColor(m_firstRowSelected ? GlobalPicker::themeBlueColor() : faint);
    m_firstRow->titleLabel()->setFont(appFont(scaledToWidth(14), m_firstRowSelected ? kit::FontWeight::Medium : kit::FontWeight::Regular));
}

void BVDatePickerSheet::confirmed() {
    if (!onDone) return;
    if (m_firstRowSelected) {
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
