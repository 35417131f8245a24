/*
 * Fills an article item in configure and places its parts by hand in layoutSubviews. The picture's
 * box is worked out first; the texts take the width left beside it, and the source and time line
 * up with its lower edge. Fonts are set during layout too, because the text measurements depend on
 * them and on the current scale.
 */
#include "home/news/BVHomeNewsCell.h"

#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "home/palette/HomePalette.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"

#include <QDateTime>
#include <QUrl>
#include <cmath>

namespace {

// Design lengths of an article item, scaled where used.
struct NewsCellStyle {
    double side = 14, gap = 10, titleFont = 14, tagFont = 12, timeFont = 10;
    double pictureWidth = 97.08, pictureHeight = 60, lineInset = 12;
};
constexpr NewsCellStyle kNewsCell;
// The picture's corners and the separator's lift off the item's bottom; not scaled.
constexpr double kNewsPictureCorner = 10, kNewsLineLift = 0.1;
// How the list finds the separator.
constexpr int kNewsLineTag = 100;

} // namespace

BVHomeNewsCell::BVHomeNewsCell(const QString& identifier) : kit::CollectionViewCell(identifier) {
    setBackgroundColor(Qt::transparent);
    kit::themeBackgroundColor(contentView(), GlobalPicker::themeBackgroundElevated());
    m_showImageView = new kit::ImageView;
    m_showImageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    // Fill mode can scale the picture past its box, so it needs this clipping, which also cuts the
    // corners.
    m_showImageView->setClipsToBounds(true);
    m_showImageView->setCornerRadius(kNewsPictureCorner);
    m_titleLabel = new kit::Label;
    m_titleLabel->setNumberOfLines(2);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_tagLabel = new kit::Label;
    kit::themeTextColor(m_tagLabel, GlobalPicker::themeNewsTag());
    m_timeLabel = new kit::Label;
    kit::themeTextColor(m_timeLabel, GlobalPicker::themeNewsTime());
    m_lineView = new kit::View;
    m_lineView->setTag(kNewsLineTag);
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeNewsDivider());
    for (kit::View* v : std::initializer_list<kit::View*>{m_showImageView, m_titleLabel, m_tagLabel, m_timeLabel, m_lineView}) contentView()->addSubview(v);
}

void BVHomeNewsCell::configure(const BVHomeNewsModel& model) {
    m_titleLabel->setText(model.title);
    m_tagLabel->setText(model.source);
    // Worked out against the clock at this moment; the text stays as it is until the item is
    // configured again.
    m_timeLabel->setText(newsTimeText(model.time, QDateTime::currentDateTime()));
    // An address that is none leaves the picture as it was.
    const QUrl address(model.thumbnail, QUrl::StrictMode);
    // A scheme is required because a relative path such as a/b.png is a valid QUrl too, though it
    // names no place to fetch from.
    if (address.isValid() && !address.scheme().isEmpty())
        m_showImageView->setImageUrl(address, kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("default_home_lt") : QStringLiteral("default_home")));
    // The widths of time and source depend on the new texts, so they have to be placed again.
    setNeedsLayout();
}

void BVHomeNewsCell::layoutSubviews() {
    kit::CollectionViewCell::layoutSubviews();
    const NewsCellStyle& s = kNewsCell;
    const QRectF b = contentView()->bounds();
    // Positions below are counted from the leading side; the placer gets the direction so that it
    // can mirror them.
    const kit::LeadingPlacer place{b.width(), isRightToLeft()};
    m_titleLabel->setFont(appFont(scaledToWidth(s.titleFont), kit::FontWeight::Semibold));
    m_tagLabel->setFont(appFont(scaledToWidth(s.tagFont)));
    m_timeLabel->setFont(appFont(scaledToWidth(s.timeFont)));
    const double pictureWidth = scaledToWidth(s.pictureWidth), pictureHeight = scaledToWidth(s.pictureHeight);
    // With width 375 and scale 1 this is 375 - 14 - 97.08 = 263.92, so the text ends at 253.92 and
    // the title is 239.92 wide.
    const double pictureX = b.width() - scaledToWidth(s.side) - pictureWidth;
    const double pictureY = (b.height() - pictureHeight) / 2;
    place(m_showImageView, pictureX, pictureY, pictureWidth, pictureHeight);
    const double textRight = pictureX - scaledToWidth(s.gap);
    const double titleWidth = std::max(0.0, textRight - scaledToWidth(s.side));
    const double titleHeight = m_titleLabel->sizeThatFits({titleWidth, 1e6}).height();
    place(m_titleLabel, scaledToWidth(s.side), scaledToWidth(s.side), titleWidth, titleHeight);
    const QSizeF time = m_timeLabel->intrinsicContentSize();
    // The time may take up to the whole title width; the source gets the rest less the gap. A time
    // 50 wide leaves 239.92 - 50 - 10 = 179.92.
    const double timeWidth = std::min(titleWidth, std::ceil(time.width()));
    const double bottom = pictureY + pictureHeight;
    place(m_timeLabel, textRight - timeWidth, bottom - std::ceil(time.height()), timeWidth, std::ceil(time.height()));
    const double tagHeight = std::ceil(m_tagLabel->intrinsicContentSize().height());
    place(m_tagLabel, scaledToWidth(s.side), bottom - tagHeight, std::max(0.0, titleWidth - timeWidth - scaledToWidth(s.gap)), tagHeight);
    const double pixel = hairlineWidth();
    // In an item 88 high with a hairline of 0.5, the line sits at 88 - 0.1 - 0.5 = 87.4.
    place(m_lineView, scaledToWidth(s.lineInset), b.height() - kNewsLineLift - pixel, std::max(0.0, b.width() - 2 * scaledToWidth(s.lineInset)), pixel);
}

#include "moc_BVHomeNewsCell.cpp"
