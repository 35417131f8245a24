#include "base/orderform/BVSelectLevelView.h"

#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/image/Image.h"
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

class BVTradeLevelTableViewCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVTradeLevelTableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void setCheck(bool on);
    kit::Label* numberLabel() const { return m_number; }
    kit::Label* valueLabel() const { return m_value; }

private:
    kit::ImageView* m_state = nullptr;
    kit::Label* m_number = nullptr;
    kit::Label* m_value = nullptr;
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
    : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::View* content = contentView();
    m_state = new kit::ImageView(kit::Image::named(QStringLiteral("mg_sel")));
    content->addSubview(m_state);
    m_state->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(s(16), s(16)));
    });
    m_number = OrderFormStyle::addLabel(content, QStringLiteral("100X"), 15, kit::FontWeight::Medium);
    m_number->setAlpha(0.8);
    m_number->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.top().equalToSuperview().offset(s(10));
    });
    m_value = OrderFormStyle::addLabel(content, QString(), 11);
    m_value->setAlpha(0.5);
    m_value->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.bottom().equalToSuperview().offset(-s(10));
    });
    OrderFormStyle::addBottomHairline(content);
}

void showLevelChecked(kit::ImageView* state, kit::Label* number, kit::Label* value, bool on) {
    state->setImage(on ? kit::Image::named(QStringLiteral("mg_sel")) : kit::Image());
    number->setAlpha(on ? 1 : 0.8);
    value->setAlpha(on ? 1 : 0.5);
    if (on) {
        kit::Theme::unbind(number, QStringLiteral("textColor"));
        number->setTextColor(GlobalPicker::themeBlueColor());
    } else {
        kit::themeTextColor(number, GlobalPicker::themeTextPrimary());
    }
}

void BVTradeLevelTableViewCell::setCheck(bool on) { showLevelChecked(m_state, m_number, m_value, on); }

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
