#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class BVFundsStore;
struct FundsPanelModel;

// One figure of the funds drop-down: its name, the raw amount and the amount's colour.
struct BVBalanceRow {
    QString title;
    double value = 0;
    QColor color;
    friend bool operator==(const BVBalanceRow&, const BVBalanceRow&) = default;
};

// The six figures, in the order the stored choice counts them: equity, floating profit, balance,
// available balance, margin and margin level (in per cent). Neutral amounts are white in the dark
// theme (index 0) and dark grey otherwise; the profit takes the rise or fall colour, the margin
// level its band's colour while margin is held (the neutral grey when it is not a number).
QList<BVBalanceRow> makeBalanceRows(const FundsPanelModel& panel, const QStringList& titles, int themeIndex, const QColor& up,
                                    const QColor& down);
// The six figures' names in the current language.
QStringList balanceFigureTitles();
// Figure `index` of the panel (the margin level in per cent); 0 beyond the six.
double balanceFigureValue(const FundsPanelModel& panel, int index);

// The margin level's colour while margin is held: red below 1, amber from 1 to 2, green above 2,
// nullopt without margin or for a level that is not a number (the caller's neutral colour).
std::optional<QColor> marginLevelColor(const FundsPanelModel& panel);

// The text of figure `index` as the balance button and the drop-down show it: two fraction digits
// with grouping in the current locale, "$" in front ("$+" for a profit above 0), the margin level
// followed by "%" ("--%" at exactly 0); "--" for an index beyond the six.
QString balanceFigureText(int index, double value);
// An amount in US dollars: "$" and two fraction digits with grouping in the current locale, from
// the amount's six-digit text (so 0.135 gives $0.14 and 0.125 $0.12); a negative amount reads
// "$-12.50". The balance tiles, the drop-down and the funds figures all write amounts so.
QString usdAmountText(double value);

// The figures of the funds drop-down under the trade bars. Rows are built from the store's funds
// panel only while the drop-down is open (and at once when it opens); closed, the last rows stay.
class BVTradeColorManager;

class BVTradeBalanceSelectViewModel : public BVBaseViewModel {
public:
    struct BalanceInput {
        rx::Observable<bool> expandRelay;
    };
    struct BalanceOutput {
        rx::Observable<QList<BVBalanceRow>> list;  // on the main scheduler, latest replayed
    };

    struct Services {
        BVFundsStore* funds = nullptr;
        rx::SchedulerPtr mainScheduler;
        const BVTradeColorManager* colors = nullptr;  // the rise and fall colours, read as each row list is built
        static Services live();
    };

    BVTradeBalanceSelectViewModel();
    explicit BVTradeBalanceSelectViewModel(Services services);
    ~BVTradeBalanceSelectViewModel() override;

    BalanceOutput transform(const BalanceInput& input);

private:
    Services m_services;
};
