#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QPointer>
#include <memory>

namespace kit {
class Button;
class CollectionView;
class CollectionViewCell;
class Label;
} // namespace kit

// The frame the deposit sheets share: title, close button and a list of cards, scrolled once to
// the chosen card. When the last of the deposit sheets stacked over the page is about to close it
// posts "DepositWaysTriangle", on which the method switcher turns its triangle back; a sheet that
// another covers, or that closes back onto one beneath, posts nothing, so the triangle points
// down exactly when no sheet is left. Subclasses give the rows and what a tap does.
class BVDepositSheetFrame : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
public:
    BVDepositSheetFrame();
    ~BVDepositSheetFrame() override;

    kit::CollectionView* collectionView() const;
    kit::Button* closeButton() const { return m_closeButton; }
    kit::Label* titleLabel() const { return m_titleLabel; }
    // Taps the row as the user would (the list's own selection calls it too).
    void tapRow(int row) { didTapRow(row); }

    BVPanModalFormHeight longForm() const override;
    kit::ScrollView* trackedScrollView() const override;
    bool allowsDragToDismiss() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }
    bool playsPresentationHaptic() const override { return false; }
    void sheetWillDismiss() override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    virtual QString sheetTitle() const = 0;
    virtual int rowCount() const = 0;
    virtual int initialRow() const = 0;
    virtual QString reuseIdentifier(int row) const = 0;
    virtual void configureRow(kit::CollectionViewCell* cell, int row) const = 0;
    virtual double rowHeight(int row) const = 0;
    virtual void didTapRow(int row) = 0;
    // The list's cards; each subclass registers the kinds it shows.
    virtual void registerCells(kit::CollectionView* list) = 0;

    void reloadRows();
    // Presents `sheet` over this one.
    void presentOver(kit::ViewController* sheet);

private:
    struct Rows;
    std::unique_ptr<Rows> m_rows;
    QPointer<kit::CollectionView> m_collectionView;
    kit::Label* m_titleLabel = nullptr;
    kit::Button* m_closeButton = nullptr;
    bool m_didScrollToInitial = false;
    double m_scaledWidth = 0;  // the screen width the frame's lengths were taken at
};
