/*
 * Builds a bottom sheet with a wrapped title above two stacked buttons, and works out the sheet's
 * height from the same text and lengths. The height comes from longForm, which measures the title
 * itself and so does not depend on the views that viewDidLoad creates. Both buttons end in a
 * dismissal, the first after opening the settings page. Because measuring and layout are separate,
 * a change to the font, the side margins or the vertical gaps has to be made with both in mind.
 */
#include "home/calendar/reminders/BVCalendarPermissionsViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/button/BVSheetButton.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/app/Application.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "sys/NotificationAuthorization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QUrl>
#include <cmath>

namespace {

// Used for the label and for measuring it, so that the height always belongs to the text shown, in
// whatever language it is.
QString calendarPermissionTitle() { return sys::localized(QStringLiteral("无法访问日历权限，请前往系统设置中开启")); }

// Design lengths of the calendar permission sheet, scaled to the screen width where used.
struct CalendarPermissionStyle {
    double side = 22;            // the title and the buttons from the sheet's sides
    double titleTop = 30;
    double titleFont = Design::titleFont;
    double buttonGap = 32;       // between the title and the first button
    double buttonHeight = Design::buttonHeight;
    double buttonSpacing = 2;    // between the two buttons
    // The top margin and the two gaps take 30 + 32 + 2 = 64 of this; the remaining 108 hold both
    // buttons and the space under them. Changing one of those lengths calls for changing this one
    // too.
    double belowTitle = 172;     // the sheet's height beyond the title's
};
constexpr CalendarPermissionStyle kCalendarPermission{};

} // namespace

BVCalendarPermissionsViewController::BVCalendarPermissionsViewController(QObject* parent) : kit::ViewController(parent) {}

// Measures the text rather than m_titleLabel, which is null until viewDidLoad has run.
BVPanModalFormHeight BVCalendarPermissionsViewController::longForm() const {
    const CalendarPermissionStyle& st = kCalendarPermission;
    // The available width is the screen less both margins, 2 * 22 = 44 design units, matching the
    // title's constraints below. Rounding up keeps a fractional height from cutting into the last
    // line.
    const double title = std::ceil(wrappedTextHeight(calendarPermissionTitle(), appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium),
                                                     screenWidth() - scaledToWidth(2 * st.side)));
    return BVPanModalFormHeight::content(title + scaledToWidth(st.belowTitle));
}

void BVCalendarPermissionsViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_titleLabel = new kit::Label(calendarPermissionTitle());
    const CalendarPermissionStyle& st = kCalendarPermission;
    // Must stay the font and weight that longForm measures with, or the title may wrap to a
    // different number of lines than the sheet has room for.
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Medium));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextProminent());
    m_enableButton = makeSheetButton(sys::localized(QStringLiteral("去开启")), true);
    m_cancelButton = makeSheetButton(sys::localized(QStringLiteral("稍后")), false);
    // The views join the hierarchy before their constraints are made, as those refer to the
    // superview and to each other.
    view()->addSubview(m_titleLabel);
    view()->addSubview(m_enableButton);
    view()->addSubview(m_cancelButton);
    const double side = scaledToWidth(st.side);
    m_titleLabel->makeConstraints([side](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kCalendarPermission.titleTop));
        make.leading().equalToSuperview().offset(side);
        // Negative, because the trailing edge moves inwards from the superview's.
        make.trailing().equalToSuperview().offset(-side);
    });
    m_enableButton->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        // Hangs from the title's bottom, so a title of more lines pushes both buttons down by the
        // height that longForm adds.
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kCalendarPermission.buttonGap));
        make.height().equalTo(scaledToWidth(kCalendarPermission.buttonHeight));
    });
    m_cancelButton->makeConstraints([this, side](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(side);
        make.trailing().equalToSuperview().offset(-side);
        make.top().equalTo(m_enableButton->anchors().bottom()).offset(scaledToWidth(kCalendarPermission.buttonSpacing));
        make.height().equalTo(scaledToWidth(kCalendarPermission.buttonHeight));
    });
    // Both subscriptions go into the controller's own dispose bag, which ties the captured this to
    // the controller's life.
    m_enableButton->tap().subscribe([this](const rx::Unit&) { openSettings(); }).disposed(objectDisposeBag(this));
    m_cancelButton->tap().subscribe([this](const rx::Unit&) { dismiss(true); }).disposed(objectDisposeBag(this));
}

void BVCalendarPermissionsViewController::openSettings() {
    kit::Application::shared().openURL(QUrl(sys::NotificationAuthorization::openSettingsURLString()));
    // The sheet closes without looking at whether the settings page opened; the next tap on a bell
    // asks for access again.
    dismiss(true);
}

#include "moc_BVCalendarPermissionsViewController.cpp"
