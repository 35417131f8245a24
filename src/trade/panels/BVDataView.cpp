#include "trade/panels/BVDataView.h"

#include "base/AppFont.h"
#include "base/RightToLeft.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/BVTradeDetailDataViewModel.h"

#include <QTransform>
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

class BVDataPriceChangeFiveView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeFiveView();
};

class BVDataPriceChangeSixtyView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeSixtyView();
};

class BVDataPriceChangeTodayView : public BVDataPriceChangeCell {
    Q_OBJECT
public:
    BVDataPriceChangeTodayView();
};

namespace {

// The slant of the sentiment bars' inner ends, in points.
constexpr double sentimentSlant = 16;

QColor sentimentAccent() { return GlobalPicker::themeBlueColor(); }

} // namespace

// ---- Sentiment bars

BVDataSellView::BVDataSellView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
}

QColor BVDataSellView::fillColor() const { return BVTradeColorManager::shared().selfDownColor(); }

QPainterPath BVDataSellView::outline(QSizeF size) const {
    QPainterPath path;
    const double w = size.width(), h = size.height(), r = scaledToWidth(3);
    if (std::isnan(value) || w <= 0) return path;
    if (value < 0.05 || value == 1) {
        path.addRoundedRect(QRectF(QPointF(), size), r, r);
        return path;
    }
    path.moveTo(r, 0);
    path.lineTo(w - sentimentSlant, 0);
    path.lineTo(w, h);
    path.lineTo(r, h);
    path.quadTo(0, h, 0, h - r);
    path.lineTo(0, r);
    path.quadTo(0, 0, r, 0);
    path.closeSubpath();
    return path;
}

void BVDataSellView::draw(QPainter& painter, const QRectF& rect) {
    const QPainterPath path = outline(rect.size());
    if (path.isEmpty()) return;
    painter.save();
    if (mirrored) {
        painter.translate(rect.width(), 0);
        painter.scale(-1, 1);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, fillColor());
    painter.restore();
}

BVDataBuyView::BVDataBuyView(QWidget* parent) : BVDataSellView(parent) {}

QColor BVDataBuyView::fillColor() const { return BVTradeColorManager::shared().selfUpColor(); }

// The sell bar's outline turned half a turn: rounded on the right, the slant cutting the
// bottom-left corner.
QPainterPath BVDataBuyView::outline(QSizeF size) const {
    return QTransform(-1, 0, 0, -1, size.width(), size.height()).map(BVDataSellView::outline(size));
}

QString sentimentShareText(double share) {
    if (!std::isfinite(share)) return QStringLiteral("--%");
    return QString::asprintf("%.0f%%", share * 100);
}

double sentimentGap(double share) { return share > 0.95 || share < 0.05 ? 0 : 3.5; }

// ---- Sentiment panel

BVDataTradeSentimentView::BVDataTradeSentimentView(QWidget* parent) : kit::View(parent), m_bag(std::make_unique<rx::DisposeBag>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const bool rtl = isInterfaceRightToLeft();
    m_sellView = new BVDataSellView;
    m_buyView = new BVDataBuyView;
    m_sellView->mirrored = rtl;
    m_buyView->mirrored = rtl;
    m_sellLabel = BVPanelParts::label(12, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("卖家")));
    m_buyLabel = BVPanelParts::label(12, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("买家")));
    // No figures until the first shares arrive.
    m_sellValueLabel = new kit::Label(QStringLiteral("--%"));
    m_bugValueLabel = new kit::Label(QStringLiteral("--%"));
    for (kit::Label* l : {m_sellValueLabel, m_bugValueLabel}) {
        l->setFont(appFont(scaledToWidth(12), kit::FontWeight::Medium));
        l->setTextColor(GlobalPicker::unchangedGrey());
    }
    m_tipLabel = BVPanelParts::label(10, kit::FontWeight::Regular, GlobalPicker::themeTextHint(),
                                     sys::localized(QStringLiteral("*数据来源: Brisvale(每10分钟更新)")));
    m_tipInfoButton = BVPanelParts::infoButton(QStringLiteral("trade_warning"), false);
    m_lineView = BVPanelParts::hairline();
    for (kit::View* v : {static_cast<kit::View*>(m_sellLabel), static_cast<kit::View*>(m_sellView), static_cast<kit::View*>(m_buyLabel),
                         static_cast<kit::View*>(m_buyView), static_cast<kit::View*>(m_sellValueLabel),
                         static_cast<kit::View*>(m_bugValueLabel), static_cast<kit::View*>(m_tipLabel),
                         static_cast<kit::View*>(m_tipInfoButton), m_lineView})
        addSubview(v);

    const double s4 = scaledToWidth(4);
    m_sellLabel->makeConstraints([](kit::ConstraintMaker& make) { make.leading().top().equalToSuperview(); });
    m_sellView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalTo(m_sellLabel->anchors().bottom()).offset(s4);
        make.height().equalTo(scaledToWidth(8));
        make.width().equalToSuperview().multipliedBy(0.5).offset(4.5);
    });
    m_buyLabel->makeConstraints([](kit::ConstraintMaker& make) { make.trailing().top().equalToSuperview(); });
    m_buyView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.top().equalTo(m_buyLabel->anchors().bottom()).offset(s4);
        make.height().equalTo(scaledToWidth(8));
        make.width().equalToSuperview().multipliedBy(0.5).offset(4.5);
    });
    m_sellValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalTo(m_sellView->anchors().bottom()).offset(s4);
    });
    m_bugValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.top().equalTo(m_sellView->anchors().bottom()).offset(s4);
    });
    m_tipLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.bottom().equalToSuperview().offset(-scaledToWidth(12));
    });
    m_tipInfoButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_tipLabel->anchors().trailing()).offset(s4);
        make.centerY().equalTo(m_tipLabel);
        make.size().equalTo(QSizeF(scaledToWidth(10), scaledToWidth(10)));
    });
    m_lineView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });

    QPointer<BVDataTradeSentimentView> weak(this);
    m_tipInfoButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak)
            BVPanelParts::openGlossary(weak, sys::localized(QStringLiteral("免责声明")), sys::localized(QStringLiteral("交易情绪免责声明描述")));
    }).disposed(*m_bag);
    sys::NotificationCenter::defaultCenter().addObserver(
        BVNotificationName::switchTradeColor,
        [weak](const sys::Notification&) {
            if (!weak) return;
            weak->recolourValueLabels();
            weak->m_sellView->update();
            weak->m_buyView->update();
        },
        *m_bag);
}

BVDataTradeSentimentView::~BVDataTradeSentimentView() = default;

rx::Observer<double> BVDataTradeSentimentView::buyer() {
    return kit::binder<double, BVDataTradeSentimentView>(this, [](BVDataTradeSentimentView* v, double share) { v->applyBuyer(share); });
}

rx::Observer<double> BVDataTradeSentimentView::seller() {
    return kit::binder<double, BVDataTradeSentimentView>(this, [](BVDataTradeSentimentView* v, double share) { v->applySeller(share); });
}

void BVDataTradeSentimentView::applyBuyer(double share) { applyShare(share, m_buyView, m_buyLabel, m_bugValueLabel, false); }
void BVDataTradeSentimentView::applySeller(double share) { applyShare(share, m_sellView, m_sellLabel, m_sellValueLabel, true); }

// A figure takes its side's colour; "--%" (no share yet, or none to give) stays neutral.
void BVDataTradeSentimentView::recolourValueLabels() {
    const BVTradeColorManager& colors = BVTradeColorManager::shared();
    m_sellValueLabel->setTextColor(std::isfinite(m_sellView->value) && m_sellShown ? colors.selfDownColor() : GlobalPicker::unchangedGrey());
    m_bugValueLabel->setTextColor(std::isfinite(m_buyView->value) && m_buyShown ? colors.selfUpColor() : GlobalPicker::unchangedGrey());
}

void BVDataTradeSentimentView::applyShare(double share, BVDataSellView* bar, kit::Label* caption, kit::Label* valueLabel, bool leading) {
    const bool finite = std::isfinite(share);
    valueLabel->setText(sentimentShareText(share));
    bar->value = share;
    (leading ? m_sellShown : m_buyShown) = true;
    recolourValueLabels();
    const double width = finite ? share : 0;
    const double gap = finite ? sentimentGap(share) : 0;
    bar->remakeConstraints([&](kit::ConstraintMaker& make) {
        if (leading) make.leading().equalToSuperview();
        else make.trailing().equalToSuperview();
        make.top().equalTo(caption->anchors().bottom()).offset(scaledToWidth(4));
        make.height().equalTo(scaledToWidth(6));
        make.width().equalToSuperview().multipliedBy(width).offset(gap);
    });
    bar->update();
}

// ---- Price change

QString priceChangeText(double percent) {
    if (!std::isfinite(percent)) return QStringLiteral("--%");
    return (percent > 0 ? QStringLiteral("+") : QString()) + formattedText(percent, 2, true) + QLatin1Char('%');
}

QColor priceChangeColor(double percent) {
    const BVTradeColorManager& colors = BVTradeColorManager::shared();
    if (percent > 0) return colors.selfUpColor();
    if (percent < 0) return colors.selfDownColor();
    return GlobalPicker::unchangedGrey();
}

BVDataPriceChangeCell::BVDataPriceChangeCell(const QString& titleKey, Place place) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(12, kit::FontWeight::Regular, GlobalPicker::themeTextCaption(), sys::localized(titleKey));
    m_valueLabel = new kit::Label(QStringLiteral("--%"));
    m_valueLabel->setFont(appFont(scaledToWidth(16)));
    m_valueLabel->setTextColor(GlobalPicker::unchangedGrey());
    addSubview(m_titleLabel);
    addSubview(m_valueLabel);
    const double s12 = scaledToWidth(12), s20 = scaledToWidth(20);
    m_valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-s12);
        if (place == Place::leading) make.leading().equalToSuperview().offset(s20);
        else if (place == Place::trailing) make.trailing().equalToSuperview().offset(-s20);
        else make.centerX().equalTo(m_titleLabel);
    });
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(s12);
        if (place == Place::centre) make.centerX().equalToSuperview();
        else make.centerX().equalTo(m_valueLabel);
    });
    if (place == Place::centre) setLinesVisible(true);
}

void BVDataPriceChangeCell::setLinesVisible(bool on) {
    if (!on || m_line1View) return;
    m_line1View = BVPanelParts::hairline();
    m_line2View = BVPanelParts::hairline();
    addSubview(m_line1View);
    addSubview(m_line2View);
    const double s10 = scaledToWidth(10), thin = BVPanelParts::hairlineThickness();
    m_line1View->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalToSuperview().offset(s10);
        make.bottom().equalToSuperview().offset(-s10);
        make.width().equalTo(thin);
    });
    m_line2View->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.top().equalToSuperview().offset(s10);
        make.bottom().equalToSuperview().offset(-s10);
        make.width().equalTo(thin);
    });
}

void BVDataPriceChangeCell::setValue(double value) {
    m_value = value;
    m_valueLabel->setText(BVPanelParts::signedNumberText(priceChangeText(value)));
    m_valueLabel->setTextColor(priceChangeColor(value));
}

BVDataPriceChangeFiveView::BVDataPriceChangeFiveView() : BVDataPriceChangeCell(QStringLiteral("5分钟"), Place::leading) {}
BVDataPriceChangeSixtyView::BVDataPriceChangeSixtyView() : BVDataPriceChangeCell(QStringLiteral("60分钟"), Place::centre) {}
BVDataPriceChangeTodayView::BVDataPriceChangeTodayView() : BVDataPriceChangeCell(QStringLiteral("今天"), Place::trailing) {}

BVDataPriceChangeView::BVDataPriceChangeView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(14, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary(),
                                       sys::localized(QStringLiteral("价格涨跌幅")));
    m_warnButton = BVPanelParts::infoButton(QStringLiteral("trade_info"), true);
    m_warnButton->setAlpha(0.5);
    m_sixtyView = new BVDataPriceChangeSixtyView;
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(12);
    m_bgView->setClipsToBounds(true);
    m_fiveView = new BVDataPriceChangeFiveView;
    m_todayView = new BVDataPriceChangeTodayView;
    addSubview(m_titleLabel);
    addSubview(m_warnButton);
    addSubview(m_bgView);
    m_bgView->addSubview(m_sixtyView);
    m_bgView->addSubview(m_fiveView);
    m_bgView->addSubview(m_todayView);

    const double s16 = scaledToWidth(16);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview().offset(scaledToWidth(12));
    });
    m_warnButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(4));
        make.centerY().equalTo(m_titleLabel);
        make.size().equalTo(QSizeF(scaledToWidth(12), scaledToWidth(12)));
    });
    m_bgView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.bottom().equalToSuperview();
        make.height().equalTo(scaledToWidth(62));
    });
    m_sixtyView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.36);
    });
    m_fiveView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().bottom().equalTo(m_sixtyView);
        make.trailing().equalTo(m_sixtyView->anchors().leading());
    });
    m_todayView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s16);
        make.top().bottom().equalTo(m_sixtyView);
        make.leading().equalTo(m_sixtyView->anchors().trailing());
    });

    QPointer<BVDataPriceChangeView> weak(this);
    m_warnButton->tap().subscribe([weak](const rx::Unit&) {
        if (!weak) return;
        BVPanelParts::openGlossary(weak, sys::localized(QStringLiteral("价格涨跌幅")),
                                   BVPanelParts::localizedFormat(QStringLiteral("价格涨跌幅描述"), formatPercent(0, 1)));
    });
}

rx::Observer<BVTradeDetailChangePercentageModel> BVDataPriceChangeView::changePercentage() {
    return kit::binder<BVTradeDetailChangePercentageModel, BVDataPriceChangeView>(
        this, [](BVDataPriceChangeView* v, const BVTradeDetailChangePercentageModel& m) { v->apply(m); });
}

void BVDataPriceChangeView::apply(const BVTradeDetailChangePercentageModel& model) {
    m_sixtyView->setValue(model.changePercentage60m);
    m_fiveView->setValue(model.changePercentage5m);
    m_todayView->setValue(model.changePercentageToday);
}

// ---- Price range

double priceMarkerOffset(double position, double screenWidth) {
    double p = std::isfinite(position) ? position : 0;
    p = std::clamp(p, 0.0, 1.0);
    const double s16 = scaledToWidth(16);
    return s16 + p * (s16 + (screenWidth - scaledToWidth(32)) - scaledToWidth(8) - s16);
}

BVDataPriceValueView::BVDataPriceValueView(double viewAlpha, const QString& titleKey) {
    QColor accent = sentimentAccent();
    accent.setAlphaF(float(viewAlpha));
    m_triangleView = new kit::ImageView(kit::Image::named(QStringLiteral("trade_triangle")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_triangleView->setTintColor(sentimentAccent());
    m_triangleView->setAlpha(viewAlpha);
    m_valueView = new kit::View;
    m_valueView->setBackgroundColor(accent);
    m_valueView->setCornerRadius(scaledToWidth(2));
    m_valueView->setClipsToBounds(true);
    const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
    m_titleLabel = BVPanelParts::label(11, kit::FontWeight::Medium, GlobalPicker::themeTextCaption(), sys::localized(titleKey));
    m_minValueLabel = BVPanelParts::label(11, kit::FontWeight::Medium, text);
    m_maxValueLabel = BVPanelParts::label(11, kit::FontWeight::Medium, text);
    for (kit::View* v : {static_cast<kit::View*>(m_triangleView), m_valueView, static_cast<kit::View*>(m_titleLabel),
                         static_cast<kit::View*>(m_minValueLabel), static_cast<kit::View*>(m_maxValueLabel)})
        addSubview(v);
    const double s16 = scaledToWidth(16), s8 = scaledToWidth(8);
    m_markerOffset = s16;
    m_triangleView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview();
        make.size().equalTo(QSizeF(s8, s8));
    });
    m_valueView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.top().equalToSuperview().offset(scaledToWidth(10));
        make.height().equalTo(scaledToWidth(4));
    });
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalTo(m_valueView->anchors().bottom()).offset(scaledToWidth(2));
        make.centerX().equalToSuperview();
    });
    m_minValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.centerY().equalTo(m_titleLabel);
    });
    m_maxValueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s16);
        make.centerY().equalTo(m_titleLabel);
    });
}

void BVDataPriceValueView::configure(int precision, double low, double high, double position) {
    m_minValueLabel->setText(formattedText(low, precision, true));
    m_maxValueLabel->setText(formattedText(high, precision, true));
    m_markerOffset = priceMarkerOffset(position, screenWidth());
    m_triangleView->updateConstraints([this](kit::ConstraintMaker& make) { make.leading().equalToSuperview().offset(m_markerOffset); });
}

BVPriceRangeView::BVPriceRangeView(QWidget* parent) : kit::View(parent) {
    m_lowLabel = BVPanelParts::label(12, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("最低价")));
    m_heightLabel = BVPanelParts::label(12, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("最高价")));
    m_fiveView = new BVDataPriceValueView(0.5, QStringLiteral("5分钟"));
    m_sixthView = new BVDataPriceValueView(0.7, QStringLiteral("60分钟"));
    m_todayView = new BVDataPriceValueView(1.0, QStringLiteral("今天"));
    for (kit::View* v : {static_cast<kit::View*>(m_lowLabel), static_cast<kit::View*>(m_heightLabel), static_cast<kit::View*>(m_fiveView),
                         static_cast<kit::View*>(m_sixthView), static_cast<kit::View*>(m_todayView)})
        addSubview(v);
    const double s16 = scaledToWidth(16), row = scaledToWidth(32), s10 = scaledToWidth(10);
    m_lowLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview().offset(scaledToWidth(12));
    });
    m_heightLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-s16);
        make.centerY().equalTo(m_lowLabel);
    });
    kit::View* above = m_lowLabel;
    double spacing = scaledToWidth(4);
    for (BVDataPriceValueView* r : {m_fiveView, m_sixthView, m_todayView}) {
        r->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.top().equalTo(above->anchors().bottom()).offset(spacing);
            make.height().equalTo(row);
        });
        above = r;
        spacing = s10;
    }
}

namespace {
rx::Observer<BVTradeDetailChangeRangeModel> rangeRowBinder(BVDataPriceValueView* row) {
    return kit::binder<BVTradeDetailChangeRangeModel, BVDataPriceValueView>(
        row, [](BVDataPriceValueView* r, const BVTradeDetailChangeRangeModel& v) { r->configure(v.priceDigits, v.lowPrice, v.highPrice, v.scale); });
}
} // namespace

rx::Observer<BVTradeDetailChangeRangeModel> BVPriceRangeView::fiveMinutes() { return rangeRowBinder(m_fiveView); }
rx::Observer<BVTradeDetailChangeRangeModel> BVPriceRangeView::sixtyMinutes() { return rangeRowBinder(m_sixthView); }
rx::Observer<BVTradeDetailChangeRangeModel> BVPriceRangeView::today() { return rangeRowBinder(m_todayView); }

// ---- The tab

BVDataView::BVDataView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    m_titleLabel = BVPanelParts::label(16, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary(), sys::localized(QStringLiteral("数据")));
    m_tradeSentimentView = new BVDataTradeSentimentView;
    m_priceChangeView = new BVDataPriceChangeView;
    m_priceRangView = new BVPriceRangeView;
    m_lineView = BVPanelParts::hairline();
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_tradeSentimentView),
                         static_cast<kit::View*>(m_priceChangeView), static_cast<kit::View*>(m_priceRangView), m_lineView})
        addSubview(v);
    const double s16 = scaledToWidth(16);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview().offset(scaledToWidth(12));
    });
    m_tradeSentimentView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(12));
        make.height().equalTo(scaledToWidth(82));
    });
    m_priceChangeView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_tradeSentimentView->anchors().bottom());
        make.height().equalTo(scaledToWidth(104));
    });
    m_priceRangView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_priceChangeView->anchors().bottom());
    });
    m_lineView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.bottom().equalToSuperview();
        make.height().equalTo(BVPanelParts::hairlineThickness());
    });
}

#include "moc_BVDataView.cpp"
#include "BVDataView.moc"
