#include "home/activities/BVActivityDetailTable.h"

#include "base/alert/BVErrorView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVLoading.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/sheet/BVPanModal.h"
#include "base/screen/BVBaseViewController.h"
#include "home/palette/HomePalette.h"
#include "foundation/routing/BVURLNavigator.h"
#include "home/activities/BVActivityDetailHeaderView.h"
#include "home/activities/BVActivityDetailViewModel.h"
#include "home/activities/BVActivityDetailSectionFooterView.h"
#include "kit/controller/ViewController.h"
#include "kit/list/TableView.h"
#include "kit/anim/Clock.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/ErrorTracker.h"

namespace {

// Design length, scaled to the screen width where used: the gap under a section without the rules.
constexpr double kActivitySectionGap = 6;

} // namespace

BVActivityDetailTable::BVActivityDetailTable(kit::ViewController* screen, Hooks hooks)
    : QObject(screen), m_screen(screen), m_hooks(std::move(hooks)) {
    m_tableView = new kit::TableView(kit::TableStyle::Grouped);
    kit::themeBackgroundColor(m_tableView, GlobalPicker::themeActivityPage());
    m_tableView->setSeparatorsVisible(false);
    m_tableView->registerCell<BVActivityDetailItemTableViewCell>(QStringLiteral("Cell"));
    m_tableView->registerHeaderFooter(QStringLiteral("Header"), [] { return new BVActivityDetailSectionHeaderView; });
    m_tableView->registerHeaderFooter(QStringLiteral("Footer"), [] { return new BVActivityDetailSectionFooterView; });
    m_headerView = new BVActivityDetailHeaderView;
    m_headerView->setFrame({0, 0, screenWidth(), scaledToWidth(BVActivityDetailHeaderView::designHeight)});
    m_tableView->setTableHeaderView(m_headerView);
    m_tableView->setDataSource(this);
    m_tableView->setTableDelegate(this);
    m_table = m_tableView;
}

BVActivityDetailTable::~BVActivityDetailTable() {
    if (!m_table) return;
    m_table->setTableDelegate(nullptr);
    m_table->setDataSource(nullptr);
}

void BVActivityDetailTable::setGroup(const BVActivityDetailGroup& group) {
    m_datas = group.first;
    m_clauseModel = group.second;
    m_tableView->reloadData();
}

void BVActivityDetailTable::relayout(double width) {
    m_headerView->setFrame({0, 0, width, scaledToWidth(BVActivityDetailHeaderView::designHeight)});
    m_tableView->setTableHeaderView(m_headerView);
    m_tableView->reloadData();
}

void BVActivityDetailTable::bindStates(BVBaseViewControllerCore* screen, BVActivityDetailViewModel& vm) {
    rx::DisposeBag& bag = objectDisposeBag(screen);
    QPointer<BVBaseViewControllerCore> weak(screen);
    vm.loading.asObservable().subscribe([weak](bool loading) {
        if (weak) BVLoading::loadingBinder(weak->view(), loading);
    }).disposed(bag);
    BVProgressHUD::loadingBinder(vm.hudLoading.asObservable()).disposed(bag);
    vm.error.asDriver().drive([weak](const rx::Error&) {
        if (weak) weak->errorView()->showBelowNavigationBar();
    }).disposed(bag);
}

void BVActivityDetailTable::toastClaimed() {
    kit::Clock::scheduler()->scheduleAfter(rx::Duration(100), [] { BVProgressHUD::show(0, sys::localized(QStringLiteral("领取成功"))); });
}

int BVActivityDetailTable::numberOfSections(kit::TableView*) { return int(m_datas.size()); }

int BVActivityDetailTable::numberOfRows(kit::TableView*, int section) {
    return section >= 0 && section < m_datas.size() ? int(m_datas.at(section).rules.size()) : 0;
}

kit::TableViewCell* BVActivityDetailTable::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVActivityDetailItemTableViewCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
    const BVActivityCoupon& coupon = m_datas.at(path.section);
    cell->products = coupon.product;
    cell->configure(coupon.rules.at(path.row), coupon.rules.size() == path.row + 1);
    cell->setDelegate(this, this);
    return cell;
}

std::optional<double> BVActivityDetailTable::heightForRow(kit::TableView* table, kit::IndexPath path) {
    const BVActivityCoupon& coupon = m_datas.at(path.section);
    return BVActivityDetailItemTableViewCell::heightFor(coupon.rules.at(path.row), int(coupon.product.size()), table->bounds().width());
}

std::optional<double> BVActivityDetailTable::heightForHeader(kit::TableView* table, int section) {
    return BVActivityDetailSectionHeaderView::heightFor(m_datas.value(section).name, table->bounds().width());
}

std::optional<double> BVActivityDetailTable::heightForFooter(kit::TableView* table, int section) {
    if (section + 1 != m_datas.size() || !m_clauseModel) return scaledToWidth(kActivitySectionGap);
    return BVActivityDetailSectionFooterView::heightFor(m_clauseModel->content, table->bounds().width());
}

kit::View* BVActivityDetailTable::viewForHeader(kit::TableView* table, int section) {
    auto* header = static_cast<BVActivityDetailSectionHeaderView*>(table->dequeueReusableHeaderFooter(QStringLiteral("Header")));
    header->setTag(section);
    header->setDelegate(this, this);
    header->shareView()->setHidden(section != 0);
    header->configure(m_datas.at(section));
    return header;
}

kit::View* BVActivityDetailTable::viewForFooter(kit::TableView* table, int section) {
    if (section + 1 != m_datas.size() || !m_clauseModel) return nullptr;
    auto* footer = static_cast<BVActivityDetailSectionFooterView*>(table->dequeueReusableHeaderFooter(QStringLiteral("Footer")));
    footer->setContent(m_clauseModel->content);
    footer->clauseTitle = m_clauseModel->clauseModel.title;
    footer->clauseContent = m_clauseModel->clauseModel.content;
    return footer;
}

void BVActivityDetailTable::didSelectRow(kit::TableView* table, kit::IndexPath path) {
    table->deselectRow(path, false);
    if (path.section < m_datas.size() && path.row < m_datas.at(path.section).rules.size() && m_hooks.row)
        m_hooks.row(m_datas.at(path.section).rules.at(path.row));
}

void BVActivityDetailTable::scrollViewDidScroll(kit::ScrollView* scrollView) {
    if (scrollView->contentOffset().y() <= 0 && scrollView->contentOffset() != QPointF(0, 0)) scrollView->setContentOffset({0, 0});
    if (m_hooks.scrolled) m_hooks.scrolled(scrollView->contentOffset().y());
}

void BVActivityDetailTable::didTapClaim(int section) {
    if (m_hooks.claim) m_hooks.claim(section);
}

void BVActivityDetailTable::didSelectProduct(const QString& id) {
    if (m_hooks.product) m_hooks.product(id);
}

bool BVActivityDetailTable::mayOpenRule(kit::ViewController* screen, const BVActivityRule& rule) {
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), screen);
        return false;
    }
    if (rule.isComplete == QLatin1String("1")) {
        BVProgressHUD::show(3, sys::localized(QStringLiteral("该任务已完成")));
        return false;
    }
    return true;
}

void BVActivityDetailTable::askForVerification(kit::ViewController* screen, std::function<void()> verify) {
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = sys::localized(QStringLiteral("请先完成身份验证，才能入金交易"));
    sheet->completion = std::move(verify);
    presentPanModal(screen, sheet);
}

#include "moc_BVActivityDetailTable.cpp"
