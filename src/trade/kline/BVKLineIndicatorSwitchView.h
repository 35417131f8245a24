#pragma once

#include "kit/View.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

namespace kit {
class CollectionView;
}

// The strip under the chart: the indicators switched on in the settings, price-chart ones first,
// a thin separator, then the sub-charts. A tap flips the name's shown flag (name + "S") and tells
// the owner; the highlight always reads the stored flag, so every chart agrees with the strip.
// The landscape screen shows the same list as a column and also announces each tap.
class BVKLineIndicatorSwitchView : public kit::View {
    Q_OBJECT
public:
    enum class Placement { underChart, landscapeColumn };
    explicit BVKLineIndicatorSwitchView(Placement placement = Placement::underChart, QWidget* parent = nullptr);
    ~BVKLineIndicatorSwitchView() override;

    // A name was tapped (its flag already flipped); isSub for the sub-chart section.
    std::function<void(const QString& name, bool isSub)> onToggle;

    // The names shown, from the stored order and switches: [price-chart names, sub-chart names].
    // Volume needs the instrument to have volume data, unless it stands among the price charts.
    static QList<QStringList> indicatorTitles(bool hasVolume);

    void reloadTitles(bool hasVolume);
    const QList<QStringList>& titles() const { return m_titles; }
    bool hasVolume() const { return m_hasVolume; }
    // What a tap on a name does.
    void didSelect(int section, int item);
    kit::CollectionView* collectionView() const { return m_collectionView; }

protected:
    void layoutSubviews() override;

private:
    class Source;
    Placement m_placement;
    QSizeF m_laidOutSize;
    bool m_hasVolume = true;
    QList<QStringList> m_titles;
    kit::CollectionView* m_collectionView;
    std::unique_ptr<Source> m_source;
};
