#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/list/TableView.h"
#include "foundation/models/trade/BVProductModel.h"
#include "rx/BehaviorRelay.h"
#include "rx/PublishRelay.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>

class BVTradeEditBottomView;
class BVTradeEditViewModel;
namespace kit {
class Button;
} // namespace kit

// The watchlist edit screen ("bv://trade/edit"): a copy of the store's watchlist to reorder (long
// press and drag), pin to the top, mark and remove; "完成" saves it in one delete and one sort,
// writes it into the store and closes. Leaving with unsaved changes asks first.
class BVTradeEditViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVTradeEditViewController(QObject* parent = nullptr);
    ~BVTradeEditViewController() override;

    const QList<BVProductModel>& dataList() const { return m_dataList; }
    kit::TableView* tableView() const { return m_tableView; }
    BVTradeEditBottomView* bottomView() const { return m_bottomView; }
    kit::Button* rightButton() const { return m_rightButton; }
    kit::View* emptyView() const { return m_emptyView; }
    BVTradeEditViewModel& viewModel() { return *m_viewModel; }

    // The screen's own edits.
    void moveRow(int from, int to);
    void pin(int row);
    void toggleMark(int row);
    // The "完成" button: a save while there are unsaved changes.
    void rightButtonAction();
    bool hasUnsavedChanges() const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    struct Table;
    void bindViewModel();
    void publishEdit();
    void askBeforeLeaving();

    QStringList m_originalIds;
    QList<BVProductModel> m_dataList;
    std::unique_ptr<rx::BehaviorRelay<QList<BVProductModel>>> m_dataRelay;
    rx::PublishRelay<rx::Unit> m_confirmSubject;
    kit::Button* m_rightButton = nullptr;
    QPointer<kit::TableView> m_tableView;
    BVTradeEditBottomView* m_bottomView = nullptr;
    kit::View* m_emptyView = nullptr;
    std::unique_ptr<Table> m_table;
    std::unique_ptr<BVTradeEditViewModel> m_viewModel;
};
