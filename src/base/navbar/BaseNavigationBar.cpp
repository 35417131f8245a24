/*
 * Lays out a bar with a centred title and a back button, and keeps both fitted to the screen width
 * and interface language. The title has an explicit width, measured from its text and capped,
 * which is recomputed when the title is set and at each layout pass. Three constraint handles
 * saved during setup make these later adjustments possible. A language notification swaps the
 * arrow image for the one that suits the reading direction.
 */
#include "base/navbar/BaseNavigationBar.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/text/TextMeasure.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "sys/Notification.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "base/keys/BVBaseNotificationNames.h"

#include <QPointer>

namespace {
const kit::ColorPicker textPrimary = GlobalPicker::themeTextPrimary();

// Design lengths of the navigation bar, scaled to the screen width where used.
struct NavigationBarStyle {
    double titleFontSize = Design::subtitleFont;
    double titleReserve = 100;          // the screen width less this is the widest the title gets
    double titleSlack = 6;              // added to the title's measured width
    double backLeading = 16;
    double backWidth = 60;
    double backReachLeading = 16;       // the back button takes touches this far before its leading edge
};
constexpr NavigationBarStyle kNavigationBar{};

// The label and the width measurement both take their font from here; with different fonts the
// measured width would not fit the drawn text.
QFont titleFont() { return appFont(scaledToWidth(kNavigationBar.titleFontSize), kit::FontWeight::Semibold); }
} // namespace

BaseNavigationBar::BaseNavigationBar(const QRectF& frame, QWidget* parent)
    : kit::View(parent),
      m_contentView(new kit::View),
      m_titleLabel(new kit::Label),
      m_leftButton(new kit::Button),
      m_arrowImageView(new kit::ImageView) {
    setObjectName(QLatin1String(navigationBarObjectName));
    // The bar stays at the top while the keyboard lifts its screen.
    setProperty(kit::Window::staysWhenLiftedProperty, true);
    setFrame(frame);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_contentView->setBackgroundColor(Qt::transparent);
    kit::themeTextColor(m_titleLabel, textPrimary);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setFont(titleFont());
    setHitAreaInsets(m_leftButton, {0, scaledToWidth(kNavigationBar.backReachLeading), 0, 0});
    m_arrowImageView->setImage(kit::Image::named(backArrowImageName()).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(m_arrowImageView, textPrimary);
    // During construction a virtual call reaches this class's setupUI, not a subclass's override.
    // The label has its font by now, and the setup ends by measuring the title.
    setupUI();

    // The subscription lies in the bar's own dispose bag, and the weak pointer also covers a
    // notification that arrives once the bar is gone.
    QPointer<BaseNavigationBar> weak(this);
    sys::NotificationCenter::defaultCenter()
        .observe(BVNotificationName::languageDidChange)
        .subscribe([weak](const sys::Notification&) {
            if (weak) weak->refreshUIForLanguageChange();
        })
        .disposed(objectDisposeBag(this));
}

BaseNavigationBar::~BaseNavigationBar() = default;

void BaseNavigationBar::setupUI() {
    addSubview(m_contentView);
    m_contentView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(navigationBarHeight());
    });
    m_contentView->addSubview(m_titleLabel);
    m_titleLabel->setCompressionResistancePriority(kit::Priority::high, kit::Axis::Horizontal);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        // Starts at the widest allowed value; updateTitleWidth narrows it through the saved handle
        // at the end of this setup.
        m_titleWidthConstraint = make.width().equalTo(screenWidth() - scaledToWidth(kNavigationBar.titleReserve)).constraint();
    });
    m_contentView->addSubview(m_leftButton);
    m_leftButton->makeConstraints([this](kit::ConstraintMaker& make) {
        // The leading offset and the width below are saved so that layoutSubviews can rescale them
        // in place.
        m_leftButtonLeading = make.leading().equalToSuperview().offset(scaledToWidth(kNavigationBar.backLeading)).constraint();
        make.centerY().equalToSuperview();
        m_leftButtonWidth = make.width().equalTo(scaledToWidth(kNavigationBar.backWidth)).constraint();
        make.height().equalTo(navigationBarHeight());
    });
    m_leftButton->addSubview(m_arrowImageView);
    // The arrow sits at the button's leading edge, while the button itself is wider and as high as
    // the content, so a touch need not hit the arrow exactly.
    m_arrowImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().centerY().equalToSuperview();
    });
    // Must come after the title's constraints are made, because it writes to the saved width
    // constraint.
    updateTitleWidth();
}

void BaseNavigationBar::setXtintColor(const kit::ColorPicker& picker) {
    kit::themeTintColor(m_arrowImageView, picker);
    kit::themeTextColor(m_titleLabel, picker);
}

void BaseNavigationBar::setTitle(const QString& title) {
    m_titleLabel->setText(title);
    // The measurement reads the text back from the label, so the text has to be set first.
    updateTitleWidth();
}

QString BaseNavigationBar::backArrowImageName() {
    return isInterfaceRightToLeft() ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr");
}

void BaseNavigationBar::refreshUIForLanguageChange() {
    // Only the arrow depends on the language here. The title's text belongs to the screen, which
    // sets it again through setTitle.
    m_arrowImageView->setImage(kit::Image::named(backArrowImageName()).withRenderingMode(kit::Image::RenderingMode::Template));
}

void BaseNavigationBar::updateTitleWidth() {
    const QString text = m_titleLabel->text();
    const double measured = text.isEmpty() ? 0 : kit::measureText(text, titleFont(), 0).width();
    // At scale 1 on a screen 375 wide the cap is 375 - 100 = 275. A text measuring 120 gets 126,
    // one measuring 400 gets 275, and an empty title keeps just the slack of 6.
    m_titleWidth = std::min(measured + scaledToWidth(kNavigationBar.titleSlack), screenWidth() - scaledToWidth(kNavigationBar.titleReserve));
    m_titleWidthConstraint.updateOffset(m_titleWidth);
}

void BaseNavigationBar::layoutSubviews() {
    // A font set on titleLabel() from outside is replaced here at the next layout pass. A text set
    // directly on that label gets its matching width from the call that follows.
    m_titleLabel->setFont(titleFont());
    updateTitleWidth();
    m_leftButtonLeading.updateOffset(scaledToWidth(kNavigationBar.backLeading));
    m_leftButtonWidth.updateOffset(scaledToWidth(kNavigationBar.backWidth));
}

#include "moc_BaseNavigationBar.cpp"
