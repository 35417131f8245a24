#pragma once

#include "base/text/AppFont.h"
#include "kit/collection/CollectionReusableView.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace kit {
class ImageView;
class Label;
} // namespace kit

// The range of the week holding `now` in `zone`, Sunday to Saturday: "dd/MM/yy-dd/MM/yy" on
// phones, "dd/MM/yyyy-dd/MM/yyyy" on tablets.
QString currentWeekRangeText(const QDateTime& now, const QTimeZone& zone, bool tablet);

// What the banner and the closing banner share.
namespace BVEconomicBanner {
// Whether the artwork with the Chinese words shows (the app in simplified Chinese).
bool showsChineseArtwork();
// A centred one-line label that shrinks to fit.
kit::Label* bannerLabel(double size, AppFontWeight weight, const QColor& colour);
} // namespace BVEconomicBanner

// The banner over the week's cards: the title picture (its artwork carries the Chinese title; other
// languages see the plain picture with localised labels) and the pill with the week's range, fixed
// when the banner is made.
class BVEconomicBannerView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    kit::ImageView* showImageView() const { return m_showImageView; }
    kit::ImageView* showOtherImageView() const { return m_showOtherImageView; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitle() const { return m_subTitle; }
    kit::Label* timeLabel() const { return m_timeLabel; }

    // Where the picture starts in a banner `height` tall: what lies above it is the page behind
    // the status and navigation bars.
    static double pictureTop(bool tablet, double height);

protected:
    BVEconomicBannerView(bool tablet, const QString& identifier);

private:
    kit::ImageView* m_showImageView;
    kit::ImageView* m_showOtherImageView;
    kit::Label* m_titleLabel;
    kit::Label* m_subTitle;
    kit::Label* m_timeLabel;
};

class BVEconomicHeaderView : public BVEconomicBannerView {
    Q_OBJECT
public:
    explicit BVEconomicHeaderView(const QString& identifier = QStringLiteral("HeaderView")) : BVEconomicBannerView(false, identifier) {}
};
class BVEconomicIpadHeaderView : public BVEconomicBannerView {
    Q_OBJECT
public:
    explicit BVEconomicIpadHeaderView(const QString& identifier = QStringLiteral("HeaderView")) : BVEconomicBannerView(true, identifier) {}
};
