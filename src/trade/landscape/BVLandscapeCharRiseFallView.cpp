/*
 * Builds the two plates that choose which colour of the current palette means rise, and previews
 * both orders on their arrows. A tap stores the plate's number as the trade type through
 * BVLandscapeChoice, then refreshes the plates, runs completeBlock and posts switchTradeColor, in
 * that order. What is shown is derived anew on each refresh from two stored values, the palette
 * index and the trade type, together with the palettes taken at construction.
 */
#include "trade/landscape/BVLandscapeCharRiseFallView.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/landscape/BVLandscapeChoiceParts.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of the rise-and-fall plates, scaled to the screen width where used.
struct RiseFallStyle {
    double plateHeight = 44;
    double leadingInset = 14;  // the first arrow from the plate's leading edge
    double pieceGap = 6;       // between an arrow and its word, and before the next arrow
    double arrowWidth = 8;
    double arrowHeight = 16;
};
constexpr RiseFallStyle kRiseFall;

// Unscaled: the plates' corners.
constexpr double kRiseFallPlateRadius = 8;

} // namespace

BVLandscapeCharRiseFallView::BVLandscapeCharRiseFallView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    // The palettes belong to the theme index current now; later refreshes read this copy and do
    // not fetch them again.
    m_colors = BVTradeColorManager::palettes(kit::Theme::index());
    for (int scheme = 0; scheme < 2; ++scheme) {
        auto* b = new kit::Button;
        b->setTag(scheme);
        b->setCornerRadius(kRiseFallPlateRadius);
        b->setClipsToBounds(true);
        kit::themeBackgroundColor(b, GlobalPicker::themeFillLandscapeColor());
        kit::View* previous = nullptr;
        // Counts the pieces of a row: 0 and 2 are arrows with a fixed size, 1 and 3 are words as
        // wide as their text.
        int piece = 0;
        for (const QString& name : {QStringLiteral("set_up"), QStringLiteral("涨"), QStringLiteral("set_down"), QStringLiteral("跌")}) {
            kit::View* v = nullptr;
            if (piece % 2 == 0) {
                auto* arrow = new kit::ImageView;
                arrow->setImage(kit::Image::named(name).withRenderingMode(kit::Image::RenderingMode::Template));
                // refreshButtons finds the arrows by these names, so both places must change
                // together.
                arrow->setObjectName(piece == 0 ? QStringLiteral("up") : QStringLiteral("down"));
                v = arrow;
            } else {
                v = BVLandscapeChoice::makeLabel(sys::localized(name));
            }
            b->addSubview(v);
            // previous and piece are captured by reference and change right after, so the closure
            // must have run by then.
            v->makeConstraints([&](kit::ConstraintMaker& make) {
                make.centerY().equalToSuperview();
                if (previous) make.leading().equalTo(previous->anchors().trailing()).offset(scaledToWidth(kRiseFall.pieceGap));
                else make.leading().equalToSuperview().offset(scaledToWidth(kRiseFall.leadingInset));
                if (piece % 2 == 0) make.size().equalTo(QSizeF(scaledToWidth(kRiseFall.arrowWidth), scaledToWidth(kRiseFall.arrowHeight)));
            });
            previous = v;
            ++piece;
        }
        BVLandscapeChoice::addCheckMark(b);
        b->addAction(kit::ControlEvent::TouchUpInside, [this, scheme] { buttonAction(scheme); });
        addSubview(b);
        b->makeConstraints([scheme](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.height().equalTo(scaledToWidth(kRiseFall.plateHeight));
            // The plates hold to opposite ends of the view. With a design height of 102, for
            // instance, two plates of 44 leave a gap of 14.
            if (scheme == 0) make.top().equalToSuperview();
            else make.bottom().equalToSuperview();
        });
        m_buttons[size_t(scheme)] = b;
    }
    refreshButtons();
}

// Row 0 shows the palette as stored and row 1 shows it reversed: blue then orange gives (blue,
// orange) and (orange, blue).
std::array<std::pair<QColor, QColor>, 2> BVLandscapeCharRiseFallView::previewColors() const {
    const qint64 p = BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey);
    // Without a usable palette the result holds invalid QColors instead of reading outside the
    // lists.
    if (p < 0 || p >= m_colors.size() || m_colors[p].isEmpty()) return {};
    const QList<QColor>& c = m_colors[p];
    return {std::pair{c.front(), c.back()}, std::pair{c.back(), c.front()}};
}

// Safe to repeat, as it only sets tints and marks from the stored values. At most one plate is
// marked, and none when the trade type is neither 0 nor 1.
void BVLandscapeCharRiseFallView::refreshButtons() {
    const qint64 t = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey);
    const auto colors = previewColors();
    for (int scheme = 0; scheme < 2; ++scheme) {
        kit::Button* b = m_buttons[size_t(scheme)];
        if (auto* up = b->findChild<kit::ImageView*>(QStringLiteral("up"))) up->setTintColor(colors[size_t(scheme)].first);
        if (auto* down = b->findChild<kit::ImageView*>(QStringLiteral("down"))) down->setTintColor(colors[size_t(scheme)].second);
        BVLandscapeChoice::setChecked(b, t == scheme);
    }
}

// The new value is stored and the colours are reloaded before anything is redrawn or announced, so
// completeBlock and the observers both work with the new choice.
void BVLandscapeCharRiseFallView::buttonAction(int tag) {
    BVLandscapeChoice::changeTradeColors(BVUserDefaultsKey::tradeTypeKey, tag);
    refreshButtons();
    if (completeBlock) completeBlock();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
}

#include "moc_BVLandscapeCharRiseFallView.cpp"
