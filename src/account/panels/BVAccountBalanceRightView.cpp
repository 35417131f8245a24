/*
 * Sets up the available-balance tiles as thin variants of the shared tile: they choose the title,
 * the figure and the help action, and the base does the binding and layout. The demo kind builds
 * on the real one, then adds a button that the base keeps beside the amount. Constructors called
 * without a store use the shared one.
 */
#include "account/panels/BVAccountBalanceRightView.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVAccountBalanceRightView::BVAccountBalanceRightView(QWidget* parent) : BVAccountBalanceRightView(&BVFundsStore::shared(), parent) {}

BVAccountBalanceRightView::BVAccountBalanceRightView(BVFundsStore* funds, QWidget* parent)
    : BVAccountBalanceTile(sys::localized(QStringLiteral("可用余额")), funds, BVAccountTiles::Figure::usableBalance, nullptr, parent) {
    // During this constructor metaObject() still answers for this class, so a demo tile gets its
    // final name only from its own constructor.
    nameKind(metaObject()->className());
}

void BVAccountBalanceRightView::queryButtonAction() { BVAccountTiles::openAvailableBalanceHelp(this); }

BVAccountDemoBalanceRightView::BVAccountDemoBalanceRightView(QWidget* parent)
    : BVAccountDemoBalanceRightView(&BVFundsStore::shared(), parent) {}

BVAccountDemoBalanceRightView::BVAccountDemoBalanceRightView(BVFundsStore* funds, QWidget* parent)
    : BVAccountBalanceRightView(funds, parent) {
    nameKind(metaObject()->className());
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
    m_addButton = new kit::Button;
    m_addButton->setBackgroundImage(kit::Image::named(QStringLiteral("mine_add")));
    setHitAreaInsets(m_addButton, {10, 10, 10, 10});
    addSubview(m_addButton);
    // Both lengths are unscaled, as the base scales them at layout; it places the button but
    // doesn't add it as a subview.
    placeAfterAmount(m_addButton, 14, 10);
    QPointer<BVAccountDemoBalanceRightView> weak(this);
    m_addButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) BVAccountTiles::openAdjustingAssets(weak);
    }).disposed(objectDisposeBag(this));
}

#include "moc_BVAccountBalanceRightView.cpp"
