/*
 * Draws the two small tags of a calendar entry and picks its flag image. The effect tag shows
 * coloured text with an icon, places both by hand and opens the disclaimer when tapped; the
 * unannounced tag is a bordered pill with fixed text, laid out by constraints. Both build their
 * label through one helper and report their own size from the measured text, so the sums for size
 * and for placement must agree.
 */
#include "home/calendar/days/BVCalendarStateView.h"

#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/screen/OwningViewController.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/CountryFlag.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "home/calendar/BVCalendarDataModel.h"
#include "home/palette/HomePalette.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QFontMetricsF>
#include <QPointer>
#include <cmath>

namespace {

// The tag's lengths, scaled to the screen width.
struct CalendarTagStyle {
    // The radius is half of this height, which gives the effect tag fully round ends.
    double height = 18;
    double radius = 9;
    double font = 10;
    double side = 6;
    double iconGap = 2;
    double icon = 12;
    double pillVertical = 3;
    double pillSide = 4;
};
constexpr CalendarTagStyle kTag;

// Besides making the label, this adds it to the owner and rounds and clips the owner itself, so it
// is meant to run once per tag. The owner's kit::View base must already be constructed, as it is
// when a member initializer calls this.
kit::Label* calendarTagLabel(kit::View* owner) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(kTag.font), kit::FontWeight::Medium));
    label->setTextAlignment(kit::TextAlignment::Center);
    owner->addSubview(label);
    owner->setCornerRadius(scaledToWidth(kTag.radius));
    owner->setClipsToBounds(true);
    return label;
}

// The room the label needs to draw its whole text, as the label itself measures it.
double tagTextWidth(const kit::Label* label) { return std::ceil(label->intrinsicContentSize().width()); }
double tagTextHeight(const kit::Label* label) { return std::ceil(QFontMetricsF(label->font()).height()); }

} // namespace

BVCalendarStateView::BVCalendarStateView(QWidget* parent) : kit::View(parent), m_titleLabel(calendarTagLabel(this)), m_icon(new kit::ImageView) {
    // Template mode draws the image's shape in the tint colour, which is what lets configure
    // recolour the icon along with the text.
    m_icon->setImage(kit::Image::named(QStringLiteral("home_state")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_icon->setTintColor(BVTradeColorManager::shared().selfUpColor());
    m_icon->setAlpha(Opacity::fadedIcon);
    addSubview(m_icon);
    auto* tap = new kit::TapGestureRecognizer;
    // The action holds a QPointer, so it does nothing if it runs after the tag is gone.
    QPointer<BVCalendarStateView> weak(this);
    tap->addAction([weak](kit::GestureRecognizer*) {
        if (weak) weak->statementAction();
    });
    addGestureRecognizer(tap);
}

void BVCalendarStateView::configure(const QString& direction, const QString& name) {
    BVTradeColorManager& colours = BVTradeColorManager::shared();
    // Only "slight" and "up" are matched, exactly; any other direction, an empty one included,
    // takes the down colour. The colours are read at this moment, so a tag already showing keeps
    // its own until it is configured again.
    const QColor colour = direction == QLatin1String("slight") ? GlobalPicker::unchangedGrey()
                          : direction == QLatin1String("up")   ? colours.selfUpColor()
                                                               : colours.selfDownColor();
    m_titleLabel->setText(calendarEffectText(direction, name));
    m_titleLabel->setTextColor(colour);
    m_icon->setTintColor(colour);
    setBackgroundColor(GlobalPicker::calendarEffectFill(colour));
    // New text changes the tag's width, so whoever sized it by its intrinsic size must measure
    // again, and the frames must be set anew.
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

// The label leads and the icon trails, mirrored in a right-to-left language.
void BVCalendarStateView::layoutSubviews() {
    const QRectF b = bounds();
    const double text = tagTextWidth(m_titleLabel), textHeight = tagTextHeight(m_titleLabel);
    const double icon = scaledToWidth(kTag.icon);
    const double labelX = scaledToWidth(kTag.side);
    const double iconX = labelX + text + scaledToWidth(kTag.iconGap);
    const bool rtl = isInterfaceRightToLeft();
    // Mirrors a span within the tag. At a scale of 1 with text 30 wide, the tag is 56 wide, the
    // label starts at 6 and the icon at 38; mirrored, the label starts at 56 - 6 - 30 = 20 and the
    // icon at 56 - 38 - 12 = 6.
    const auto flipped = [&](double x, double w) { return rtl ? b.width() - x - w : x; };
    m_titleLabel->setFrame({flipped(labelX, text), (b.height() - textHeight) / 2, text, textHeight});
    m_icon->setFrame({flipped(iconX, icon), (b.height() - icon) / 2, icon, icon});
}

QSizeF BVCalendarStateView::intrinsicContentSize() const {
    // The same lengths layoutSubviews steps through, plus the closing side: 6 + 30 + 2 + 12 + 6 =
    // 56 for text 30 wide at a scale of 1. Leave one out and the icon runs into the edge.
    return {scaledToWidth(kTag.side) + tagTextWidth(m_titleLabel) + scaledToWidth(kTag.iconGap) + scaledToWidth(kTag.icon) + scaledToWidth(kTag.side),
            scaledToWidth(kTag.height)};
}

// The calendar's disclaimer, as a glossary sheet over the tag's screen.
void BVCalendarStateView::statementAction() {
    // The title and the body travel as query items of the route, both localized at the time of the
    // tap.
    appNavigator().open(appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                            {{QStringLiteral("a"), sys::localized(QStringLiteral("免责声明"))},
                                             {QStringLiteral("b"), sys::localized(QStringLiteral("日历列表免责声明"))}}),
                        owningViewController(this));
}

BVCalendUnannouncedView::BVCalendUnannouncedView(QWidget* parent) : kit::View(parent), m_titleLabel(calendarTagLabel(this)) {
    m_titleLabel->setText(sys::localized(QStringLiteral("待公布")));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    setBorderWidth(1);
    kit::themeBorderColor(this, GlobalPicker::themeTextPrimary());
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kTag.pillVertical));
        // Offsets move down and towards the trailing edge, so the bottom and trailing ones are
        // negative to bring the label inside the pill.
        make.bottom().equalToSuperview().offset(-scaledToWidth(kTag.pillVertical));
        make.leading().equalToSuperview().offset(scaledToWidth(kTag.pillSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTag.pillSide));
    });
}

QSizeF BVCalendUnannouncedView::intrinsicContentSize() const {
    // Matches the constraints above: at a scale of 1, text 30 wide and 12 high gives 30 + 8 = 38
    // by 12 + 6 = 18.
    return {tagTextWidth(m_titleLabel) + 2 * scaledToWidth(kTag.pillSide), tagTextHeight(m_titleLabel) + 2 * scaledToWidth(kTag.pillVertical)};
}

kit::Image calendarPlaceholderFlag() { return countryFlag(QStringLiteral("AD")); }

kit::Image calendarFlag(const QString& countryCode) {
    // No code means no flag; the placeholder above is not used here.
    if (countryCode.isEmpty()) return kit::Image();
    // Two codes in the entries differ from those the flags are looked up by: EMU becomes EU, and
    // UK becomes GB, the ISO code. The match is exact, so "uk" would be passed on unchanged like
    // any other code.
    if (countryCode == QLatin1String("EMU")) return countryFlag(QStringLiteral("EU"));
    if (countryCode == QLatin1String("UK")) return countryFlag(QStringLiteral("GB"));
    return countryFlag(countryCode);
}

#include "moc_BVCalendarStateView.cpp"
