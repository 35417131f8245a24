/*
 * Lays five equal-width buttons over one shared highlight view and keeps the buttons' look, the
 * highlight's place and the stored choice in step. A tap goes to select, which restyles the row
 * through highlight, writes the period code and the index to the user defaults and then calls the
 * delegate. The constructor restores the stored index through highlight alone, so building the
 * view neither writes the defaults nor notifies. Tags count from 1 while the stored index and the
 * period table count from 0.
 */
#include "trade/panels/BVIndicatorButtonViewV2.h"

#include "base/palette/Opacities.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/anim/Animate.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "sys/UserDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVIndicatorPieChartView.h"
#include "trade/panels/BVPanelParts.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// The table's order carries meaning: an entry's position is both the button's tag less one and the
// index kept in the defaults, so reordering entries would change what an already stored index
// selects.
struct SummaryPeriod {
    const char* key;
    const char* code;
};
// Button tag - 1 → the button's text and the stored period code.
constexpr SummaryPeriod summaryPeriods[] = {{"1分", "1m"}, {"5分", "5m"}, {"15分", "15m"}, {"30分", "30m"}, {"1时", "1h"}};

// Design lengths of the summary's period buttons, scaled to the screen width where used.
struct SummaryPeriodsStyle {
    double rowInsets = 56;       // what the row gives up of the screen's width: both side insets and the gaps
    double fontSize = 12;
    double gap = 6;              // between buttons
    double leadingInset = 16;
};
constexpr SummaryPeriodsStyle kSummaryPeriods;

// Unscaled: the highlight's corners.
constexpr double kSummaryPeriodsHighlightRadius = 4;

} // namespace

BVIndicatorButtonViewV2::BVIndicatorButtonViewV2(QWidget* parent) : kit::View(parent), m_highlight(new kit::View) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::themeBackgroundColor(m_highlight, GlobalPicker::themeIndicatorButtonHighlight());
    m_highlight->setCornerRadius(kSummaryPeriodsHighlightRadius);
    // Added before the buttons, so that it lies beneath their titles.
    addSubview(m_highlight);
    // The inset of 56 is 16 at each side plus four gaps of 6. With unscaled lengths, a screen 376
    // wide gives (376 - 56) / 5 = 64 per button.
    const double width = (screenWidth() - scaledToWidth(kSummaryPeriods.rowInsets)) / 5;
    kit::View* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        auto* button = new kit::Button(sys::localized(QString::fromUtf8(summaryPeriods[i].key)));
        button->titleLabel()->setFont(appFont(scaledToWidth(kSummaryPeriods.fontSize), kit::FontWeight::Medium));
        kit::Theme::bind(button, QStringLiteral("titleColor"), [button](int index) { button->setTitleColor(GlobalPicker::themeTextPrimary().at(index)); });
        button->setTag(i + 1);
        button->setAlpha(Opacity::unchosenOption);
        addSubview(button);
        button->makeConstraints([&](kit::ConstraintMaker& make) {
            if (previous) make.leading().equalTo(previous->anchors().trailing()).offset(scaledToWidth(kSummaryPeriods.gap));
            else make.leading().equalToSuperview().offset(scaledToWidth(kSummaryPeriods.leadingInset));
            make.top().bottom().equalToSuperview();
            make.width().equalTo(width);
        });
        // The tap handler holds a guarded pointer, so a tap that arrives after the view is gone
        // does nothing.
        QPointer<BVIndicatorButtonViewV2> weak(this);
        button->tap().subscribe([weak, i](const rx::Unit&) {
            if (weak) weak->select(i + 1);
        });
        m_buttons.append(button);
        previous = button;
    }
    // An index outside 0 to 4 falls back to the first button; a stored 3 selects tag 4, the "30m"
    // entry.
    const qint64 stored = sys::UserDefaults::standard().integer(BVUserDefaults::rawValue(BVUserDefaultsKey::detailIndicatorIndex));
    highlight(stored >= 0 && stored < 5 ? int(stored) + 1 : 1, false);
}

// Gives null for a tag outside the row, because QList::value returns a default for a bad index;
// select uses this as its range check.
kit::Button* BVIndicatorButtonViewV2::button(int tag) const { return m_buttons.value(tag - 1); }

// Changes the look only. The tag must belong to an existing button, since the highlight's
// constraints are tied to that button.
void BVIndicatorButtonViewV2::highlight(int tag, bool animated) {
    m_selectedTag = tag;
    for (kit::Button* b : m_buttons) {
        b->setSelected(b->tag() == tag);
        b->setAlpha(b->tag() == tag ? 1.0 : Opacity::unchosenOption);
    }
    kit::Button* chosen = button(tag);
    m_highlight->remakeConstraints([chosen](kit::ConstraintMaker& make) {
        make.center().equalTo(chosen);
        make.size().equalTo(chosen);
    });
    // Laying out inside the animation makes the highlight slide to its new constraints.
    if (animated) kit::animate(0.3, [this] { layoutIfNeeded(); });
}

void BVIndicatorButtonViewV2::select(int tag) {
    // Leaves before anything changes, which also keeps the table lookup below within bounds.
    // Choosing the current button again is not filtered out: it stores and notifies once more.
    if (!button(tag)) return;
    highlight(tag, true);
    sys::UserDefaults& store = sys::UserDefaults::standard();
    store.set(QString::fromLatin1(summaryPeriods[tag - 1].code), BVUserDefaults::rawValue(BVUserDefaultsKey::detailIndicatorPeriod));
    // Tag 3 stores "15m" as the period and 2 as the index; the constructor reads back only the
    // index.
    store.set(tag - 1, BVUserDefaults::rawValue(BVUserDefaultsKey::detailIndicatorIndex));
    if (delegate) delegate->periodDidChange();
}

#include "moc_BVIndicatorButtonViewV2.cpp"
