#include "account/panels/BVAccountBalanceRightView.h"

#include "account/panels/BVAccountTiles.h"
#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ButtonLayout.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "base/widgets/BVSecureLabel.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QDebug>
#include <QPointer>

namespace {
double rightTileScaled(double v) { return scaledToWidth(v); }
} // namespace

BVAccountBalanceRightView::BVAccountBalanceRightView(QWidget* parent) : BVAccountBalanceRightView(&BVFundsStore::shared(), parent) {}

BVAccountBalanceRightView::BVAccountBalanceRightView(BVFundsStore* funds, QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVAccountTiles::makeTitleLabel(sys::localized(QStringLiteral("可用余额")));
    m_queryButton = BVAccountTiles::makeQueryButton();
    m_valueLabel = BVAccountTiles::makeValueLabel();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_queryButton, m_valueLabel}) addSubview(view);
    BVAccountTiles::bindAmount(m_valueLabel, funds, BVAccountTiles::Figure::usableBalance);
    BVAccountTiles::followSecretMode(this, m_valueLabel, nullptr);
    QPointer<BVAccountBalanceRightView> weak(this);
    m_queryButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->queryButtonAction();
    }).disposed(objectDisposeBag(this));
}

BVAccountBalanceRightView::~BVAccountBalanceRightView() { qDebug().noquote() << metaObject()->className() << "deinit"; }

void BVAccountBalanceRightView::queryButtonAction() { BVAccountTiles::openAvailableBalanceHelp(this); }

void BVAccountBalanceRightView::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    m_titleLabel->setFont(appFont(rightTileScaled(14), kit::FontWeight::Semibold));
    m_valueLabel->setFont(appFont(rightTileScaled(16), kit::FontWeight::Semibold));
    const double titleWidth = std::max(0.0, width - rightTileScaled(40));
    m_titleLabel->setPreferredMaxLayoutWidth(titleWidth);
    const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    m_titleLabel->setFrame({(width - titleWidth) / 2, rightTileScaled(12), titleWidth, titleHeight});
    const double icon = rightTileScaled(12);
    kit::LeadingPlacer{width, isInterfaceRightToLeft()}(m_queryButton, {width / 2 + BVAccountTiles::queryButtonOffset(m_titleLabel), m_titleLabel->frame().center().y() - icon / 2, icon, icon});
    const QSizeF value = m_valueLabel->sizeThatFits({width, 1e6});
    m_valueLabel->setFrame({(width - value.width()) / 2, height - rightTileScaled(24) - value.height(), value.width(), value.height()});
}

BVAccountDemoBalanceRightView::BVAccountDemoBalanceRightView(QWidget* parent)
    : BVAccountDemoBalanceRightView(&BVFundsStore::shared(), parent) {}

BVAccountDemoBalanceRightView::BVAccountDemoBalanceRightView(BVFundsStore* funds, QWidget* parent)
    : BVAccountBalanceRightView(funds, parent) {
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
    m_addButton = new kit::Button;
    m_addButton->setBackgroundImage(kit::Image::named(QStringLiteral("mine_add")));
    setHitAreaInsets(m_addButton, {10, 10, 10, 10});
    addSubview(m_addButton);
    QPointer<BVAccountDemoBalanceRightView> weak(this);
    m_addButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) BVAccountTiles::openAdjustingAssets(weak);
    }).disposed(objectDisposeBag(this));
}

void BVAccountDemoBalanceRightView::layoutSubviews() {
    BVAccountBalanceRightView::layoutSubviews();
    const double size = rightTileScaled(14);
    const QRectF value = m_valueLabel->frame();
    kit::LeadingPlacer{bounds().width(), isInterfaceRightToLeft()}(m_addButton, {value.right() + rightTileScaled(10), value.center().y() - size / 2, size, size});
}

#include "moc_BVAccountBalanceRightView.cpp"
