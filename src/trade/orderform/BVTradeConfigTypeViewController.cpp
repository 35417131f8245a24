#include "trade/orderform/BVTradeConfigTypeViewController.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/keys/BVUserDefaultsKey.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Rx.h"
#include "base/BVHasDisposeBag.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"

#include <QPointer>

using OrderFormStyle::s;

namespace {

const char* const kTypeTitles[] = {"市价单", "挂单"};
const char* const kTypeDescriptions[] = {"以最新价格买入或卖出", "以特定价格买入或卖出"};

QString typeText(const char* key) { return sys::localized(QString::fromUtf8(key)); }

// One type in the sheet.
class BVTradeConfigTypeCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVTradeConfigTypeCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    void configure(const QString& title, const QString& subtitle, bool chosen, bool last);
    void updateSelection(bool chosen);
    kit::Label* titleLabel() const { return m_title; }

private:
    kit::Label* m_title = nullptr;
    kit::Label* m_subtitle = nullptr;
    kit::ImageView* m_state = nullptr;
    kit::View* m_line = nullptr;
};

// The market order while the market is closed: greyed, with the reason, not selectable.
class BVTradeConfigTypeCloseCell : public kit::TableViewCell {
    Q_OBJECT
public:
    explicit BVTradeConfigTypeCloseCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
};

BVTradeConfigTypeCell::BVTradeConfigTypeCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::View* content = contentView();
    m_title = OrderFormStyle::addLabel(content, QString(), 15, kit::FontWeight::Medium);
    m_title->setNumberOfLines(0);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalToSuperview().offset(-s(40));
        make.top().equalToSuperview().offset(s(12));
    });
    m_subtitle = OrderFormStyle::addLabel(content, QString(), 12, kit::FontWeight::Regular, 0.6);
    m_subtitle->setNumberOfLines(0);
    m_subtitle->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalToSuperview().offset(-s(40));
        make.bottom().equalToSuperview().offset(-s(12));
    });
    m_state = new kit::ImageView(kit::Image::named(QStringLiteral("mg_sel")));
    content->addSubview(m_state);
    m_state->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s(16));
        make.centerY().equalTo(m_title->anchors().centerY());
        make.size().equalTo(QSizeF(s(14), s(14)));
    });
    m_line = OrderFormStyle::addBottomHairline(content);
}

void BVTradeConfigTypeCell::configure(const QString& title, const QString& subtitle, bool chosen, bool last) {
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    updateSelection(chosen);
    m_line->setHidden(last);
}

void BVTradeConfigTypeCell::updateSelection(bool chosen) {
    m_state->setHidden(!chosen);
    m_title->setFont(appFont(s(15), chosen ? kit::FontWeight::Semibold : kit::FontWeight::Medium));
    if (chosen) {
        kit::Theme::unbind(m_title, QStringLiteral("textColor"));
        m_title->setTextColor(GlobalPicker::themeBlueColor());
    } else {
        kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    }
}

BVTradeConfigTypeCloseCell::BVTradeConfigTypeCloseCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::View* content = contentView();
    auto* title = OrderFormStyle::addLabel(content, typeText(kTypeTitles[0]), 15, kit::FontWeight::Medium, 0.5);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalToSuperview().offset(-s(16));
        make.top().equalToSuperview().offset(s(12));
    });
    auto* subtitle = OrderFormStyle::addLabel(content, typeText(kTypeDescriptions[0]), 12, kit::FontWeight::Regular, 0.3);
    subtitle->setNumberOfLines(0);
    subtitle->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalToSuperview().offset(-s(16));
        make.top().equalTo(title->anchors().bottom()).offset(s(4));
    });
    auto* box = new kit::View;
    box->setCornerRadius(4);
    box->setClipsToBounds(true);
    kit::themeBackgroundColor(box, GlobalPicker::themeBackgroundOrderType());
    content->addSubview(box);
    box->makeConstraints([subtitle](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(16));
        make.trailing().equalToSuperview().offset(-s(16));
        make.top().equalTo(subtitle->anchors().bottom()).offset(s(4));
    });
    auto* tip = OrderFormStyle::addLabel(box, sys::localized(QStringLiteral("市场关闭，暂不支持市价单！")), 12, kit::FontWeight::Regular, 0.5);
    tip->setNumberOfLines(0);
    tip->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview().inset(kit::Insets{s(6), s(9), s(6), s(9)}); });
    OrderFormStyle::addBottomHairline(content);
}

} // namespace

// The two entries of the sheet.
struct BVTradeConfigTypeViewController::Rows : kit::TableViewDataSource, kit::TableViewDelegate {
    BVTradeConfigTypeViewController* sheet = nullptr;
    int numberOfRows(kit::TableView*, int) override { return 2; }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        if (path.row == 0 && sheet->isClose) return table->dequeueReusableCell(QStringLiteral("TypeCloseCell"), path);
        auto* cell = static_cast<BVTradeConfigTypeCell*>(table->dequeueReusableCell(QStringLiteral("TypeCell"), path));
        cell->configure(typeText(kTypeTitles[path.row]), typeText(kTypeDescriptions[path.row]), sheet->buyType == path.row + 1,
                        path.row == 1);
        return cell;
    }
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override { return rowHeight(path.row, sheet->isClose); }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { sheet->pick(path.row); }
};

QString BVTradeConfigTypeViewController::typeTitle(int type) { return typeText(kTypeTitles[type == 1 ? 0 : 1]); }

double BVTradeConfigTypeViewController::rowHeight(int index, bool closed) {
    const QFont font = appFont(s(12));
    const double w = screenWidth();
    if (index == 0 && closed)
        return s(64) + wrappedTextHeight(typeText("市场关闭，暂不支持市价单！"), font, w - s(50))
               + wrappedTextHeight(typeText(kTypeDescriptions[0]), font, w - s(32));
    return s(48) + wrappedTextHeight(typeText(kTypeDescriptions[index == 0 ? 0 : 1]), font, w - s(32));
}

void BVTradeConfigTypeViewController::pick(int index) {
    if (index == 0 && isClose) return;
    // The sheet goes first: the pick may present over the form (the first pending pick explains
    // pending orders), and a screen the sheet presented would take the sheet's dismissal.
    auto told = callBack;
    dismiss(true, [told, index] {
        if (told) told(index + 1);
    });
}

// The two rows and the title above them; the sheet adds the bottom safe area under them itself.
BVPanModalFormHeight BVTradeConfigTypeViewController::longForm() const {
    return BVPanModalFormHeight::content(rowHeight(0, isClose) + rowHeight(1, isClose) + s(56));
}

kit::ScrollView* BVTradeConfigTypeViewController::trackedScrollView() const { return m_table; }

void BVTradeConfigTypeViewController::viewDidLoad() {
    m_rows = std::make_shared<Rows>();
    m_rows->sheet = this;
    m_table = OrderFormStyle::buildChoiceSheet(view(), QStringLiteral("订单类型"), m_rows.get(), m_rows.get());
    m_table->registerCell<BVTradeConfigTypeCell>(QStringLiteral("TypeCell"));
    m_table->registerCell<BVTradeConfigTypeCloseCell>(QStringLiteral("TypeCloseCell"));
}

#include "moc_BVTradeConfigTypeViewController.cpp"
#include "BVTradeConfigTypeViewController.moc"
