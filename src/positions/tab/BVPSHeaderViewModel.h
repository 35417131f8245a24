#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/home/BVAdvertModel.h"
#include "positions/tab/BVPSHeaderTexts.h"
#include "positions/services/BVPositionsServices.h"

#include <QColor>
#include <QList>
#include <QString>

// The funds card of the positions tab: the store's funds panel as six texts, the floating profit's
// colour and the margin gauge; the account kind; the page's adverts (on request and after each
// sign-in, latest wins); a deposit tap as the user's verification state. Everything on the main
// thread.
class BVPSHeaderViewModel : public BVBaseViewModel {
public:
    struct HeaderInput {
        rx::Observable<rx::Unit> getData;
        rx::Observable<rx::Unit> depositTrigger;
    };
    struct HeaderOutput {
        rx::Observable<QString> demoAccount;
        rx::Observable<QList<BVAdvertModel>> advertsModel;  // never an empty list
        rx::Observable<BVPSHeaderTexts> textValue;
        rx::Observable<QColor> PLValueColor;
        rx::Observable<BVPSMarginGauge> progressInfo;
        rx::Observable<QString> pushDeposit;  // the user's isRealName
    };

    explicit BVPSHeaderViewModel(BVPositionsServices services = BVPositionsServices::live());
    ~BVPSHeaderViewModel() override;

    HeaderOutput transform(const HeaderInput& input);

private:
    BVPositionsServices m_services;
};
