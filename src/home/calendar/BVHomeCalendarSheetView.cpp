#include "home/calendar/BVHomeCalendarSheetView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "foundation/GlobalPicker.h"
#include "home/palette/HomePalette.h"
#include "home/calendar/BVHomeCalendarModel.h"
#include "kit/text/Label.h"
#include "kit/calendar/MonthCalendarView.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QFontMetricsF>
#include <cmath>

BVCalendarSheetHeaderView::BVCalendarSheetHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(15), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(16));
        make.centerX().equalToSuperview();
    });
    const char* images[] = {"home_last_year", "home_last_month", "home_next_month", "home_next_year"};
    const bool mirrored = BVLanguageManager::isRightToLeft(BVLanguageManager::shared().currentLanguage());
    for (int i = 0; i < 4; ++i) {
        auto* button = new kit::Button;
        kit::Image image = kit::Image::named(QLatin1String(images[i])).withRenderingMode(kit::Image::RenderingMode::Template);
        button->setBackgroundImage(mirrored ? image.horizontallyFlipped() : image);
        kit::Theme::bind(button, QStringLiteral("tint"), [button](int theme) { button->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
        addSubview(button);
        m_buttons[i] = button;
    }
    const double size = scaledToWidth(24);
    const auto place = [this, size](int i, auto anchor) {
        m_buttons[i]->makeConstraints([this, size, anchor](kit::ConstraintMaker& make) {
            make.width().height().equalTo(size);
            make.centerY().equalTo(m_titleLabel->anchors().centerY());
            anchor(make);
        });
    };
    place(0, [](kit::ConstraintMaker& make) { make.leading().equalToSuperview().offset(scaledToWidth(20)); });
    place(1, [this](kit::ConstraintMaker& make) { make.leading().equalTo(m_buttons[0]->anchors().trailing()).offset(scaledToWidth(16)); });
    place(3, [](kit::ConstraintMaker& make) { make.trailing().equalToSuperview().offset(-scaledToWidth(20)); });
    place(2, [this](kit::ConstraintMaker& make) { make.trailing().equalTo(m_buttons[3]->anchors().leading()).offset(-scaledToWidth(16)); });
    m_buttons[0]->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (delegate) delegate->lastYear();
    });
    m_buttons[1]->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (delegate) delegate->lastMonth();
    });
    m_buttons[2]->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (delegate) delegate->nextMonth();
    });
    m_buttons[3]->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (delegate) delegate->nextYear();
    });
}

void BVCalendarSheetHeaderView::setDate(const QDate& date) {
    m_date = date;
    m_titleLabel->setText(calendarMonthTitle(date, BVLanguageManager::shared().currentLanguage()));
}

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

BVPanModalFormHeight BVHomeCalendarSheetView::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(372)); }

void BVHomeCalendarSheetView::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("选择日期")));
    m_titleLabel->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
    m_titleLabel->setAlpha(0.9);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    view()->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(16));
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
    m_calendarView->dayFont = appFont(scaledToWidth(15));
    m_calendarView->weekdayFont = appFont(scaledToWidth(11));
    view()->addSubview(m_calendarView);
    // The month's header band is the sheet's own header, laid over the grid's top.
    m_calendarView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(44 + 52));
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(272 - 52));
    });
    m_headerView = new BVCalendarSheetHeaderView;
    m_headerView->delegate = this;
    view()->addSubview(m_headerView);
    m_headerView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(44));
        make.leading().trailing().equalToSuperview();
        make.height().equalTo(scaledToWidth(52));
    });

    m_todayButton = new kit::Button(sys::localized(QStringLiteral("回到今天")));
    const QFont todayFont = appFont(scaledToWidth(12), kit::FontWeight::Medium);
    m_todayButton->titleLabel()->setFont(todayFont);
    m_todayButton->setTitleColor(GlobalPicker::themeBlueColor());
    m_todayButton->setClipsToBounds(true);
    m_todayButton->setCornerRadius(6);
    m_todayButton->setBorderWidth(1);
    m_todayButton->setBorderColor(GlobalPicker::themeBlueColor());
    view()->addSubview(m_todayButton);
    const double todayWidth = std::ceil(QFontMetricsF(todayFont).horizontalAdvance(m_todayButton->title())) + 36;
    m_todayButton->makeConstraints([this, todayWidth](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(12));
        make.top().equalTo(m_calendarView->anchors().bottom()).offset(scaledToWidth(10));
        make.height().equalTo(scaledToWidth(32));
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
