/*
 * Lays out a plain rectangular body and a square alert button side by side, and handles the
 * button's click. The base class rebuilds outline and label, while the button is placed
 * separately, so each change of size or side has to do both. A click goes through the hooks in
 * PriceAlertRoutes, which lead to the price watch or to login depending on the user's state.
 */
#include "chart/view/IndicatorLabelV2.h"

#include "chart/view/PriceAlertRoutes.h"
#include "chart/palette/ChartPalette.h"
#include "kit/theme/Theme.h"
#include "sys/Device.h"
#include "sys/NotificationCenter.h"
#include "foundation/palette/FeatureColors.h"

#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QToolButton>

namespace {

// The alert image drawn in white, as a template image tinted by the button. Every price tag shows
// it, so it is drawn once and kept in the pixmap cache, under its colour.
QIcon whiteAlertIcon() {
    const QString path = QStringLiteral(":/images/trade_alert.svg");
    const QColor& fill = GlobalPicker::templateIconFill();
    // The colour is part of the key, so another fill gets its own entry instead of the old pixmap.
    const QString key = QStringLiteral("IndicatorLabelV2.alert.") + fill.name(QColor::HexArgb);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return QIcon(pixmap);
    // A missing image gives an empty icon and caches nothing, so a later call looks again.
    if (!QFile::exists(path)) return {};
    pixmap = QIcon(path).pixmap(48, 48);
    {
        QPainter painter(&pixmap);
        // SourceIn keeps the image's transparency and replaces its colours with the fill. The
        // enclosing block ends the painter before the pixmap is cached and copied.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), fill);
    }
    QPixmapCache::insert(key, pixmap);
    return QIcon(pixmap);
}

} // namespace

IndicatorLabelV2::IndicatorLabelV2(QWidget* parent) : IndicatorLabel(parent), m_alertButton(new QToolButton(this)) {
    m_alertButton->setIcon(whiteAlertIcon());
    m_alertButton->setAutoRaise(true);
    connect(m_alertButton, &QToolButton::clicked, this, [this] { alertButtonAction(); });
    // The button's grey follows every theme switch, not only the theme it was made in.
    kit::Theme::bind(this, QStringLiteral("alertButton"), [this](int) { applyButtonTheme(); });
}

// The stylesheet holds the colour as fixed text, so it has to be written anew for each theme.
void IndicatorLabelV2::applyButtonTheme() {
    const QColor background = GlobalPicker::themeChartTagFill().current();
    m_alertButton->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: 2px; padding: 1px; }")
                                     .arg(background.name()));
}

void IndicatorLabelV2::setTriangleWidth(double width) {
    m_triangleWidth = width;
    rebuild();
    placeButton();
    updateGeometry();
}

void IndicatorLabelV2::setTriangleDirection(Direction direction) {
    m_direction = direction;
    label()->setAlignment(Qt::AlignCenter);
    rebuild();
    // The base rebuild moves outline and label but knows nothing of the button, which would stay
    // on the old side.
    placeButton();
}

// The button takes a square of the tag's height and the gap 2 more. At 80 by 20 the body spans 22
// to 80 for `left` and 0 to 58 for `right`, with the button at 0 or at 60.
QPainterPath IndicatorLabelV2::shapePath(QSizeF size) const {
    const double w = size.width(), h = size.height();
    const double from = m_direction == Direction::left ? h + 2 : 0;
    const double to = m_direction == Direction::left ? w : w - h - 2;
    QPainterPath path;
    path.addRect(QRectF(from, 0, to - from, h));
    return path;
}

QRectF IndicatorLabelV2::labelFrame(QSizeF size) const {
    const double h = size.height();
    return QRectF(m_direction == Direction::left ? h + 2 : 0, 0, size.width() - (h + 2), h);
}

QRectF IndicatorLabelV2::alertButtonFrame(QSizeF size) const {
    const double h = size.height();
    return QRectF(m_direction == Direction::left ? 0 : size.width() - h, 0, h, h);
}

QSizeF IndicatorLabelV2::sizeThatFits(QSizeF proposed) const {
    return QSizeF(std::min(labelTextWidth(), proposed.width()), proposed.height());
}

void IndicatorLabelV2::placeButton() {
    m_alertButton->setGeometry(alertButtonFrame(size()).toAlignedRect());
    // The icon is 2 smaller than the button each way, matching the stylesheet's padding of 1 on
    // every side.
    m_alertButton->setIconSize(m_alertButton->size() - QSize(2, 2));
}

void IndicatorLabelV2::resizeEvent(QResizeEvent* event) {
    IndicatorLabel::resizeEvent(event);
    placeButton();
}

void IndicatorLabelV2::alertButtonAction() {
    auto& routes = PriceAlertRoutes::shared();
    QWidget* screen = routes.owningScreen ? routes.owningScreen(this) : window();
    // An unset login hook counts as logged out. Once logged in, the click ends in this branch even
    // if there is no screen or no hook to present the price watch.
    if (routes.isLoggedIn && routes.isLoggedIn()) {
        const QString text = label()->text();
        if (screen && routes.presentPriceWatch)
            routes.presentPriceWatch(screen, routes.instrumentOf ? routes.instrumentOf(this) : QString(),
                                     text.isNull() ? std::nullopt : std::optional<QString>(text));
        return;
    }
    const QRect screenBounds = sys::Device::screenBounds();
    // Portrait phones and all pads skip this and go straight to the login route.
    if (!sys::Device::isPad() && screenBounds.width() > screenBounds.height()) {
        if (!screen || !routes.dismiss) return;
        // The notification is posted from the callback given to dismiss, not right after the call,
        // so that it can follow the closing of the screen.
        routes.dismiss(screen, [] { sys::NotificationCenter::defaultCenter().post(QStringLiteral("landscapeNoLogin")); });
        return;
    }
    if (routes.openLoginRoute) routes.openLoginRoute(screen);
}

#include "moc_IndicatorLabelV2.cpp"
