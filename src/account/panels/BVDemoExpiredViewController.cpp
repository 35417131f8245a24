/*
 * Shows a bottom sheet with a picture, a title, a description and two buttons, and works out its
 * own height. expireTime has to be set before the view loads, because the description is composed
 * once in viewDidLoad(); isRealName is read only on the tap. layoutContent() serves both
 * longForm(), which measures, and viewDidLayoutSubviews(), which places the views, so height and
 * contents follow from the same sums. The verify button closes the sheet and then opens the
 * verification route on the presenter's navigation stack.
 */
#include "account/panels/BVDemoExpiredViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/DateText.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the demo account's expiry sheet, scaled to the screen width where used.
struct DemoExpiredStyle {
    double unloadedHeight = 340;   // the sheet's height before its views are made
    double titleFont = Design::titleFont;
    double descriptionFont = Design::captionFont;
    double buttonFont = Design::bodyFont;
    double pictureTop = 24;
    double pictureSide = 100;
    double pictureGap = 5;         // between the picture and the title
    double textInset = 30;         // the title and the description from the sides
    double titleGap = 10;          // between the title and the description
    double descriptionGap = 18;    // between the description and the first button
    double buttonInset = 16;       // the buttons from the sides
    double buttonHeight = Design::buttonHeight;
    double buttonGap = 2;
    double bottom = 35;            // under the last button
};
constexpr DemoExpiredStyle kDemoExpired{};

// Unscaled: the verify button's corner radius.
constexpr double kDemoExpiredButtonRadius = 12;

} // namespace

BVDemoExpiredViewController::BVDemoExpiredViewController(QObject* parent) : kit::ViewController(parent) {}
BVDemoExpiredViewController::~BVDemoExpiredViewController() = default;

// A time that is not a number fills in nothing; a sheet given no time at all shows "--".
QString BVDemoExpiredViewController::descriptionText(const QString& expireTime) {
    bool ok = false;
    // Parsed only for the ok flag; the formatter gets the original text. An empty text fails here
    // too, so the next line tests for it first to give "--" instead of nothing.
    expireTime.toLongLong(&ok);
    const QString time = expireTime.isEmpty() ? QStringLiteral("--") : ok ? timestampDateTimeText(expireTime) : QString();
    QString format = sys::localized(QStringLiteral("模拟账户到期描述"));
    return format.replace(QStringLiteral("%@"), time);
}

// The sheet rests at its content's height, laid out at the screen's width.
BVPanModalFormHeight BVDemoExpiredViewController::longForm() const {
    // The height can be asked for before viewDidLoad() has made the labels, and there is nothing
    // to measure then.
    if (!m_title) return BVPanModalFormHeight::content(scaledToWidth(kDemoExpired.unloadedHeight));
    // With apply false no frame is touched, which is what lets a const method call
    // layoutContent(). The screen's width stands for the sheet's; at another width the texts could
    // wrap differently and need another height.
    return BVPanModalFormHeight::content(const_cast<BVDemoExpiredViewController*>(this)->layoutContent(screenWidth(), false));
}

void BVDemoExpiredViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_title = new kit::Label(sys::localized(QStringLiteral("模拟账户到期")));
    m_title->setFont(appFont(scaledToWidth(kDemoExpired.titleFont), kit::FontWeight::Medium));
    // Zero means no limit on lines, so a long translation wraps and the sheet grows with it.
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextProminent());
    m_subTitle = new kit::Label(descriptionText(expireTime));
    m_subTitle->setFont(appFont(scaledToWidth(kDemoExpired.descriptionFont)));
    m_subTitle->setNumberOfLines(0);
    m_subTitle->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_subTitle, GlobalPicker::themeTextFaded());
    m_check = new kit::Button(sys::localized(QStringLiteral("立即验证")));
    m_check->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_check->setTitleColor(GlobalPicker::textOnAccent());
    m_check->titleLabel()->setFont(appFont(scaledToWidth(kDemoExpired.buttonFont), kit::FontWeight::Medium));
    m_check->setCornerRadius(kDemoExpiredButtonRadius);
    m_check->setClipsToBounds(true);
    m_notCheck = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_notCheck->setTitleColor(GlobalPicker::themeBlueColor());
    m_notCheck->titleLabel()->setFont(appFont(scaledToWidth(kDemoExpired.buttonFont)));
    m_card = new kit::ImageView(kit::Image::named(QStringLiteral("auth_faild")));
    m_card->setContentMode(kit::ContentMode::ScaleAspectFit);
    for (kit::View* v : std::initializer_list<kit::View*>{m_card, m_title, m_subTitle, m_check, m_notCheck}) view()->addSubview(v);
    QPointer<BVDemoExpiredViewController> weak(this);
    m_check->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->continueButtonAction();
    });
    m_notCheck->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->dismiss(true);
    });
}

void BVDemoExpiredViewController::continueButtonAction() {
    // Read before dismiss(), since a dismissed controller no longer has a presenter. The presenter
    // may be the navigation controller itself or a screen inside one; with neither, navigation
    // stays null and the tap only closes the sheet.
    kit::ViewController* presenter = presentingViewController();
    QPointer<kit::NavigationController> navigation(presenter ? (qobject_cast<kit::NavigationController*>(presenter) ? qobject_cast<kit::NavigationController*>(presenter)
                                                                                                                    : presenter->navigationController())
                                                             : nullptr);
    // Copied because the sheet may already be destroyed when the dismissal callback runs.
    const QString status = isRealName;
    dismiss(true, [navigation, status] {
        if (navigation) BVVerificationRoutes::openForStatus(navigation, status);
    });
}

void BVDemoExpiredViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    m_contentHeight = layoutContent(view()->bounds().width(), true);
}

// The picture, the title, the description and the two buttons from the top; the height they
// take at `w`. Frames are set only when `apply`.
double BVDemoExpiredViewController::layoutContent(double w, bool apply) {
    const DemoExpiredStyle& k = kDemoExpired;
    // The same width is used for measuring and for the frame, so the height fits the wrapped text.
    // On a width of 375 at a scale of 1 it is 375 - 2 * 30 = 315.
    const double textWidth = w - 2 * scaledToWidth(k.textInset);
    const auto place = [apply](kit::View* v, const QRectF& frame) {
        if (apply) v->setFrame(frame);
    };
    place(m_card, {(w - scaledToWidth(k.pictureSide)) / 2, scaledToWidth(k.pictureTop), scaledToWidth(k.pictureSide), scaledToWidth(k.pictureSide)});
    // y is the running top of the next view. At a scale of 1 the title starts at 24 + 100 + 5 =
    // 129; if it is 24 high, the description starts at 129 + 24 + 10 = 163, and if that is 40
    // high, the first button starts at 163 + 40 + 18 = 221.
    double y = scaledToWidth(k.pictureTop) + scaledToWidth(k.pictureSide) + scaledToWidth(k.pictureGap);
    const double title = m_title->sizeThatFits({textWidth, 1000}).height();
    place(m_title, {scaledToWidth(k.textInset), y, textWidth, title});
    y += title + scaledToWidth(k.titleGap);
    const double sub = m_subTitle->sizeThatFits({textWidth, 1000}).height();
    place(m_subTitle, {scaledToWidth(k.textInset), y, textWidth, sub});
    y += sub + scaledToWidth(k.descriptionGap);
    place(m_check, {scaledToWidth(k.buttonInset), y, w - 2 * scaledToWidth(k.buttonInset), scaledToWidth(k.buttonHeight)});
    y += scaledToWidth(k.buttonHeight) + scaledToWidth(k.buttonGap);
    place(m_notCheck, {scaledToWidth(k.buttonInset), y, w - 2 * scaledToWidth(k.buttonInset), scaledToWidth(k.buttonHeight)});
    // The space under the last button belongs to the height but to no view. Following the same
    // figures with buttons of height b, the result is 221 + b + 2 + b + 35 = 258 + 2b.
    return y + scaledToWidth(k.buttonHeight) + scaledToWidth(k.bottom);
}

#include "moc_BVDemoExpiredViewController.cpp"
