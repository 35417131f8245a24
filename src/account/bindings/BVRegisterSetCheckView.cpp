#include "account/bindings/BVRegisterSetCheckView.h"

#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

namespace {
// Design lengths of a rule row.
struct RuleRowStyle {
    double iconSide = 12;   // the tick; also the row's least height
    double font = 11;
    double iconGap = 4;     // between the tick and its rule
};
constexpr RuleRowStyle kRuleRow;
} // namespace

BVRegisterSetCheckView::BVRegisterSetCheckView(const QString& source, QWidget* parent)
    : kit::View(parent),
      m_mark(new kit::ImageView(kit::Image::named(QStringLiteral("check_valid")).withRenderingMode(kit::Image::RenderingMode::Template))),
      m_label(new kit::Label(sys::localized(source))) {
    addSubview(m_mark);
    addSubview(m_label);
    m_label->setNumberOfLines(0);
    kit::Theme::bind(this, QStringLiteral("ruleRow"), [this](int) { restyle(); });
    m_label->setAlpha(Opacity::pendingRule);  // until the first rule result
}

void BVRegisterSetCheckView::setCheck(bool on) {
    m_check = on;
    m_checked = true;
    restyle();
}

// Ticked: the accent colour at full strength; not: the text colour, the icon faint.
void BVRegisterSetCheckView::restyle() {
    const QColor colour = m_check ? GlobalPicker::themeBlueColor() : GlobalPicker::themeTextPrimary().current();
    m_label->setTextColor(colour);
    m_mark->setTintColor(colour);
    m_mark->setAlpha(m_check ? 1 : kit::Theme::index() == 0 ? Opacity::unmetRuleMarkDark : Opacity::unmetRuleMarkLight);
    if (m_checked) m_label->setAlpha(m_check ? 1 : Opacity::unmetRule);
}

QSizeF BVRegisterSetCheckView::intrinsicContentSize() const {
    return {-1, std::max(scaledToWidth(kRuleRow.iconSide), m_label->intrinsicContentSize().height())};
}

void BVRegisterSetCheckView::layoutSubviews() {
    const QFont font = appFont(scaledToWidth(kRuleRow.font));
    m_label->setFont(font);
    const double icon = scaledToWidth(kRuleRow.iconSide);
    const double w = bounds().width(), h = bounds().height();
    // The tick at the leading edge and its rule beside it: mirrored right to left.
    const kit::LeadingPlacer place{w, isRightToLeft()};
    place(m_mark, {0, (h - icon) / 2, icon, icon});
    const double x = icon + scaledToWidth(kRuleRow.iconGap);
    place(m_label, {x, 0, std::max(0.0, w - x), h});
}

QList<BVRegisterSetCheckView*> makePasswordRuleRows() {
    return {new BVRegisterSetCheckView(QStringLiteral("6-18位字符")), new BVRegisterSetCheckView(QStringLiteral("至少包含1个字母")),
            new BVRegisterSetCheckView(QStringLiteral("至少包含1个数字"))};
}

#include "moc_BVRegisterSetCheckView.cpp"
