#include "account/panels/BVDemoExpiredViewController.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/DateText.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Design lengths of the demo account's expiry sheet, scaled to the screen width where used (with xs()).
struct DemoExpiredStyle {
    double unloadedHeight = 340;   // the sheet's height before its views are made
    double titleFont = 18;
    double descriptionFont = 12;
    double buttonFont = 14;
    double pictureTop = 24;
    double pictureSide = 100;
    double pictureGap = 5;         // between the picture and the title
    double textInset = 30;         // the title and the description from the sides
    double titleGap = 10;          // between the title and the description
    double descriptionGap = 18;    // between the description and the first button
    double buttonInset = 16;       // the buttons from the sides
    double buttonHeight = 44;
    double buttonGap = 2;
    double bottom = 35;            // under the last button
};
constexpr DemoExpiredStyle kDemoExpired{};

// Unscaled: the verify button's corner radius.
constexpr double kDemoExpiredButtonRadius = 12;

double xs(double v) { return scaledToWidth(v); }

} // namespace

BVDemoExpiredViewController::BVDemoExpiredViewController(QObject* parent) : kit::ViewController(parent) {}
BVDemoExpiredViewController::~BVDemoExpiredViewController() = default;

// A time that is not a number fills in nothing; a sheet given no time at all shows "--".
QString BVDemoExpiredViewController::descriptionText(const QString& expireTime) {
    bool ok = false;
    expireTime.toLongLong(&ok);
    const QString time = expireTime.isEmpty() ? QStringLiteral("--") : ok ? timestampDateTimeText(expireTime) : QString();
    QString format = sys::localized(QStringLiteral("模拟账户到期描述"));
    return format.replace(QStringLiteral("%@"), time);
}

// The sheet rests at its content's height, laid out at the screen's width.
BVPanModalFormHeight BVDemoExpiredViewController::longForm() const {
    if (!m_title) return BVPanModalFormHeight::content(xs(kDemoExpired.unloadedHeight));
    return BVPanModalFormHeight::content(const_cast<BVDemoExpiredViewController*>(this)->layoutContent(screenWidth(), false));
}

void BVDemoExpiredViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_title = new kit::Label(sys::localized(QStringLiteral("模拟账户到期")));
    m_title->setFont(appFont(xs(kDemoExpired.titleFont), kit::FontWeight::Medium));
    m_title->setAlpha(0.9);
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_subTitle = new kit::Label(descriptionText(expireTime));
    m_subTitle->setFont(appFont(xs(kDemoExpired.descriptionFont)));
    m_subTitle->setAlpha(0.5);
    m_subTitle->setNumberOfLines(0);
    m_subTitle->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_subTitle, GlobalPicker::themeTextPrimary());
    m_check = new kit::Button(sys::localized(QStringLiteral("立即验证")));
    m_check->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_check->setTitleColor(GlobalPicker::textOnAccent());
    m_check->titleLabel()->setFont(appFont(xs(kDemoExpired.buttonFont), kit::FontWeight::Medium));
    m_check->setCornerRadius(kDemoExpiredButtonRadius);
    m_check->setClipsToBounds(true);
    m_notCheck = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_notCheck->setTitleColor(GlobalPicker::themeBlueColor());
    m_notCheck->titleLabel()->setFont(appFont(xs(kDemoExpired.buttonFont)));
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
    kit::ViewController* presenter = presentingViewController();
    QPointer<kit::NavigationController> navigation(presenter ? (qobject_cast<kit::NavigationController*>(presenter) ? qobject_cast<kit::NavigationController*>(presenter)
                                                                                                                    : presenter->navigationController())
                                                             : nullptr);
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
    const double textWidth = w - 2 * xs(k.textInset);
    const auto place = [apply](kit::View* v, const QRectF& frame) {
        if (apply) v->setFrame(frame);
    };
    place(m_card, {(w - xs(k.pictureSide)) / 2, xs(k.pictureTop), xs(k.pictureSide), xs(k.pictureSide)});
    double y = xs(k.pictureTop) + xs(k.pictureSide) + xs(k.pictureGap);
    const double title = m_title->sizeThatFits({textWidth, 1000}).height();
    place(m_title, {xs(k.textInset), y, textWidth, title});
    y += title + xs(k.titleGap);
    const double sub = m_subTitle->sizeThatFits({textWidth, 1000}).height();
    place(m_subTitle, {xs(k.textInset), y, textWidth, sub});
    y += sub + xs(k.descriptionGap);
    place(m_check, {xs(k.buttonInset), y, w - 2 * xs(k.buttonInset), xs(k.buttonHeight)});
    y += xs(k.buttonHeight) + xs(k.buttonGap);
    place(m_notCheck, {xs(k.buttonInset), y, w - 2 * xs(k.buttonInset), xs(k.buttonHeight)});
    return y + xs(k.buttonHeight) + xs(k.bottom);
}

#include "moc_BVDemoExpiredViewController.cpp"
