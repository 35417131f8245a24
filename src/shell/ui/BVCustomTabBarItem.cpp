#include "shell/ui/BVCustomTabBarItem.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "shell/palette/ShellPalette.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "shell/ui/BVTabBarMarks.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {
// Design length, scaled to the screen width: the title's font.
constexpr double kTabItemTitleFont = 10;
// How long a change of selection cross-dissolves the item.
constexpr double kTabItemDissolveSeconds = 0.15;
// How long a change of style moves the icon and the title.
constexpr double kTabItemStyleSeconds = 0.2;
// The title under the icon: its gap and the height it is measured in.
constexpr double kTabItemTitleGap = 2;
constexpr double kTabItemTitleMeasureHeight = 20;
// The number badge at the icon's top-trailing corner: its height (also its least width), the widest its text is
// measured, the room added to the text, and how far it overlaps the icon.
constexpr double kTabBadgeHeight = 20;
constexpr double kTabBadgeTextMaxWidth = 100;
constexpr double kTabBadgePaddingX = 12;
constexpr double kTabBadgeOverlapX = 8;
constexpr double kTabBadgeRaise = 4;
// The dot shown in place of an empty badge.
constexpr double kTabDotOverlapX = 4;
constexpr double kTabDotRaise = 2;
constexpr double kTabDotSide = 6;
} // namespace

BVCustomTabBarItem::BVCustomTabBarItem(const QString& image, const QString& selectedImage, const QString& title, QWidget* parent)
    : kit::Control(parent), m_image(image), m_selectedImage(selectedImage), m_icon(new kit::ImageView), m_title(new kit::Label(title)),
      m_badge(new kit::View), m_badgeLabel(new kit::Label) {
    m_icon->setContentMode(kit::ContentMode::ScaleAspectFit);
    m_title->setFont(appFont(scaledToWidth(kTabItemTitleFont)));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_badgeLabel->setFont(kit::systemFont(13, kit::FontWeight::Bold));
    m_badgeLabel->setTextColor(GlobalPicker::textOnAccent());
    m_badgeLabel->setTextAlignment(kit::TextAlignment::Center);
    m_badge->addSubview(m_badgeLabel);
    m_badge->setHidden(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_icon, m_title, m_badge}) {
        v->setAttribute(Qt::WA_TransparentForMouseEvents);
        addSubview(v);
    }
    kit::Theme::bind(this, QStringLiteral("tabItem"), [this](int) { updateAppearance(); });
}

void BVCustomTabBarItem::setItemSelected(bool selected) {
    if (selected == m_selected) return;
    m_selected = selected;
    crossDissolve([this] { updateAppearance(); });
}

// The look before the change stays on top and fades out over the new one. The item lays out only
// itself for it: a pass of the window's layout, or a picture of the item (the toolkit first walks
// every widget of the window for it), would cost a tab switch several times what the item is.
void BVCustomTabBarItem::crossDissolve(const std::function<void()>& change) {
    if (!isVisible() || bounds().isEmpty()) {
        change();
        return;
    }
    if (needsLayout()) layoutSubviews();
    kit::View* before = copyOfLook();
    before->setObjectName(QStringLiteral("tabItemDissolve"));
    before->setAttribute(Qt::WA_TransparentForMouseEvents);
    addSubview(before);
    before->setFrame(bounds());
    before->show();
    change();
    kit::AnimationOptions options;
    options.allowUserInteraction = true;
    // The item may go before the fade ends (the tab bar made again), and the copy with it.
    kit::animate(kTabItemDissolveSeconds, 0, options, [before] { before->setAlpha(0); },
                 [copy = QPointer<kit::View>(before)](bool) {
                     if (copy) copy->deleteLater();
                 });
}

// Copies of the icon, the title and the badge as they show now, where they stand.
kit::View* BVCustomTabBarItem::copyOfLook() const {
    auto* look = new kit::View;
    auto* icon = new kit::ImageView(m_icon->image());
    icon->setContentMode(m_icon->contentMode());
    look->addSubview(icon);
    icon->setFrame(m_icon->frame());
    const auto copyLabel = [](const kit::Label* from, kit::View* into) {
        auto* label = new kit::Label(from->text());
        label->setFont(from->font());
        label->setTextColor(from->textColor());
        label->setTextAlignment(from->textAlignment());
        into->addSubview(label);
        label->setFrame(from->frame());
    };
    if (!m_title->isHidden()) copyLabel(m_title, look);
    if (!m_badge->isHidden()) {
        auto* badge = new kit::View;
        badge->setBackgroundColor(m_badge->backgroundColor());
        badge->setCornerRadius(m_badge->cornerRadius());
        look->addSubview(badge);
        badge->setFrame(m_badge->frame());
        if (!m_badgeLabel->isHidden()) copyLabel(m_badgeLabel, badge);
    }
    return look;
}

// The marks are set again each time their sources publish (open positions with every repricing):
// an unchanged mark leaves the item as it is drawn.
void BVCustomTabBarItem::setBadgeCount(int count) {
    if (count == m_badgeCount) return;
    m_badgeCount = count;
    updateAppearance();
}

void BVCustomTabBarItem::setShowsDot(bool dot) {
    if (dot == m_showsDot) return;
    m_showsDot = dot;
    updateAppearance();
}

QString BVCustomTabBarItem::accessibilityValue() const {
    if (m_badgeCount >= 1) return sys::localized(QStringLiteral("未读")) + QLatin1Char(' ') + QString::number(m_badgeCount);
    if (m_showsDot) return sys::localized(QStringLiteral("有新消息"));
    return {};
}

void BVCustomTabBarItem::setStyle(const DisplayStyle& style) {
    if (style == m_style) return;
    // The layout moves to the new style while the old look dissolves into the new one.
    crossDissolve([this, style] {
        m_style = style;
        kit::AnimationOptions options;
        options.allowUserInteraction = true;
        kit::animate(kTabItemStyleSeconds, 0, options, [this] { layoutSubviews(); });
        updateAppearance();
    });
}

QString BVCustomTabBarItem::titleText() const { return m_title->isHidden() ? QString() : m_title->text(); }

void BVCustomTabBarItem::updateAppearance() {
    const QColor colour = m_selected ? GlobalPicker::themeAccentTabBar().current() : GlobalPicker::inactiveGrey();
    m_title->setTextColor(colour);
    const bool single = m_style.kind == DisplayStyle::Kind::singleImage;
    m_title->setHidden(single);
    if (single)
        m_icon->setImage(kit::Image::named(kit::Theme::index() == 0 ? m_style.darkImage : m_style.lightImage));
    else
        m_icon->setImage(kit::Image::named(m_selected ? m_selectedImage : m_image).withTintColor(colour));
    const QString badge = BVTabBarMarks::badgeText(m_badgeCount);
    m_badge->setHidden(badge.isEmpty() && !m_showsDot);
    m_badgeLabel->setHidden(badge.isEmpty());
    m_badgeLabel->setText(badge);
    m_badge->setBackgroundColor(badge.isEmpty() ? GlobalPicker::badgeRed() : GlobalPicker::themeAccentTabBar().current());
    setAccessibleName(titleText());
    setAccessibleDescription(accessibilityValue());
    setNeedsLayout();
}

void BVCustomTabBarItem::layoutSubviews() {
    const bool single = m_style.kind == DisplayStyle::Kind::singleImage;
    const double size = m_style.iconSize;
    const QSizeF titleSize = single ? QSizeF() : m_title->sizeThatFits({bounds().width(), kTabItemTitleMeasureHeight});
    const double total = size + (single ? 0 : kTabItemTitleGap + titleSize.height());
    const double top = (bounds().height() - total) / 2 - (single ? m_style.verticalOffset : 0);
    const QRectF icon((bounds().width() - size) / 2, top, size, size);
    m_icon->setFrame(icon);
    m_title->setFrame({0, icon.bottom() + kTabItemTitleGap, bounds().width(), titleSize.height()});
    if (!m_badgeLabel->isHidden()) {
        const double width = std::max(kTabBadgeHeight, m_badgeLabel->sizeThatFits({kTabBadgeTextMaxWidth, kTabBadgeHeight}).width() + kTabBadgePaddingX);
        m_badge->setFrame({icon.right() - kTabBadgeOverlapX, icon.top() - kTabBadgeRaise, width, kTabBadgeHeight});
        m_badgeLabel->setFrame({0, 0, width, kTabBadgeHeight});
    } else {
        m_badge->setFrame({icon.right() - kTabDotOverlapX, icon.top() - kTabDotRaise, kTabDotSide, kTabDotSide});
    }
    m_badge->setCornerRadius(m_badge->frame().height() / 2);
}

#include "moc_BVCustomTabBarItem.cpp"
