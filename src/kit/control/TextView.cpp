#include "kit/control/TextView.h"

#include "kit/Font.h"
#include "kit/ViewPrivate.h"
#include "rx/Rx.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPointer>

namespace kit {

struct TextView::Private : View::Private {
    QPlainTextEdit* edit = nullptr;
    bool fromCode = false;
    rx::PublishSubject<rx::Unit> changed;
};

TextView::TextView(QWidget* parent) : View(std::make_unique<Private>(), parent) {
    auto* d = d_func();
    d->edit = new QPlainTextEdit(this);
    d->edit->setFrameShape(QFrame::NoFrame);
    d->edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    d->edit->setFont(systemFont(17));
    d->edit->setFocusPolicy(Qt::ClickFocus);  // as a text field: by a tap or by code only
    d->edit->installEventFilter(this);
    connect(d->edit, &QPlainTextEdit::textChanged, this, [d] {
        if (d->fromCode) return;
        d->changed.onNext(rx::Unit{});
    });
}

TextView::~TextView() { d_func()->changed.onCompleted(); }

TextView::Private* TextView::d_func() const { return static_cast<Private*>(viewPrivate()); }

QString TextView::text() const { return d_func()->edit->toPlainText(); }
void TextView::setText(const QString& text) {
    auto* d = d_func();
    d->fromCode = true;
    d->edit->setPlainText(text);
    d->fromCode = false;
}
void TextView::setPlaceholder(const QString& text) { d_func()->edit->setPlaceholderText(text); }
void TextView::setFont(const QFont& font) { d_func()->edit->setFont(font); }
void TextView::setTextColor(const QColor& c) {
    auto* d = d_func();
    QPalette pal = d->edit->palette();
    pal.setColor(QPalette::Text, c);
    d->edit->setPalette(pal);
}
void TextView::setEditable(bool on) { d_func()->edit->setReadOnly(!on); }
void TextView::setTextInset(double inset) { d_func()->edit->document()->setDocumentMargin(inset); }
void TextView::setShowsVerticalScrollIndicator(bool shows) {
    d_func()->edit->setVerticalScrollBarPolicy(shows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

rx::Observable<QString> TextView::textValues() const {
    QPointer<const TextView> self(this);
    auto changes = d_func()->changed.asObservable();
    return rx::deferred<QString>([self, changes] {
        const QString now = self ? self->text() : QString();
        return changes.map([self](const rx::Unit&) { return self ? self->text() : QString(); }).startWith(now);
    });
}

void TextView::layoutSubviews() { d_func()->edit->setGeometry(bounds().toAlignedRect()); }

bool TextView::eventFilter(QObject* watched, QEvent* e) {
    if (watched == d_func()->edit) {
        if (e->type() == QEvent::FocusIn && didBeginEditing) didBeginEditing();
        if (e->type() == QEvent::FocusOut && didEndEditing) didEndEditing();
    }
    return View::eventFilter(watched, e);
}

} // namespace kit

#include "moc_TextView.cpp"
