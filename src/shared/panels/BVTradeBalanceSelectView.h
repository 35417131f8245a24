#pragma once

#include "kit/View.h"

#include <QList>
#include <QVariantMap>
#include <memory>
#include <vector>

class BVAccountStore;
struct BVPanelToggle;
class BVFundsStore;
class BVSessionStore;
class BVUIConfigStore;
class BVTradeBalanceSelectButtonView;
class BVTradeBalanceSelectCell;
class BVTradeBalanceSelectViewModel;
struct BVBalanceRow;

// The funds drop-down under the trade bars: six funds figures of the active account in two
// columns, the figure the bar's balance button shows marked, and the account actions below. A
// tap on a figure makes it the button's ("BVFundingPanel" and the store's choice) and closes the
// panel; a tap below closes it. "balanceInfo" {"state": bool[, "animation": false]} opens and
// closes it (the same notice twice in a row counts once); every close posts "balanceTransform".
class BVTradeBalanceSelectView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeBalanceSelectView(QWidget* parent = nullptr);
    BVTradeBalanceSelectView(BVSessionStore* session, BVAccountStore* account, BVFundsStore* funds, BVUIConfigStore* uiConfig,
                             QWidget* parent = nullptr);
    ~BVTradeBalanceSelectView() override;

    bool isExpanded() const;
    double rowsTop() const { return m_rowsTop; }
    BVTradeBalanceSelectCell* cell(int index) const;
    BVTradeBalanceSelectButtonView* buttonView() const { return m_buttonView; }
    kit::View* dismissView() const { return m_dismissView; }
    // A tap on figure `index`, and on the area below the buttons.
    void selectRow(int index);
    void dismissTap();

    void layoutSubviews() override;

    // Registers the panel under its class name, for the tabs that place it.

private:
    struct Private;
    void handleBalanceInfo(QObject* sender, const BVPanelToggle& toggle);
    void open();
    void close(bool animated);
    void reloadRows();
    std::unique_ptr<Private> d;
    kit::View* m_bgView;
    kit::View* m_rowsCollectionView;
    std::vector<BVTradeBalanceSelectCell*> m_cells;
    BVTradeBalanceSelectButtonView* m_buttonView;
    kit::View* m_dismissView;
    double m_rowsTop = -200;
};
