/*
 * Turns the funds panel into six coloured rows and formats their amounts. transform joins the
 * store's panel with the open state and, while open, passes the panel to makeBalanceRows, which
 * takes each figure from balanceFigureValue and picks its colour. Rows carry raw numbers; the text
 * is made apart from them by balanceFigureText, so the index must mean the same figure in titles,
 * values, colours and formats.
 */
#include "shared/panels/BVTradeBalanceSelectViewModel.h"

#include "foundation/settings/BVTradeColorManager.h"
#include "foundation/models/account/FundsPanelModel.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/stores/BVFundsStore.h"
#include "kit/theme/Theme.h"
#include "rx/SharingScheduler.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

#include <cmath>

QStringList balanceFigureTitles() {
    QStringList titles;
    for (const char* key : {"净值", "盈亏", "余额", "可用余额", "保证金", "保证金水平"}) titles.append(sys::localized(QString::fromUtf8(key)));
    return titles;
}

double balanceFigureValue(const FundsPanelModel& panel, int index) {
    switch (index) {
    case 0: return panel.equity;
    case 1: return panel.floatingPnL;
    case 2: return panel.balance;
    case 3: return panel.usableBalance;
    case 4: return panel.margin;
    // The panel holds the level as a ratio, and only the shown figure is in per cent: 1.5 becomes
    // 150. marginLevelColor compares the ratio itself.
    case 5: return panel.marginLevel * 100;
    default: return 0;
    }
}

std::optional<QColor> marginLevelColor(const FundsPanelModel& panel) {
    if (panel.margin == 0) return std::nullopt;
    const double level = panel.marginLevel;
    // A level that is not a number has no band: the caller's neutral colour (white would vanish
    // in the light theme).
    if (std::isnan(level)) return std::nullopt;
    // A level that is not a number must be gone by here: both comparisons would be false and it
    // would come out green. The bounds 1 and 2 themselves are yellow.
    if (level < 1) return GlobalPicker::warningRed();
    if (level <= 2) return GlobalPicker::cautionYellow();
    return GlobalPicker::safeGreen();
}

QList<BVBalanceRow> makeBalanceRows(const FundsPanelModel& panel, const QStringList& titles, int themeIndex, const QColor& up,
                                    const QColor& down) {
    const QColor neutral = GlobalPicker::themeTextPrimary().at(themeIndex);
    const double pnl = panel.floatingPnL;
    // A profit of exactly 0 is neither rise nor fall and stays neutral.
    const QColor pnlColor = pnl > 0 ? up : pnl < 0 ? down : neutral;
    QList<BVBalanceRow> rows;
    for (int i = 0; i < 6; ++i) {
        QColor color = neutral;
        if (i == 1) color = pnlColor;
        if (i == 5) color = marginLevelColor(panel).value_or(neutral);
        // A title list that is too short gives an empty title here, not an access out of range.
        rows.append({titles.value(i), balanceFigureValue(panel, i), color});
    }
    return rows;
}

QString usdAmountText(double value) { return QStringLiteral("$") + formattedDecimal(QString::asprintf("%f", value), 2); }

// For index 1, 12.5 reads "$+12.50", while -12.5 and 0 fall through to usdAmountText and read
// "$-12.50" and "$0.00". For index 5 the value is already in per cent, so 150 reads "150.00%".
QString balanceFigureText(int index, double value) {
    if (index < 0 || index > 5) return QStringLiteral("--");
    if (index == 1 && value > 0) return QStringLiteral("$+") + formattedDecimal(QString::asprintf("%f", value), 2);
    if (index == 5) return value != 0 ? formattedDecimal(QString::asprintf("%f", value), 2) + QStringLiteral("%") : QStringLiteral("--%");
    return usdAmountText(value);
}

BVTradeBalanceSelectViewModel::Services BVTradeBalanceSelectViewModel::Services::live() {
    return {&BVFundsStore::shared(), rx::SharingScheduler::current(), &BVTradeColorManager::shared()};
}

BVTradeBalanceSelectViewModel::BVTradeBalanceSelectViewModel() : BVTradeBalanceSelectViewModel(Services::live()) {}

BVTradeBalanceSelectViewModel::BVTradeBalanceSelectViewModel(Services services) : m_services(std::move(services)) {}

BVTradeBalanceSelectViewModel::~BVTradeBalanceSelectViewModel() = default;

// funds and colors are dereferenced without a null check, so a Services filled by hand must set
// both, and colors must outlive the subscription that reads it.
BVTradeBalanceSelectViewModel::BalanceOutput BVTradeBalanceSelectViewModel::transform(const BalanceInput& input) {
    const QStringList titles = balanceFigureTitles();
    // Handles on the relays: the subscriptions keep them as long as they run.
    rx::BehaviorRelay<bool> expanded(false);
    rx::BehaviorRelay<QList<BVBalanceRow>> list{QList<BVBalanceRow>()};
    disposeBag().insert(input.expandRelay.subscribe([expanded](bool open) { expanded.accept(open); }));
    // The funds panel may change on the quote thread: the rows (theme, colours, titles) are built on
    // the main thread.
    auto panels = m_services.funds->fundsPanel().asObservable()
                      .compactMap([](const std::optional<FundsPanelModel>& panel) { return panel; })
                      .observeOn(m_services.mainScheduler);
    // A panel that arrives while closed is held by combineLatest but stopped by the filter;
    // opening then sends that latest panel through at once. Before the first panel, opening builds
    // nothing. Only the panels are moved to the main scheduler, so expandRelay must be fed on the
    // main thread for the rows to be built there.
    disposeBag().insert(rx::combineLatest(panels, expanded.asObservable())
                            .filter([](const std::tuple<FundsPanelModel, bool>& pair) { return std::get<1>(pair); })
                            .subscribe([list, titles, colorSource = m_services.colors](const std::tuple<FundsPanelModel, bool>& pair) {
                                const BVTradeColorManager& colors = *colorSource;
                                list.accept(makeBalanceRows(std::get<0>(pair), titles, kit::Theme::index(), colors.selfUpColor(),
                                                             colors.selfDownColor()));
                            }));
    return {list.asObservable()};
}
