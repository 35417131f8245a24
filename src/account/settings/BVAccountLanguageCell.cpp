/*
 * Draws the settings row that shows the interface language. The constructor builds and themes the
 * views, configure fills in the title, icon and language name, and layoutSubviews places
 * everything by hand. Layout works from both ends: the icon is set from the left, the arrow and
 * the language name from the right, and the title gets what remains between them. Frames are
 * calculated for left-to-right reading and mirrored at the end if needed.
 */
#include "account/settings/BVAccountLanguageCell.h"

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
#include "kit/theme/Theme.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

namespace {

// Design lengths of the language row.
struct LanguageRowStyle {
    double cardInset = 14;  // scaled to the height
    double cardRadius = 12; // points
    // From here on lengths and fonts are scaled to the width, heights included, so the icon stays
    // square and the arrow keeps its 7 to 12 shape.
    double iconLeading = 12;
    double iconSize = 26;
    double arrowTrailing = 32;
    double arrowWidth = 7;
    double arrowHeight = 12;
    double gap = 10;
    double lineInset = 30;
    double languageFont = 13;
    double titleFont = Design::bodyFont;
};
constexpr LanguageRowStyle kLanguageRow;

} // namespace

kit::ImageView* makeRightArrowImageView() {
    kit::Image arrow = kit::Image::named(QStringLiteral("acc_arrow_right"));
    return new kit::ImageView(isInterfaceRightToLeft() ? arrow.horizontallyFlipped() : arrow);
}

BVAccountLanguageCell::BVAccountLanguageCell(const QString& identifier)
    : kit::TableViewCell(identifier), m_bgView(new kit::View), m_iconImageView(new kit::ImageView),
      m_arrowImageView(makeRightArrowImageView()), m_languageLabel(new kit::Label), m_titleLabel(new kit::Label),
      m_lineView(new kit::View), m_data(BVLanguageManager::shared().data()) {
    // Clears the marks in the cell's own list; changing a QList copy detaches it, so the language
    // manager's list keeps its marks.
    for (BVChooseLanguageModel& entry : m_data) entry.isCheck = false;
    setSelectionStyle(kit::CellSelectionStyle::None);
    setSelectedBackgroundColor(Qt::transparent);
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(kLanguageRow.cardRadius);
    m_bgView->setMaskedCorners(kit::TopCorners);
    m_languageLabel->setTextColor(GlobalPicker::inactiveGrey());
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextLanguageRow());
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    // A long title may shrink to half its font size when layout gives it less width than it needs.
    m_titleLabel->setMinimumScaleFactor(0.5);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeRowSeparator());
    // Added first so that the card lies behind the icon, texts, arrow and line.
    contentView()->addSubview(m_bgView);
    for (kit::View* v : {static_cast<kit::View*>(m_iconImageView), static_cast<kit::View*>(m_arrowImageView),
                         static_cast<kit::View*>(m_languageLabel), static_cast<kit::View*>(m_titleLabel), m_lineView})
        contentView()->addSubview(v);
}

void BVAccountLanguageCell::configure(const QString& title, const kit::ImagePicker& image) {
    kit::themeImage(m_iconImageView, image);
    m_titleLabel->setText(title);
    const QString current = BVLanguageManager::shared().currentLanguage();
    // Falls back to the first entry when no code matches. The check for an empty list is needed
    // because first() requires an element; in that case the name is empty.
    QString name = m_data.isEmpty() ? QString() : m_data.first().name;
    for (const BVChooseLanguageModel& entry : m_data)
        if (entry.languageCode == current) {
            name = entry.name;
            break;
        }
    m_languageLabel->setText(name);
    // The width of the new name moves its own left edge and limits the title, so the frames must
    // be worked out again.
    setNeedsLayout();
}

void BVAccountLanguageCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    const double inset = scaledToHeight(kLanguageRow.cardInset);
    // The card is inset at the sides but fills the full height, so it can meet the row below
    // without a gap.
    m_bgView->setFrame(QRectF(inset, 0, b.width() - 2 * inset, b.height()));
    const double icon = scaledToWidth(kLanguageRow.iconSize);
    m_iconImageView->setFrame(QRectF(inset + scaledToWidth(kLanguageRow.iconLeading), midY - icon / 2, icon, icon));
    const double arrowX = b.width() - scaledToWidth(kLanguageRow.arrowTrailing) - scaledToWidth(kLanguageRow.arrowWidth);
    m_arrowImageView->setFrame(QRectF(arrowX, midY - scaledToWidth(kLanguageRow.arrowHeight) / 2, scaledToWidth(kLanguageRow.arrowWidth), scaledToWidth(kLanguageRow.arrowHeight)));
    // The language name keeps its width; the title gives way to it.
    m_languageLabel->setFont(appFont(scaledToWidth(kLanguageRow.languageFont)));
    // Measured after the font is set, because the size depends on it; the title below follows the
    // same order.
    const QSizeF name = m_languageLabel->intrinsicContentSize();
    const double nameX = arrowX - scaledToWidth(kLanguageRow.gap) - name.width();
    m_languageLabel->setFrame(QRectF(nameX, midY - name.height() / 2, name.width(), name.height()));
    m_titleLabel->setFont(appFont(scaledToWidth(kLanguageRow.titleFont)));
    // With both scales at 1, the icon spans 26 to 52 and the title starts at 62. In a row 375 wide
    // the arrow is at 336, a name 50 wide starts at 276, and the title can use at most 276 - 10 -
    // 62 = 204.
    const double titleX = m_iconImageView->frame().right() + scaledToWidth(kLanguageRow.gap);
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    // The lower bound of 0 keeps the width from turning negative when a long name reaches past the
    // title's start.
    m_titleLabel->setFrame(QRectF(titleX, midY - title.height() / 2, std::max(0.0, std::min(title.width(), nameX - scaledToWidth(kLanguageRow.gap) - titleX)),
                                  title.height()));
    const double hairline = settingsHairline();
    const double lineInset = scaledToWidth(kLanguageRow.lineInset);
    m_lineView->setFrame(QRectF(lineInset, b.height() - hairline, b.width() - 2 * lineInset, hairline));
    // Must come last, as it mirrors the frames set above. The arrow's picture was already flipped
    // when it was made, so position and direction agree.
    if (isInterfaceRightToLeft()) mirrorSettingsRow(contentView(), b.width());
}

#include "moc_BVAccountLanguageCell.cpp"
