#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/View.h"
#include "kit/controller/ViewController.h"
#include "rx/BehaviorRelay.h"
#include "trade/strategies/BVAIStrategyModel.h"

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

// The running strategies of one instrument as a bottom sheet of cards; a pick closes the sheet and
// then hands the strategy to the owner.
class BVAIStrategyListViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    explicit BVAIStrategyListViewController(const QList<BVAIStrategyModel>& models);
    ~BVAIStrategyListViewController() override;

    std::function<void(const BVAIStrategyModel&)> onSelectStrategy;
    const QList<BVAIStrategyModel>& models() const { return m_models; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::CollectionView* collectionView() const { return m_collectionView; }
    void pick(const BVAIStrategyModel& model);

    // The sheet's top below the screen's top for `count` strategies.
    static double topOffset(int count);
    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override;
    double topCornerRadius() const override { return 20; }
    bool showsIndicator() const override { return false; }

protected:
    void viewDidLoad() override;

private:
    QList<BVAIStrategyModel> m_models;
    kit::Label* m_titleLabel = nullptr;
    kit::CollectionView* m_collectionView = nullptr;
    std::unique_ptr<BVAIStrategyListPresenter> m_presenter;
};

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
