#pragma once

#include "kit/collection/CollectionReusableView.h"

class BVStrategyReportProductContentView;
class BVStrategyReportProductListView;
namespace kit {
class GradientView;
class ImageView;
class Label;
} // namespace kit

// The report's header: the top picture, a fade into the page in the dark theme, the instrument
// card and the market summary card. Its height ends at the summary card's bottom.
class BVStrategyReportHeaderView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    explicit BVStrategyReportHeaderView(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    // The height a header takes at `width`, measured on a header of its own.
    static double fittedHeight(double width);
    kit::ImageView* topImageView = nullptr;
    kit::GradientView* gradientView = nullptr;
    BVStrategyReportProductListView* listView = nullptr;
    BVStrategyReportProductContentView* contentView = nullptr;
    // The report's name over the picture, in the interface language (the picture has no words).
    kit::Label* pictureTitleLabel = nullptr;
};
