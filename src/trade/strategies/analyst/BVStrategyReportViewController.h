#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <QPointer>

namespace kit {
class CollectionView;
} // namespace kit

// The strategy report ("bv://home/strategy/report"): built-in content only, three report cards
// under the header; the navigation bar fades in as the page scrolls up.
class BVStrategyReportViewController : public BaseViewController,
                                       public kit::CollectionViewDataSource,
                                       public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    explicit BVStrategyReportViewController(QObject* parent = nullptr);
    ~BVStrategyReportViewController() override;
    kit::CollectionView* collectionView() const;
    // The bar's alpha for a content offset: offset ÷ the bar's height, within 0 and 1.
    static double barAlpha(double offsetY);

    int numberOfItems(kit::CollectionView*, int section) override;
    kit::CollectionViewCell* cellForItem(kit::CollectionView* view, kit::IndexPath path) override;
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView* view, const QString& kind, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<QSizeF> referenceSizeForFooter(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    void scrollViewDidScroll(kit::ScrollView* scrollView) override;

protected:
    void viewDidLoad() override;

private:
    QPointer<kit::CollectionView> m_collectionView;
    double m_headerWidth = -1;
    double m_headerHeight = 0;
};
