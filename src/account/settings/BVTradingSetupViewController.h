#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

namespace kit {
class Button;
class ImageView;
class Label;
class Switch;
} // namespace kit

// A trade settings row that leads on: title and arrow.
class BVTradingSetupOneCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVTradingSetupOneCell(const QString& identifier);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::ImageView* m_arrowImageView;
    kit::View* m_lineView;
};

// A trade settings switch row: title, the button that explains it and the switch. Its tag (0 quick
// close, 1 quick open, 2 margin reminder) says what the switch and the button do.
class BVTradingSetupTwoCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVTradingSetupTwoCell(const QString& identifier);
    std::function<void(int tag)> didTapInfo;
    std::function<void(int tag, kit::Switch* stateSwitch)> stateSwitchAction;
    // The stored value the row showed when last configured.
    std::optional<bool> stateed;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* infoButton() const { return m_infoButton; }
    kit::Switch* stateSwitch() const { return m_stateSwitch; }
    kit::View* lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Button* m_infoButton;
    kit::Switch* m_stateSwitch;
    kit::View* m_lineView;
};

// "交易设置": chart type and indicator settings, and three switches: quick close and quick open
// (each switched on only after its confirmation sheet) and the margin-level reminder. The stored
// values are the state: rows show them each time they are configured.
class BVTradingSetupViewController : public BaseViewController,
                                     public kit::CollectionViewDataSource,
                                     public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    explicit BVTradingSetupViewController(QObject* parent = nullptr);
    ~BVTradingSetupViewController() override;

    kit::CollectionView* collectionView() const { return m_collectionView; }
    kit::CollectionViewCell* row(int section, int item) const;

    void switchChanged(int tag, kit::Switch* stateSwitch);
    void didTapInfo(int index);

    int numberOfSections(kit::CollectionView*) override { return int(m_list.size()); }
    int numberOfItems(kit::CollectionView*, int section) override { return int(m_list.value(section).size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath path) override;
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override;
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;

protected:
    void viewDidLoad() override;

private:
    // Presents the confirmation sheet `name`; confirming turns the switch on and runs `confirmed`.
    void confirmThenSwitchOn(const QString& name, kit::Switch* stateSwitch, std::function<void()> confirmed);
    void presentSheet(const QString& name);

    QList<QStringList> m_list;
    QPointer<kit::CollectionView> m_collectionView;
};
