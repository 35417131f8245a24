#pragma once

#include "base/screen/BaseViewController.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionViewCell.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace kit {
class Button;
class ImageView;
class Label;
} // namespace kit

// The header of a market settings section: its title and, over the price display section, the
// button that explains it.
class BVMarketSettingsHeaderView : public kit::CollectionReusableView {
    Q_OBJECT
public:
    explicit BVMarketSettingsHeaderView(const QString& identifier);
    void setTitle(const QString& title, bool showsInfo);
    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Button* infoButton() const { return m_infoButton; }

protected:
    void layoutSubviews() override;

private:
    kit::Label* m_titleLabel;
    kit::Button* m_infoButton;
};

// A market settings option: a title, an optional second line, two tinted icons (rise and fall)
// or a preview picture, and the check mark of the chosen one.
class BVMarketSettingsCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    enum class Kind { price, riseFall, palette };
    explicit BVMarketSettingsCell(const QString& identifier, Kind kind);

    // A price option: the title and which price the K-line is drawn with.
    void configurePrice(const QString& title, bool isCheck);
    // A rise/fall option: row 0 rises in the palette's first colour, row 1 in its second.
    void configure(int index, const QList<QColor>& colors, bool isCheck);
    // A palette option: its name and its preview, by theme.
    void configurePalette(const QString& title, const QString& image, bool isCheck);

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* subTitleLabel() const { return m_subTitleLabel; }
    kit::ImageView* checkImageView() const { return m_checkImageView; }
    kit::ImageView* upImageView() const { return m_upImageView; }
    kit::ImageView* downImageView() const { return m_downImageView; }
    kit::ImageView* iconImageView() const { return m_iconImageView; }

protected:
    void layoutSubviews() override;

private:
    Kind m_kind;
    kit::Label* m_titleLabel;
    kit::Label* m_subTitleLabel;
    kit::Label* m_fallLabel;
    kit::ImageView* m_checkImageView;
    kit::ImageView* m_upImageView;
    kit::ImageView* m_downImageView;
    kit::ImageView* m_iconImageView;
};

// "行情设置": which price is shown (buy or sell), whether rises take the palette's first or second
// colour, and which of five palettes. A choice is stored at once, the colour manager reloads, every
// price redraws on the notification, and a screen opened from the chart closes itself.
class BVMarketSettingsViewController : public BaseViewController,
                                       public kit::CollectionViewDataSource,
                                       public kit::CollectionViewDelegateFlowLayout {
    Q_OBJECT
    Q_PROPERTY(bool isFromTrade MEMBER isFromTrade)
public:
    explicit BVMarketSettingsViewController(QObject* parent = nullptr);
    ~BVMarketSettingsViewController() override;

    bool isFromTrade = false;

    // Stored values as the screen reads them: an index no option has reads as the default rule
    // (palette outside 0-4: 0; rise/fall other than 0: 1; price other than 1: 0).
    static int storedPriceDisplay();
    static int storedTradeType();
    static int storedColorPreference();
    // The preview of palette `index` for a rise/fall choice, without its theme suffix.
    static QString previewImage(int index, int tradeType);

    kit::CollectionView* collectionView() const { return m_collectionView; }
    BVMarketSettingsCell* row(int section, int item) const;
    void choose(int section, int item);

    int numberOfSections(kit::CollectionView*) override { return 3; }
    int numberOfItems(kit::CollectionView*, int section) override { return section == 2 ? 5 : 2; }
    kit::CollectionViewCell* cellForItem(kit::CollectionView*, kit::IndexPath path) override;
    kit::CollectionReusableView* viewForSupplementaryElement(kit::CollectionView*, const QString& kind, kit::IndexPath path) override;
    void didSelectItem(kit::CollectionView*, kit::IndexPath path) override { choose(path.section, path.item()); }
    std::optional<QSizeF> sizeForItem(kit::CollectionView*, kit::CollectionViewLayout*, kit::IndexPath path) override;
    std::optional<kit::Insets> insetForSection(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumLineSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<double> minimumInteritemSpacing(kit::CollectionView*, kit::CollectionViewLayout*, int) override;
    std::optional<QSizeF> referenceSizeForHeader(kit::CollectionView*, kit::CollectionViewLayout*, int) override;

protected:
    void viewDidLoad() override;

private:
    QList<QList<QColor>> m_colors;
    QPointer<kit::CollectionView> m_collectionView;
};
