#include "base/orderform/BVSelectLevelView.h"

#include "base/display/DesignValues.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/orderform/BVLevelRowCell.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/rules/OrderVolumeRules.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>
#include <algorithm>

// A leverage row of the order form's sheet, laid out by constraints, a hairline under it.
class BVTradeLevelTableViewCell : public BVLevelRowCell {
    Q_OBJECT
public:
    explicit BVTradeLevelTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
};

namespace {

// Design lengths of the leverage row and the sheet's rows, scaled to the screen width where used.
struct SelectLevelStyle {
    // The row of the order form
    double titleLeading = 16;
    double valueGap = 6;       // between the leverage and the arrow
    double rowFont = Design::bodyFont;
    // A row of the sheet
    double cellInset = 16;     // the texts and the check mark from the sides
    double checkSide = 16;
    double cellVertical = 10;  // the leverage from the top, the margin from the bottom
};
constexpr SelectLevelStyle kSelectLevel{};

} // namespace

BVSelectLevelView::BVSelectLevelView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    auto* title = OrderFormStyle::addLabel(this, sys::localized(QStringLiteral("选择杠杆")), kSelectLevel.rowFont);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSelectLevel.titleLeading));
        make.centerY().equalToSuperview();
    });
    auto* arrow = OrderFormStyle::addChoiceArrow(this);
    m_numbers = OrderFormStyle::addLabel(this, QString(), kSelectLevel.rowFont, kit::FontWeight::Medium);
    m_numbers->makeConstraints([arrow](kit::ConstraintMaker& make) {
        make.trailing().equalTo(arrow->anchors().leading()).offset(-scaledToWidth(kSelectLevel.valueGap));
        make.centerY().equalToSuperview();
    });
    OrderFormStyle::addBottomHairline(this);
    OrderFormStyle::onTap(this, [this] { openLevelSheet(); });
    rx::DisposeBag& bag = objectDisposeBag(this);
    bag.insert(selectMultis.asObservable().subscribe([this](const QString& leverage) {
        m_numbers->setText(leverage + QLatin1Char('X'));
        selectIndex.accept(OrderVolumeRules::levelIndex(leverage, m_multis));
    }));
}

BVSelectLevelView::~BVSelectLevelView() = default;

void BVSelectLevelView::updateMultis(const QStringList& list) { m_multis = OrderVolumeRules::displayedLeverages(list); }
void BVSelectLevelView::updateSelectMultis(const QString& leverage) { selectMultis.accept(leverage); }
void BVSelectLevelView::updateCashDeposit(double amount) { cashDeposit.accept(amount); }

void BVSelectLevelView::openLevelSheet() {
    kit::ViewController* screen = owningViewController(this);
    if (!screen) return;
    auto* sheet = new BVTradeLevelViewController;
    sheet->multis = m_multis;
    sheet->cashDeposit = cashDeposit;
    sheet->selectIndex = selectIndex.value();
    QPointer<BVSelectLevelView> self(this);
    sheet->callBack = [self](const QString& leverage) {
        if (self) self->selectMultis.accept(leverage);
    };
    presentPanModal(screen, sheet);
}

BVTradeLevelTableViewCell::BVTradeLevelTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : BVLevelRowCell(reuseIdentifier, parent) {
    stateImageView()->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kSelectLevel.cellInset));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kSelectLevel.checkSide), scaledToWidth(kSelectLevel.checkSide)));
    });
    numberLabel()->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSelectLevel.cellInset));
        make.top().equalToSuperview().offset(scaledToWidth(kSelectLevel.cellVertical));
    });
    valueLabel()->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSelectLevel.cellInset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kSelectLevel.cellVertical));
    });
    OrderFormStyle::addBottomHairline(contentView());
}

BVTradeLevelViewController::BVTradeLevelViewController() = default;
BVTradeLevelViewController::~BVTradeLevelViewController() = default;

void BVTradeLevelViewController::fillRow(BVTradeLevelTableViewCell* cell, const QString& level) const {
    cell->valueLabel()->setText(sys::localized(QStringLiteral("需付保证金")) + QStringLiteral(": USD ")
                                + OrderVolumeRules::leverageMargin(m_amount, level));
}

void BVTradeLevelViewController::viewDidLoad() {
    BVLevelSheet::viewDidLoad();
    // Every new amount reloads the margins.
    if (cashDeposit) reloadOn<double>(*cashDeposit, [this](double amount) { m_amount = amount; });
}

#include "moc_BVSelectLevelView.cpp"
#include "BVSelectLevelView.moc"
