#include "home/calendar/BVHomeCalendarSheetView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "home/palette/HomePalette.h"
#include "kit/text/Label.h"
#include "kit/calendar/MonthCalendarView.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QDebug>
#include <QFontMetricsF>
#include <cmath>

namespace {

// Design lengths of the date sheet, scaled to the screen width where used.
struct DateSheetStyle {
    double height = 372;
    double titleTop = 16;
    double titleFont = Design::subtitleFont;
    double headerTop = 44;       // the month header under the title
    double headerHeight = 52;
    double calendarHeight = 272; // the month grid with the header band laid over its top
    double dayFont = 15;
    double weekdayFont = 11;
    double weekdayRow = 35;      // the row of weekday names over the days
    double todayFont = Design::captionFont;
    double todayInset = 12;      // the today button from the sheet's trailing edge
    double todayGap = 10;        // under the grid
    double todayHeight = 32;
};
constexpr DateSheetStyle kDateSheet{};

// Unscaled: the today button's corners, border and width beyond its text.
constexpr double kTodayButtonRadius = 6;
constexpr double kTodayButtonBorder = 1;
constexpr double kTodayButtonPadding = 36;

} // namespace

BVHomeCalendarSheetView::BVHomeCalendarSheetView(QObject* parent) : kit::ViewController(parent), pageDate(QDateTime::currentDateTime()) {}
BVHomeCalendarSheetView::~BVHomeCalendarSheetView() = default;

void BVHomeCalendarSheetView::setDelegate(BVHomeCalendarSheetProtocol* delegate, QObject* owner) {
    m_delegate = delegate;
    m_delegateOwner = owner;
}

QDate BVHomeCalendarSheetView::earliestDate() { return QDate(2019, 1, 1); }

QDate BVHomeCalendarSheetView::latestDate() {
    const QDate latest(QDate::currentDate().year() + 1, 12, 31);
    return latest.isValid() ? latest : QDate::currentDate();
}

BVPanModalFormHeight BVHomeCalendarSheetView::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kDateSheet.height)); }

void BVHomeCalendarSheetView::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("选择日期")));
    m_titleLabel->setFont(appFont(scaledToWidth(kDateSheet.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextProminent());
    view()->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDateSheet.titleTop));
        make.centerX().equalToSuperview();
    });

    m_calendarView = new kit::MonthCalendarView;
    const int theme = kit::Theme::index();
    m_calendarView->locale = QLocale(BVLanguageManager::shared().currentLanguage());
    m_calendarView->textColor = GlobalPicker::themeTextPrimary().at(theme);
    m_calendarView->weekdayTextColor = GlobalPicker::themeCalendarSheetWeekday().at(theme);
    m_calendarView->dimmedTextColor = GlobalPicker::themeCalendarNeighbourDay().at(theme);
    m_calendarView->minimumDate = earliestDate();
    m_calendarView->maximumDate = latestDate();
    m_calendarView->selectionColor = GlobalPicker::themeBlueColor();
    m_calendarView->selectedTextColor = GlobalPicker::textOnAccent();
    m_calendarView->dayFont = appFont(scaledToWidth(kDateSheet.dayFont));
    m_calendarView->weekdayFont = appFont(scaledToWidth(kDateSheet.weekdayFont));
    m_calendarView->weekdayRowHeight = scaledToWidth(kDateSheet.weekdayRow);
    view()->addSubview(m_calendarView);
    // The month's header band is the sheet's own header, laid over the grid's top.
    m_calendarView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDateSheet.headerTop + kDateSheet.headerHeight));
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kDateSheet.calendarHeight - kDateSheet.headerHeight));
    });
    m_headerView = new BVCalendarSheetHeaderView;
    m_headerView->delegate = this;
    view()->addSubview(m_headerView);
    m_headerView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kDateSheet.headerTop));
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(kDateSheet.headerHeight));
    });

    m_todayButton = new kit::Button(sys::localized(QStringLiteral("回到今天")));
    const QFont todayFont = appFont(scaledToWidth(kDateSheet.todayFont), kit::FontWeight::Medium);
    m_todayButton->titleLabel()->setFont(todayFont);
    m_todayButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_todayButton->setClipsToBounds(true);
    m_todayButton->setCornerRadius(kTodayButtonRadius);
    m_todayButton->setBorderWidth(kTodayButtonBorder);
    m_todayButton->setBorderColor(GlobalPicker::themeBlueColor());
    view()->addSubview(m_todayButton);
    const double todayWidth = std::ceil(QFontMetricsF(todayFont).horizontalAdvance(m_todayButton->title())) + kTodayButtonPadding;
    m_todayButton->makeConstraints([this, todayWidth](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDateSheet.todayInset));
        make.top().equalTo(m_calendarView->anchors().bottom()).offset(scaledToWidth(kDateSheet.todayGap));
        make.height().equalTo(scaledToWidth(kDateSheet.todayHeight));
        make.width().equalTo(todayWidth);
    });
    m_todayButton->addAction(kit::ControlEvent::TouchUpInside, [this] { select(QDateTime::currentDateTime()); });

    // The strip's day carries the today mark; no day is selected at opening.
    m_calendarView->todayColor = GlobalPicker::themeBlueColor();
    m_calendarView->todayTextColor = GlobalPicker::textOnAccent();
    m_calendarView->setSelectedDate(QDate());
    m_calendarView->setTodayDate(pageDate.date());
    m_calendarView->setPage(pageDate.date());
    m_headerView->setDate(m_calendarView->page());
    m_calendarView->onPageChange = [this](const QDate& page) {
        qDebug().noquote() << "change page to " + page.toString(QStringLiteral("yyyy/MM/dd"));
        pageDate = page.startOfDay();
        m_headerView->setDate(page);
    };
    m_calendarView->onSelect = [this](const QDate& day) {
        qDebug().noquote() << "calendar did select date " + day.toString(QStringLiteral("yyyy/MM/dd"));
        select(day.startOfDay());
    };
}

void BVHomeCalendarSheetView::select(const QDateTime& date) {
    if (m_delegate && m_delegateOwner) m_delegate->calendarSheetDidSelect(date);
    dismiss(true);
}

// The calendar shows no month outside its first and last day.
void BVHomeCalendarSheetView::moveTo(const QDate& date) { m_calendarView->setPage(date, true); }

void BVHomeCalendarSheetView::lastMonth() {
    const QDate date = pageDate.date().addMonths(-1);
    qDebug().noquote() << date.toString(QStringLiteral("yyyy/MM/dd"));
    moveTo(date);
}
void BVHomeCalendarSheetView::nextMonth() { moveTo(pageDate.date().addMonths(1)); }
void BVHomeCalendarSheetView::lastYear() { moveTo(pageDate.date().addYears(-1)); }
void BVHomeCalendarSheetView::nextYear() { moveTo(pageDate.date().addYears(1)); }

#include "moc_BVHomeCalendarSheetView.cpp"
