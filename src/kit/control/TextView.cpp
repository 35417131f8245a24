#include "kit/control/TextView.h"

#include "kit/Font.h"
#include "rx/Rx.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPointer>

namespace kit {

struct TextView::Private {
    QPlainTextEdit* edit = nullptr;
    bool fromCode = false;
    rx::PublishSubject<rx::Unit> changed;
};

TextView::TextView(QWidget* parent) : View(parent), p(std::make_unique<Private>()) {
    p->edit = new QPlainTextEdit(this);
    p->edit->setFrameShape(QFrame::NoFrame);
    p->edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    p->edit->setFont(systemFont(17));
    p->edit->installEventFilter(this);
    connect(p->edit, &QPlainTextEdit::textChanged, this, [this] {
        if (p->fromCode) return;
        p->changed.onNext(rx::Unit{});
    });
}

TextView::~TextView() { p->changed.onCompleted(); }

QString TextView::text() const { return p->edit->toPlainText(); }
void TextView::setText(const QString& text) {
    p->fromCode = true;
    p->edit->setPlainText(text);
    p->fromCode = false;
}
void TextView::setPlaceholder(const QString& text) { p->edit->setPlaceholderText(text); }
void TextView::setFont(const QFont& font) { p->edit->setFont(font); }
void TextView::setTextColor(const QColor& c) {
    QPalette pal = p->edit->palette();
    pal.setColor(QPalette::Text, c);
    p->edit->setPalette(pal);
}
void TextView::setEditable(bool on) { p->edit->setReadOnly(!on); }

rx::Observable<QString> TextView::textValues() const {
    QPointer<const TextView> self(this);
    auto changes = p->changed.asObservable();
    return rx::deferred<QString>([self, changes] {
        const QString now = self ? self->text() : QString();
        return changes.map([self](const rx::Unit&) { return self ? self->text() : QString(); }).startWith(now);
    });
}

void TextView::layoutSubviews() { p->edit->setGeometry(bounds().toAlignedRect()); }

bool TextView::eventFilter(QObject* watched, QEvent* e) {
    if (watched == p->edit) {
        if (e->type() == QEvent::FocusIn && didBeginEditing) didBeginEditing();
        if (e->type() == QEvent::FocusOut && didEndEditing) didEndEditing();
    }
    return View::eventFilter(watched, e);
}

} // namespace kit
