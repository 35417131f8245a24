#include "base/orderform/BVTradeConfigInfoView.h"

#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "base/palette/BasePalette.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "foundation/formatting/NumberText.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/TextMeasure.h"
#include "sys/Localization.h"
#include "base/orderform/OrderFormStyle.h"
#include "foundation/palette/SurfaceColors.h"

#include <QPointer>
#include <cmath>

// A centred title with a small question-mark button right after its text; the owner says what a
// tap explains.
class ConfigInfoTitleView : public kit::View {
    Q_OBJECT
public:
    explicit ConfigInfoTitleView(QWidget* parent = nullptr);

    kit::Label* titleLabel() const { return m_title; }
    kit::Button* queryButton() const { return m_query; }
    std::function<void()> callBack;

    void layoutSubviews() override;

private:
    kit::Label* m_title = nullptr;
    kit::Button* m_query = nullptr;
    kit::Constraint m_titleCentre;
};

namespace {

// Design lengths of the summary's columns, scaled to the screen width where used.
struct ConfigInfoStyle {
    // A column's header and its question-mark button
    double headerFont = Design::captionFont;
    double headerVertical = 12;    // above and under the header's text
    double headerShift = 7;        // the header's centre before the column's, leaving room for the button
    double headerWidthInset = 28;  // the header's width short of the column's
    double querySide = 12;
    double queryOverlap = 3;       // the button's start before the end of the header's text
    double queryHitVertical = 12;  // the button's touch area beyond its top and bottom
    double queryHitLeading = 16;
    double queryHitTrailing = 10;
    // A column's amount and the lines between the columns
    double valueFont = Design::captionFont;
    double valueBottom = 12;
    double lineTop = 12;
    double lineBottom = 10;
};
constexpr ConfigInfoStyle kConfigInfo{};

// Unscaled: the width of the spacer between a header and its amount.
constexpr double kConfigInfoSpacerWidth = 10;

} // namespace

kit::View* lazyClearView(kit::View*& field) {
    if (!field) {
        field = new kit::View;
        field->setBackgroundColor(Qt::transparent);
    }
    return field;
}

ConfigInfoTitleView::ConfigInfoTitleView(QWidget* parent) : kit::View(parent) {
    m_title = OrderFormStyle::addLabel(this, QString(), kConfigInfo.headerFont, kit::FontWeight::Medium, 0.7);
    m_title->setNumberOfLines(0);
    m_title->setTextAlignment(kit::TextAlignment::Center);
    m_title->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kConfigInfo.headerVertical));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kConfigInfo.headerVertical));
        m_titleCentre = make.centerX().equalToSuperview().offset(-scaledToWidth(kConfigInfo.headerShift)).constraint();
        make.width().equalTo(this).offset(-scaledToWidth(kConfigInfo.headerWidthInset));
    });
    m_query = new kit::Button;
    m_query->setBackgroundImage(kit::Image::named(QStringLiteral("trade_info")));
    // 16 toward the leading side: the helper swaps the sides under a right-to-left language.
    setHitAreaInsets(m_query, {scaledToWidth(kConfigInfo.queryHitVertical), scaledToWidth(kConfigInfo.queryHitLeading), scaledToWidth(kConfigInfo.queryHitVertical), scaledToWidth(kConfigInfo.queryHitTrailing)});
    addSubview(m_query);
    m_query->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (callBack) callBack();
    });
}

// The button follows the end of the text: on its right, or on its left under a right-to-left
// language, where the title leans the other way to leave it room.
void ConfigInfoTitleView::layoutSubviews() {
    const bool rtl = isRightToLeft();
    m_titleCentre.updateOffset(rtl ? scaledToWidth(kConfigInfo.headerShift) : -scaledToWidth(kConfigInfo.headerShift));
    const double w = m_title->frame().width();
    const double t = std::ceil(kit::measureText(m_title->text(), appFont(scaledToWidth(kConfigInfo.headerFont), kit::FontWeight::Semibold), w).width());
    const double size = scaledToWidth(kConfigInfo.querySide);
    const double reach = t / 2 - scaledToWidth(kConfigInfo.queryOverlap);
    const double x = rtl ? width() / 2 - reach - size : width() / 2 + reach;
    m_query->setFrame({x, m_title->frame().center().y() - size / 2, size, size});
}

namespace {

struct SummaryColumn {
    const char* header;
    const char* explanationTitle;
    const char* explanationText;
};

// Left to right: margin, deduction, total.
const SummaryColumn kSummaryColumns[] = {
    {"需付保证金", "保证金", "该笔订单开仓需要支付的金额"},
    {"抵扣金额", "抵扣金额", "该笔订单抵金券直接抵扣的金额"},
    {"合计金额", "合计金额", "该笔订单开仓需要支出的总金额"},
};

QString summaryAmount(const QString& amount) { return QStringLiteral("$") + formattedDecimal(amount, 2, true); }

} // namespace

BVTradeConfigInfoView::BVTradeConfigInfoView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevatedAlt());
    kit::Label* values[3] = {};
    ConfigInfoTitleView* headers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const SummaryColumn& column = kSummaryColumns[i];
        auto* header = headers[i] = new ConfigInfoTitleView;
        header->titleLabel()->setText(sys::localized(QString::fromUtf8(column.header)));
        const QString title = QString::fromUtf8(column.explanationTitle), text = QString::fromUtf8(column.explanationText);
        QPointer<BVTradeConfigInfoView> self(this);
        header->callBack = [self, title, text] { OrderFormStyle::openGlossary(self, title, text); };
        addSubview(header);
        header->makeConstraints([&](kit::ConstraintMaker& make) {
            make.width().equalTo(this).multipliedBy(1.0 / 3);
            make.top().equalToSuperview();
            if (i == 0) make.leading().equalToSuperview();
            if (i == 1) make.centerX().equalToSuperview();
            if (i == 2) make.trailing().equalToSuperview();
        });
        kit::View* spacer = nullptr;
        lazyClearView(spacer);
        addSubview(spacer);
        spacer->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(header->anchors().bottom());
            make.centerX().equalTo(header->anchors().centerX());
            make.width().equalTo(kConfigInfoSpacerWidth);
        });
        auto* value = values[i] = OrderFormStyle::addLabel(this, QString(), kConfigInfo.valueFont, kit::FontWeight::Medium);
        value->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalTo(spacer->anchors().bottom());
            make.centerX().equalTo(header->anchors().centerX());
            make.bottom().equalToSuperview().offset(-scaledToWidth(kConfigInfo.valueBottom));
        });
    }
    m_cashValue = values[0];
    m_chargeValue = values[1];
    m_totalValue = values[2];
    for (bool left : {true, false}) {
        auto* line = new kit::View;
        kit::themeBackgroundColor(line, GlobalPicker::themeLineTradeConfigInfo());
        addSubview(line);
        line->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(scaledToWidth(kConfigInfo.lineTop));
            make.bottom().equalToSuperview().offset(-scaledToWidth(kConfigInfo.lineBottom));
            make.width().equalTo(1.0 / line->devicePixelRatioF());
            if (left) make.leading().equalTo(headers[1]->anchors().leading());
            else make.trailing().equalTo(headers[1]->anchors().trailing());
        });
    }
}

void BVTradeConfigInfoView::cashDepositText(const QString& amount) { m_cashValue->setText(summaryAmount(amount)); }
void BVTradeConfigInfoView::serviceChargeText(const QString& amount) { m_chargeValue->setText(summaryAmount(amount)); }
void BVTradeConfigInfoView::totalText(const QString& amount) { m_totalValue->setText(summaryAmount(amount)); }

#include "moc_BVTradeConfigInfoView.cpp"
#include "BVTradeConfigInfoView.moc"
