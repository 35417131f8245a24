/*
 * Builds the option rows of the landscape menu: two views write a stored colour choice, and two
 * subclasses only adjust the chart settings choices they inherit. A tap goes through buttonAction,
 * which stores the row's index, reloads the shared trade colours, refreshes the view's own rows,
 * runs completeBlock and then posts switchTradeColor. The rise-and-fall view and the colour view
 * meet in two stored values: the palette index, and the order in which that palette's colours are
 * read. Each view reads the stored values again on refresh instead of keeping its own copy, and
 * the colour view also repaints its swatches when the notification arrives.
 */
#include "trade/landscape/BVLandscapeCharColorViews.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

namespace {

// The image view is named "check" because setChecked finds it by that name among the button's
// direct children; renaming or nesting it would leave the mark unchanged by a selection.
kit::ImageView* choiceCheckMark(kit::Button* button) {
    auto* check = new kit::ImageView;
    check->setImage(kit::Image::named(QStringLiteral("mg_sel")));
    check->setObjectName(QStringLiteral("check"));
    button->addSubview(check);
    check->makeConstraints([](kit::ConstraintMaker& make) {
        make.size().equalTo(QSizeF(scaledToWidth(16), scaledToWidth(16)));
        // Trailing offsets count outward, so the minus sign pulls the mark inside the plate.
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.centerY().equalToSuperview();
    });
    return check;
}

kit::Label* choiceLabel(const QString& text) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

// Does nothing for a button without a mark.
void setChecked(kit::Button* button, bool checked) {
    if (auto* check = button->findChild<kit::ImageView*>(QStringLiteral("check"), Qt::FindDirectChildrenOnly)) check->setHidden(!checked);
}

// The value is stored before the reload, so the reload already runs with the new choice in place.
// Callers post switchTradeColor only afterwards, so that observers meet the reloaded colours.
void changeTradeColors(BVUserDefaultsKey::Key key, int value) {
    BVUserDefaults::set(value, key);
    BVTradeColorManager::shared().reloadColors();
}

} // namespace

// ---- rise and fall --------------------------------------------------------------------------------

BVLandscapeCharRiseFallView::BVLandscapeCharRiseFallView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    // Taken once, for the theme index current at construction; previewColors reads this copy on
    // each refresh.
    m_colors = BVTradeColorManager::palettes(kit::Theme::index());
    for (int scheme = 0; scheme < 2; ++scheme) {
        auto* b = new kit::Button;
        b->setTag(scheme);
        b->setCornerRadius(8);
        b->setClipsToBounds(true);
        kit::themeBackgroundColor(b, GlobalPicker::themeFillLandscapeColor());
        kit::View* previous = nullptr;
        // Even pieces (0 and 2) are arrows and odd ones (1 and 3) are words, so a row reads arrow,
        // word, arrow, word.
        int piece = 0;
        for (const QString& name : {QStringLiteral("set_up"), QStringLiteral("涨"), QStringLiteral("set_down"), QStringLiteral("跌")}) {
            kit::View* v = nullptr;
            if (piece % 2 == 0) {
                auto* arrow = new kit::ImageView;
                // Template rendering lets the tint set in refreshButtons colour the arrow instead
                // of the drawing's own colours.
                arrow->setImage(kit::Image::named(name).withRenderingMode(kit::Image::RenderingMode::Template));
                arrow->setObjectName(piece == 0 ? QStringLiteral("up") : QStringLiteral("down"));
                v = arrow;
            } else {
                // The Chinese word is the lookup key for the localized text, not necessarily what
                // is shown.
                v = choiceLabel(sys::localized(name));
            }
            b->addSubview(v);
            // The closure takes previous and piece by reference, so it relies on running before
            // both move on below.
            v->makeConstraints([&](kit::ConstraintMaker& make) {
                make.centerY().equalToSuperview();
                if (previous) make.leading().equalTo(previous->anchors().trailing()).offset(scaledToWidth(6));
                else make.leading().equalToSuperview().offset(scaledToWidth(14));
                if (piece % 2 == 0) make.size().equalTo(QSizeF(scaledToWidth(8), scaledToWidth(16)));
            });
            previous = v;
            ++piece;
        }
        choiceCheckMark(b);
        b->addAction(kit::ControlEvent::TouchUpInside, [this, scheme] { buttonAction(scheme); });
        addSubview(b);
        b->makeConstraints([scheme](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.height().equalTo(scaledToWidth(44));
            // Row 0 holds to the top and row 1 to the bottom; the gap between them is whatever the
            // view's height leaves beyond two plates.
            if (scheme == 0) make.top().equalToSuperview();
            else make.bottom().equalToSuperview();
        });
        m_buttons[size_t(scheme)] = b;
    }
    // Needs both entries of m_buttons filled, so it comes after the loop.
    refreshButtons();
}

// Scheme 0 reads the palette forwards and scheme 1 backwards. With a stored index of 2 and a
// palette of red then green, row 0 gets (red, green) and row 1 gets (green, red).
std::array<std::pair<QColor, QColor>, 2> BVLandscapeCharRiseFallView::previewColors() const {
    const qint64 p = BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey);
    // A negative index, one past the list or an empty palette gives default, invalid QColors, and
    // keeps front() and back() off an empty list.
    if (p < 0 || p >= m_colors.size() || m_colors[p].isEmpty()) return {};
    const QList<QColor>& c = m_colors[p];
    return {std::pair{c.front(), c.back()}, std::pair{c.back(), c.front()}};
}

// Rereads both stored values, so it can be called again after either of them changes. A stored
// type other than 0 or 1 leaves both rows without a mark.
void BVLandscapeCharRiseFallView::refreshButtons() {
    const qint64 t = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey);
    const auto colors = previewColors();
    for (int scheme = 0; scheme < 2; ++scheme) {
        kit::Button* b = m_buttons[size_t(scheme)];
        if (auto* up = b->findChild<kit::ImageView*>(QStringLiteral("up"))) up->setTintColor(colors[size_t(scheme)].first);
        if (auto* down = b->findChild<kit::ImageView*>(QStringLiteral("down"))) down->setTintColor(colors[size_t(scheme)].second);
        setChecked(b, t == scheme);
    }
}

// The rows are refreshed before completeBlock runs, so the callback finds the view showing the new
// choice; the notification goes out last.
void BVLandscapeCharRiseFallView::buttonAction(int tag) {
    changeTradeColors(BVUserDefaultsKey::tradeTypeKey, tag);
    refreshButtons();
    if (completeBlock) completeBlock();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
}

// ---- colour preference --------------------------------------------------------------------------------

BVLandscapeCharColorView::BVLandscapeCharColorView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    // Localization keys in UTF-8. Their order is the palette order, because the row number is both
    // the index into the palettes and the value stored on a tap.
    const char* names[] = {"经典色", "新版色", "活力色", "红蓝色", "色觉障碍"};
    kit::View* above = nullptr;
    for (int k = 0; k < 5; ++k) {
        auto* b = new kit::Button;
        b->setCornerRadius(12);
        b->setClipsToBounds(true);
        kit::themeBackgroundColor(b, GlobalPicker::themeFillLandscapeColor());
        auto* first = new kit::View;
        auto* second = new kit::View;
        first->setObjectName(QStringLiteral("first"));
        second->setObjectName(QStringLiteral("second"));
        auto* label = choiceLabel(sys::localized(QString::fromUtf8(names[k])));
        // The list's type is spelled out because a Label pointer and View pointers would not
        // deduce to one element type.
        for (kit::View* v : std::initializer_list<kit::View*>{first, second, label}) b->addSubview(v);
        for (kit::View* swatch : {first, second}) {
            swatch->setCornerRadius(2);
            swatch->setClipsToBounds(true);
        }
        first->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(14));
            make.centerY().equalToSuperview();
            make.size().equalTo(QSizeF(scaledToWidth(16), scaledToWidth(16)));
        });
        second->makeConstraints([first](kit::ConstraintMaker& make) {
            make.leading().equalTo(first->anchors().trailing()).offset(scaledToWidth(4));
            make.centerY().equalToSuperview();
            make.size().equalTo(QSizeF(scaledToWidth(16), scaledToWidth(16)));
        });
        label->makeConstraints([second](kit::ConstraintMaker& make) {
            make.leading().equalTo(second->anchors().trailing()).offset(scaledToWidth(12));
            make.centerY().equalToSuperview();
        });
        choiceCheckMark(b);
        b->addAction(kit::ControlEvent::TouchUpInside, [this, k] { buttonAction(k); });
        addSubview(b);
        b->makeConstraints([above, k](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.height().equalTo(scaledToWidth(44));
            // The first row holds to the top, rows 1 to 3 hang under the one above, and the last
            // holds to the bottom. The last gap therefore depends on the view's height: at a
            // design height of 5 × 44 + 4 × 14 = 276 it equals the others.
            if (!above) make.top().equalToSuperview();
            else if (k == 4) make.bottom().equalToSuperview();
            else make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(14));
        });
        m_buttons[size_t(k)] = b;
        above = b;
    }
    applyPalettes();
    refreshSelection();
    // Repaints the swatches when either choice changes, since a new rise-and-fall order swaps
    // them. The closure holds this, so the subscription goes into the view's own dispose bag.
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchTradeColor,
                                                         [this](const sys::Notification&) { applyPalettes(); }, objectDisposeBag(this));
}

// First swatch the rise colour, second the fall colour.
void BVLandscapeCharColorView::applyPalettes() {
    const auto palettes = BVTradeColorManager::palettes(kit::Theme::index());
    // Only 0 means that the first colour rises; another stored value swaps the swatches. A palette
    // of red then green shows red, green for 0 and green, red for 1.
    const bool firstRises = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey) == 0;
    for (int k = 0; k < 5; ++k) {
        // Relies on at least five palettes, none of them empty.
        const QList<QColor>& c = palettes[k];
        auto* first = m_buttons[size_t(k)]->findChild<kit::View*>(QStringLiteral("first"));
        auto* second = m_buttons[size_t(k)]->findChild<kit::View*>(QStringLiteral("second"));
        first->setBackgroundColor(firstRises ? c.front() : c.back());
        second->setBackgroundColor(firstRises ? c.back() : c.front());
    }
}

std::optional<int> BVLandscapeCharColorView::checkedIndex() const {
    const qint64 p = BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey);
    // The range is checked on the 64-bit value, before the narrowing to int: 4 gives row 4, while
    // 5 or -1 gives no row.
    if (p < 0 || p > 4) return std::nullopt;
    return int(p);
}

void BVLandscapeCharColorView::refreshSelection() {
    // An empty optional equals no number, so an index out of range clears all five marks.
    for (int k = 0; k < 5; ++k) setChecked(m_buttons[size_t(k)], checkedIndex() == k);
}

// Only the marks change here directly; the swatches follow from the post at the end, which reaches
// this view's own observer too.
void BVLandscapeCharColorView::buttonAction(int palette) {
    changeTradeColors(BVUserDefaultsKey::colorPreferenceKey, palette);
    refreshSelection();
    if (completeBlock) completeBlock();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
}

// The base constructor has run by now, so both buttons can be fetched and adjusted.
BVLandscapeChartSetPriceView::BVLandscapeChartSetPriceView(QWidget* parent) : BVChartSetPriceView(parent) {
    // The titles keep 6 (buy) and 4 (sell) points from the plate's sides and shrink to fit, down to
    // half their size.
    buyButton()->setContentEdgeInsets({0, 6, 0, 6});
    sellButton()->setContentEdgeInsets({0, 4, 0, 4});
    for (kit::Button* b : {buyButton(), sellButton()}) {
        b->titleLabel()->setAdjustsFontSizeToFitWidth(true);
        b->titleLabel()->setMinimumScaleFactor(0.5);
    }
}

// The whole row of 234 is scaled first and then split in three, so the three plates add up to
// exactly the scaled row.
BVLandscapeChartSetTypeView::BVLandscapeChartSetTypeView(QWidget* parent)
    : BVChartSetTypeView(scaledToWidth(30), scaledToWidth(234) / 3, parent) {}

#include "moc_BVLandscapeCharColorViews.cpp"
