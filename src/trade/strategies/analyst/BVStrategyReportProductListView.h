#pragma once

#include "kit/View.h"

#include <memory>

namespace kit {
class Button;
class CollectionView;
class GradientView;
class Label;
} // namespace kit

// The instrument card of the report's header: the report date on a band, a subscribe button and
// five rows.
class BVStrategyReportProductListView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyReportProductListView(QWidget* parent = nullptr);
    ~BVStrategyReportProductListView() override;
    kit::GradientView* gradientView = nullptr;
    kit::Label* timeLabel = nullptr;
    kit::Button* subscrilbeButton = nullptr;
    kit::CollectionView* collectionView = nullptr;

private:
    struct Rows;
    std::unique_ptr<Rows> m_rows;
};
