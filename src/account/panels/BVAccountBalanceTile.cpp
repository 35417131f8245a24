#include "account/panels/BVAccountBalanceTile.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/BVSecureLabel.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "rx/Rx.h"

#include <QDebug>
#include <QPointer>

BVAccountBalanceTile::BVAccountBalanceTile(const QString& title, BVFundsStore* funds, BVAccountTiles::Figure figure, kit::Button* eye,
                                           QWidget* parent)
    : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVAccountTiles::makeTitleLabel(title);
    m_queryButton = BVAccountTiles::makeQueryButton();
    m_valueLabel = BVAccountTiles::makeValueLabel();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_queryButton, m_valueLabel}) addSubview(view);
    if (eye) addSubview(eye);
    BVAccountTiles::bindAmount(m_valueLabel, funds, figure);
    BVAccountTiles::followSecretMode(this, m_valueLabel, eye);
    QPointer<BVAccountBalanceTile> weak(this);
    m_queryButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) weak->queryButtonAction();
    }).disposed(objectDisposeBag(this));
}

BVAccountBalanceTile::~BVAccountBalanceTile() { qDebug().noquote() << metaObject()->className() << "deinit"; }

void BVAccountBalanceTile::placeAfterAmount(kit::Button* button, double size, double gap) {
    m_afterAmount = button;
    m_afterSize = size;
    m_afterGap = gap;
    setNeedsLayout();
}

void BVAccountBalanceTile::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    m_titleLabel->setFont(appFont(scaledToWidth(14), kit::FontWeight::Semibold));
    m_valueLabel->setFont(appFont(scaledToWidth(16), kit::FontWeight::Semibold));
    const double titleWidth = std::max(0.0, width - scaledToWidth(40));
    m_titleLabel->setPreferredMaxLayoutWidth(titleWidth);
    const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    m_titleLabel->setFrame({(width - titleWidth) / 2, scaledToWidth(12), titleWidth, titleHeight});
    const double icon = scaledToWidth(12);
    place(m_queryButton, {width / 2 + BVAccountTiles::queryButtonOffset(m_titleLabel), m_titleLabel->frame().center().y() - icon / 2, icon, icon});
    const QSizeF value = m_valueLabel->sizeThatFits({width, 1e6});
    m_valueLabel->setFrame({(width - value.width()) / 2, height - scaledToWidth(24) - value.height(), value.width(), value.height()});
    if (!m_afterAmount) return;
    const double size = scaledToWidth(m_afterSize);
    const QRectF amount = m_valueLabel->frame();
    place(m_afterAmount, {amount.right() + scaledToWidth(m_afterGap), amount.center().y() - size / 2, size, size});
}

#include "moc_BVAccountBalanceTile.cpp"
