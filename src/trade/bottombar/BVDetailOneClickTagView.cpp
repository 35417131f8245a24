/*
 * Shows a small rounded label whose visibility follows the stored one-click flag and the login
 * state. The constructor sets the first visibility from the stored flag; after that a switch event
 * or a login event works it out again through applyVisibility. updateTag changes the wording and
 * leaves visibility alone. The tag's size comes from its text, so sizeThatFits and layoutSubviews
 * have to use the same insets.
 */
#include "trade/bottombar/BVDetailOneClickTagView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "network/keys/BVNetworkNotificationNames.h"
#include "trade/bottombar/BVDetailOneClickParts.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"

#include <QPointer>

namespace {

// Design lengths of the one-click tag, scaled to the screen width where used.
struct OneClickTagStyle {
    double fontSize = 7;
    double textInsetX = 6;           // the text from the tag's sides
    double textInsetY = 3;           // the text from the tag's top and bottom
};
constexpr OneClickTagStyle kOneClickTag{};

// Unscaled: the tag's corner radius.
constexpr double kTagCornerRadius = 3;

} // namespace

BVDetailOneClickTagView::BVDetailOneClickTagView(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kTagCornerRadius);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundTile());
    m_label = new kit::Label;
    m_label->setFont(appFont(scaledToWidth(kOneClickTag.fontSize)));
    kit::themeTextColor(m_label, GlobalPicker::themeTextPrimary());
    addSubview(m_label);
    applyVisibility(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
    // Both handlers hold a guarded pointer, so an event that comes after the view is destroyed
    // does nothing.
    QPointer<BVDetailOneClickTagView> self(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    sys::observe(sys::NotificationCenter::defaultCenter(), BVNotificationName::switchOneClickOpen)
        .subscribe([self](const BVOneClickSwitch& change) {
            // An event without a value in `on` leaves the visibility as it was.
            if (self && change.on) self->applyVisibility(*change.on);
        })
        .disposed(bag);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::loginSuccess,
        [self](const sys::Notification&) {
            // This event brings no flag, so the stored one is read again and combined with the new
            // login state.
            if (self) self->applyVisibility(BVUserDefaults::boolValue(BVUserDefaultsKey::quickOrder));
        },
        bag);
}

void BVDetailOneClickTagView::applyVisibility(bool quickOrder) { setHidden(!(quickOrder && isLoggedIn())); }

void BVDetailOneClickTagView::updateTag(bool marketClosed) {
    m_label->setText(sys::localized(marketClosed ? QStringLiteral("挂单交易") : QStringLiteral("一键")));
    // New wording changes the fitted width, and the superview has to place the tag again for that
    // to show.
    if (superview()) superview()->setNeedsLayout();
}

QSizeF BVDetailOneClickTagView::sizeThatFits(QSizeF) const {
    const QSizeF text = BVDetailOneClickParts::fitted(m_label);
    // The insets count twice, once for each side: a 14 by 9 text needs 26 by 15 at scale 1.
    return {text.width() + scaledToWidth(2 * kOneClickTag.textInsetX), text.height() + scaledToWidth(2 * kOneClickTag.textInsetY)};
}

void BVDetailOneClickTagView::layoutSubviews() {
    m_label->setFrame(QRectF(scaledToWidth(kOneClickTag.textInsetX), scaledToWidth(kOneClickTag.textInsetY), bounds().width() - scaledToWidth(2 * kOneClickTag.textInsetX),
                             bounds().height() - scaledToWidth(2 * kOneClickTag.textInsetY)));
}

#include "moc_BVDetailOneClickTagView.cpp"
