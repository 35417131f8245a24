#include "trade/orderform/BVTradeConfigTypeView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaults.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Rx.h"
#include "base/model/BVHasDisposeBag.h"
#include "sys/Localization.h"
#include "trade/orderform/BVTradeConfigTypeViewController.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>

namespace {

// Design lengths of the order type row, scaled to the screen width where used (or by
// OrderFormStyle::addLabel for its font size).
struct OrderTypeRowStyle {
    double textFont = Design::bodyFont; // the title and the chosen type
    double titleLeading = 16;
    double titleBottom = 16;
    double valueGap = 6;        // between the chosen type and the arrow
};
constexpr OrderTypeRowStyle kOrderTypeRow{};

} // namespace

BVTradeConfigTypeView::BVTradeConfigTypeView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    auto* title = m_title = OrderFormStyle::addLabel(this, sys::localized(QStringLiteral("订单类型")), kOrderTypeRow.textFont);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderTypeRow.titleLeading));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kOrderTypeRow.titleBottom));
    });
    auto* arrow = m_arrow = OrderFormStyle::addChoiceArrow(this, title);
    m_value = OrderFormStyle::addLabel(this, QString(), kOrderTypeRow.textFont, kit::FontWeight::Medium);
    m_value->makeConstraints([arrow, title](kit::ConstraintMaker& make) {
        make.trailing().equalTo(arrow->anchors().leading()).offset(-scaledToWidth(kOrderTypeRow.valueGap));
        make.centerY().equalTo(title->anchors().centerY());
    });
    OrderFormStyle::addBottomHairline(this);

    rx::DisposeBag& bag = objectDisposeBag(this);
    bag.insert(psuhType.asObservable().subscribe(
        [this](int type) { m_value->setText(BVTradeConfigTypeViewController::typeTitle(type)); }));
    OrderFormStyle::onTap(this, [this] { openSheet(); });
    bag.insert(buyType.asObservable().subscribe([this](const std::optional<int>& type) {
        if (type != 2 || m_explainedPick) return;
        m_explainedPick = true;
        explainPendingOrders();
    }));
    // The initial false and the first value the screen sets are skipped: only a closed market seen
    // after that explains.
    bag.insert(isClosed.asObservable().skip(2).take(1).subscribe([this](bool closed) {
        if (!closed || m_explainedClosed) return;
        m_explainedClosed = true;
        explainPendingOrders();
    }));
}

BVTradeConfigTypeView::~BVTradeConfigTypeView() = default;

void BVTradeConfigTypeView::explainPendingOrders() {
    if (BVUserDefaults::boolValue(BVUserDefaultsKey::orderTips)) return;
    BVUserDefaults::set(true, BVUserDefaultsKey::orderTips);
    OrderFormStyle::openGlossary(this, QStringLiteral("挂单说明"), QStringLiteral("挂单说明描述"));
}

void BVTradeConfigTypeView::openSheet() {
    kit::ViewController* screen = owningViewController(this);
    if (!screen) return;
    auto* sheet = new BVTradeConfigTypeViewController;
    sheet->buyType = psuhType.value();
    sheet->isClose = isClosed.value();
    QPointer<BVTradeConfigTypeView> self(this);
    sheet->callBack = [self](int type) {
        if (self) self->buyType.accept(type);
    };
    presentPanModal(screen, sheet);
}

#include "moc_BVTradeConfigTypeView.cpp"
