/*
 * Shows the channel names in a select row and turns a picked index back into that channel's id.
 */
#include "account/withdraw/BVBankAuthChannelCell.h"

#include "kit/text/Label.h"
#include "sys/Localization.h"

void BVBankAuthChannelCell::configure(const QList<BVWithdrawalChannel>& options, const QString& selectedName,
                                      std::function<void(const QString&)> onChange) {
    titleLabel()->setText(sys::localized(QStringLiteral("渠道")));
    QStringList names;
    for (const BVWithdrawalChannel& channel : options) names.append(channel.name);
    // The names follow the order of options, so index 1 stands for options.at(1).
    configureChoice(names, selectedName, [onChange, options](int index, const QString&) {
        if (onChange && index < options.size()) onChange(options.at(index).id);
    }, false);
}

#include "moc_BVBankAuthChannelCell.cpp"
