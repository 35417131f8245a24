/*
 * Lets the user set a start and an end day through two buttons that share one picker.
 * m_currentIndex (0 start, 1 end) tells picked() which day a picked date belongs to. Each chosen
 * day limits the other: m_endMinDate holds the chosen start, m_startMaxDate the chosen end.
 * Tapping a button opens the picker and loads it with that button's range; setStartDate() closes
 * it, and the delegate hears of each opening and closing with the new height.
 */
#include "base/recordfilter/BVDetailTimeDIYView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/capture/SnapshotKit.h"
#include "base/picker/BVBaseTimeDatePickerView.h"
#include "foundation/BVLanguageManager.h"
#include "base/palette/BasePalette.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <QPointer>

namespace {

// Design lengths of the custom days, scaled to the screen width where used.
struct TimeDIYStyle {
    double titleFontSize = Design::bodyFont;
    double dayFontSize = Design::captionFont;
    // 30 + 40 + 16: the buttons' bottom plus the gap above the picker.
    double closedHeight = 86;
    // The closed height, the 200 of the picker and 16 below it.
    double openHeight = 302;         // with the day picker shown
    double side = Design::sideInset; // the title and the day buttons from the sides
    double buttonTop = 30;
    double buttonHeight = 40;
    double buttonHalfGap = 8;        // half the gap between the two day buttons
    double dashWidth = 6;            // the dash between the buttons
    double dashTop = 50;
    double pickerSide = 20;
    double pickerGap = 16;           // below the buttons
    double pickerHeight = 200;
};
constexpr TimeDIYStyle kTimeDIY{};

// Unscaled: a day button's and the dash between them's corner radius.
constexpr double kDIYDayButtonCornerRadius = 8;
constexpr double kDIYLineCornerRadius = 0.5;

// The same format in every language; an invalid date gives an empty text.
QString diyDayText(const QDate& day) { return day.toString(QStringLiteral("dd-MM-yyyy")); }

kit::Button* diyDayButton() {
    auto* button = new kit::Button;
    button->setCornerRadius(kDIYDayButtonCornerRadius);
    button->setBorderWidth(1);
    button->setBorderColor(Qt::transparent);
    button->setClipsToBounds(true);
    kit::themeBackgroundColor(button, GlobalPicker::themeBackgroundDateButton());
    kit::Theme::bind(button, QStringLiteral("titleColor"), [button](int theme) { button->setTitleColor(GlobalPicker::themeTextPrimary().at(theme)); });
    button->titleLabel()->setFont(appFont(scaledToWidth(kTimeDIY.dayFontSize)));
    return button;
}

} // namespace

BVDetailTimeDIYView::BVDetailTimeDIYView(QWidget* parent) : kit::View(parent) {
    const QDate today = QDate::currentDate();
    m_minDate = m_maxDate = m_startMaxDate = m_endMinDate = today;
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("自定义")));
    m_titleLabel->setFont(appFont(scaledToWidth(kTimeDIY.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_startButton = diyDayButton();
    m_endButton = diyDayButton();
    m_lineView = new kit::View;
    m_lineView->setCornerRadius(kDIYLineCornerRadius);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeTextPrimary());
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_startButton, m_endButton, m_lineView}) addSubview(v);
    m_startButton->addAction(kit::ControlEvent::TouchUpInside, [this] { startButtonAction(); });
    m_endButton->addAction(kit::ControlEvent::TouchUpInside, [this] { endButtonAction(); });
    installPicker();
    QPointer<BVDetailTimeDIYView> weak(this);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::languageDidChange, [weak](const sys::Notification&) {
        if (weak) weak->installPicker();
    }, objectDisposeBag(this));
}

BVDetailTimeDIYView::~BVDetailTimeDIYView() = default;

double BVDetailTimeDIYView::closedHeight() { return scaledToWidth(kTimeDIY.closedHeight); }
double BVDetailTimeDIYView::openHeight() { return scaledToWidth(kTimeDIY.openHeight); }

// The picker's kind follows the interface language: day, month, year for Chinese, else month
// names first. A new picker takes the old one's place and state.
void BVDetailTimeDIYView::installPicker() {
    // A prefix test, so that a tag such as "zh-Hans" counts as Chinese.
    const bool chinese = BVLanguageManager::shared().currentLanguage().startsWith(QLatin1String("zh"));
    BVBaseTimeDatePickerView* picker = chinese ? static_cast<BVBaseTimeDatePickerView*>(new BVDetailTimeDatePickerView)
                                               : static_cast<BVBaseTimeDatePickerView*>(new BVDetailTimeDateEnPickerView);
    // The first call finds no picker and leaves the new one its defaults. Later the range and day
    // are carried over, and deleteLater() lets the old picker finish any call still running in it.
    if (m_pickerView) {
        picker->minDate = m_pickerView->minDate;
        picker->maxDate = m_pickerView->maxDate;
        picker->setCurrentDate(m_pickerView->currentDate());
        m_pickerView->removeFromSuperview();
        m_pickerView->deleteLater();
    }
    // A language change keeps an open picker open.
    picker->setHidden(!m_isOpen);
    QPointer<BVDetailTimeDIYView> weak(this);
    picker->onDateSelected = [weak](const QDate& day) {
        if (weak) weak->picked(day);
    };
    m_pickerView = picker;
    addSubview(picker);
    setNeedsLayout();
}

// Picking 10 May as the start makes 10 May the earliest end day the next time the end button is
// tapped; picking the end day limits the start in the same way.
void BVDetailTimeDIYView::picked(const QDate& day) {
    if (m_currentIndex == 0) {
        m_endMinDate = day;
        m_startButton->setTitle(diyDayText(day));
        if (startTimeChange) startTimeChange(day);
    } else {
        m_startMaxDate = day;
        m_endButton->setTitle(diyDayText(day));
        if (endTimeChange) endTimeChange(day);
    }
}

void BVDetailTimeDIYView::open(kit::Button* edited, kit::Button* other) {
    other->setBorderColor(Qt::transparent);
    edited->setBorderColor(GlobalPicker::themeBlueColor());
    // Already open: the edit moves to the other button and the height stays, so the delegate is
    // not called. The edited button stops taking taps until the other is tapped or the picker
    // closes.
    if (m_isOpen) {
        other->setUserInteractionEnabled(true);
        edited->setUserInteractionEnabled(false);
        return;
    }
    m_isOpen = true;
    m_pickerView->setHidden(false);
    if (delegate) delegate->diyStateChanged(true, openHeight());
}

void BVDetailTimeDIYView::startButtonAction() {
    // Set before the picker is touched, because picked() goes by it.
    m_currentIndex = 0;
    open(m_startButton, m_endButton);
    m_pickerView->minDate = m_minDate;
    // With limits of 1 and 31 May and the days 10 and 20 May chosen, the start can be 1 to 20 May
    // and the end 10 to 31 May.
    m_pickerView->maxDate = m_startMaxDate;
    m_pickerView->setCurrentDate(m_endMinDate);
}

void BVDetailTimeDIYView::endButtonAction() {
    m_currentIndex = 1;
    open(m_endButton, m_startButton);
    m_pickerView->minDate = m_endMinDate;
    m_pickerView->maxDate = m_maxDate;
    m_pickerView->setCurrentDate(m_startMaxDate);
}

// Besides storing the day it closes an open picker, which setEndDate() does not. It does not call
// startTimeChange.
void BVDetailTimeDIYView::setStartDate(const QDate& day) {
    m_endMinDate = day;
    m_startButton->setTitle(diyDayText(day));
    if (!m_isOpen) return;
    m_isOpen = false;
    m_pickerView->setHidden(true);
    for (kit::Button* button : {m_startButton, m_endButton}) {
        button->setUserInteractionEnabled(true);
        button->setBorderColor(Qt::transparent);
    }
    if (delegate) delegate->diyStateChanged(false, closedHeight());
}

void BVDetailTimeDIYView::setEndDate(const QDate& day) {
    m_startMaxDate = day;
    m_endButton->setTitle(diyDayText(day));
}

void BVDetailTimeDIYView::layoutSubviews() {
    const double width = bounds().width();
    const double s = scaledToWidth(1);
    const bool rtl = isRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const TimeDIYStyle& k = kTimeDIY;
    place(m_titleLabel, k.side * s, 0, std::min(title.width(), width - 2 * k.side * s), title.height());
    // Half the width less half the gap and one side: at scale 1, a width of 360 and a side of 16
    // would give 180 - 8 - 16 = 156.
    const double buttonWidth = std::max(0.0, width / 2 - k.buttonHalfGap * s - k.side * s);
    place(m_startButton, k.side * s, k.buttonTop * s, buttonWidth, k.buttonHeight * s);
    place(m_endButton, width / 2 + k.buttonHalfGap * s, k.buttonTop * s, buttonWidth, k.buttonHeight * s);
    // One device pixel high, at 50 = 30 + 40 / 2, the middle of the buttons; being centred, it
    // needs no mirroring.
    m_lineView->setFrame({(width - k.dashWidth * s) / 2, k.dashTop * s, k.dashWidth * s, 1 / SnapshotKit::screenScale()});
    // Starts at 86 unscaled, where the closed height ends.
    place(m_pickerView, k.pickerSide * s, (k.buttonTop + k.buttonHeight + k.pickerGap) * s, std::max(0.0, width - 2 * k.pickerSide * s),
          k.pickerHeight * s);
}

#include "moc_BVDetailTimeDIYView.cpp"
