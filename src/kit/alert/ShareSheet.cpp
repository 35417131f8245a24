/*
 * Builds an action sheet out of a list of variants and, on the share action, turns them into files
 * on disk. The constructor wires two actions that both end in `completion`: sharing first runs
 * save() and passes on its result, cancelling passes false. save() publishes its record on one
 * relay for the whole process, which saved() exposes, so observers hear of a save from any sheet.
 * A direct call of save() reaches those observers but not `completion`.
 */
#include "kit/alert/ShareSheet.h"

#include "rx/Rx.h"
#include "sys/DataFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QUrl>

namespace kit {

namespace {

rx::PublishRelay<ShareRecord>& relay() {
    static rx::PublishRelay<ShareRecord> r;
    return r;
}

// The texts and links shown in the sheet; pictures are counted by the files they become.
QString preview(const QVariantList& items) {
    QStringList lines;
    for (const QVariant& item : items) {
        if (item.typeId() == QMetaType::QString) lines << item.toString().left(120);
        else if (item.typeId() == QMetaType::QUrl) lines << item.toUrl().toString();
    }
    return lines.join(QLatin1Char('\n'));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // flush() is checked as well, because QFile buffers and a full disk may show up only then.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace

// preview(items) still sees the full list here: the base is constructed before m_items moves the
// parameter away.
ShareSheet::ShareSheet(QVariantList items, QObject* parent)
    : AlertController(QStringLiteral("分享"), preview(items), AlertControllerStyle::ActionSheet, parent),
      m_items(std::move(items)) {
    // The handlers run after the dismissal, when the sheet may already be deleted; the guard then
    // reads null.
    QPointer<ShareSheet> self(this);
    addAction({QStringLiteral("分享"), AlertActionStyle::Default, [self] {
                   if (!self) return;
                   const bool ok = self->save().complete;
                   if (self->completion) self->completion(ok);
               }});
    addAction({QStringLiteral("取消"), AlertActionStyle::Cancel, [self] {
                   if (self && self->completion) self->completion(false);
               }});
}

ShareSheet::~ShareSheet() = default;

const QVariantList& ShareSheet::items() const { return m_items; }

QString ShareSheet::folder() { return sys::DataFolder::filePath(QStringLiteral("Shared")); }

ShareRecord ShareSheet::save() {
    // Keeps folders apart when two saves fall in the same millisecond, since mkpath also succeeds
    // on an existing folder.
    static int serial = 0;
    ShareRecord record;
    record.folder = QStringLiteral("%1/%2-%3")
                        .arg(folder(), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                        .arg(++serial);
    record.complete = QDir().mkpath(record.folder);
    int n = 0;
    for (const QVariant& item : m_items) {
        // Counts failed and unsupported items too, so numbers follow positions: a text, an integer
        // and a link give text-1.txt and link-3.txt.
        ++n;
        QString name;
        bool written = false;
        if (item.typeId() == QMetaType::QString) {
            name = QStringLiteral("text-%1.txt").arg(n);
            written = writeFile(record.folder + QLatin1Char('/') + name, item.toString().toUtf8());
        } else if (item.typeId() == QMetaType::QUrl) {
            name = QStringLiteral("link-%1.txt").arg(n);
            written = writeFile(record.folder + QLatin1Char('/') + name, item.toUrl().toString().toUtf8());
        } else if (item.canConvert<QImage>() || item.typeId() == QMetaType::QPixmap) {
            const QImage image =
                item.typeId() == QMetaType::QPixmap ? item.value<QPixmap>().toImage() : item.value<QImage>();
            name = QStringLiteral("image-%1.png").arg(n);
            written = !image.isNull() && image.save(record.folder + QLatin1Char('/') + name, "PNG");
        }
        if (written) record.files << name;
        else record.complete = false;
    }
    relay().accept(record);
    return record;
}

rx::Observable<ShareRecord> ShareSheet::saved() { return relay().asObservable(); }

} // namespace kit

#include "moc_ShareSheet.cpp"
