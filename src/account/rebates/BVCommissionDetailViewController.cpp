#include "account/rebates/BVCommissionDetailViewController.h"

#include "account/funds/BVFundsChangeRows.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVProgressHUD.h"
#include "base/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Label.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <QUrl>

namespace {
// A row whose tap runs `action`.
class CommissionTapRow : public BVFundsChangeDefaultView {
public:
    std::function<void()> action;
    void touchesEnded(const kit::Touch& touch) override {
        BVFundsChangeDefaultView::touchesEnded(touch);
        if (action) action();
    }
};
} // namespace

BVCommissionDetailViewController::BVCommissionDetailViewController(QObject* parent) : BVFundsChangeDetailScreen(parent) {}

BVCommissionDetailViewController::~BVCommissionDetailViewController() = default;

void BVCommissionDetailViewController::viewDidLoad() {
    BVFundsChangeDetailScreen::viewDidLoad();
    BVProgressHUD::loadingBinder(viewModel().hudLoading.asObservable()).disposed(objectDisposeBag(this));
}

BVFundsChangeDefaultView* BVCommissionDetailViewController::makeTypeRow() {
    auto* row = new BVFundsChangeDefaultView;
    row->titleLabel()->setText(sys::localized(QStringLiteral("类型")) + QStringLiteral(":"));
    row->setValue(sys::localized(QStringLiteral("佣金划转")));
    return row;
}

BVFundsChangeDefaultView* BVCommissionDetailViewController::makeRelatedRow() {
    auto* related = new CommissionTapRow;
    QPointer<BVCommissionDetailViewController> weak(this);
    related->action = [weak] {
        if (weak) weak->openRelatedRecord();
    };
    related->titleLabel()->setText(sys::localized(QStringLiteral("关联订单")) + QStringLiteral(":"));
    return related;
}

void BVCommissionDetailViewController::showRelated(const BVFundsDetailModel& model) {
    m_relatedId = model.id;
    relatedRow()->setValue(model.ordersn);
}

double BVCommissionDetailViewController::rowHeight(const BVFundsChangeDefaultView*, double) const { return scaledToWidth(38); }

void BVCommissionDetailViewController::openRelatedRecord() {
    if (m_relatedId.isEmpty()) return;
    appNavigator().open(QStringLiteral("bv://account/deposit/record/other/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(m_relatedId)),
                        navigationController());
}

#include "moc_BVCommissionDetailViewController.cpp"
