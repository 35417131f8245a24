#pragma once

#include "account/rebates/BVEarningsDetailModel.h"
#include "base/model/BVBaseViewModel.h"
#include "base/screen/BVBaseViewController.h"
#include "kit/control/Button.h"
#include "rx/Rx.h"

#include <QPointer>
#include <QString>
#include <memory>

class BVRefreshHeader;
class BVRequestService;
namespace kit {
class Label;
class ScrollView;
} // namespace kit

// One rebate by its id: loaded at the first load and a retry (with the inline loading), and on a
// pull (which it ends); the rows of the latest answer.
class BVEarningsDetailViewModel : public BVBaseViewModel {
public:
    struct DetailInput {
        rx::Observable<rx::Unit> getData;
        QString id;
    };
    struct DetailOutput {
        rx::Observable<QList<BVEarningsDetailItemModel>> list;
    };
    BVEarningsDetailViewModel();
    explicit BVEarningsDetailViewModel(std::shared_ptr<BVRequestService> requests);
    DetailOutput transform(const DetailInput& input);

private:
    std::shared_ptr<BVRequestService> m_requests;
};

// A friend's trade behind a rebate ("bv://account/earnings/detail?a=<id>"): the commission in large
// type, the friend, level, ratio, balances, time, the order ID with its copy button, the state of a
// voided rebate, and the friend's trade in a card that folds out on a tap.
class BVEarningsDetailViewController : public BVBaseViewController<BVEarningsDetailViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString id MEMBER id)
public:
    explicit BVEarningsDetailViewController(QObject* parent = nullptr);
    ~BVEarningsDetailViewController() override;

    QString id;
    const QList<BVEarningsDetailItemModel>& list() const { return m_list; }
    bool isSelect() const { return m_isSelect; }
    void toggleTrade();
    // The commission formula sheet of the shown rebate, from the trade card's info button.
    void openFormula();
    kit::Button* formulaButton() const { return m_formulaButton; }
    // The shown rows as "title value" texts, in order.
    QStringList rowTexts() const;
    kit::Label* amountLabel() const { return m_amountLabel; }
    // The order ID row's copy button, and the state row's reason of a voided rebate (null without).
    kit::Button* copyButton() const;
    kit::Label* stateValueLabel() const;
    kit::Label* remarkLabel() const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void show(const QList<BVEarningsDetailItemModel>& rows);
    struct Private;
    std::unique_ptr<Private> d;
    QList<BVEarningsDetailItemModel> m_list;
    bool m_isSelect = false;
    kit::ScrollView* m_scrollView = nullptr;
    BVRefreshHeader* m_refreshHeader = nullptr;
    kit::View* m_card = nullptr;
    kit::Label* m_amountLabel = nullptr;
    QPointer<kit::Button> m_formulaButton;
};
