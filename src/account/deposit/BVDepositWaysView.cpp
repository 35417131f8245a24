#include "account/deposit/BVDepositWaysView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/money/BVMoneyPageViews.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "account/keys/BVAccountNotificationNames.h"

#include <QPointer>
#include <QUrl>
#include <numbers>

namespace {

// Design lengths of the method card, scaled where used.
struct DepositWaysStyle {
    double titleLeading = 14;
    double titleTop = 10;
    double cardInset = 16;
    double cardGap = 10;
    double triangleSide = 8;
    double triangleTrailing = 12;
    double changeGap = 6;
    double logoSide = 30;
    double logoLeading = 10;
    double nameGap = 6;
    double nameTop = 12;
    double textGap = 4;
    double titleFont = Design::subtitleFont;
    double nameFont = Design::bodyFont;
    double subtitleFont = Design::captionFont;
    double changeFont = Design::captionFont;
};
constexpr DepositWaysStyle kWays{};
constexpr double kWaysCornerRadius = 14;
constexpr double kTriangleSeconds = 0.3;

} // namespace

BVDepositWaysView::BVDepositWaysView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kWaysCornerRadius);
    setClipsToBounds(true);
    m_titleLabel = BVMoneyPageViews::label(kWays.titleFont, kit::FontWeight::Medium);
    m_titleLabel->setText(sys::localized(QStringLiteral("入金方式")));
    m_changeButton = new kit::Button;
    kit::themeBackgroundColor(m_changeButton, GlobalPicker::themeBackgroundPage());
    m_changeButton->setCornerRadius(kWaysCornerRadius);
    m_changeButton->setClipsToBounds(true);
    addSubview(m_titleLabel);
    addSubview(m_changeButton);
    m_triangle = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_triangle->setTintColor(GlobalPicker::themeBlueColor());
    m_changeLabel = new kit::Label(sys::localized(QStringLiteral("切换")));
    m_changeLabel->setFont(appFont(scaledToWidth(kWays.changeFont), kit::FontWeight::Medium));
    m_changeLabel->setTextColor(GlobalPicker::themeBlueColor());
    m_changeLabel->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    m_wayIcon = new kit::ImageView;
    m_wayIcon->setCornerRadius(scaledToWidth(kWays.logoSide) / 2);
    m_wayIcon->setClipsToBounds(true);
    m_nameLabel = BVMoneyPageViews::label(kWays.nameFont, kit::FontWeight::Medium);
    m_nameLabel->setNumberOfLines(0);
    m_subTitleLabel = BVMoneyPageViews::label(kWays.subtitleFont, kit::FontWeight::Regular, 0.5);
    m_subTitleLabel->setNumberOfLines(0);
    m_subTitleLabel->setLineBreakMode(kit::LineBreakMode::CharWrap);
    for (kit::View* v : std::initializer_list<kit::View*>{m_triangle, m_changeLabel, m_wayIcon, m_nameLabel, m_subTitleLabel}) {
        v->setUserInteractionEnabled(false);
        m_changeButton->addSubview(v);
    }
    applyScaledLengths(true);

    QPointer<BVDepositWaysView> weak(this);
    m_changeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->changeTriangle();
    });
    m_observer = sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::depositWaysTriangle, [weak](const auto&) {
        if (weak) weak->changeTriangle();
    });
}

// The lengths at the screen's width of now: made once, then updated when that width changes.
void BVDepositWaysView::applyScaledLengths(bool first) {
    m_scaledWidth = screenWidth();
    const auto constrain = [first](kit::View* view, const std::function<void(kit::ConstraintMaker&)>& block) {
        if (first) view->makeConstraints(block);
        else view->updateConstraints(block);
    };
    m_titleLabel->setFont(appFont(scaledToWidth(kWays.titleFont), kit::FontWeight::Medium));
    m_changeLabel->setFont(appFont(scaledToWidth(kWays.changeFont), kit::FontWeight::Medium));
    m_nameLabel->setFont(appFont(scaledToWidth(kWays.nameFont), kit::FontWeight::Medium));
    m_subTitleLabel->setFont(appFont(scaledToWidth(kWays.subtitleFont)));
    m_wayIcon->setCornerRadius(scaledToWidth(kWays.logoSide) / 2);
    constrain(m_titleLabel, [](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kWays.titleLeading));
        make.top().equalToSuperview().offset(scaledToWidth(kWays.titleTop));
    });
    constrain(m_changeButton, [this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kWays.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kWays.cardInset));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kWays.cardGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kWays.cardInset));
    });
    constrain(m_triangle, [](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kWays.triangleTrailing));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kWays.triangleSide), scaledToWidth(kWays.triangleSide)));
    });
    constrain(m_changeLabel, [this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_triangle->anchors().leading()).offset(-scaledToWidth(kWays.changeGap));
        make.centerY().equalToSuperview();
    });
    constrain(m_wayIcon, [](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kWays.logoLeading));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kWays.logoSide), scaledToWidth(kWays.logoSide)));
    });
    constrain(m_nameLabel, [this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_wayIcon->anchors().trailing()).offset(scaledToWidth(kWays.nameGap));
        make.trailing().equalTo(m_changeLabel->anchors().leading()).offset(-scaledToWidth(kWays.textGap));
        make.top().equalToSuperview().offset(scaledToWidth(kWays.nameTop));
    });
    constrain(m_subTitleLabel, [this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_nameLabel->anchors().leading());
        make.trailing().equalTo(m_nameLabel->anchors().trailing());
        make.top().equalTo(m_nameLabel->anchors().bottom()).offset(scaledToWidth(kWays.textGap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kWays.nameTop));
    });
}

void BVDepositWaysView::layoutSubviews() {
    if (screenWidth() != m_scaledWidth) applyScaledLengths(false);
    kit::View::layoutSubviews();
}

BVDepositWaysView::~BVDepositWaysView() { sys::NotificationCenter::defaultCenter().removeObserver(m_observer); }

void BVDepositWaysView::showWay(const BVDepositWayModel& way) {
    const kit::Image placeholder =
        kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle"));
    const QUrl logo(way.logoImg);
    if (way.logoImg.isEmpty() || !logo.isValid() || logo.scheme().isEmpty()) {
        m_wayIcon->cancelImageLoad();
        m_wayIcon->setImage(placeholder);
    } else {
        m_wayIcon->setImageUrl(logo, placeholder);
    }
    QString name = way.name;
    if (!way.banklistArr.isEmpty() && way.bankSelectIndex >= 0 && way.bankSelectIndex < way.banklistArr.size())
        name += QStringLiteral("-") + way.banklistArr.at(way.bankSelectIndex).name;
    m_nameLabel->setText(name);
    m_subTitleLabel->setText(way.description);
}

void BVDepositWaysView::changeTriangle() {
    ++m_turns;
    const double target = m_triangle->rotation() + std::numbers::pi;
    QPointer<kit::ImageView> triangle = m_triangle;
    kit::animate(kTriangleSeconds, [triangle, target] {
        if (triangle) triangle->setRotation(target);
    });
}

#include "moc_BVDepositWaysView.cpp"
