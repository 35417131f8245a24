#include "account/panels/BVAccountBalanceLeftView.h"

#include "account/panels/BVAccountTiles.h"
#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/widgets/BVSecureLabel.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QPointer>

namespace {
double leftTileScaled(double v) { return scaledToWidth(v); }
} // namespace

BVAccountBalanceLeftView::BVAccountBalanceLeftView(QWidget* parent) : BVAccountBalanceLeftView(&BVFundsStore::shared(), parent) {}

BVAccountBalanceLeftView::BVAccountBalanceLeftView(BVFundsStore* funds, QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVAccountTiles::makeTitleLabel(sys::localized(QStringLiteral("净值")) + QStringLiteral("(USD)"));
    m_queryButton = BVAccountTiles::makeQueryButton();
    m_valueLabel = BVAccountTiles::makeValueLabel();
    m_hideButton = BVAccountTiles::makeEyeButton();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_queryButton, m_valueLabel, m_hideButton}) addSubview(view);

    BVAccountTiles::bindAmount(m_valueLabel, funds, BVAccountTiles::Figure::equity);
    BVAccountTiles::followSecretMode(this, m_valueLabel, m_hideButton);
    QPointer<BVAccountBalanceLeftView> weak(this);
    rx::DisposeBag& bag = objectDisposeBag(this);
    m_queryButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->queryButtonAction();
    }).disposed(bag);
    m_hideButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->hideButtonAction();
    }).disposed(bag);
}

BVAccountBalanceLeftView::~BVAccountBalanceLeftView() { qDebug().noquote() << "BVAccountBalanceLeftView deinit"; }

void BVAccountBalanceLeftView::queryButtonAction() { BVAccountTiles::openEquityHelp(this); }

// The tile changes nothing itself: the notification the toggle posts moves every listener.
void BVAccountBalanceLeftView::hideButtonAction() { toggleSecretMode(); }

void BVAccountBalanceLeftView::layoutSubviews() {
    const double width = bounds().width();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const double height = bounds().height();
    m_titleLabel->setFont(appFont(leftTileScaled(14), kit::FontWeight::Semibold));
    m_valueLabel->setFont(appFont(leftTileScaled(16), kit::FontWeight::Semibold));
    const double titleWidth = std::max(0.0, width - leftTileScaled(40));
    m_titleLabel->setPreferredMaxLayoutWidth(titleWidth);
    const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    m_titleLabel->setFrame({(width - titleWidth) / 2, leftTileScaled(12), titleWidth, titleHeight});
    const double icon = leftTileScaled(12);
    place(m_queryButton, {width / 2 + BVAccountTiles::queryButtonOffset(m_titleLabel), m_titleLabel->frame().center().y() - icon / 2, icon, icon});
    const QSizeF value = m_valueLabel->sizeThatFits({width, 1e6});
    const double valueX = (width - value.width()) / 2;
    m_valueLabel->setFrame({valueX, height - leftTileScaled(24) - value.height(), value.width(), value.height()});
    const double eye = leftTileScaled(16);
    place(m_hideButton, {valueX + value.width() + leftTileScaled(12), m_valueLabel->frame().center().y() - eye / 2, eye, eye});
}

BVAccountDemoBalanceLeftView::BVAccountDemoBalanceLeftView(QWidget* parent)
    : BVAccountDemoBalanceLeftView(&BVFundsStore::shared(), parent) {}

BVAccountDemoBalanceLeftView::BVAccountDemoBalanceLeftView(BVFundsStore* funds, QWidget* parent)
    : BVAccountBalanceLeftView(funds, parent) {
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
}

#include "moc_BVAccountBalanceLeftView.cpp"
