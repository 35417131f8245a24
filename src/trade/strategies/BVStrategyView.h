#pragma once

#include "kit/View.h"
#include "rx/BehaviorRelay.h"
#include "trade/strategies/ai/BVAIStrategyModel.h"

#include <QList>
#include <functional>
#include <memory>

class BVAIStrategyCardHead;
class BVAIStrategyLevelsBody;
class BVAIStrategyListPresenter;
namespace kit {
class Button;
class CollectionView;
class ImageView;
class Label;
} // namespace kit

// The instrument page's AI strategy card: the number of running strategies in its head (a tap
// there opens the sheet of all of them) and the first strategy in its body (a tap opens its detail).
class BVTradeAIStrategyView : public kit::View {
    Q_OBJECT
public:
    explicit BVTradeAIStrategyView(QWidget* parent = nullptr);
    ~BVTradeAIStrategyView() override;
    // A non-empty list.
    void configure(const QList<BVAIStrategyModel>& models);
    void showAllStrategies();
    void showDetailStrategies();

    QString detailId() const { return m_detailId; }
    kit::Label* numberLabel() const { return m_numberLabel; }
    kit::ImageView* numberArrowView() const { return m_numberArrowView; }
    BVAIStrategyCardHead& head() const { return *m_head; }

private:
    QList<BVAIStrategyModel> m_models;
    QString m_detailId;
    kit::Label* m_numberLabel;
    kit::ImageView* m_numberArrowView;
    std::unique_ptr<BVAIStrategyCardHead> m_head;
    std::unique_ptr<BVAIStrategyLevelsBody> m_body;
};

// The instrument page's strategy section: title, the AI strategy card, the source note with its
// disclaimer button. Hidden without strategies; it tells the page the height it needs.
class BVStrategyView : public kit::View {
    Q_OBJECT
public:
    explicit BVStrategyView(QWidget* parent = nullptr);
    void configure(const QList<BVAIStrategyModel>& models);

    rx::BehaviorRelay<double> strategyHeight{0};
    double tipHeight() const { return m_tipHeight; }
    BVTradeAIStrategyView* aiStrategyView() const { return m_card; }
    kit::Button* warnButton() const { return m_warnButton; }

private:
    BVTradeAIStrategyView* m_card;
    kit::Button* m_warnButton;
    double m_tipHeight = 0;
};

namespace BVStrategySection {
// Installs the section into the instrument page's strategy place.
void install();
}
