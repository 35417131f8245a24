/*
 * Builds three placeholder panels: one for having no pending orders, one for a user whose identity
 * check is open or failed, and one for a signed-out user. Each constructor creates its subviews,
 * adds them and then constrains them, because the constraints refer to the parent and to siblings.
 * The unverified panel also follows the app-wide user record: the record's verification state
 * picks the texts, and the same stored state later picks the route of the main button. Button taps
 * reach the navigator through one helper that looks up the screen around the view at the moment of
 * the tap.
 */
#include "positions/tab/BVPositionStateViews.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVURLNavigator.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

namespace {

// Corner radii and the 49 in the signed-out card's bottom inset do not pass through here, so they
// stay the same at every screen width.
double vs(double v) { return scaledToWidth(v); }

// Opens a route on the navigation controller of the screen that shows `view`, when there is one.
void openFromView(kit::View* view, const QString& route) {
    // The owner is looked up per tap, as the view may not be on a screen yet when its constructor
    // subscribes. Without an owner the route is still opened, with a null navigation controller.
    kit::ViewController* owner = owningViewController(view);
    BVURLNavigator::shared().open(route, owner ? owner->navigationController() : nullptr);
}

// Gives a button without title or parent: the caller sets the title, adds it to a view and
// constrains it.
kit::Button* accentButton() {
    auto* button = new kit::Button;
    button->setBackgroundColor(GlobalPicker::themeBlueColor());
    button->setCornerRadius(12);
    button->setClipsToBounds(true);
    button->setTitleColor(Qt::white);
    button->titleLabel()->setFont(appFont(vs(14), kit::FontWeight::Medium));
    // The unverified panel centres its button without a width constraint, so the width comes from
    // the title plus these 60 scaled units on each side; the two required priorities below keep it
    // from being stretched or squeezed.
    button->setContentEdgeInsets({0, vs(60), 0, vs(60)});
    button->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    button->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);
    return button;
}

// Theme index 0 loads the first name and every other index the second: for the empty panel, 0
// gives "bv_empty_lt" and 1 gives "bv_empty". The weak pointer turns a call that arrives after the
// image view is gone into a no-op.
void bindThemeImage(kit::ImageView* view, const char* dark, const char* light) {
    QPointer<kit::ImageView> weak(view);
    const QString darkName = QString::fromLatin1(dark);
    const QString lightName = QString::fromLatin1(light);
    kit::Theme::bind(view, QStringLiteral("image"), [weak, darkName, lightName](int index) {
        if (weak) weak->setImage(kit::Image::named(index == 0 ? darkName : lightName));
    });
}

} // namespace

BVPositionEmptyView::BVPositionEmptyView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(12);
    setClipsToBounds(true);
    m_iconImageView = new kit::ImageView;
    bindThemeImage(m_iconImageView, "bv_empty_lt", "bv_empty");
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("当前无挂单")));
    m_tipLabel->setFont(appFont(vs(12)));
    // A fixed grey, set once and not bound to the theme, so it stays the same when the theme
    // changes.
    m_tipLabel->setTextColor(QColor::fromRgbF(0.6f, 0.6f, 0.6f));
    addSubview(m_iconImageView);
    addSubview(m_tipLabel);
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        // The icon starts 60 down and is 150 high, and the tip follows without a gap, at about 210
        // scaled units. Nothing is tied to the bottom edge, so the panel's height has to come from
        // whoever places it.
        make.top().equalToSuperview().offset(vs(60));
        make.centerX().equalToSuperview();
        make.width().height().equalTo(vs(150));
    });
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_iconImageView->anchors().bottom());
        make.centerX().equalToSuperview();
    });
}

// The strings are localization keys, translated where they are shown. Only "0" and "3" have texts
// of their own; any other state, "1" included, gets the rejected texts, and the view does not hide
// itself for it.
BVPositionUnverifiedView::Texts BVPositionUnverifiedView::textsFor(const QString& isRealName) {
    if (isRealName == QLatin1String("0"))
        return {QStringLiteral("审核中"), QStringLiteral("认证审核中提示语"), QStringLiteral("查看详情")};
    if (isRealName == QLatin1String("3"))
        return {QStringLiteral("身份验证未完成"), QStringLiteral("完成身份认证即可入金交易，投资全球"), QStringLiteral("立即认证")};
    return {QStringLiteral("身份认证未通过"), QStringLiteral("很遗憾，您的身份认证未通过，重新认证即可入金交易投资全球"),
            QStringLiteral("重新认证")};
}

// Has to agree with the button texts above: "0" offers the details of a running check and opens
// the status page, while "3" and all other states offer to verify and open the verification page.
QString BVPositionUnverifiedView::routeFor(const QString& isRealName) {
    return isRealName == QLatin1String("0") ? QStringLiteral("bv://account/verification/status")
                                            : QStringLiteral("bv://account/user/real/name/verifi");
}

BVPositionUnverifiedView::BVPositionUnverifiedView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_imageView = new kit::ImageView;
    bindThemeImage(m_imageView, "position_unverified_lt", "position_unverified");
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(vs(16), kit::FontWeight::Medium));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_subTitleLabel = new kit::Label;
    m_subTitleLabel->setFont(appFont(vs(14)));
    m_subTitleLabel->setNumberOfLines(0);
    m_subTitleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_subTitleLabel, GlobalPicker::themeTextPrimary().withAlpha(0.5));
    m_sureButton = accentButton();
    m_serviceButton = new kit::Button;
    m_serviceButton->setTitle(sys::localized(QStringLiteral("联系客服")));
    m_serviceButton->titleLabel()->setFont(appFont(vs(14)));
    for (kit::View* view : std::initializer_list<kit::View*>{m_imageView, m_titleLabel, m_subTitleLabel, m_sureButton, m_serviceButton})
        addSubview(view);
    m_imageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(vs(60));
        make.centerX().equalToSuperview();
        make.width().height().equalTo(vs(150));
    });
    // From here down each item hangs from the bottom of the one above, so a title or subtitle that
    // wraps to more lines pushes the buttons down instead of overlapping them.
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_imageView->anchors().bottom()).offset(vs(30));
        make.leading().equalToSuperview().offset(vs(40));
        make.trailing().equalToSuperview().offset(-vs(40));
    });
    m_subTitleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(vs(8));
        make.leading().equalToSuperview().offset(vs(40));
        make.trailing().equalToSuperview().offset(-vs(40));
    });
    m_sureButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_subTitleLabel->anchors().bottom()).offset(vs(36));
        make.centerX().equalToSuperview();
        make.height().equalTo(vs(44));
    });
    m_serviceButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_sureButton->anchors().bottom()).offset(vs(10));
        make.leading().equalToSuperview().offset(vs(22));
        make.trailing().equalToSuperview().offset(-vs(22));
        make.height().equalTo(vs(44));
    });
    QPointer<BVPositionUnverifiedView> weak(this);
    kit::Theme::bind(this, QStringLiteral("serviceTitle"), [weak](int index) {
        if (weak) weak->m_serviceButton->setTitleColor(GlobalPicker::themeTextPrimary().withAlpha(0.5).at(index));
    });
    rx::DisposeBag& bag = objectDisposeBag(this);
    // Until the first user arrives the title, subtitle and main button have no text. The handler
    // runs on whatever thread the store emits on, so the store has to emit on the interface
    // thread. The bag belongs to this view and ends the subscription with it.
    BVGlobalDataManager::shared().userModel.asObservable().subscribe([weak](const std::optional<BVUserModel>& user) {
        // A missing user is skipped, so after a sign-out the last user's texts and state stay in
        // place.
        if (!weak || !user) return;
        weak->m_hasUser = true;
        // Kept so that a tap opens the route that matches the texts on display.
        weak->m_isRealName = user->isRealName;
        const Texts texts = textsFor(user->isRealName);
        weak->m_titleLabel->setText(sys::localized(texts.title));
        weak->m_subTitleLabel->setText(sys::localized(texts.subtitle));
        weak->m_sureButton->setTitle(sys::localized(texts.button));
    }).disposed(bag);
    m_sureButton->tap().subscribe([weak](const rx::Unit&) {
        // Before the first user the state is unknown, and routeFor would answer with the
        // verification page, so such a tap is dropped. The service button below needs no user and
        // has no such check.
        if (weak && weak->m_hasUser) openFromView(weak, routeFor(weak->m_isRealName));
    }).disposed(bag);
    m_serviceButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) openFromView(weak, QStringLiteral("bv://account/customer/service"));
    }).disposed(bag);
}

BVPositionUnloggedView::BVPositionUnloggedView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(12);
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("让交易更简便")));
    m_titleLabel->setFont(appFont(vs(18), kit::FontWeight::Semibold));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_subtitleLabel = new kit::Label(sys::localized(QStringLiteral("请登录您的账户或注册一个新账户")));
    m_subtitleLabel->setFont(appFont(vs(14)));
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_subtitleLabel, GlobalPicker::themeTextPrimary().withAlpha(0.6));
    m_loginButton = accentButton();
    m_loginButton->setTitle(sys::localized(QStringLiteral("登录")));
    addSubview(m_bgView);
    m_bgView->addSubview(m_titleLabel);
    m_bgView->addSubview(m_subtitleLabel);
    m_bgView->addSubview(m_loginButton);
    m_bgView->makeConstraints([](kit::ConstraintMaker& make) {
        // The status bar height is added as reported, and only the 60 is scaled.
        make.top().equalToSuperview().offset(statusBarHeight() + vs(60));
        make.leading().equalToSuperview().offset(vs(16));
        make.trailing().equalToSuperview().offset(-vs(16));
        // Negative because it is measured upwards from the parent's bottom edge. At a scale of 1
        // and a bottom safe area of 34, the card ends 16 + 34 + 49 = 99 above it.
        make.bottom().equalToSuperview().offset(-(vs(16) + bottomSafeAreaInset() + 49));
    });
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(vs(60));
        make.centerX().equalToSuperview();
    });
    m_subtitleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(vs(12));
        make.leading().equalToSuperview().offset(vs(34));
        make.trailing().equalToSuperview().offset(-vs(34));
    });
    // The button is pinned to the card's bottom while the title and subtitle hang from its top, so
    // a taller card only widens the gap between them.
    m_loginButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(vs(14));
        make.trailing().equalToSuperview().offset(-vs(14));
        make.bottom().equalToSuperview().offset(-vs(14));
        make.height().equalTo(vs(44));
    });
    QPointer<BVPositionUnloggedView> weak(this);
    m_loginButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) openFromView(weak, QStringLiteral("bv://user/login"));
    }).disposed(objectDisposeBag(this));
}

#include "moc_BVPositionStateViews.cpp"
