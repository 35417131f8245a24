/*
 * Keeps one select row in the cell and passes its picks on. configureChoice drops the old
 * subscription, installs a new row through installSelectView and subscribes when there are at
 * least two options; prepareForReuse undoes both.
 */
#include "account/withdraw/BVBankAuthChoiceCell.h"

#include "account/withdraw/BVBankAuthCellParts.h"
#include "rx/Rx.h"

#include <algorithm>

kit::View* BVBankAuthChoiceCell::valueView() const { return m_selectView.data(); }

void BVBankAuthChoiceCell::removeSelectView() {
    if (!m_selectView) return;
    m_selectView->removeFromSuperview();
    m_selectView->deleteLater();
    m_selectView = nullptr;
}

void BVBankAuthChoiceCell::prepareForReuse() {
    BVBankAuthFieldBaseCell::prepareForReuse();
    removeSelectView();
}

void BVBankAuthChoiceCell::installSelectView(const QStringList& options, const QString& value) {
    removeSelectView();
    auto* row = new BVUserVerifySelectView(options);
    if (!value.isEmpty()) row->setDisplayValue(value);
    BVBankAuthCellParts::fillContainer(row, contentContainer());
    m_selectView = row;
}

void BVBankAuthChoiceCell::configureChoice(const QStringList& options, const QString& value,
                                           std::function<void(int, const QString&)> chosen, bool showsChoice) {
    bag = rx::DisposeBag();
    const bool choosable = options.size() > 1;
    // A sole option is shown even when value differs: {"USD"} with "EUR" shows "USD", while an
    // empty list leaves "EUR" on show.
    installSelectView(options, choosable || !options.isEmpty() ? (choosable ? value : options.first()) : value);
    m_selectView->setSelectable(choosable);
    if (!choosable) return;
    QPointer<BVUserVerifySelectView> row = m_selectView;
    bag.insert(m_selectView->selectValue.asObservable().skip(1).subscribe([row, options, chosen, showsChoice](const QString& text) {
        if (showsChoice && row) row->setDisplayValue(text);
        // indexOf gives -1 for a text outside the options, which max turns into 0, so the index is
        // never negative.
        if (chosen) chosen(std::max(0, int(options.indexOf(text))), text);
    }));
}

#include "moc_BVBankAuthChoiceCell.cpp"
