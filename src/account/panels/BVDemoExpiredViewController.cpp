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

double xs(double v) { return scaledToWidth(v); }

} // namespace

BVDemoExpiredViewController::BVDemoExpiredViewController(QObject* parent) : kit::ViewController(parent) {}
BVDemoExpiredViewController::~BVDemoExpiredViewController() = default;

QString BVDemoExpiredViewController::descriptionText(const QString& expireTime) {
    bool ok = false;
    expireTime.toLongLong(&ok);
    const QString time = ok ? timestampDateTimeText(expireTime) : QString();
    QString format = sys::localized(QStringLiteral("模拟账户到期描述"));
    return format.replace(QStringLiteral("%@"), time.isEmpty() ? QStringLiteral("--") : time);
}

// The sheet rests at its content's height, laid out at the screen's width.
BVPanModalFormHeight BVDemoExpiredViewController::longForm() const {
    if (!m_title) return BVPanModalFormHeight::content(xs(340));
    return BVPanModalFormHeight::content(const_cast<BVDemoExpiredViewController*>(this)->layoutContent(screenWidth(), false));
}

void BVDemoExpiredViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    m_title = new kit::Label(sys::localized(QStringLiteral("模拟账户到期")));
    m_title->setFont(appFont(xs(18), kit::FontWeight::Medium));
    m_title->setAlpha(0.9);
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_subTitle = new kit::Label(descriptionText(expireTime));
    m_subTitle->setFont(appFont(xs(12)));
    m_subTitle->setAlpha(0.5);
    m_subTitle->setNumberOfLines(0);
    m_subTitle->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_subTitle, GlobalPicker::themeTextPrimary());
    m_check = new kit::Button(sys::localized(QStringLiteral("立即验证")));
    m_check->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_check->setTitleColor(GlobalPicker::textOnAccent());
    m_check->titleLabel()->setFont(appFont(xs(14), kit::FontWeight::Medium));
    m_check->setCornerRadius(12);
    m_check->setClipsToBounds(true);
    m_notCheck = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_notCheck->setTitleColor(GlobalPicker::themeBlueColor());
    m_notCheck->titleLabel()->setFont(appFont(xs(14)));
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
    const double textWidth = w - 2 * xs(30);
    const auto place = [apply](kit::View* v, const QRectF& frame) {
        if (apply) v->setFrame(frame);
    };
    place(m_card, {(w - xs(100)) / 2, xs(24), xs(100), xs(100)});
    double y = xs(24) + xs(100) + xs(5);
    const double title = m_title->sizeThatFits({textWidth, 1000}).height();
    place(m_title, {xs(30), y, textWidth, title});
    y += title + xs(10);
    const double sub = m_subTitle->sizeThatFits({textWidth, 1000}).height();
    place(m_subTitle, {xs(30), y, textWidth, sub});
    y += sub + xs(18);
    place(m_check, {xs(16), y, w - 2 * xs(16), xs(44)});
    y += xs(44) + xs(2);
    place(m_notCheck, {xs(16), y, w - 2 * xs(16), xs(44)});
    return y + xs(44) + xs(35);
}

#include "moc_BVDemoExpiredViewController.cpp"
