#include "chart/view/InfoPanelViews.h"

#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "chart/palette/ChartPalette.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QLabel>
#include <algorithm>
#include <QPainter>
#include <QPainterPath>

namespace {

// Design lengths of the panels, scaled to the screen width where used.
struct InfoPanelStyle {
    double textFont = 10;
    double inset = 8;        // the rows from the card's edges
    double timeRowGap = 5;   // between the rows of the time-share panel
    double candleRowGap = 4; // between the rows of the candle panel
};
constexpr InfoPanelStyle kInfoPanel{};

// Unscaled: the card's corners.
constexpr double kInfoPanelCornerRadius = 12;

void setThemeTextColor(QLabel* label, const kit::ColorPicker& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour.current());
    label->setPalette(palette);
}

// Where a label's text sits in its row: at the leading or the trailing side of the interface,
// whichever way the text itself runs (a number in an Arabic row keeps to the trailing side).
Qt::Alignment rowSide(bool trailing) {
    const bool right = isInterfaceRightToLeft() != trailing;
    return (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
}

QLabel* makeLabel(QWidget* parent, const kit::ColorPicker& colour) {
    auto* label = new QLabel(parent);
    label->setAlignment(rowSide(false));
    label->setFont(scaledRegularFont(kInfoPanel.textFont));
    setThemeTextColor(label, colour);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

InfoPanelView::InfoPanelView(double rowGap, QWidget* parent) : QWidget(parent), timeLabel(makeLabel(this, GlobalPicker::themeTextPrimary())), m_rowGap(rowGap) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(timeLabel, GlobalPicker::themeTextPrimary());
    kit::Theme::bind(this, QStringLiteral("infoPanelText"), [this](int) {
        for (const auto& [label, colour] : m_themed) setThemeTextColor(label, *colour);
        update();
    });
}

void InfoPanelView::followTheme(QLabel* label, const kit::ColorPicker& colour) { m_themed.emplace_back(label, &colour); }

QLabel* InfoPanelView::addRow(const QString& sourceTitle, QLabel** titleOut) {
    QLabel* title = makeLabel(this, GlobalPicker::themeChartInfoCaption());
    title->setText(sys::localized(sourceTitle));
    followTheme(title, GlobalPicker::themeChartInfoCaption());
    QLabel* value = makeLabel(this, GlobalPicker::themeTextPrimary());
    value->setAlignment(rowSide(true));
    m_rows.push_back({title, value});
    if (titleOut) *titleOut = title;
    return value;
}

void InfoPanelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each label spans the inner width: the title's natural alignment puts it at the leading side,
    // the value's trailing alignment at the other (both mirror right to left). A line is as high as
    // its font, but never so high that the last row would run out of the panel.
    const int inset = qRound(scaledToWidth(kInfoPanel.inset));
    const int gap = qRound(scaledToWidth(m_rowGap));
    const int inner = width() - 2 * inset;
    const int lines = int(m_rows.size()) + 1;
    const int fitting = (height() - inset - gap * (lines - 1)) / lines;
    const int line = std::max(1, std::min(timeLabel->sizeHint().height(), fitting));
    timeLabel->setGeometry(inset, inset, inner, line);
    int top = inset + line;
    for (const Row& row : m_rows) {
        row.title->setGeometry(inset, top + gap, inner, line);
        row.value->setGeometry(inset, top + gap, inner, line);
        top += gap + line;
    }
}

void InfoPanelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor background = GlobalPicker::themeBackgroundChartInfo().current();
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kInfoPanelCornerRadius, kInfoPanelCornerRadius);
    painter.fillPath(card, background);
}

BVKLineTimeInfoView::BVKLineTimeInfoView(QWidget* parent) : InfoPanelView(kInfoPanel.timeRowGap, parent) {
    priceLabel = addRow(QStringLiteral("价格"), &priceTitleLabel);
    increaseLabel = addRow(QStringLiteral("涨跌额"), &increaseTitleLabel);
    amplitudeLabel = addRow(QStringLiteral("涨跌幅"), &amplitudeTitleLabel);
    followTheme(priceLabel, GlobalPicker::themeTextPrimary());
}

BVKLineCandleInfoView::BVKLineCandleInfoView(QWidget* parent) : InfoPanelView(kInfoPanel.candleRowGap, parent) {
    openLabel = addRow(QStringLiteral("开盘"), &openTitleLabel);
    highLabel = addRow(QStringLiteral("最高"), &highTitleLabel);
    lowLabel = addRow(QStringLiteral("最低"), &lowTitleLabel);
    closeLabel = addRow(QStringLiteral("收盘"), &closeTitleLabel);
    increaseLabel = addRow(QStringLiteral("涨跌额"), &increaseTitleLabel);
    amplitudeLabel = addRow(QStringLiteral("涨跌幅"), &amplitudeTitleLabel);
}

#include "moc_InfoPanelViews.cpp"
