#include "positions/detail/BVEntrustEditNavigationBar.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the edit screen's bar, scaled to the screen width where used.
struct EntrustEditBarStyle {
    double titleFont = Design::subtitleFont;
    double titleLeading = 30;
    double backLeading = 16;
};
constexpr EntrustEditBarStyle kEntrustEditBar{};

// Unscaled: the back button's width, and the blank space the back arrow's artwork leaves before the
// arrow itself.
constexpr double kEditBarBackWidth = 60;
constexpr double kEditBarArrowArtworkInset = 7;

} // namespace

BVEntrustEditNavigationBar::BVEntrustEditNavigationBar(const QRectF& frame, QWidget* parent) : BVTradeBaseNavBar(frame, parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    setupUI();
}

BVEntrustEditNavigationBar::~BVEntrustEditNavigationBar() = default;

void BVEntrustEditNavigationBar::setupUI() {
    BVTradeBaseNavBar::setupUI();
    if (m_leftButton) return;
    kit::View* content = contentView();
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kEntrustEditBar.titleFont), kit::FontWeight::Semibold));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_leftButton = new kit::Button;
    content->addSubview(m_titleLabel);
    content->addSubview(m_leftButton);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.leading().equalToSuperview().offset(scaledToWidth(kEntrustEditBar.titleLeading));
    });
    m_leftButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kEntrustEditBar.backLeading));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
        make.width().equalTo(kEditBarBackWidth);
        make.height().equalTo(navigationBarHeight());
    });
    // The arrow sits at the button's leading edge, clear of the title, not in the middle of the
    // wide button.
    auto* arrow = new kit::ImageView;
    arrow->setUserInteractionEnabled(false);
    m_leftButton->addSubview(arrow);
    arrow->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(-kEditBarArrowArtworkInset);
        make.centerY().equalToSuperview();
    });
    const bool rtl = isInterfaceRightToLeft();
    QPointer<BVEntrustEditNavigationBar> weak(this);
    QPointer<kit::ImageView> weakArrow(arrow);
    kit::Theme::bind(this, QStringLiteral("editBack"), [weakArrow, rtl](int index) {
        if (weakArrow)
            weakArrow->setImage(kit::Image::named(rtl ? QStringLiteral("nav_back_rtl") : QStringLiteral("nav_back_ltr"))
                                    .withTintColor(GlobalPicker::themeTextPrimary().at(index)));
    });
    m_leftButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->backAction();
    });
}

void BVEntrustEditNavigationBar::setTitle(const QString& title) { m_titleLabel->setText(title); }

void BVEntrustEditNavigationBar::backAction() {
    if (kit::ViewController* owner = owningViewController(this))
        if (kit::NavigationController* navigation = owner->navigationController()) navigation->popViewController(true);
}

#include "moc_BVEntrustEditNavigationBar.cpp"
