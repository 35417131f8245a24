/*
 * Builds a tile from a title, a help button and an amount, leaves the amount's binding and secret
 * mode to the BVAccountTiles helpers, and places everything by hand at layout. The title is either
 * centred over the whole tile or packed in one row with its help button, left of a covered corner.
 * The setters store unscaled or ready lengths and request a layout, which reads them back.
 */
#include "account/panels/BVAccountBalanceTile.h"

#include "base/display/DesignValues.h"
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

namespace {
// Design lengths of a balance tile.
struct BalanceTileStyle {
    double titleFont = Design::bodyFont;
    double valueFont = Design::subtitleFont;
    double titleSides = 40;     // the tile's width less the title's
    double titleTop = 12;
    double queryIconSide = 12;
    double valueBottom = 24;    // the amount above the tile's bottom
};
constexpr BalanceTileStyle kBalanceTile;
} // namespace

BVAccountBalanceTile::BVAccountBalanceTile(const QString& title, BVFundsStore* funds, BVAccountTiles::Figure figure, kit::Button* eye,
                                           QWidget* parent)
    : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVAccountTiles::makeTitleLabel(title);
    m_queryButton = BVAccountTiles::makeQueryButton();
    m_valueLabel = BVAccountTiles::makeValueLabel();
    for (kit::View* view : std::initializer_list<kit::View*>{m_titleLabel, m_queryButton, m_valueLabel}) addSubview(view);
    // The eye is optional: the available-balance tile passes null, which is also what
    // followSecretMode then receives.
    if (eye) addSubview(eye);
    BVAccountTiles::bindAmount(m_valueLabel, funds, figure);
    BVAccountTiles::followSecretMode(this, m_valueLabel, eye);
    QPointer<BVAccountBalanceTile> weak(this);
    m_queryButton->tap().subscribe([weak](const rx::Unit&) {
        // The virtual call runs at tap time, after construction, so it reaches the concrete tile's
        // override.
        if (weak) weak->queryButtonAction();
    }).disposed(objectDisposeBag(this));
}

BVAccountBalanceTile::~BVAccountBalanceTile() {
    const QString kind = QString::fromLatin1(m_kind ? m_kind : metaObject()->className());
    qDebug().noquote() << QStringLiteral("%1(0x%2) deinit").arg(kind).arg(quintptr(this), 0, 16);
}

void BVAccountBalanceTile::placeAfterAmount(kit::Button* button, double size, double gap) {
    m_afterAmount = button;
    m_afterSize = size;
    m_afterGap = gap;
    setNeedsLayout();
}

void BVAccountBalanceTile::setTopRightClearance(double width) {
    // The balance panel calls this from its own layout, so an unchanged width must not request yet
    // another pass.
    if (width == m_topRightClearance) return;
    m_topRightClearance = width;
    setNeedsLayout();
}

void BVAccountBalanceTile::layoutSubviews() {
    const double width = bounds().width();
    const double height = bounds().height();
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    const auto& st = kBalanceTile;
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFont), kit::FontWeight::Semibold));
    m_valueLabel->setFont(appFont(scaledToWidth(st.valueFont), kit::FontWeight::Semibold));
    const double icon = scaledToWidth(st.queryIconSide);
    if (m_topRightClearance <= 0) {
        // At scale 1 a tile 180 wide gives the title 180 - 40 = 140, starting at 20.
        const double titleWidth = std::max(0.0, width - scaledToWidth(st.titleSides));
        m_titleLabel->setPreferredMaxLayoutWidth(titleWidth);
        const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
        m_titleLabel->setFrame({(width - titleWidth) / 2, scaledToWidth(st.titleTop), titleWidth, titleHeight});
        place(m_queryButton, {width / 2 + BVAccountTiles::queryButtonOffset(m_titleLabel), m_titleLabel->frame().center().y() - icon / 2, icon, icon});
    } else {
        // The title and its help button, side by side as one row, centred in the room left of the
        // covered corner; a title too wide for it wraps.
        const double room = std::max(0.0, width - m_topRightClearance);
        const double gap = BVAccountTiles::queryButtonGap();
        // Only half of the side allowance counts here, since the row must also hold the gap and
        // the icon. At scale 1, with width 180, clearance 37 and a gap of 4, the room is 143 and
        // the title gets at most 143 - 20 - 4 - 12 = 107.
        const double titleWidth = std::max(0.0, room - scaledToWidth(st.titleSides) / 2 - gap - icon);
        m_titleLabel->setPreferredMaxLayoutWidth(titleWidth);
        m_titleLabel->setFrame({0, scaledToWidth(st.titleTop), titleWidth, m_titleLabel->sizeThatFits({titleWidth, 1e6}).height()});
        const double text = std::min(titleWidth, BVAccountTiles::titleTextWidth(m_titleLabel));
        const double rowLeft = std::max(0.0, (room - (text + gap + icon)) / 2);
        const bool rtl = isInterfaceRightToLeft();
        const QRectF title = m_titleLabel->frame();
        // The covered corner is on the right in both directions, so the row is never mirrored
        // across the tile; only the order within it swaps. A 60 wide text in a room of 143 starts
        // the row at 33.5: the icon sits at 97.5, or right to left at 33.5 with the title at 49.5.
        m_titleLabel->setFrame({rtl ? rowLeft + icon + gap : rowLeft, title.y(), text, title.height()});
        m_queryButton->setFrame({rtl ? rowLeft : rowLeft + text + gap, m_titleLabel->frame().center().y() - icon / 2, icon, icon});
    }
    const QSizeF value = m_valueLabel->sizeThatFits({width, 1e6});
    m_valueLabel->setFrame({(width - value.width()) / 2, height - scaledToWidth(st.valueBottom) - value.height(), value.width(), value.height()});
    if (!m_afterAmount) return;
    const double size = scaledToWidth(m_afterSize);
    const QRectF amount = m_valueLabel->frame();
    // The amount is centred, so mirroring keeps the gap. In a width of 180, an amount from 60 to
    // 120 puts a 14 wide button with gap 10 at 130, or at 36 right to left.
    place(m_afterAmount, {amount.right() + scaledToWidth(m_afterGap), amount.center().y() - size / 2, size, size});
}

#include "moc_BVAccountBalanceTile.cpp"
