/*
 * Wraps ICU's alphabetic index and collator for one language. The constructor builds both and
 * flattens the index's buckets into a title list and a bucket-to-title table; section() finds a
 * name's bucket and looks it up in that table, while compare() asks the collator. Either ICU
 * object may be null after a failure, and then these two methods use a fallback.
 */
#include "sys/IndexedCollation.h"

#include <unicode/alphaindex.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <vector>

namespace sys {

namespace {

// The explicit length keeps embedded null characters; the result owns its copy of the text.
icu::UnicodeString icuText(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString qtText(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

struct IndexedCollation::Private {
    std::unique_ptr<icu::AlphabeticIndex::ImmutableIndex> index;
    std::unique_ptr<icu::Collator> collator;
    QStringList titles;
    std::vector<int> sectionOfBucket;  // the title index of each of the index's buckets
};

IndexedCollation::IndexedCollation(const QString& language) : d(std::make_unique<Private>()) {
    QString tag = language;
    // Language tags are joined by hyphens, so "zh_Hans" becomes "zh-Hans".
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag.toStdString(), status);
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();
    // ICU functions do nothing when handed a failed status, so it is reset before each independent
    // step.
    status = U_ZERO_ERROR;
    icu::AlphabeticIndex builder(locale, status);
    if (U_SUCCESS(status)) d->index.reset(builder.buildImmutableIndex(status));
    if (U_FAILURE(status)) d->index.reset();
    status = U_ZERO_ERROR;
    d->collator.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) d->collator.reset();

    if (d->index) {
        for (int32_t i = 0; i < d->index->getBucketCount(); ++i) {
            const icu::AlphabeticIndex::Bucket* bucket = d->index->getBucket(i);
            if (bucket->getLabelType() == U_ALPHAINDEX_NORMAL) {
                d->sectionOfBucket.push_back(int(d->titles.size()));
                d->titles.append(qtText(bucket->getLabel()));
            } else {
                // The position of "#" is unknown until the letters are counted, so -1 holds its
                // place. In English, buckets 1 to 26 are A to Z with titles 0 to 25, and the
                // buckets on either side end up at 26.
                d->sectionOfBucket.push_back(-1);
            }
        }
    }
    const int other = int(d->titles.size());
    d->titles.append(QStringLiteral("#"));
    for (int& s : d->sectionOfBucket)
        if (s < 0) s = other;
}

IndexedCollation::~IndexedCollation() = default;

const QStringList& IndexedCollation::sectionTitles() const { return d->titles; }

int IndexedCollation::section(const QString& name) const {
    const int other = int(d->titles.size()) - 1;
    // Without an index "#" is the only title, so every name gets section 0.
    if (!d->index) return other;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t bucket = d->index->getBucketIndex(icuText(name), status);
    if (U_FAILURE(status) || bucket < 0 || bucket >= int32_t(d->sectionOfBucket.size())) return other;
    return d->sectionOfBucket[size_t(bucket)];
}

int IndexedCollation::compare(const QString& a, const QString& b) const {
    // Plain code unit order stands in when there is no collator.
    if (!d->collator) return QString::compare(a, b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = d->collator->compare(icuText(a), icuText(b), status);
    if (U_FAILURE(status)) return QString::compare(a, b);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

} // namespace sys
