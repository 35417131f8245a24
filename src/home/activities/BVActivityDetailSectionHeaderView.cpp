#include "home/activities/BVActivityDetailSectionHeaderView.h"

#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "home/palette/HomePalette.h"
#include "home/activities/BVActivityModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"

#include <cmath>

namespace {
constexpr unsigned kSectionTopCorners = 1 | 2;

// Design lengths of a voucher's heading card, scaled to the screen width where used.
struct VoucherHeadingStyle {
    double cardSide = 20;        // the card from the list's sides
    double textSide = 36;        // the title and the button from the list's sides
    double top = 24;             // the title and the button from the card's top
    double bottom = 14;          // under the title
    double font = 14;
    double buttonHeight = 24;
    double buttonPadding = 14;   // the button's width beyond its text, half each side
    double titleGap = 16;        // between the title and the button
};
constexpr VoucherHeadingStyle kVoucherHeading{};

// Unscaled: the card's and the button's corners, the button's hit area around it.
constexpr double kHeadingCardRadius = 20;
constexpr double kHeadingButtonRadius = 4;
const kit::Insets kHeadingButtonHitInsets{8, 16, 8, 16};

double sectionButtonWidth(const kit::Label* label) {
    return std::ceil(label->intrinsicContentSize().width()) + scaledToWidth(kVoucherHeading.buttonPadding);
}

// The title's width beside a button `buttonWidth` wide.
double sectionTitleWidth(double width, double buttonWidth) {
    const VoucherHeadingStyle& st = kVoucherHeading;
    return width - scaledToWidth(st.textSide) - scaledToWidth(st.textSide) - buttonWidth - scaledToWidth(st.titleGap);
}
} // namespace

BVActivityDetailSectionHeaderView::BVActivityDetailSectionHeaderView(QWidget* parent) : kit::TableViewHeaderFooterView(QString(), parent) {
    contentView()->setBackgroundColor(Qt::transparent);
    m_shareView = new kit::View;
    m_shareView->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeActivityCard());
    m_bgView->setCornerRadius(kHeadingCardRadius);
    m_bgView->setMaskedCorners(kSectionTopCorners);
    m_bgView->setClipsToBounds(true);
    m_tiggerView = new kit::Button;
    m_tiggerView->setCornerRadius(kHeadingButtonRadius);
    m_tiggerView->setClipsToBounds(true);
    kit::themeBackgroundColor(m_tiggerView, GlobalPicker::themeActivityButtonIdle());
    setHitAreaInsets(m_tiggerView, kHeadingButtonHitInsets);
    m_tiggerLabel = new kit::Label;
    m_tiggerLabel->setTextAlignment(kit::TextAlignment::Center);
    m_tiggerLabel->setUserInteractionEnabled(false);
    kit::themeTextColor(m_tiggerLabel, GlobalPicker::themeTextPrimary());
    m_tiggerView->addSubview(m_tiggerLabel);
    m_titleLabel = new kit::Label;
    m_titleLabel->setNumberOfLines(0);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    for (kit::View* v : std::initializer_list<kit::View*>{m_shareView, m_bgView, m_tiggerView, m_titleLabel}) contentView()->addSubview(v);
    QPointer<BVActivityDetailSectionHeaderView> weak(this);
    m_tiggerView->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) weak->tiggerAction();
    });
}

void BVActivityDetailSectionHeaderView::setDelegate(QObject* owner, BVActivityDetailSectionHeaderDelegate* delegate) {
    m_owner = owner;
    m_delegate = delegate;
}

void BVActivityDetailSectionHeaderView::configure(const BVActivityCoupon& model) {
    m_titleLabel->setText(model.name);
    kit::Theme::unbind(m_tiggerView, QStringLiteral("backgroundColor"));
    kit::Theme::unbind(m_tiggerLabel, QStringLiteral("textColor"));
    m_isGet = model.isGet == QLatin1String("1");
    if (m_isGet) {
        m_tiggerView->setBackgroundColor(GlobalPicker::activityTaskDoneFill());
        m_tiggerLabel->setTextColor(GlobalPicker::themeBlueColor());
        m_tiggerLabel->setText(sys::localized(QStringLiteral("已完成")));
    } else if (model.allRulesComplete()) {
        // Every task done: the claim look.
        m_isComplete = true;
        m_tiggerView->setBackgroundColor(GlobalPicker::themeBlueColor());
        m_tiggerLabel->setTextColor(GlobalPicker::textOnAccent());
        m_tiggerLabel->setText(sys::localized(QStringLiteral("领取")));
    } else {
        // An open task, and a voucher without tasks, which nothing can complete.
        m_isComplete = false;
        kit::themeBackgroundColor(m_tiggerView, GlobalPicker::themeActivityButtonIdle());
        kit::themeTextColor(m_tiggerLabel, GlobalPicker::themeTextSoftened());
        m_tiggerLabel->setText(sys::localized(QStringLiteral("未完成")));
    }
    setNeedsLayout();
}

void BVActivityDetailSectionHeaderView::tiggerAction() {
    if (m_isGet || !m_isComplete) return;
    if (m_owner && m_delegate) m_delegate->didTapClaim(tag());
}

double BVActivityDetailSectionHeaderView::heightFor(const QString& name, double tableWidth) {
    kit::Label label(name);
    label.setNumberOfLines(0);
    label.setFont(appFont(scaledToWidth(kVoucherHeading.font), kit::FontWeight::Medium));
    kit::Label button(sys::localized(QStringLiteral("未完成")));
    button.setFont(appFont(scaledToWidth(kVoucherHeading.font)));
    const double titleWidth = std::max(1.0, sectionTitleWidth(tableWidth, sectionButtonWidth(&button)));
    return std::ceil(scaledToWidth(kVoucherHeading.top) + label.sizeThatFits({titleWidth, 1e6}).height() + scaledToWidth(kVoucherHeading.bottom));
}

void BVActivityDetailSectionHeaderView::layoutSubviews() {
    kit::TableViewHeaderFooterView::layoutSubviews();
    const VoucherHeadingStyle& st = kVoucherHeading;
    const QRectF b = contentView()->bounds();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    const QRectF card(scaledToWidth(st.cardSide), 0, std::max(0.0, b.width() - scaledToWidth(2 * st.cardSide)), b.height());
    m_shareView->setFrame(card);
    m_bgView->setFrame(card);
    m_titleLabel->setFont(appFont(scaledToWidth(st.font), kit::FontWeight::Medium));
    m_tiggerLabel->setFont(appFont(scaledToWidth(st.font)));
    const double buttonWidth = sectionButtonWidth(m_tiggerLabel);
    const double buttonHeight = scaledToWidth(st.buttonHeight);
    place(m_tiggerView, {b.width() - scaledToWidth(st.textSide) - buttonWidth, scaledToWidth(st.top), buttonWidth, buttonHeight});
    m_tiggerLabel->setFrame({scaledToWidth(st.buttonPadding / 2), 0, std::max(0.0, buttonWidth - scaledToWidth(st.buttonPadding)), buttonHeight});
    const double titleWidth = std::max(0.0, sectionTitleWidth(b.width(), buttonWidth));
    m_titleLabel->setTextAlignment(rtl ? kit::TextAlignment::Right : kit::TextAlignment::Left);
    place(m_titleLabel, {scaledToWidth(st.textSide), scaledToWidth(st.top), titleWidth, std::max(0.0, b.height() - scaledToWidth(st.top + st.bottom))});
}

#include "moc_BVActivityDetailSectionHeaderView.cpp"
