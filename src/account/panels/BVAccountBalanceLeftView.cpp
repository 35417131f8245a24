#include "account/panels/BVAccountBalanceLeftView.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/text/BVSecureLabel.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>

BVAccountBalanceLeftView::BVAccountBalanceLeftView(QWidget* parent) : BVAccountBalanceLeftView(&BVFundsStore::shared(), parent) {}

BVAccountBalanceLeftView::BVAccountBalanceLeftView(BVFundsStore* funds, QWidget* parent)
    : BVAccountBalanceLeftView(funds, BVAccountTiles::makeEyeButton(), parent) {}

BVAccountBalanceLeftView::BVAccountBalanceLeftView(BVFundsStore* funds, kit::Button* eye, QWidget* parent)
    : BVAccountBalanceTile(sys::localized(QStringLiteral("净值")) + QStringLiteral("(USD)"), funds, BVAccountTiles::Figure::equity, eye,
                           parent),
      m_hideButton(eye) {
    nameKind(metaObject()->className());
    placeAfterAmount(m_hideButton, 16, 12);
    QPointer<BVAccountBalanceLeftView> weak(this);
    m_hideButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->hideButtonAction();
    }).disposed(objectDisposeBag(this));
}

void BVAccountBalanceLeftView::queryButtonAction() { BVAccountTiles::openEquityHelp(this); }

// The tile changes nothing itself: the notification the toggle posts moves every listener.
void BVAccountBalanceLeftView::hideButtonAction() { toggleSecretMode(); }

BVAccountDemoBalanceLeftView::BVAccountDemoBalanceLeftView(QWidget* parent)
    : BVAccountDemoBalanceLeftView(&BVFundsStore::shared(), parent) {}

BVAccountDemoBalanceLeftView::BVAccountDemoBalanceLeftView(BVFundsStore* funds, QWidget* parent)
    : BVAccountBalanceLeftView(funds, parent) {
    nameKind(metaObject()->className());
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
}

#include "moc_BVAccountBalanceLeftView.cpp"
