#pragma once

#include "positions/list/BVPSPositionTexts.h"
#include "positions/services/BVPositionsServices.h"
#include "rx/Fwd.h"
#include "rx/Observable.h"

#include <QString>
#include <functional>
#include <memory>

struct BVMarketSocketModel;

// A profit shown by the close sheets: the amount and its colour kind.
struct BVCloseRiseFall {
    double amount = 0;
    BVPSProfitTone tone = BVPSProfitTone::flat;
    friend bool operator==(const BVCloseRiseFall&, const BVCloseRiseFall&) = default;
};

// The tone of a close sheet's profit: grey while not trading, else by sign.
BVPSProfitTone closeSheetTone(double amount, bool notTrading);

// What a close sheet shows of its record (a group or one order) and how it closes it: the one row
// of the table each sheet's view model fills in for every record it is given.
struct BVCloseSheetRecord {
    QString quoteCode;  // the code its quotes come under
    QString productCode;  // the code its trading states come under
    QString name;
    QString side;
    QString tradeNum;
    QString leverage;
    bool notTrading = false;
    double storedProfit = 0;
    // The live profit at a quote.
    std::function<double(const BVMarketSocketModel& quote)> profitAt;
    // Sends the close; gives one value once it went through (see BVCloseChain).
    std::function<rx::Observable<rx::Unit>()> close;
};

// The engine of the close sheets. The texts follow the latest record; the profit starts at the
// record's stored one, follows its quotes (grey while its instrument does not trade), and the
// confirmation closes the record once: a confirmation while a close runs, or after the record
// closed, sends nothing. Quotes and states are matched where they arrive and applied on the main
// thread.
class BVCloseSheetEngine {
public:
    // Main thread; each replays its latest value. The texts start empty.
    struct Output {
        rx::Observable<QString> name;
        rx::Observable<QString> side;
        rx::Observable<QString> tradeNum;
        rx::Observable<QString> leverage;
        rx::Observable<BVCloseRiseFall> riseFall;
        rx::Observable<rx::Unit> closeUpdateSuccess;
    };

    explicit BVCloseSheetEngine(const BVPositionsServices& services);
    ~BVCloseSheetEngine();

    Output bind(const rx::Observable<BVCloseSheetRecord>& records, const rx::Observable<rx::Unit>& confirm, rx::DisposeBag& bag);

    struct Private;

private:
    BVPositionsServices m_services;
    std::shared_ptr<Private> d;
};
