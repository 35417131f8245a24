#include "home/calendar/BVCalendarSheetHeaderView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/BVLanguageManager.h"
#include "home/calendar/BVHomeCalendarModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of the date sheet's month header, scaled to the screen width where used.
struct MonthHeaderStyle {
    double titleTop = 16;
    double titleFont = 15;
    double buttonSide = 24;
    double buttonInset = 20;     // the year buttons from the header's sides
    double buttonGap = 16;       // between a year button and its month button
};
constexpr MonthHeaderStyle kMonthHeader{};

} // namespace

BVCalendarSheetHeaderView::BVCalendarSheetHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kMonthHeader.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kMonthHeader.titleTop));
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
    const double size = scaledToWidth(kMonthHeader.buttonSide);
    const auto place = [this, size](int i, auto anchor) {
        m_buttons[i]->makeConstraints([this, size, anchor](kit::ConstraintMaker& make) {
            make.width().height().equalTo(size);
            make.centerY().equalTo(m_titleLabel->anchors().centerY());
            anchor(make);
        });
    };
    place(0, [](kit::ConstraintMaker& make) { make.leading().equalToSuperview().offset(scaledToWidth(kMonthHeader.buttonInset)); });
    place(1, [this](kit::ConstraintMaker& make) { make.leading().equalTo(m_buttons[0]->anchors().trailing()).offset(scaledToWidth(kMonthHeader.buttonGap)); });
    place(3, [](kit::ConstraintMaker& make) { make.trailing().equalToSuperview().offset(-scaledToWidth(kMonthHeader.buttonInset)); });
    place(2, [this](kit::ConstraintMaker& make) { make.trailing().equalTo(m_buttons[3]->anchors().leading()).offset(-scaledToWidth(kMonthHeader.buttonGap)); });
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

#include "moc_BVCalendarSheetHeaderView.cpp"
