#include "base/orderform/BVSelectLevelView.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/orderform/BVLevelRowCell.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/rules/OrderVolumeRules.h"
#include "base/orderform/OrderFormStyle.h"

#include <QPointer>
#include <algorithm>

// A leverage row of the order form's sheet, laid out by constraints, a hairline under it.
class BVTradeLevelTableViewCell : public BVLevelRowCell {
    Q_OBJECT
public:
    explicit BVTradeLevelTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
};

using OrderFormStyle::s;

BVSelectLevelView::BVSelectLevelView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    auto* title = OrderFormStyle::addLabel(this, sys::localized(QStringLiteral("选择杠杆")), 14);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.centerY().equalToSuperview();
    });
    auto* arrow = OrderFormStyle::addChoiceArrow(this);
    m_numbers = OrderFormStyle::addLabel(this, QString(), 14, kit::FontWeight::Medium);
    m_numbers->makeConstraints([arrow](kit::ConstraintMaker& make) {
        make.trailing().equalTo(arrow->anchors().leading()).offset(-s(6));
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
        make.trailing().equalToSuperview().offset(-s(16));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(s(16), s(16)));
    });
    numberLabel()->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.top().equalToSuperview().offset(s(10));
    });
    valueLabel()->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.bottom().equalToSuperview().offset(-s(10));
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
