/*
 * Fills in the hooks of the funds change detail screen for a commission transfer: a fixed type
 * row, a tappable related order row and one height for the rows. showRelated() puts the order
 * number into the row and keeps the record's id; a tap on the row runs its action, which leads to
 * openRelatedRecord() and opens the route for that id. The number shown and the id used for the
 * route are therefore two different fields of the model.
 */
#include "account/rebates/BVCommissionDetailViewController.h"

#include "account/funds/BVFundsChangeAmountView.h"
#include "account/funds/BVFundsChangeDefaultView.h"
#include "account/funds/BVFundsChangeDetailViewModel.h"
#include "account/funds/BVFundsChangeOrderIdView.h"
#include "account/funds/BVFundsChangeRelevanceView.h"
#include "account/funds/BVFundsChangeTopView.h"
#include "account/funds/BVFundsChangeTypeView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/controller/NavigationController.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <QUrl>

namespace {

// Design lengths of a commission transfer's detail, scaled to the screen's width.
struct CommissionDetailStyle {
    double rowHeight = 38;
    double rowInset = 16;       // the arrow from the row's trailing side
    double arrowSide = 10;
    double arrowGap = 2;        // between the value and the arrow
    double titleRoom = 40;      // what the value leaves for the row's title, besides the insets
};
constexpr CommissionDetailStyle kCommissionDetail;

// The related order's row: its value ends 2 before a 10-point arrow in the accent colour, which
// points the other way in a right-to-left language; a tap runs `action`.
class CommissionTapRow : public BVFundsChangeDefaultView {
public:
    // May be left empty; a tap then does nothing beyond the base row's handling.
    std::function<void()> action;
    CommissionTapRow() {
        m_arrow = new kit::ImageView(kit::Image::named(QStringLiteral("arrow_right"))
                                         .withTintColor(GlobalPicker::themeBlueColor())
                                         .imageFlippedForRightToLeftLayoutDirection());
        addSubview(m_arrow);
    }
    kit::ImageView* arrow() const { return m_arrow; }
    void touchesEnded(const kit::Touch& touch) override {
        // The base row finishes with the touch first, since the action may open another screen.
        BVFundsChangeDefaultView::touchesEnded(touch);
        if (action) action();
    }
    void layoutSubviews() override {
        // Runs first so that the frames set below are the ones that stand.
        BVFundsChangeDefaultView::layoutSubviews();
        const QRectF b = bounds();
        const double side = scaledToWidth(kCommissionDetail.arrowSide), inset = scaledToWidth(kCommissionDetail.rowInset);
        const kit::LeadingPlacer place{b.width(), isRightToLeft()};
        place.trailing(m_arrow, inset, (b.height() - side) / 2, side, side);
        const QSizeF value = m_valueLabel->intrinsicContentSize();
        // With unscaled lengths and a row 343 wide: 343 - 66 - 16 - 10 - 2 = 249. A value of 120
        // keeps its width and one of 300 is cut to 249; it ends 28 from the trailing side, so at
        // least 66 stay free on the leading side.
        const double room = std::max(0.0, b.width() - scaledToWidth(kCommissionDetail.rowInset + kCommissionDetail.arrowSide + kCommissionDetail.titleRoom) - inset - side - scaledToWidth(kCommissionDetail.arrowGap));
        const double width = std::min(value.width(), room);
        place.trailing(m_valueLabel, inset + side + scaledToWidth(kCommissionDetail.arrowGap), (b.height() - value.height()) / 2, width, value.height());
    }

private:
    kit::ImageView* m_arrow;
};
} // namespace

BVCommissionDetailViewController::BVCommissionDetailViewController(QObject* parent) : BVFundsChangeDetailScreen(parent) {}

BVCommissionDetailViewController::~BVCommissionDetailViewController() = default;

void BVCommissionDetailViewController::viewDidLoad() {
    BVFundsChangeDetailScreen::viewDidLoad();
    // The view model's loading state drives the progress display until this controller's bag is
    // disposed of.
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
    // The row holds this closure, so it refers to the controller weakly and does nothing once that
    // is gone.
    related->action = [weak] {
        if (weak) weak->openRelatedRecord();
    };
    related->titleLabel()->setText(sys::localized(QStringLiteral("关联订单")) + QStringLiteral(":"));
    return related;
}

void BVCommissionDetailViewController::showRelated(const BVFundsDetailModel& model) {
    // The id is for the route and the order number for the reader; until this runs the id is
    // empty.
    m_relatedId = model.id;
    relatedRow()->setValue(model.ordersn);
}

// Neither the row nor the card's width matters, so long texts do not make a row taller.
double BVCommissionDetailViewController::rowHeight(const BVFundsChangeDefaultView*, double) const { return scaledToWidth(kCommissionDetail.rowHeight); }

void BVCommissionDetailViewController::openRelatedRecord() {
    // A tap before the related record has arrived has nothing to open.
    if (m_relatedId.isEmpty()) return;
    // Encoding keeps the id in one query value: "a&b" becomes "a%26b" instead of starting a second
    // parameter.
    appNavigator().open(QStringLiteral("bv://account/deposit/record/other/detail?a=") + QString::fromUtf8(QUrl::toPercentEncoding(m_relatedId)),
                        navigationController());
}

#include "moc_BVCommissionDetailViewController.cpp"
