#pragma once

#include "kit/View.h"
#include "rx/DisposeBag.h"
#include "rx/PublishSubject.h"

#include <QList>
#include <QStringList>

namespace kit {
class Button;
} // namespace kit

// What the e-mail strip offers for a typed account: hidden for digits, texts without letters and
// texts that end in a known domain; else the domains that continue what follows the first "@".
struct BVEmailSuggestions {
    bool visible = false;
    QStringList suffixes;
};
BVEmailSuggestions emailSuggestions(const QString& text);
// The account with its domain replaced by `suffix`.
QString completeEmail(const QString& text, const QString& suffix);

// The chips of domain suggestions above the keyboard while the account field is edited.
class BVLoginEmailTipsView : public kit::View {
    Q_OBJECT
public:
    explicit BVLoginEmailTipsView(QWidget* parent = nullptr);
    void show(const QString& text);
    rx::PublishSubject<QString> contentOutput;  // the completed account after a tap
    void layoutSubviews() override;

private:
    QString m_text;
    QList<kit::Button*> m_chips;
    rx::DisposeBag m_bag;
};
