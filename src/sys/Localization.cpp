/*
 * Answers text lookups from one table per language, read from the resources and cached in a single
 * state that a mutex guards. A lookup gets its table from tableFor(), which loads it on first
 * request, and falls back to English or to the source text. Cached tables are shared and never
 * changed, so they are searched after the lock is released, and reload() may empty the cache while
 * a lookup still holds its table. localizedOr() tells a miss by its key coming back unchanged.
 */
#include "sys/Localization.h"
#include "sys/LocalizedOr.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <memory>

namespace sys {
namespace {

using Table = QHash<QString, QString>;

struct LanguageState {
    QMutex mutex;
    QString language = QStringLiteral("en");
    QHash<QString, std::shared_ptr<const Table>> tables;
};

LanguageState& languageState() {
    static LanguageState s;
    return s;
}

QString unescape(QStringView text) {
    if (!text.contains(QLatin1Char('\\'))) return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A backslash at the very end has nothing to pair with and stays as it is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out.append(c);
            continue;
        }
        // Taking both characters at once keeps pairs apart: two backslashes followed by n give one
        // backslash and the letter n, not a line break. An unknown pair such as "\x" keeps both of
        // its characters.
        const QChar next = text[++i];
        if (next == QLatin1Char('n'))
            out.append(QLatin1Char('\n'));
        else if (next == QLatin1Char('t'))
            out.append(QLatin1Char('\t'));
        else if (next == QLatin1Char('\\'))
            out.append(QLatin1Char('\\'));
        else
            out.append(c).append(next);
    }
    return out;
}

void readFile(const QString& path, Table& table) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("could not read the translations %s", qPrintable(path));
        return;
    }
    const QString content = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(content).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // This also drops a line that begins with a tab, as its source would be empty.
        if (tab <= 0) continue;
        // The columns are split before unescaping, so a tab written as "\t" inside a text does not
        // end its column.
        const QString source = unescape(line.first(tab));
        // Further columns (notes, where a text is used) are not part of the translation.
        const QString translation = unescape(line.sliced(tab + 1).split(QLatin1Char('\t')).first());
        if (translation.isEmpty()) continue;
        const auto previous = table.constFind(source);
        if (previous != table.constEnd() && *previous != translation)
            qWarning("translations: \"%s\" translated twice; %s wins", qPrintable(source), qPrintable(path));
        table.insert(source, translation);
    }
}

std::shared_ptr<const Table> loadTable(const QString& code) {
    auto table = std::make_shared<Table>();
    const QDir folder(QStringLiteral(":/i18n/") + code);
    const QStringList files = folder.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) readFile(folder.filePath(name), *table);
    return table;
}

std::shared_ptr<const Table> tableFor(const QString& code) {
    LanguageState& s = languageState();
    QMutexLocker lock(&s.mutex);
    auto it = s.tables.constFind(code);
    if (it != s.tables.constEnd()) return *it;
    // Loaded under the lock: a table is read once however many threads ask for it first.
    auto table = loadTable(code);
    // A code without any files is stored too, as an empty table, so the folder is not searched
    // again until reload().
    s.tables.insert(code, table);
    return table;
}

} // namespace

QString Localization::language() {
    LanguageState& s = languageState();
    QMutexLocker lock(&s.mutex);
    return s.language;
}

void Localization::setLanguage(const QString& code) {
    LanguageState& s = languageState();
    QMutexLocker lock(&s.mutex);
    // Tables already loaded stay cached; the new language's table is read at its first lookup.
    s.language = code;
}

// language() has released the mutex before tableFor() takes it. The mutex is not recursive, so
// holding it across both calls would deadlock.
QString Localization::lookup(const QString& source) { return lookup(source, language()); }

QString Localization::lookup(const QString& source, const QString& code) {
    const auto table = tableFor(code);
    if (const auto it = table->constFind(source); it != table->constEnd()) return *it;
    // A text the language's table lacks shows its English entry, and without one its source. The
    // Chinese languages show the source at once: a Chinese reader reads it better than English.
    if (code == QLatin1String("en") || code.startsWith(QLatin1String("zh"))) return source;
    const auto english = tableFor(QStringLiteral("en"));
    const auto it = english->constFind(source);
    return it == english->constEnd() ? source : *it;
}

void Localization::reload() {
    LanguageState& s = languageState();
    QMutexLocker lock(&s.mutex);
    s.tables.clear();
}

} // namespace sys

namespace sys {

QString localizedOr(const char* key, const char* fallback) {
    const QString source = QString::fromUtf8(key);
    const QString text = Localization::lookup(source);
    return text == source ? QString::fromUtf8(fallback) : text;
}

} // namespace sys
