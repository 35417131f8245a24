#pragma once

#include "account/checkout/BVCheckoutModels.h"
#include "base/sheet/BVPanModalPresentable.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/controller/ViewController.h"

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

namespace kit {
class Button;
class CollectionView;
class ImageView;
class Label;
} // namespace kit

// The "推荐" badge in the top leading corner of a method or group card.
class BVDepositTagView : public kit::View {
    Q_OBJECT
public:
    explicit BVDepositTagView(QWidget* parent = nullptr);
    kit::Label* stateLabel() const { return m_stateLabel; }

private:
    kit::Label* m_stateLabel = nullptr;
};

// A method card: logo, name, description, and a check mark (no banks) or an arrow (banks).
class BVDepositWaysCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVDepositWaysCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    bool isCheck = false;
    void configure(const BVDepositWayModel& model);
    void updateCheckStyle();

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* tipsLabel() const { return m_tipsLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    kit::ImageView* arrowImageView() const { return m_arrowImageView; }
    BVDepositTagView* tagView() const { return m_tagView; }
    kit::ImageView* wayIconImageView() const { return m_wayIconImageView; }
    // Takes the fonts, the logo's corner and the constraints' lengths anew at the screen's width.
    void layoutSubviews() override;

private:
    void applyScaledLengths();
    kit::ImageView* m_wayIconImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    BVDepositTagView* m_tagView = nullptr;
    kit::ImageView* m_iconImageView = nullptr;
    kit::ImageView* m_arrowImageView = nullptr;
    kit::Label* m_tipsLabel = nullptr;
    double m_scaledWidth = 0;  // the screen width the lengths were taken at
};

// A group card: logo, name and an arrow that is always shown.
class BVDepositWaysTitleCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVDepositWaysTitleCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    bool isCheck = false;
    void configure(const BVPayinfoGroup& model);
    void updateCheckStyle();

    kit::Label* titleLabel() const { return m_titleLabel; }
    BVDepositTagView* tagView() const { return m_tagView; }

private:
    kit::ImageView* m_wayIconImageView = nullptr;
    kit::Label* m_titleLabel = nullptr;
    BVDepositTagView* m_tagView = nullptr;
    kit::ImageView* m_arrowImageView = nullptr;
};

// A bank of a method's bank list.
class BVDepositBankListCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVDepositBankListCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);
    bool isCheck() const { return m_isCheck; }
    void setCheck(bool check);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }
    // Takes the font and the constraints' lengths anew at the screen's width.
    void layoutSubviews() override;

private:
    bool m_isCheck = false;
    kit::Label* m_titleLabel = nullptr;
    kit::ImageView* m_iconImageView = nullptr;
    double m_scaledWidth = 0;
};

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

// The methods of one group (or of a flat list), one card each. A method with banks opens the bank
// list over this sheet; one without reports (row, bank) and closes the sheet.
class BVDepositWaysViewController : public BVDepositSheetFrame {
    Q_OBJECT
public:
    std::function<void(int row, int bank)> callBack;
    std::function<void()> dismissCallBack;
    bool dismissAnimation = true;
    int selectIndex = 0;
    int bankListSelectIndex = 0;
    QList<BVDepositWayModel> wayModels;

    BVPanModalBackgroundConfig backgroundConfig() const override;

protected:
    QString sheetTitle() const override;
    int rowCount() const override { return int(wayModels.size()); }
    int initialRow() const override { return selectIndex; }
    QString reuseIdentifier(int) const override;
    void configureRow(kit::CollectionViewCell* cell, int row) const override;
    double rowHeight(int row) const override;
    void didTapRow(int row) override;
    void registerCells(kit::CollectionView* list) override;
};

// The grouped method chooser of the deposit page: single methods and groups, each 60 high. A
// group opens its methods over this sheet, a method with banks its bank list; every choice is
// reported as (row, method within the group, bank).
class BVDepositWaysViewControllerV2 : public BVDepositSheetFrame {
    Q_OBJECT
public:
    std::function<void(int row, int way, int bank)> callBack;
    int selectIndex1 = 0;
    int selectIndex2 = 0;
    int selectIndex3 = 0;
    QList<BVDepositWayListItem> wayModels;

protected:
    QString sheetTitle() const override;
    int rowCount() const override { return int(wayModels.size()); }
    int initialRow() const override { return selectIndex1; }
    QString reuseIdentifier(int row) const override;
    void configureRow(kit::CollectionViewCell* cell, int row) const override;
    double rowHeight(int row) const override;
    void didTapRow(int row) override;
    void registerCells(kit::CollectionView* list) override;
};

// The banks of one method under its name; the first tap reports the bank and closes the sheet at
// once. The page behind is not dimmed a second time.
class BVDepositBankListViewController : public BVDepositSheetFrame {
    Q_OBJECT
public:
    std::function<void(int bank)> callBack;
    std::function<void()> dismissCallBack;
    int bankListSelectIndex = 0;
    QList<BVBanklistArr> bankList;
    QString titleStr;

    BVPanModalBackgroundConfig backgroundConfig() const override;

protected:
    QString sheetTitle() const override { return titleStr; }
    int rowCount() const override { return int(bankList.size()); }
    int initialRow() const override { return bankListSelectIndex; }
    QString reuseIdentifier(int) const override;
    void configureRow(kit::CollectionViewCell* cell, int row) const override;
    double rowHeight(int row) const override;
    void didTapRow(int row) override;
    void registerCells(kit::CollectionView* list) override;
};
