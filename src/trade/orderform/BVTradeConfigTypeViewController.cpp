#include "trade/orderform/BVTradeConfigTypeViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/routing/BVURLNavigator.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "rx/Rx.h"
#include "base/model/BVHasDisposeBag.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

struct OrderTypeSheetStyle {
    // An entry
    double inset = 16;               // the texts from the sides, the check mark from the trailing side
    double textTrailing = 40;        // a choosable entry's texts stop short of the check mark
    double padding = 12;             // above the title and below the description
    double checkSize = 14;
    double titleFontSize = 15;
    double textGap = 4;              // the closed entry's description below its title, and the notice below that
    double noticePaddingVertical = 6;
    double noticePaddingHorizontal = 9;
    // The heights
    double descriptionFontSize = Design::captionFont;
    double entryExtra = 48;          // an entry beyond its wrapped description
    double closedEntryExtra = 64;    // the closed entry beyond its description and notice
    double noticeInsets = 50;        // the notice's width is the screen's less this
    double descriptionInsets = 32;   // a description's width is the screen's less this
    double sheetExtra = 56;          // the sheet's title above the two entries
};
constexpr OrderTypeSheetStyle kOrderType{};

// Unscaled: the corners of the closed entry's notice.
constexpr double kOrderTypeNoticeRadius = 4;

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
    m_title = OrderFormStyle::addLabel(content, QString(), kOrderType.titleFontSize, kit::FontWeight::Medium);
    m_title->setNumberOfLines(0);
    m_title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderType.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderType.textTrailing));
        make.top().equalToSuperview().offset(scaledToWidth(kOrderType.padding));
    });
    m_subtitle = OrderFormStyle::addLabel(content, QString(), kOrderType.descriptionFontSize, kit::FontWeight::Regular, 0.6);
    m_subtitle->setNumberOfLines(0);
    m_subtitle->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderType.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderType.textTrailing));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kOrderType.padding));
    });
    m_state = new kit::ImageView(kit::Image::named(QStringLiteral("mg_sel")));
    content->addSubview(m_state);
    m_state->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderType.inset));
        make.centerY().equalTo(m_title->anchors().centerY());
        make.size().equalTo(QSizeF(scaledToWidth(kOrderType.checkSize), scaledToWidth(kOrderType.checkSize)));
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
    m_title->setFont(appFont(scaledToWidth(kOrderType.titleFontSize), chosen ? kit::FontWeight::Semibold : kit::FontWeight::Medium));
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
    auto* title = OrderFormStyle::addLabel(content, typeText(kTypeTitles[0]), kOrderType.titleFontSize, kit::FontWeight::Medium, 0.5);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderType.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderType.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kOrderType.padding));
    });
    auto* subtitle = OrderFormStyle::addLabel(content, typeText(kTypeDescriptions[0]), kOrderType.descriptionFontSize, kit::FontWeight::Regular, 0.3);
    subtitle->setNumberOfLines(0);
    subtitle->makeConstraints([title](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderType.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderType.inset));
        make.top().equalTo(title->anchors().bottom()).offset(scaledToWidth(kOrderType.textGap));
    });
    auto* box = new kit::View;
    box->setCornerRadius(kOrderTypeNoticeRadius);
    box->setClipsToBounds(true);
    kit::themeBackgroundColor(box, GlobalPicker::themeBackgroundOrderType());
    content->addSubview(box);
    box->makeConstraints([subtitle](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kOrderType.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderType.inset));
        make.top().equalTo(subtitle->anchors().bottom()).offset(scaledToWidth(kOrderType.textGap));
    });
    auto* tip = OrderFormStyle::addLabel(box, sys::localized(QStringLiteral("市场关闭，暂不支持市价单！")), kOrderType.descriptionFontSize, kit::FontWeight::Regular, 0.5);
    tip->setNumberOfLines(0);
    tip->makeConstraints([](kit::ConstraintMaker& make) {
        const double v = scaledToWidth(kOrderType.noticePaddingVertical), h = scaledToWidth(kOrderType.noticePaddingHorizontal);
        make.edges().equalToSuperview().inset(kit::Insets{v, h, v, h});
    });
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
    const QFont font = appFont(scaledToWidth(kOrderType.descriptionFontSize));
    const double w = screenWidth();
    if (index == 0 && closed)
        return scaledToWidth(kOrderType.closedEntryExtra) + wrappedTextHeight(typeText("市场关闭，暂不支持市价单！"), font, w - scaledToWidth(kOrderType.noticeInsets))
               + wrappedTextHeight(typeText(kTypeDescriptions[0]), font, w - scaledToWidth(kOrderType.descriptionInsets));
    return scaledToWidth(kOrderType.entryExtra)
           + wrappedTextHeight(typeText(kTypeDescriptions[index == 0 ? 0 : 1]), font, w - scaledToWidth(kOrderType.descriptionInsets));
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
    return BVPanModalFormHeight::content(rowHeight(0, isClose) + rowHeight(1, isClose) + scaledToWidth(kOrderType.sheetExtra));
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
