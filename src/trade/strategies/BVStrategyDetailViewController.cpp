#include "trade/strategies/BVStrategyDetailViewController.h"

#include "base/AppFont.h"
#include "base/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVBaseURLManager.h"
#include "sys/Localization.h"
#include "trade/strategies/BVStrategyViews.h"

namespace {

const QString kStrategyDetailCell = QStringLiteral("BVStrategyDetailTableViewCell");

double sw(double v) { return scaledToWidth(v); }

// One tile of the bottom bar: its name on top, the price under it, white on `color`.
kit::View* makeStrategyPriceTile(const QString& name, const QColor& color) {
    auto* tile = new kit::View;
    tile->setCornerRadius(6);
    tile->setClipsToBounds(true);
    tile->setBackgroundColor(color);
    auto* nameLabel = new kit::Label;
    nameLabel->setFont(appFont(sw(10)));
    nameLabel->setTextColor(GlobalPicker::textOnAccent());
    nameLabel->setText(name);
    auto* priceLabel = new kit::Label;
    priceLabel->setFont(appFont(sw(14), kit::FontWeight::Semibold));
    priceLabel->setTextColor(GlobalPicker::textOnAccent());
    priceLabel->setText(QStringLiteral("2356.21"));
    tile->addSubview(nameLabel);
    tile->addSubview(priceLabel);
    nameLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(sw(3));
        make.centerX().equalToSuperview();
    });
    priceLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-sw(3));
        make.centerX().equalToSuperview();
    });
    return tile;
}

} // namespace

namespace BVStrategyAnalysisSource {

QString providerName() { return QStringLiteral("Northgate Market Analytics"); }

QUrl chartPictureUrl(int themeIndex) {
    const QString path = themeIndex == 0 ? QStringLiteral("/pmsync/images/strategy/20240710/180_20240710133516.darktheme.gif")
                                         : QStringLiteral("/pmsync/images/strategy/20240710/180_20240710133516.gif");
    return BVBaseURLManager::shared().currentURL().resolved(QUrl(path));
}

} // namespace BVStrategyAnalysisSource

BVStrategyDetailHeaderView::BVStrategyDetailHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const double width = screenWidth();
    const QColor up = BVTradeColorManager::shared().selfUpColor();

    m_symbolNameLabel = BVStrategyViews::makePrimaryLabel(16, kit::FontWeight::Medium);
    m_symbolNameLabel->setText(sys::localized(QStringLiteral("美国原油")));
    m_greenStateView = new kit::View;
    QColor tint = up;
    tint.setAlphaF(0.2f);
    m_greenStateView->setBackgroundColor(tint);
    m_greenStateView->setCornerRadius(2);
    m_greenStateView->setClipsToBounds(true);
    auto* arrow = new kit::ImageView(kit::Image::named(QStringLiteral("direction_green")).withRenderingMode(kit::Image::RenderingMode::Template));
    arrow->setTintColor(up);
    auto* period = new kit::Label;
    period->setFont(appFont(sw(10)));
    period->setTextColor(up);
    period->setText(sys::localized(QStringLiteral("日内")));
    m_greenStateView->addSubview(arrow);
    m_greenStateView->addSubview(period);
    m_titleLabel = BVStrategyViews::makePrimaryLabel(14);
    m_titleLabel->setText(sys::localized(QStringLiteral("日内: 存在压力。")));
    m_descriptionView = new kit::View;
    kit::themeBackgroundColor(m_descriptionView, GlobalPicker::themeFillSoft());
    m_descriptionView->setCornerRadius(9);
    m_descriptionView->setClipsToBounds(true);
    m_descriptionLabel = BVStrategyViews::makePrimaryLabel(14);
    m_descriptionLabel->setNumberOfLines(0);
    m_descriptionLabel->setText(sys::localized(QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45 。")));
    m_descriptionView->addSubview(m_descriptionLabel);
    m_timeLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.5);
    m_timeLabel->setText(sys::localized(QStringLiteral("2024年7月1日 22:55:22")));
    m_formLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.5);
    m_formLabel->setText(sys::localized(QStringLiteral("来自:")) + BVStrategyAnalysisSource::providerName());
    m_imageView = new kit::ImageView;
    m_imageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_imageView->setUserInteractionEnabled(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_symbolNameLabel, m_greenStateView, m_titleLabel, m_descriptionView, m_timeLabel,
                                                          m_formLabel, m_imageView})
        addSubview(v);

    m_symbolNameLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(14));
        make.top().equalToSuperview().offset(sw(10));
    });
    m_greenStateView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_symbolNameLabel->anchors().trailing()).offset(sw(10));
        make.centerY().equalTo(m_symbolNameLabel->anchors().centerY());
        // 36 wide, or wider where the period's text needs more room.
        make.width().greaterThanOrEqualTo(sw(36));
        make.height().equalTo(sw(16));
    });
    arrow->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(2));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(sw(12));
    });
    period->makeConstraints([arrow](kit::ConstraintMaker& make) {
        make.leading().greaterThanOrEqualTo(arrow->anchors().trailing());
        make.trailing().equalToSuperview().offset(-sw(4));
        make.centerY().equalToSuperview();
    });
    m_titleLabel->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(14));
        make.width().equalTo(width - sw(28));
        make.top().equalTo(m_symbolNameLabel->anchors().bottom()).offset(sw(6));
    });
    m_descriptionView->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(14));
        make.width().equalTo(width - sw(28));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(sw(8));
    });
    m_descriptionLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(16));
        make.trailing().equalToSuperview().offset(-sw(16));
        make.top().equalToSuperview().offset(sw(14));
        make.bottom().equalToSuperview().offset(-sw(14));
    });
    m_timeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(14));
        make.top().equalTo(m_descriptionView->anchors().bottom()).offset(sw(8));
    });
    m_formLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-sw(14));
        make.centerY().equalTo(m_timeLabel->anchors().centerY());
    });
    m_imageView->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(14));
        make.width().equalTo(width - sw(28));
        make.top().equalTo(m_timeLabel->anchors().bottom()).offset(sw(8));
        make.height().equalTo(sw(254));
    });

    // The picture's variant and placeholder keep the theme of the moment.
    const int theme = kit::Theme::index();
    m_imageView->setImageUrl(BVStrategyAnalysisSource::chartPictureUrl(theme),
                             kit::Image::named(theme == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
    // A tap on the picture is taken and does nothing.
    m_imageView->addGestureRecognizer(new kit::TapGestureRecognizer(m_imageView));

    // The header's height follows its content: down to the picture and 16 under it.
    setFrame({0, 0, width, 2000});
    layoutIfNeeded();
    setFrame({0, 0, width, m_imageView->frame().bottom() + sw(16)});
    layoutIfNeeded();
}

BVStrategyDetailTableViewCell::BVStrategyDetailTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    m_titleLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.9);
    m_circleView = BVStrategyViews::makeAccentDot();
    m_disLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.5);
    m_disLabel->setNumberOfLines(0);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_circleView, m_disLabel}) contentView()->addSubview(v);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(26));
        make.top().equalToSuperview();
    });
    m_circleView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(m_titleLabel->anchors().leading()).offset(-sw(4));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
        make.width().height().equalTo(sw(6));
    });
    m_disLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(26));
        make.trailing().equalToSuperview().offset(-sw(26));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(sw(4));
        make.bottom().equalToSuperview().offset(-sw(12));
    });
}

QString BVStrategyDetailFooterView::disclaimer() {
    return sys::localized(QStringLiteral("交易策略的参考点位和分析观点由第三方提供商")) + BVStrategyAnalysisSource::providerName() +
           sys::localized(QStringLiteral("提供，且策略观点仅为分析员个人独立评估及判断，未考虑投资者的投资目标及财务状况。所有策略观点均不构成投资建议或推荐，"
                          "仅供参考。我司亦不保证策略观点的准确性，对交易策略所透成的负面结果不承担任何责任"));
}

BVStrategyDetailFooterView::BVStrategyDetailFooterView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const double width = screenWidth();
    m_titleLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.9);
    m_titleLabel->setText(sys::localized(QStringLiteral("免责声明")));
    m_disLabel = BVStrategyViews::makePrimaryLabel(10, kit::FontWeight::Regular, 0.5);
    m_disLabel->setNumberOfLines(0);
    m_disLabel->setText(disclaimer());
    addSubview(m_titleLabel);
    addSubview(m_disLabel);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(sw(8));
        make.centerX().equalToSuperview();
    });
    m_disLabel->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(16));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(sw(4));
        make.width().equalTo(width - sw(32));
    });
    const double text = wrappedTextHeight(disclaimer(), appFont(sw(10)), width - sw(32));
    setFrame({0, 0, width, sw(60) + text});
}

BVStrategyDetailBottomInfoView::BVStrategyDetailBottomInfoView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    leftLabel = BVStrategyViews::makePrimaryLabel(10);
    leftLabel->setText(QStringLiteral("USOIL"));
    iconImageView = new kit::ImageView(kit::Image::named(QStringLiteral("arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::themeTintColor(iconImageView, GlobalPicker::themeTextPrimary());
    iconImageView->setAlpha(0.7);
    rightLabel = new kit::Label;
    rightLabel->setFont(appFont(sw(10)));
    rightLabel->setTextColor(BVTradeColorManager::shared().selfUpColor());
    rightLabel->setText(QStringLiteral("-0.00000007(-0.01%)"));
    lineView = new kit::View;
    kit::themeBackgroundColor(lineView, GlobalPicker::themeHairline());
    for (kit::View* v : std::initializer_list<kit::View*>{leftLabel, iconImageView, rightLabel, lineView}) addSubview(v);
    leftLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(16));
        make.centerY().equalToSuperview();
    });
    iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-sw(16));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(sw(8));
    });
    rightLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalTo(iconImageView->anchors().leading()).offset(-sw(4));
        make.centerY().equalToSuperview();
    });
    lineView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(1.0 / ChartScreen::scale());
    });
}

BVStrategyDetailBottomView::BVStrategyDetailBottomView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBar());
    setShadow({GlobalPicker::strategyBarShadow(), QPointF(0, -4), 5, 1});
    m_infoView = new BVStrategyDetailBottomInfoView;
    m_sellView = makeStrategyPriceTile(sys::localized(QStringLiteral("卖出")), BVTradeColorManager::shared().selfDownColor());
    m_buyView = makeStrategyPriceTile(sys::localized(QStringLiteral("买入")), BVTradeColorManager::shared().selfUpColor());
    for (kit::View* v : std::initializer_list<kit::View*>{m_infoView, m_sellView, m_buyView}) addSubview(v);
    const double inset = bottomSafeAreaInset();
    m_infoView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(sw(20));
    });
    m_sellView->makeConstraints([this, inset](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(sw(16));
        make.trailing().equalTo(anchors().centerX()).offset(-sw(4));
        make.bottom().equalToSuperview().offset(-(sw(10) + inset));
        make.height().equalTo(sw(36));
    });
    m_buyView->makeConstraints([this, inset](kit::ConstraintMaker& make) {
        make.leading().equalTo(anchors().centerX()).offset(sw(4));
        make.trailing().equalToSuperview().offset(-sw(16));
        make.bottom().equalToSuperview().offset(-(sw(10) + inset));
        make.height().equalTo(sw(36));
    });
}

BVStrategyDetailViewController::BVStrategyDetailViewController(QObject* parent) : BaseViewController(parent), m_data(builtInRows()) {}

BVStrategyDetailViewController::~BVStrategyDetailViewController() = default;

QList<BVStrategyDetailModel> BVStrategyDetailViewController::builtInRows() {
    return {
        {sys::localized(QStringLiteral("转折点")), QStringLiteral("77.50")},
        {sys::localized(QStringLiteral("交易策略")), sys::localized(QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45。"))},
        {sys::localized(QStringLiteral("备选策略")), sys::localized(QStringLiteral("在 77.50 上，看涨，目标价位定在 78.10 ，然后为 78.60。"))},
        {sys::localized(QStringLiteral("技术点评")), sys::localized(QStringLiteral("RSI技术指标在50%中性区域之下。"))},
        {sys::localized(QStringLiteral("支撑位和阻力位")), sys::localized(QStringLiteral("78.60\n78.10\n77.50\n76.70 收盘价\n76.00\n75.45\n74.65"))},
    };
}

BVStrategyDetailBottomView* BVStrategyDetailViewController::bottomView() {
    if (!m_bottomView) m_bottomView = new BVStrategyDetailBottomView;
    return m_bottomView;
}

kit::TableView* BVStrategyDetailViewController::showTableView() {
    if (m_showTableView) return m_showTableView;
    m_showTableView = new kit::TableView(kit::TableStyle::Plain);
    m_showTableView->setBackgroundColor(Qt::transparent);
    m_showTableView->setSeparatorsVisible(false);
    m_showTableView->registerCell<BVStrategyDetailTableViewCell>(kStrategyDetailCell);
    m_showTableView->setRowHeight(kit::TableView::automaticDimension);
    m_showTableView->setEstimatedRowHeight(sw(40));
    m_showTableView->setTableHeaderView(new BVStrategyDetailHeaderView);
    m_showTableView->setTableFooterView(new BVStrategyDetailFooterView);
    return m_showTableView;
}

void BVStrategyDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("策略详情")));
    view()->addSubview(bottomView());
    view()->addSubview(showTableView());
    bottomView()->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(sw(76) + bottomSafeAreaInset());
    });
    showTableView()->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.bottom().equalTo(m_bottomView->anchors().top());
    });
    showTableView()->setDataSource(this);
}

int BVStrategyDetailViewController::numberOfRows(kit::TableView*, int) { return int(m_data.size()); }

kit::TableViewCell* BVStrategyDetailViewController::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVStrategyDetailTableViewCell*>(table->dequeueReusableCell(kStrategyDetailCell, path));
    const BVStrategyDetailModel& row = m_data.value(path.row);
    cell->titleLabel()->setText(row.title);
    cell->disLabel()->setText(row.subTitle);
    return cell;
}

#include "moc_BVStrategyDetailViewController.cpp"
