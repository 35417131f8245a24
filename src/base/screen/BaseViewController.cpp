#include "base/screen/BaseViewController.h"

#include "base/navbar/BaseNavigationBar.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SubscribeFor.h"
#include "base/screen/TypeName.h"
#include "kit/View.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Analytics.h"
#include "foundation/palette/SurfaceColors.h"


BaseViewController::BaseViewController(QObject* parent) : kit::ViewController(parent) {}

BaseViewController::~BaseViewController() = default;

BaseNavigationBar* BaseViewController::xNavBar() {
    if (!m_xNavBar) m_xNavBar = new BaseNavigationBar(QRectF(0, 0, screenWidth(), navigationBarTotalHeight()));
    return m_xNavBar;
}

QString BaseViewController::screenClassName() const { return unqualifiedTypeName(typeid(*this)); }
QString BaseViewController::screenName() const { return screenClassName(); }

void BaseViewController::backAction() {
    if (kit::NavigationController* nav = navigationController()) nav->popViewController(true);
}

void BaseViewController::setPopInterceptor(std::function<bool()> shouldPop) { m_popInterceptor = std::move(shouldPop); }
bool BaseViewController::shouldPop() const { return !m_popInterceptor || m_popInterceptor(); }
void BaseViewController::setSwipeBackAllowed(std::function<bool()> allowed) { m_swipeBackAllowed = std::move(allowed); }

void BaseViewController::viewDidLoad() { buildFrame(); }

void BaseViewController::viewWillAppear(bool animated) {
    kit::ViewController::viewWillAppear(animated);
    // The stack asks the screen on top before a swipe back; screens of other kinds let it go.
    if (kit::NavigationController* nav = navigationController())
        nav->setSwipeBackShouldBegin([](kit::ViewController* top) {
            auto* screen = qobject_cast<BaseViewController*>(top);
            return !screen || (screen->shouldPop() && (!screen->m_swipeBackAllowed || screen->m_swipeBackAllowed()));
        });
}

void BaseViewController::buildFrame(const std::function<void()>& beforeTitle) {
    kit::View* root = view();
    kit::themeBackgroundColor(root, GlobalPicker::themeBackgroundPage());
    BaseNavigationBar* bar = xNavBar();
    root->addSubview(bar);
    bar->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(navigationBarTotalHeight());
    });
    if (beforeTitle) beforeTitle();
    bar->setTitle(title());
    QPointer<BaseNavigationBar> weakBar(bar);
    connect(this, &kit::ViewController::titleChanged, bar, [weakBar](const QString& t) {
        if (weakBar) weakBar->setTitle(t);
    });
    subscribeFor(this, bar->leftButton()->tap(), [](BaseViewController& screen) {
        if (screen.shouldPop()) screen.backAction();
    });
}

void BaseViewController::viewDidAppear(bool animated) {
    kit::ViewController::viewDidAppear(animated);
    sys::Analytics::logEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), screenName()},
                                                             {QStringLiteral("screen_class"), screenClassName()}});
}

void BaseViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const kit::Insets now = safeAreaInsets();
    const bool changed = m_safeAreaKnown && now != m_lastSafeArea;
    m_lastSafeArea = now;
    m_safeAreaKnown = true;
    if (changed) viewSafeAreaInsetsDidChange();
}

void BaseViewController::viewSafeAreaInsetsDidChange() {
    kit::performWithoutAnimation([this] { view()->layoutIfNeeded(); });
}

#include "moc_BaseViewController.cpp"
