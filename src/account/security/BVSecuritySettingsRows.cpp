/*
 * Lays out and wires the cards and rows of the security centre, from the binding cards to the
 * secure mode switch. The widgets compute their fonts and frames in layoutSubviews from the
 * current bounds, and pass the frames through mirrored() for right-to-left languages. Bound state
 * and password state come in from outside, through setters or the user feed, while secure mode is
 * read from and written to the user defaults here. Taps leave through tap(), m_action or push, so
 * moving to another screen is left to the owner; the rows themselves raise just an alert or a
 * sheet.
 */
#include "account/security/BVSecuritySettingsRows.h"

#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/keys/BVAccountUserDefaultsKeys.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "base/AppFont.h"
#include "base/BVAlertView.h"
#include "base/ButtonLayout.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/widgets/BVSecurityArrow.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/records/BVUserModel.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

kit::ImageView* makeSecurityArrow() { return makeSecurityArrowImageView(); }

namespace {

// Frames are laid out left to right; a right-to-left interface mirrors them within the row.
QRectF mirrored(const QRectF& frame, double width) {
    // Flips the frame about the row's middle and keeps its size: in a row 300 wide, a frame at x
    // 16 and 100 wide moves to 300 - 16 - 100 = 184, so its inset of 16 is now on the right.
    return isInterfaceRightToLeft() ? QRectF(width - frame.x() - frame.width(), frame.y(), frame.width(), frame.height()) : frame;
}

// The label comes back without a parent; the constructors that call this hand it to addSubview.
// The 0.9 alpha is a default that a caller may override, as the two-step row does for its
// explanation.
kit::Label* rowTitle(const QString& text) {
    auto* label = new kit::Label(text);
    label->setAlpha(0.9);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

} // namespace

BVSecuritySettingsButton::BVSecuritySettingsButton(const QString& value, const QString& typeImageName, QWidget* parent)
    : kit::Button(parent), m_type(new kit::ImageView(kit::Image::named(typeImageName))), m_arrow(makeSecurityArrow()),
      m_state(new kit::ImageView), m_value(new kit::Label(value)) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(12);
    setClipsToBounds(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_type, m_arrow, m_state, m_value}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
    kit::themeTextColor(m_value, GlobalPicker::themeTextPrimary());
    // Puts icon, text opacity and selection into the unbound state, so a card shown before its
    // data arrives is already consistent.
    setBound(false);
}

void BVSecuritySettingsButton::setValue(const QString& value) { m_value->setText(value); }
QString BVSecuritySettingsButton::value() const { return m_value->text(); }

// The selected flag stores whether the card is bound: layoutSubviews picks the font weight from
// it, and the code handling a tap can read it with isSelected(). The weight changes only during
// layout, hence the request at the end.
void BVSecuritySettingsButton::setBound(bool bound) {
    setSelected(bound);
    if (bound)
        m_state->setImage(kit::Image::named(QStringLiteral("security_ok")).withTintColor(GlobalPicker::safeGreen()));
    else
        m_state->setImage(kit::Image::named(QStringLiteral("security_no")));
    m_value->setAlpha(bound ? 0.5 : 1.0);
    setNeedsLayout();
}

void BVSecuritySettingsButton::layoutSubviews() {
    kit::Button::layoutSubviews();
    m_value->setFont(appFont(scaledToWidth(14), isSelected() ? kit::FontWeight::Regular : kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF type = m_type->intrinsicContentSize();
    const double inset = scaledToWidth(14);
    m_type->setFrame(mirrored({inset, inset, type.width(), type.height()}, w));
    // Arrow and state icon are centred on the type icon, not on the card. With an unscaled inset
    // of 14 and an icon 24 high, mid is 26, so the arrow starts at y 20 and the state icon at y
    // 16.
    const double mid = inset + type.height() / 2;
    const double arrow = scaledToWidth(12), state = scaledToWidth(20);
    m_arrow->setFrame(mirrored({w - scaledToWidth(12) - arrow, mid - arrow / 2, arrow, arrow}, w));
    // Counted back from the trailing side, unscaled: 12 inset, 12 arrow, 2 gap and 20 icon put the
    // state icon at w - 46.
    m_state->setFrame(mirrored({w - scaledToWidth(12) - arrow - scaledToWidth(2) - state, mid - state / 2, state, state}, w));
    const double valueHeight = m_value->intrinsicContentSize().height();
    // Anchored to the bottom, so the text stays 12 above the card's edge whatever its height; its
    // width ends 21 before the trailing side.
    m_value->setFrame(mirrored({inset, h - scaledToWidth(12) - valueHeight, w - inset - scaledToWidth(21), valueHeight}, w));
}

BVSecuritySettingsChangeView::BVSecuritySettingsChangeView(const QString& title, bool hideLine, std::function<void()> action, QWidget* parent)
    : kit::Button(parent), m_action(std::move(action)), m_title(rowTitle(title)), m_arrow(makeSecurityArrow()), m_line(new kit::View) {
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_arrow, m_line}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
    kit::themeBackgroundColor(m_line, GlobalPicker::themeTextPrimary().withAlpha(0.1));
    m_line->setHidden(hideLine);
    // m_action is looked up at the tap, so a subclass can set it after this constructor, and an
    // empty one makes the tap do nothing. Capturing this is tied to m_bag, a member that ends the
    // subscription with the row.
    m_bag.insert(tap().subscribe([this](const rx::Unit&) {
        if (m_action) m_action();
    }));
}

QString BVSecuritySettingsChangeView::titleText() const { return m_title->text(); }
bool BVSecuritySettingsChangeView::lineHidden() const { return m_line->isHidden(); }
void BVSecuritySettingsChangeView::setTitleText(const QString& text) {
    m_title->setText(text);
    // The title's frame is cut to its text, so a new text needs a new layout.
    setNeedsLayout();
}

void BVSecuritySettingsChangeView::layoutSubviews() {
    kit::Button::layoutSubviews();
    m_title->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF title = m_title->intrinsicContentSize();
    const double arrow = scaledToWidth(12);
    // A long title is narrowed to stay clear of the arrow: in a row 200 wide, a title of 180
    // becomes 156, ends at 172 and leaves 4 before the arrow at 176 (unscaled).
    m_title->setFrame(mirrored({scaledToWidth(16), (h - title.height()) / 2, std::min(title.width(), w - scaledToWidth(44)), title.height()}, w));
    m_arrow->setFrame(mirrored({w - scaledToWidth(12) - arrow, (h - arrow) / 2, arrow, arrow}, w));
    const double hairline = 1.0 / std::max(1.0, devicePixelRatioF());
    // The line sits flush with the bottom edge. The max keeps its width from going negative while
    // the row is narrower than its two insets.
    m_line->setFrame(mirrored({scaledToWidth(16), h - hairline, std::max(0.0, w - scaledToWidth(32)), hairline}, w));
}

// The title passed up agrees with m_emptyPassword's initial false: until the feed delivers a user,
// the row reads and acts as if a password exists.
BVSecuritySettingsPasswordView::BVSecuritySettingsPasswordView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent)
    : BVSecuritySettingsChangeView(sys::localized(QStringLiteral("修改密码")), false, {}, parent) {
    QPointer<BVSecuritySettingsPasswordView> weak(this);
    m_store.insert(user.subscribe([weak](const std::optional<BVUserModel>& user) {
        if (!weak || !user) return;
        weak->m_emptyPassword = user->emptyPassword == QLatin1String("1");
        weak->setTitleText(sys::localized(weak->m_emptyPassword ? QStringLiteral("设置密码") : QStringLiteral("修改密码")));
    }));
    m_action = [weak] {
        if (!weak) return;
        // The notice can outlive the row, so the confirm handler checks the row again before using
        // it. A row whose push was not set does nothing on confirm, and no screen is created.
        BVAlertView::showAlert(new BVChangePasswordTipsView([weak] {
            if (!weak || !weak->push) return;
            if (weak->m_emptyPassword) weak->push(new BVChangePasswordViewController);
            else weak->push(new BVChangeVerifyPasswordViewController);
        }));
    };
}

BVSecurityTwoFactorView::BVSecurityTwoFactorView(QWidget* parent)
    : kit::Button(parent), m_title(rowTitle(sys::localized(QStringLiteral("双重验证")))),
      m_subTitle(rowTitle(sys::localized(QStringLiteral("登录时需要验证身份")))), m_arrow(makeSecurityArrow()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(14);
    setClipsToBounds(true);
    m_subTitle->setAlpha(0.5);
    // Zero lifts the line limit, so the explanation can wrap and the card's height has to come
    // from heightForWidth().
    m_subTitle->setNumberOfLines(0);
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_subTitle, m_arrow}) {
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
}

// Sets the fonts although it is const, because the measurements depend on them. The width must be
// the one the card will get, or the text may wrap differently. A title 17 high and an explanation
// 30 high give 12 + 17 + 4 + 30 + 12 = 75, unscaled.
double BVSecurityTwoFactorView::heightForWidth(double width) const {
    m_title->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    m_subTitle->setFont(appFont(scaledToWidth(12)));
    // Leaves 16 before the text and 12 + 12 + 8 after it for the arrow's inset, the arrow and a
    // gap: 343 gives 295. layoutSubviews repeats this sum and must stay equal to it.
    const double textWidth = width - scaledToWidth(16) - scaledToWidth(12 + 12 + 8);
    return scaledToWidth(12) + m_title->intrinsicContentSize().height() + scaledToWidth(4) +
           m_subTitle->sizeThatFits({textWidth, 1e6}).height() + scaledToWidth(12);
}

void BVSecurityTwoFactorView::layoutSubviews() {
    kit::Button::layoutSubviews();
    // Called for its effect on the two fonts; the returned height is dropped.
    heightForWidth(bounds().width());
    const double w = bounds().width(), h = bounds().height();
    const double arrow = scaledToWidth(12);
    const double textWidth = w - scaledToWidth(16) - scaledToWidth(12 + 12 + 8);
    const QSizeF title = m_title->intrinsicContentSize();
    m_title->setFrame(mirrored({scaledToWidth(16), scaledToWidth(12), std::min(title.width(), textWidth), title.height()}, w));
    const double subTop = scaledToWidth(12) + title.height() + scaledToWidth(4);
    m_subTitle->setFrame(mirrored({scaledToWidth(16), subTop, textWidth, m_subTitle->sizeThatFits({textWidth, 1e6}).height()}, w));
    m_arrow->setFrame(mirrored({w - scaledToWidth(12) - arrow, (h - arrow) / 2, arrow, arrow}, w));
}

BVSecuritySafetyView::BVSecuritySafetyView(QWidget* parent)
    : kit::View(parent), m_title(new kit::Label(sys::localized(QStringLiteral("保密模式")))), m_info(new kit::Button), m_switch(new kit::Switch) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(12);
    setClipsToBounds(true);
    // Unlike in the button rows, the children keep their interaction, since the switch and the
    // info button take touches themselves.
    addSubview(m_title);
    addSubview(m_info);
    addSubview(m_switch);
    m_info->setHidden(true);
    m_info->setBackgroundImage(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_info->setTintColor(GlobalPicker::themeBlueColor());
    setHitAreaInsets(m_info, kit::Insets::all(12));
    QPointer<BVSecuritySafetyView> weak(this);
    m_info->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        // The owner is looked up at the tap because the row belongs to no screen yet while it is
        // being constructed. Without an owner no sheet is created.
        kit::ViewController* owner = weak ? owningViewController(weak) : nullptr;
        if (owner) presentPanModal(owner, new BVSecuritySafetyShowViewController);
    });
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    m_switch->setOnTintColor(GlobalPicker::themeBlueColor());
    // Applied before the ValueChanged action is attached, so loading the stored value cannot
    // trigger a write.
    m_switch->setOn(BVUserDefaults::boolValue(BVUserDefaultsKey::secureModeKey));
    // Only the user's own change is stored; showing the row writes nothing.
    m_switch->addAction(kit::ControlEvent::ValueChanged, [this] { BVUserDefaults::set(m_switch->isOn(), BVUserDefaultsKey::secureModeKey); });
}

void BVSecuritySafetyView::layoutSubviews() {
    m_title->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF title = m_title->intrinsicContentSize();
    const QSizeF sw = m_switch->intrinsicContentSize();
    m_title->setFrame(mirrored({scaledToWidth(14), (h - title.height()) / 2, title.width(), title.height()}, w));
    m_switch->setFrame(mirrored({w - scaledToWidth(16) - sw.width(), (h - sw.height()) / 2, sw.width(), sw.height()}, w));
    const double info = scaledToWidth(12);
    // Follows the title by 4: a title 56 wide puts the icon at 14 + 56 + 4 = 74, unscaled.
    m_info->setFrame(mirrored({scaledToWidth(14) + title.width() + scaledToWidth(4), (h - info) / 2, info, info}, w));
}

#include "moc_BVSecuritySettingsRows.cpp"
