#include "trade/panels/BVDataTradeSentimentView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/instrument/page/BVTradeDetailDataViewModel.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <QTransform>
#include "trade/palette/TradePalette.h"
#include "trade/panels/BVPanelParts.h"

#include <QPainter>
#include <QPointer>
#include <cmath>

namespace {

// Design lengths of the trade sentiment block, scaled to the screen width where used.
struct SentimentStyle {
    double barRadius = 3;
    double spacing = 4;              // the bars under their words, the figures under the bars, the info button's gap
    double initialBarHeight = 8;     // a bar before its first share
    double barHeight = 6;            // a bar once it shows a share
    double tipBottom = 12;
    double infoSize = 10;
    double textFontSize = Design::captionFont; // the buyers' and sellers' words and figures
    double tipFontSize = 10;
};
constexpr SentimentStyle kSentiment{};

// Unscaled: each bar's reach past the middle before its first share.
constexpr double kSentimentInitialOverlap = 4.5;

// The slant of the sentiment bars' inner ends, in points.
constexpr double sentimentSlant = 16;

} // namespace

// ---- Sentiment bars

BVDataSellView::BVDataSellView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
}

QColor BVDataSellView::fillColor() const { return BVTradeColorManager::shared().selfDownColor(); }

QPainterPath BVDataSellView::outline(QSizeF size) const {
    QPainterPath path;
    const double w = size.width(), h = size.height(), r = scaledToWidth(kSentiment.barRadius);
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
    m_sellLabel = BVPanelParts::label(kSentiment.textFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("卖家")));
    m_buyLabel = BVPanelParts::label(kSentiment.textFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint(), sys::localized(QStringLiteral("买家")));
    // No figures until the first shares arrive.
    m_sellValueLabel = new kit::Label(QStringLiteral("--%"));
    m_bugValueLabel = new kit::Label(QStringLiteral("--%"));
    for (kit::Label* l : {m_sellValueLabel, m_bugValueLabel}) {
        l->setFont(appFont(scaledToWidth(kSentiment.textFontSize), kit::FontWeight::Medium));
        l->setTextColor(GlobalPicker::unchangedGrey());
    }
    m_tipLabel = BVPanelParts::label(kSentiment.tipFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextHint(),
                                     sys::localized(QStringLiteral("*数据来源: Brisvale(每10分钟更新)")));
    m_tipInfoButton = BVPanelParts::infoButton(QStringLiteral("trade_warning"), false);
    m_lineView = BVPanelParts::hairline();
    for (kit::View* v : {static_cast<kit::View*>(m_sellLabel), static_cast<kit::View*>(m_sellView), static_cast<kit::View*>(m_buyLabel),
                         static_cast<kit::View*>(m_buyView), static_cast<kit::View*>(m_sellValueLabel),
                         static_cast<kit::View*>(m_bugValueLabel), static_cast<kit::View*>(m_tipLabel),
                         static_cast<kit::View*>(m_tipInfoButton), m_lineView})
        addSubview(v);

    const double s4 = scaledToWidth(kSentiment.spacing);
    m_sellLabel->makeConstraints([](kit::ConstraintMaker& make) { make.leading().top().equalToSuperview(); });
    m_sellView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview();
        make.top().equalTo(m_sellLabel->anchors().bottom()).offset(s4);
        make.height().equalTo(scaledToWidth(kSentiment.initialBarHeight));
        make.width().equalToSuperview().multipliedBy(0.5).offset(kSentimentInitialOverlap);
    });
    m_buyLabel->makeConstraints([](kit::ConstraintMaker& make) { make.trailing().top().equalToSuperview(); });
    m_buyView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview();
        make.top().equalTo(m_buyLabel->anchors().bottom()).offset(s4);
        make.height().equalTo(scaledToWidth(kSentiment.initialBarHeight));
        make.width().equalToSuperview().multipliedBy(0.5).offset(kSentimentInitialOverlap);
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
        make.bottom().equalToSuperview().offset(-scaledToWidth(kSentiment.tipBottom));
    });
    m_tipInfoButton->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_tipLabel->anchors().trailing()).offset(s4);
        make.centerY().equalTo(m_tipLabel);
        make.size().equalTo(QSizeF(scaledToWidth(kSentiment.infoSize), scaledToWidth(kSentiment.infoSize)));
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
        make.top().equalTo(caption->anchors().bottom()).offset(scaledToWidth(kSentiment.spacing));
        make.height().equalTo(scaledToWidth(kSentiment.barHeight));
        make.width().equalToSuperview().multipliedBy(width).offset(gap);
    });
    bar->update();
}

#include "moc_BVDataTradeSentimentView.cpp"
