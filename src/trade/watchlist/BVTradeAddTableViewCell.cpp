#include "trade/watchlist/BVTradeAddTableViewCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/models/trade/BVProductModel.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "rx/Observable.h"
#include "trade/palette/TradePalette.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a search result row, scaled to the screen width where used.
struct AddRowStyle {
    double inset = 16;               // the texts, the star and the hairline from the edges
    double starSize = 22;
    double starHitVertical = 10;     // the star's touch area beyond its frame: above and below,
    double starHitLeft = 16;         // on the left
    double starHitRight = 8;         // and on the right
    double textTop = 12;             // the name under the top, the code above the foot
    double titleTrailing = 10;       // room kept before the star
    // Fonts
    double titleFont = Design::bodyFont;
    double codeFont = Design::captionFont;
};
constexpr AddRowStyle kAddRow{};

// Unscaled: the hairline's thickness.
constexpr double kAddRowHairline = 1.0 / 2;

// A hairline of the primary text colour at alpha 0.1.
void themeAddRowHairline(kit::View* line) {
    kit::themeBackgroundColor(line, GlobalPicker::themeHairline());
}

} // namespace

BVTradeAddTableViewCell::BVTradeAddTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent), m_titleLabel(new kit::Label), m_codeLabel(new kit::Label),
      m_collectBtn(new kit::Button), m_lineView(new kit::View) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    kit::View* content = contentView();

    kit::Theme::bind(m_collectBtn, QStringLiteral("star"), [button = m_collectBtn](int index) {
        button->setBackgroundImage(kit::Image::named(index == 0 ? QStringLiteral("search_like_lt") : QStringLiteral("search_like")));
    });
    m_collectBtn->setBackgroundImage(kit::Image::named(QStringLiteral("search_like_sel")), kit::StateSelected);
    setHitAreaInsets(m_collectBtn, {scaledToWidth(kAddRow.starHitVertical), scaledToWidth(kAddRow.starHitLeft), scaledToWidth(kAddRow.starHitVertical), scaledToWidth(kAddRow.starHitRight)});
    content->addSubview(m_collectBtn);
    m_collectBtn->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAddRow.inset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kAddRow.starSize));
    });
    m_collectBtn->tap().subscribe([this](const rx::Unit&) { normalButtonAction(); }).disposed(objectDisposeBag(this));

    themeAddRowHairline(m_lineView);
    content->addSubview(m_lineView);
    m_lineView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAddRow.inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAddRow.inset));
        make.bottom().equalToSuperview();
        make.height().equalTo(kAddRowHairline);
    });

    m_titleLabel->setFont(appFont(scaledToWidth(kAddRow.titleFont), kit::FontWeight::Medium));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    content->addSubview(m_titleLabel);
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAddRow.inset));
        make.top().equalToSuperview().offset(scaledToWidth(kAddRow.textTop));
        make.trailing().lessThanOrEqualTo(m_collectBtn->anchors().leading()).offset(-scaledToWidth(kAddRow.titleTrailing));
    });
    m_codeLabel->setFont(appFont(scaledToWidth(kAddRow.codeFont)));
    m_codeLabel->setTextColor(GlobalPicker::instrumentCodeGrey());
    content->addSubview(m_codeLabel);
    m_codeLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAddRow.inset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kAddRow.textTop));
    });
}

BVTradeAddTableViewCell::~BVTradeAddTableViewCell() = default;

void BVTradeAddTableViewCell::configure(const BVProductModel& model) {
    m_titleLabel->setText(model.name);
    m_codeLabel->setText(model.feature);
    m_collectBtn->setSelected(model.selected == QLatin1String("1"));
}

void BVTradeAddTableViewCell::normalButtonAction() {
    if (isLoggedIn()) {
        if (delegate) delegate->tradeAddCellDidTapCollect(tag, m_collectBtn->isSelected());
        return;
    }
    appNavigator().open(QStringLiteral("bv://user/login"), owningViewController(this));
}

#include "moc_BVTradeAddTableViewCell.cpp"
