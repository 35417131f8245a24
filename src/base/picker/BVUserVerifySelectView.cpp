/*
 * Links a choice row to a text picker: a tap opens a sheet, and confirming it publishes the text
 * but leaves the title and `selectIndex` to the owner.
 */
#include "base/picker/BVUserVerifySelectView.h"

#include "base/picker/BVTextPickerSheet.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"

BVUserVerifySelectView::BVUserVerifySelectView(const QStringList& options, QWidget* parent)
    : BVSelectRowView(parent), m_options(options) {
    setTappable(true);
}

BVUserVerifySelectView::BVUserVerifySelectView(QWidget* parent) : BVSelectRowView(parent) {}

BVUserVerifySelectView::~BVUserVerifySelectView() = default;

void BVUserVerifySelectView::setValueText(const std::optional<QString>& text) { showValue(text.value_or(QString())); }

void BVUserVerifySelectView::setDisplayValue(const QString& text) {
    // `indexOf` gives -1 for an unlisted text, raised here to 0, so the title can show a text the
    // picker doesn't hold.
    selectIndex = std::max(0, int(m_options.indexOf(text)));
    showValue(text);
}

void BVUserVerifySelectView::setSelectable(bool on) {
    setUserInteractionEnabled(on);
    iconImageView()->setHidden(!on);
}

void BVUserVerifySelectView::tapped() {
    // `performTap` can arrive here without a touch, so the flag is checked again.
    if (!isUserInteractionEnabled()) return;
    auto* sheet = new BVTextPickerSheet(m_options, selectIndex);
    // The sheet may be confirmed after the row is destroyed.
    QPointer<BVUserVerifySelectView> weak(this);
    sheet->onDone = [weak](int, const QString& text) {
        if (weak) weak->selectValue.accept(text);
    };
    m_picker = sheet;
    sheet->showOverTopScreen();
}
BVTextPickerSheet* BVUserVerifySelectView::openPicker() const { return m_picker; }

#include "moc_BVUserVerifySelectView.cpp"
