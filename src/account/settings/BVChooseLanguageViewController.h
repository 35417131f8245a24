#pragma once

#include "base/screen/BVBaseViewController.h"
#include "foundation/BVLanguageManager.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "rx/PublishRelay.h"
#include "rx/Rx.h"

#include <QPointer>

class BVChooseLanguageViewModel;
namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// A language row: the flag, the language's own name and the check mark of the chosen one. It lays
// itself out in the direction of the interface language, again after every change of language.
class BVChooseLanguageCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVChooseLanguageCell(const QString& identifier);
    ~BVChooseLanguageCell() override;
    kit::Label* iconLabel() const { return m_iconLabel; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* stateImageView() const { return m_stateImageView; }
    kit::View* lineView() const { return m_lineView; }
    // Shows a row's flag, name and check mark; the name's width is measured again at the next
    // layout pass, as a reused row may have held a shorter name.
    void configure(const QString& flag, const QString& name, bool checked);

protected:
    void layoutSubviews() override;

private:
    void applyDirection();

    kit::Label* m_iconLabel;
    kit::Label* m_titleLabel;
    kit::ImageView* m_stateImageView;
    kit::View* m_lineView;
    bool m_rightToLeft = false;
    quint64 m_observer = 0;
};

// Builds the interface again after a change of language: the window's root goes, a new tab bar
// takes its place, then "languageDidChange" is posted.
void rebuildRootAfterLanguageChange();

// "选择语言": the language list and Done. Done acts only for another language than the one in use;
// when the view model reports the change done, the interface is built again in the new language.
class BVChooseLanguageViewController : public BVBaseViewController<BVChooseLanguageViewModel>,
                                       public kit::CollectionViewDataSource,
                                       public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
public:
    explicit BVChooseLanguageViewController(QObject* parent = nullptr);
    ~BVChooseLanguageViewController() override;

    kit::CollectionView* collectionView() const { return m_collectionView; }
    kit::Button* rightButton() const { return m_rightButton; }
    BVChooseLanguageCell* row(int index) const;

    int numberOfItems(kit::CollectionView*, int) override { return int(m_list.size()); }
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath path) override;
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { m_itemSelect.accept(path.item()); }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override { return 0; }

protected:
    void viewDidLoad() override;

private:
    void bindViewModel();
    void applyButtonAlpha(double alpha);

    QList<BVChooseLanguageModel> m_list;
    QPointer<kit::CollectionView> m_collectionView;
    kit::Button* m_rightButton = nullptr;
    rx::PublishRelay<int> m_itemSelect;
    rx::PublishRelay<rx::Unit> m_doneTrigger;
    rx::DisposeBag m_bag;
};
