#pragma once

#include "base/model/BVBaseViewModel.h"
#include "rx/Rx.h"

#include <QStringList>

// The lots block's state: the text typed or picked, the number shown, the highlighted preset and
// the published volume, kept apart so a stepper step never moves the stepper back.
class BVTradeNumbersViewModel : public BVBaseViewModel {
public:
    struct TradeNumberInput {
        rx::Observable<QStringList> defaultList;
        rx::Observable<QString> minValue;
        rx::Observable<QString> manualInput;
        rx::Observable<double> stepperInput;  // a volume
        rx::Observable<QString> selectInput;
    };
    struct TradeNumberOutput {
        rx::Observable<QString> number;  // never empty
        rx::Observable<int> selectIndex; // 100: none
        rx::Observable<double> nowValue;
        rx::Observable<QString> finalResult;
    };

    TradeNumberOutput transform(const TradeNumberInput& input);
};
