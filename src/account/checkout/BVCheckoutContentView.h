#pragma once

#include "kit/View.h"
#include "kit/control/Button.h"
#include "rx/BehaviorRelay.h"
#include "rx/DisposeBag.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QMetaObject>
#include <functional>
#include <optional>

class BVQRCode;
class BVQRCodeView;
class QRegularExpression;
class QUrl;

namespace kit {
class AttributedText;
struct TextAttachment;
class ConstraintMaker;
class ImageView;
class Label;
} // namespace kit

// The add-photo tile of a checkout's voucher area: a plus over "上传凭证" on a rounded tile.
class BVCryptoCheckoutContentButton : public kit::Button {
    Q_OBJECT
public:
    explicit BVCryptoCheckoutContentButton(QWidget* parent = nullptr);
    kit::ImageView* iconImageView() const { return m_icon; }
    kit::Label* tipsLabel() const { return m_tips; }

private:
    kit::ImageView* m_icon = nullptr;
    kit::Label* m_tips = nullptr;
};

// What the bank and crypto checkout cards share: the payment QR code with its save button and
// long-press sheet, the pay button, and the voucher area that takes the pay button's place on a
// return to the app (the add tile, the chosen photo with its delete button, submit). The screen
// reads the chosen photo from `selectImage` and drives the submit button; the card does the rest.
// Its rows are a list laid out top to bottom, each view by its own rule.
class BVCheckoutContentView : public kit::View {
    Q_OBJECT
public:
    ~BVCheckoutContentView() override;

    // The chosen voucher photo, none when there is none.
    rx::BehaviorRelay<std::optional<QImage>> selectImage{std::nullopt};

    BVQRCodeView* codeImageView() const { return m_code; }
    kit::Button* saveButton() const { return m_save; }
    kit::Button* payButton() const { return m_pay; }
    BVCryptoCheckoutContentButton* addButton() const { return m_add; }
    kit::ImageView* showImageView() const { return m_showImage; }
    kit::Button* deleteButton() const { return m_delete; }
    kit::Button* submitButton() const { return m_submit; }
    // The views on show, top to bottom.
    const QList<kit::View*>& showSubViews() const { return m_showSubViews; }
    bool showsVoucherArea() const { return m_showSubViews.contains(m_submit); }
    // Whether the code view holds a real code (not the placeholder of one loading or failed).
    bool hasLoadedCode() const { return m_codeLoaded; }
    // The code as it is saved: the picture drawn or loaded; null before one came.
    QImage codePicture() const { return m_codeLoaded ? m_codePicture : QImage(); }

    // Saves the code shown to the album: only a real code, never a placeholder.
    void saveQRCodeImage();
    void presentSaveSheet();

signals:
    // The rows changed: the card's height follows.
    void rowsChanged();

protected:
    explicit BVCheckoutContentView(QWidget* parent = nullptr);

    // The pay button's place goes to the voucher area; called on a return to the app.
    virtual void revealVoucherArea() = 0;
    // Removes every row and adds the views of `showSubViews` in order, each placed by placeRow.
    void layoutShownRows();
    virtual void placeRow(kit::View* row, kit::View* previous, kit::ConstraintMaker& make) = 0;
    // Shows a code drawn here (a null one leaves the old), or one loaded from its address (the
    // placeholder until it came).
    void showCode(const BVQRCode& code);
    void loadCode(const QUrl& url);
    void setShowSubViews(const QList<kit::View*>& rows);
    QList<kit::View*> voucherViews() const;
    // The voucher views placed under `anchor`, the add tile `addHeight` high.
    void placeVoucherRow(kit::View* row, kit::View* anchor, double anchorGap, double addHeight, kit::ConstraintMaker& make);
    void showSelectedPhoto();
    rx::DisposeBag m_bag;

private:
    void addAction();
    void deleteButtonAction();

    BVQRCodeView* m_code = nullptr;
    kit::Button* m_save = nullptr;
    kit::Button* m_pay = nullptr;
    BVCryptoCheckoutContentButton* m_add = nullptr;
    kit::ImageView* m_showImage = nullptr;
    kit::Button* m_delete = nullptr;
    kit::Button* m_submit = nullptr;
    QList<kit::View*> m_showSubViews;
    std::optional<QImage> m_selectedPhoto;
    QString m_selectedAsset;  // the album file of the chosen photo
    QImage m_codePicture;
    bool m_codeLoaded = false;
    int m_codeLoad = 0;
    QMetaObject::Connection m_foreground;
};

// A blue button of a checkout card: white medium title over the accent colour, rounded.
kit::Button* checkoutCardButton(const QString& source, double cornerRadius);
// A copy button: the copy icon, its touch area grown.
kit::Button* checkoutCopyButton();
// The same as a picture at the end of a line, centred on `font`.
kit::TextAttachment checkoutCopyAttachment(const QFont& font, std::function<void()> copy);
// `text` in the regular font at 12 with `lineSpacing`; every match of `patterns` and the first
// occurrence of each of `firstWords` in `highlight`. An invalid or empty pattern marks nothing.
kit::AttributedText checkoutTipsText(const QString& text, const QColor& base, double lineSpacing, const QList<QRegularExpression>& patterns,
                                     const QColor& highlight, const QStringList& firstWords = {});
