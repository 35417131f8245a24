/*
 * Builds the titled rows of the security centre and, derived from the plain row, the password row
 * whose wording and destination follow the account. A tap reaches the subscription made in the
 * base constructor, which runs whatever m_action holds at that moment; the password row passes an
 * empty action up and installs its own afterwards. The user feed writes m_emptyPassword, which
 * both the title and the choice of next screen follow.
 */
#include "account/security/BVSecuritySettingsChangeView.h"

#include "account/bindings/BVChangePasswordTipsView.h"
#include "account/bindings/BVChangePasswordViewController.h"
#include "account/bindings/BVVerifyPasswordBaseViewController.h"
#include "account/bindings/BVChangeVerifyPasswordViewController.h"
#include "account/palette/AccountPalette.h"
#include "account/security/BVSecurityRowParts.h"
#include "account/security/BVSecuritySafetyShowViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/graphic/BVSecurityArrow.h"
#include "foundation/models/account/BVUserModel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

using BVSecurityRowParts::mirrored;
using BVSecurityRowParts::rowTitle;

namespace {

// Design lengths of a titled row of the security centre, scaled to the screen's width.
struct ChangeRowStyle {
    double inset = 16;          // the title and the separator from the row's sides
    // Sum of the 16 inset, the 12 arrow, its 12 inset and a gap of 4 between the longest title and
    // the arrow.
    double titleRoom = 44;      // the title leaves this of the row's width
    double arrowInset = 12;     // the arrow from the trailing side
    double arrowSide = 12;
    double titleFont = Design::bodyFont;
};
constexpr ChangeRowStyle kChangeRow;

} // namespace

BVSecuritySettingsChangeView::BVSecuritySettingsChangeView(const QString& title, bool hideLine, std::function<void()> action, QWidget* parent)
    : kit::Button(parent), m_action(std::move(action)), m_title(rowTitle(title)), m_arrow(makeSecurityArrow()), m_line(new kit::View) {
    for (kit::View* v : std::initializer_list<kit::View*>{m_title, m_arrow, m_line}) {
        // The children ignore input so that a press on the title or arrow reaches the button and
        // fires tap().
        v->setUserInteractionEnabled(false);
        addSubview(v);
    }
    kit::themeBackgroundColor(m_line, GlobalPicker::themeRowSeparator());
    m_line->setHidden(hideLine);
    m_bag.insert(tap().subscribe([this](const rx::Unit&) {
        if (m_action) m_action();
    }));
}

QString BVSecuritySettingsChangeView::titleText() const { return m_title->text(); }

bool BVSecuritySettingsChangeView::lineHidden() const { return m_line->isHidden(); }

void BVSecuritySettingsChangeView::setTitleText(const QString& text) {
    m_title->setText(text);
    setNeedsLayout();
}

void BVSecuritySettingsChangeView::layoutSubviews() {
    kit::Button::layoutSubviews();
    // Set before measuring, because the title's intrinsic size depends on its font.
    m_title->setFont(appFont(scaledToWidth(kChangeRow.titleFont), kit::FontWeight::Medium));
    const double w = bounds().width(), h = bounds().height();
    const QSizeF title = m_title->intrinsicContentSize();
    const double arrow = scaledToWidth(kChangeRow.arrowSide);
    m_title->setFrame(mirrored({scaledToWidth(kChangeRow.inset), (h - title.height()) / 2, std::min(title.width(), w - scaledToWidth(kChangeRow.titleRoom)), title.height()}, w));
    m_arrow->setFrame(mirrored({w - scaledToWidth(kChangeRow.arrowInset) - arrow, (h - arrow) / 2, arrow, arrow}, w));
    // One physical pixel: at a ratio of 2 the line is 0.5 high. The inner max keeps a ratio below
    // 1 from making it thicker than 1.
    const double hairline = 1.0 / std::max(1.0, devicePixelRatioF());
    m_line->setFrame(mirrored({scaledToWidth(kChangeRow.inset), h - hairline, std::max(0.0, w - scaledToWidth(2 * kChangeRow.inset)), hairline}, w));
}

BVSecuritySettingsPasswordView::BVSecuritySettingsPasswordView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent)
    : BVSecuritySettingsChangeView(sys::localized(QStringLiteral("修改密码")), false, {}, parent) {
    QPointer<BVSecuritySettingsPasswordView> weak(this);
    m_store.insert(user.subscribe([weak](const std::optional<BVUserModel>& user) {
        // An absent user keeps the last title and state. Below, "1" alone means no password;
        // another value, even an empty one, counts as having one.
        if (!weak || !user) return;
        weak->m_emptyPassword = user->emptyPassword == QLatin1String("1");
        weak->setTitleText(sys::localized(weak->m_emptyPassword ? QStringLiteral("设置密码") : QStringLiteral("修改密码")));
    }));
    // Replaces the empty action after the base has subscribed, which works because the base looks
    // m_action up at the tap. The password state is read on confirm, so a user update that arrives
    // while the notice is open still decides the screen.
    m_action = [weak] {
        if (!weak) return;
        BVAlertView::showAlert(new BVChangePasswordTipsView([weak] {
            if (!weak || !weak->push) return;
            if (weak->m_emptyPassword) weak->push(new BVChangePasswordViewController);
            else weak->push(new BVChangeVerifyPasswordViewController);
        }));
    };
}

#include "moc_BVSecuritySettingsChangeView.cpp"
