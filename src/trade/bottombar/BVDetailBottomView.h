#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishSubject.h"
#include "rx/Unit.h"

#include <QStringList>
#include <optional>
#include <utility>

namespace kit {
class Label;
}
class BVDetailOneClickOpenView;
class BVDetailOneClickTagView;

// A price button of the bottom bar: its side over the live price.
class BVTradeDetailBottomPriceView : public kit::Button {
    Q_OBJECT
public:
    BVTradeDetailBottomPriceView(bool buy, QWidget* parent = nullptr);
    void setValue(const std::optional<QString>& value);
    kit::Label* tagLabel() const { return m_tag; }
    kit::Label* valueLabel() const { return m_value; }
    void applyColour();
    void layoutSubviews() override;

private:
    bool m_buy;
    kit::Label* m_tag = nullptr;
    kit::Label* m_value = nullptr;
};

// The strip along the bottom of the instrument page: watchlist star, price alert with its count,
// share, then the sell and buy buttons at the live prices with the one-click tag between them;
// above them the one-click bar while one-click orders are on, the market open and someone signed
// in. Taps become streams; while signed out they open the login screen instead.
class BVDetailBottomView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailBottomView(QWidget* parent = nullptr);

    rx::PublishSubject<bool> optionalTrigger;
    rx::PublishSubject<rx::Unit> buyTrigger;
    rx::PublishSubject<rx::Unit> sellTrigger;
    rx::PublishSubject<rx::Unit> buyOneClickTrigger;
    rx::PublishSubject<rx::Unit> sellOneClickTrigger;
    rx::PublishSubject<rx::Unit> earlyTrigger;
    rx::PublishSubject<rx::Unit> shareTrigger;

    rx::BehaviorRelay<bool> quickOrderEnabled{false};
    rx::BehaviorRelay<bool> isMarketOpen{true};
    rx::BehaviorRelay<bool> isUserLoggedIn{false};
    bool showsOneClick() const;

    // Setters the page binds.
    void updateMarketClosed(bool closed);
    void updateLotUnit(const QString& unit);
    void updateLotRange(const QString& min, const QString& max);
    void updateCurrentMulti(const QString& multi);
    void updateMultis(const QStringList& multis);
    void updateCashDeposit(const std::pair<double, double>& bases);
    void updatePayCashDeposit(const std::pair<QString, QString>& margins);
    void updateIsSelected(bool selected);
    void updateAlertCount(qint64 count);
    void updateBuyPrice(const QString& price);
    void updateSellPrice(const QString& price);

    BVTradeDetailBottomPriceView* buyButton() const { return m_buy; }
    BVTradeDetailBottomPriceView* sellButton() const { return m_sell; }
    kit::Button* collectButton() const { return m_collect; }
    kit::Button* shareButton() const { return m_share; }
    BVDetailOneClickTagView* tagView() const { return m_tagView; }
    BVDetailOneClickOpenView* oneClickView() const { return m_oneClick; }
    double oneClickHeight() const;

protected:
    void layoutSubviews() override;

private:
    void priceTapped(bool buy);
    void changeButtonAction();
    void openLogin();
    void applyOneClick();
    BVDetailOneClickOpenView* m_oneClick = nullptr;
    BVTradeDetailBottomPriceView* m_buy = nullptr;
    BVTradeDetailBottomPriceView* m_sell = nullptr;
    BVDetailOneClickTagView* m_tagView = nullptr;
    kit::Button* m_collect = nullptr;
    kit::Button* m_early = nullptr;
    kit::View* m_earlyBadge = nullptr;
    kit::Label* m_earlyNumber = nullptr;
    kit::Button* m_share = nullptr;
    bool m_showsOneClick = false;
};

class BVTradeDetailsViewController;

namespace BVTradeBottomBar {
// Puts the bar and the positions fold-out into the instrument page's bottom places.
void install();
// The instrument's positions and pending orders as a sheet over the page (signed out, the login
// page). A position tapped there opens its order's detail, a pending order its pending detail,
// both on the page's navigation once the sheet has closed.
void openPositionsSheet(BVTradeDetailsViewController* page, const QString& quoteCode, const QString& name, int positions, int pending);
} // namespace BVTradeBottomBar
