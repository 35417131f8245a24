#pragma once

#include "base/instrument/BVTradeDetailLayout.h"
#include "base/screen/BVBaseViewController.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "positions/detail/BVPositionDetailBottomView.h"
#include "positions/detail/BVPositionDetailCell.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"

#include <QList>
#include <QPointer>
#include <optional>

class BVOrderDetailNavigationBar;
class BVPLExplainViewController;
class BVPositionDetailHeaderView;
class BVPositionDetailViewModel;
struct BVPSPositionItemModel;
struct BVTradeInfoModel;
namespace kit {
class TableView;
}

// One open order in full: the bar with its instrument, the chart header with its card, the eleven
// rows and the bottom bar with "修改" and "平仓"; the stop-loss tip until it was dealt with. It
// leads to the change screen, the close sheet (or closes at once), the share card, the profit
// explanation, the order's history once it closed, and the closed notice when it closes elsewhere
// (shown when the screen is visible again if it came while covered).
class BVPositionDetailViewController : public BVBaseViewController<BVPositionDetailViewModel>,
                                       public kit::TableViewDataSource,
                                       public kit::TableViewDelegate,
                                       public BVPositionDetailCellDelegate {
    Q_OBJECT
    Q_PROPERTY(QString ordersn READ ordersn WRITE setOrdersn)
public:
    explicit BVPositionDetailViewController(QObject* parent = nullptr);
    ~BVPositionDetailViewController() override;

    QString ordersn() const { return m_ordersn.value_or(QString()); }
    void setOrdersn(const QString& ordersn) { m_ordersn = ordersn; }

    BVPositionDetailHeaderView* headerView() const { return m_headerView; }
    BVPositionDetailBottomView* bottomView() const { return m_bottomView; }
    BVOrderDetailNavigationBar* navBar() const { return m_navBar; }
    kit::TableView* listTableView() const { return m_listTableView; }
    BVPositionIntroView* introView() const { return m_introView; }
    BVPLExplainViewController* pLExplainVC();
    const QList<BVTradeSuccessModel>& rows() const { return m_rows; }

    int numberOfRows(kit::TableView*, int) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath) override;
    void positionDetailCellDidTapInfo() override;
    void scrollViewDidScroll(kit::ScrollView*) override;

    // The closed-elsewhere notice of `number` while the screen is visible; otherwise dropped (a screen
    // covered meanwhile does not show it later).
    void showDelivered(const QString& number);

protected:
    void viewDidLoad() override;

private:
    void bindViewModel();
    void openEdit(const BVPSPositionItemModel& order, const BVTradeInfoModel& info);
    void presentClose(const BVPSPositionItemModel& order);
    void openHistory();
    bool isVisible();
    // The header grows to hold its card (which grows where a caption wraps).
    void fitHeader();

    std::optional<QString> m_ordersn;
    BVOrderDetailNavigationBar* m_navBar = nullptr;
    BVPositionDetailHeaderView* m_headerView = nullptr;
    // The view may go before the screen (a window closing takes its views first).
    QPointer<kit::TableView> m_listTableView;
    BVPositionDetailBottomView* m_bottomView = nullptr;
    QPointer<BVPositionIntroView> m_introView;
    QPointer<BVPLExplainViewController> m_pLExplainVC;
    rx::PublishSubject<rx::Unit> m_fetchData;
    rx::BehaviorRelay<std::optional<QString>> m_takeProfitRelay{std::nullopt};
    rx::BehaviorRelay<std::optional<QString>> m_stopLossRelay{std::nullopt};
    QList<BVTradeSuccessModel> m_rows;
    bool m_historyOpened = false;
    rx::DisposeBag m_bag;
};
