/*
 * Draws the two funds buttons as a gradient view with a centred label on top. The base class
 * builds both views from a Look and binds the gradient's colours to the theme, while each subclass
 * only supplies its own Look. Sizes are left out of the constructor: frames, corner radius and
 * font are set on each layout pass from lengths scaled to the screen width.
 */
#include "shared/panels/BVAccountPayoutButton.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "shared/palette/SharedPalette.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QDebug>

namespace {

// Design lengths of the funds buttons, scaled to the screen width where used.
struct AccountFundsButtonStyle {
    double cornerRadius = 21;
    double titleFont = Design::subtitleFont;
};
constexpr AccountFundsButtonStyle kAccountFundsButton{};

} // namespace

BVAccountFundsButton::BVAccountFundsButton(const Look& look, QWidget* parent) : kit::Button(parent) {
    m_bgLayer = new kit::GradientView;
    // The gradient and the label cover the whole button, so both decline touches and leave them to
    // the button itself.
    m_bgLayer->setUserInteractionEnabled(false);
    m_bgLayer->setLocations(look.locations);
    m_bgLayer->setStartPoint(look.start);
    m_bgLayer->setEndPoint(look.end);
    addSubview(m_bgLayer);
    // The title is looked up once, at construction; later layouts and theme changes leave its text
    // alone.
    m_label = new kit::Label(sys::localized(QString::fromUtf8(look.titleKey)));
    m_label->setTextColor(GlobalPicker::textOnAccent());
    m_label->setTextAlignment(kit::TextAlignment::Center);
    m_label->setUserInteractionEnabled(false);
    addSubview(m_label);
    // A guarded pointer turns null when the gradient view is destroyed, so a late theme callback
    // does nothing.
    QPointer<kit::GradientView> layer(m_bgLayer);
    // The colours are copied because `look` refers to a temporary in the subclass constructors,
    // gone long before a later theme change.
    const std::vector<QColor> dark = look.dark;
    const std::vector<QColor> light = look.light;
    // Theme index 0 takes the dark colours, any other index the light ones.
    kit::Theme::bind(this, QStringLiteral("fundsButtonGradient"), [layer, dark, light](int index) {
        if (layer) layer->setColors(index == 0 ? dark : light);
    });
}

void BVAccountFundsButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    const double radius = scaledToWidth(kAccountFundsButton.cornerRadius);
    setCornerRadius(radius);
    setClipsToBounds(true);
    m_bgLayer->setFrame(bounds());
    // The gradient gets the same radius as the button so that both outlines match.
    m_bgLayer->setCornerRadius(radius);
    m_label->setFont(appFont(scaledToWidth(kAccountFundsButton.titleFont), kit::FontWeight::Semibold));
    m_label->setFrame(bounds());
}

// Two colours match the two locations, 0 and 1, in both themes.
BVAccountPayoutButton::BVAccountPayoutButton(QWidget* parent)
    : BVAccountFundsButton({"出金", {GlobalPicker::payoutGradientStart(), GlobalPicker::payoutGradientEnd()}, {GlobalPicker::payoutShadowStart(), GlobalPicker::payoutShadowEnd()},
                            {0, 1}, {0.05, 0.25}, {0.9, 0.9}},
                           parent) {}

BVAccountPayoutButton::~BVAccountPayoutButton() { qInfo().noquote() << QStringLiteral("BVAccountPayoutButton deinit"); }

// Three locations need three colours in each theme. In the dark set the end colour is reached at
// 0.98 and repeated at 1, so the last stretch is flat; in the light set all three are equal, which
// gives one plain colour.
BVAccountDepositButton::BVAccountDepositButton(QWidget* parent)
    : BVAccountFundsButton({"入金", {GlobalPicker::depositGradientStart(), GlobalPicker::depositGradientEnd(), GlobalPicker::depositGradientEnd()},
                            {GlobalPicker::depositShadow(), GlobalPicker::depositShadow(), GlobalPicker::depositShadow()}, {0, 0.98, 1}, {0.01, 0.02},
                            {0.99, 0.99}},
                           parent) {}

#include "moc_BVAccountPayoutButton.cpp"
