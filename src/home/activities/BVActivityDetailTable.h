#pragma once

#include "home/activities/BVActivityDetailItemTableViewCell.h"
#include "home/activities/BVActivityDetailSectionHeaderView.h"
#include "home/activities/BVActivityModel.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class BVActivityDetailHeaderView;
class BVActivityDetailViewModel;
class BVBaseViewControllerCore;
namespace kit {
class TableView;
class ViewController;
} // namespace kit

// What the activity page and the activity sheet share: the table of one section per voucher
// (its task rows, the rules card after the last one, a gap of 6 after the others), its header,
// and the claim, product and row taps handed to the screen. The table never bounces at its top.
class BVActivityDetailTable : public QObject,
                              public kit::TableViewDataSource,
                              public kit::TableViewDelegate,
                              private BVActivityDetailSectionHeaderDelegate,
                              private BVActivityDetailItemDelegate {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(int section)> claim;
        std::function<void(const QString& productId)> product;
        std::function<void(const BVActivityRule& rule)> row;
        std::function<void(double offsetY)> scrolled;
    };

    BVActivityDetailTable(kit::ViewController* screen, Hooks hooks);
    ~BVActivityDetailTable() override;

    kit::TableView* tableView() const { return m_tableView; }
    BVActivityDetailHeaderView* headerView() const { return m_headerView; }
    const QList<BVActivityCoupon>& datas() const { return m_datas; }
    const std::optional<BVActivityDetailSectionFooterModel>& clauseModel() const { return m_clauseModel; }

    void setGroup(const BVActivityDetailGroup& group);
    // The header again at the table's width (a rotation or a new screen size).
    void relayout(double width);
    // The page's and the sheet's common bindings: the inline loading over `screen`, the blocking
    // overlay, the error view, and the toast "领取成功" 0.1 s after a claim's funds change.
    static void bindStates(BVBaseViewControllerCore* screen, BVActivityDetailViewModel& viewModel);
    static void toastClaimed();
    // Whether a tap on a task row may open its page: signed out it opens the sign-in page from
    // `screen`, and a finished task only says so.
    static bool mayOpenRule(kit::ViewController* screen, const BVActivityRule& rule);
    // The sheet that asks for the identity check before a deposit; `verify` runs on its button.
    static void askForVerification(kit::ViewController* screen, std::function<void()> verify);

    int numberOfSections(kit::TableView*) override;
    int numberOfRows(kit::TableView*, int section) override;
    kit::TableViewCell* cellForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override;
    std::optional<double> heightForHeader(kit::TableView*, int section) override;
    std::optional<double> heightForFooter(kit::TableView*, int section) override;
    kit::View* viewForHeader(kit::TableView*, int section) override;
    kit::View* viewForFooter(kit::TableView*, int section) override;
    void didSelectRow(kit::TableView*, kit::IndexPath) override;
    void scrollViewDidScroll(kit::ScrollView* scrollView) override;

private:
    void didTapClaim(int section) override;
    void didSelectProduct(const QString& id) override;
    QPointer<kit::ViewController> m_screen;
    Hooks m_hooks;
    kit::TableView* m_tableView;
    QPointer<kit::TableView> m_table;
    BVActivityDetailHeaderView* m_headerView;
    QList<BVActivityCoupon> m_datas;
    std::optional<BVActivityDetailSectionFooterModel> m_clauseModel;
};
