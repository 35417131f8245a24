#include "account/settings/BVAccountSetCell.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "account/palette/AccountPalette.h"
#include "kit/Geometry.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a settings row, scaled to the screen width where used.
struct SettingsRowStyle {
    double cardInset = 16;  // scaled to the height, as the card's sides
    double titleLeading = 32;
    double dotSize = 4;
    double dotGap = 6;
    double valueGap = 6;
    double arrowSize = 12;
    double arrowTrailing = 32;
    double lineInset = 32;
    double titleFont = Design::bodyFont;
    double valueFont = Design::captionFont;
};
constexpr SettingsRowStyle kAccountSetRow;

} // namespace

double settingsHairline() { return hairlineWidth(); }

void mirrorSettingsRow(kit::View* container, double width) {
    for (kit::View* v : container->subviews()) {
        const QRectF f = v->frame();
        v->setFrame(QRectF(width - f.x() - f.width(), f.y(), f.width(), f.height()));
    }
}

kit::ImageView* makeSettingsArrowImageView() {
    kit::Image arrow = kit::Image::named(QStringLiteral("arrow_right")).withRenderingMode(kit::Image::RenderingMode::Template);
    auto* view = new kit::ImageView(isInterfaceRightToLeft() ? arrow.horizontallyFlipped() : arrow);
    kit::themeTintColor(view, GlobalPicker::themeTextFaded());
    return view;
}

BVAccountSetCell::BVAccountSetCell(const QString& identifier)
    : kit::TableViewCell(identifier), m_bgView(new kit::View), m_arrowImageView(makeSettingsArrowImageView()),
      m_cacheSizeLabel(new kit::Label), m_titleLabel(new kit::Label), m_redView(new kit::View), m_lineView(new kit::View) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setSelectedBackgroundColor(Qt::transparent);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextSoft());
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    m_titleLabel->setMinimumScaleFactor(0.5);
    kit::themeTextColor(m_cacheSizeLabel, GlobalPicker::themeTextSettingValue());
    m_cacheSizeLabel->setHidden(true);
    m_redView->setBackgroundColor(GlobalPicker::settingsEntryDot());
    m_redView->setCornerRadius(kAccountSetRow.dotSize / 2);
    m_redView->setHidden(true);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    contentView()->addSubview(m_bgView);
    for (kit::View* v : {static_cast<kit::View*>(m_arrowImageView), static_cast<kit::View*>(m_cacheSizeLabel),
                         static_cast<kit::View*>(m_titleLabel), m_redView, m_lineView})
        contentView()->addSubview(v);
}

void BVAccountSetCell::setTitle(const QString& title) {
    m_titleLabel->setText(title);
    setNeedsLayout();
}

void BVAccountSetCell::setRedDotHidden(bool hidden) { m_redView->setHidden(hidden); }

void BVAccountSetCell::setCacheSize(const std::optional<QString>& text) {
    m_cacheSize = text;
    m_cacheSizeLabel->setText(text.value_or(QString()));
    m_cacheSizeLabel->setHidden(!text);
    setNeedsLayout();
}

void BVAccountSetCell::setCardCorners(unsigned corners, double radius) {
    m_bgView->setCornerRadius(corners ? radius : 0);
    m_bgView->setMaskedCorners(corners ? corners : unsigned(kit::AllCorners));
}

void BVAccountSetCell::setLineHidden(bool hidden) { m_lineView->setHidden(hidden); }

void BVAccountSetCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    const double inset = scaledToHeight(kAccountSetRow.cardInset);
    m_bgView->setFrame(QRectF(inset, 0, b.width() - 2 * inset, b.height()));

    const double arrow = scaledToWidth(kAccountSetRow.arrowSize);
    const double arrowX = b.width() - scaledToWidth(kAccountSetRow.arrowTrailing) - arrow;
    m_arrowImageView->setFrame(QRectF(arrowX, midY - arrow / 2, arrow, arrow));

    double valueLeft = arrowX;
    m_cacheSizeLabel->setFont(appFont(scaledToWidth(kAccountSetRow.valueFont)));
    if (!m_cacheSizeLabel->isHidden()) {
        const QSizeF value = m_cacheSizeLabel->intrinsicContentSize();
        valueLeft = arrowX - scaledToWidth(kAccountSetRow.valueGap) - value.width();
        m_cacheSizeLabel->setFrame(QRectF(valueLeft, midY - value.height() / 2, value.width(), value.height()));
    }

    // The title takes what the value leaves, and shrinks down to half its size before it is cut.
    m_titleLabel->setFont(appFont(scaledToWidth(kAccountSetRow.titleFont), kit::FontWeight::Medium));
    const double titleX = scaledToWidth(kAccountSetRow.titleLeading);
    const double dotRoom = scaledToWidth(kAccountSetRow.dotGap) + kAccountSetRow.dotSize;
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    const double titleWidth = std::max(0.0, std::min(title.width(), valueLeft - scaledToWidth(kAccountSetRow.valueGap) - dotRoom - titleX));
    m_titleLabel->setFrame(QRectF(titleX, midY - title.height() / 2, titleWidth, title.height()));
    m_redView->setFrame(QRectF(titleX + titleWidth + scaledToWidth(kAccountSetRow.dotGap), midY - kAccountSetRow.dotSize / 2, kAccountSetRow.dotSize, kAccountSetRow.dotSize));

    const double hairline = settingsHairline();
    m_lineView->setFrame(QRectF(scaledToWidth(kAccountSetRow.lineInset), b.height() - hairline, b.width() - 2 * scaledToWidth(kAccountSetRow.lineInset), hairline));
    if (isInterfaceRightToLeft()) mirrorSettingsRow(contentView(), b.width());
}

kit::TableView* makeAccountSetTable(kit::TableViewDataSource* dataSource, kit::TableViewDelegate* delegate) {
    auto* table = new kit::TableView(kit::TableStyle::Grouped);
    table->setSeparatorsVisible(false);
    table->setBackgroundColor(Qt::transparent);
    table->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    table->registerCell(BVAccountSetCell::reuseIdentifier, [] { return new BVAccountSetCell; });
    table->setDataSource(dataSource);
    table->setTableDelegate(delegate);
    return table;
}

#include "moc_BVAccountSetCell.cpp"
