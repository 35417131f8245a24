/*
 * Turns the store's country list and the typed query into the streams that the picker shows. A
 * change of the list regroups it into sorted sections, from which the index titles are derived, so
 * both always agree in number and order. A change of the query filters the flat list and decides
 * whether the results are visible.
 */
#include "account/login/BVCountryViewModel.h"

#include "foundation/BVLanguageManager.h"
#include "foundation/models/account/BVCountryModel.h"
#include "foundation/stores/BVCountryStore.h"
#include "rx/BehaviorRelay.h"
#include "sys/IndexedCollation.h"

#include <algorithm>

// One bucket per collation title keeps the sections in title order; collation.section() must
// return an index within those titles.
QList<BVCountrySection> groupCountries(const QList<BVCountryModel>& countries, const sys::IndexedCollation& collation) {
    const QStringList& titles = collation.sectionTitles();
    std::vector<QList<BVCountryModel>> groups(size_t(titles.size()));
    for (const BVCountryModel& country : countries) groups[size_t(collation.section(country.countryName))].append(country);
    QList<BVCountrySection> sections;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        QList<BVCountryModel>& group = groups[size_t(i)];
        if (group.isEmpty()) continue;
        // Stable, so countries whose names compare equal keep their order from the input.
        std::stable_sort(group.begin(), group.end(), [&collation](const BVCountryModel& a, const BVCountryModel& b) {
            return collation.compare(a.countryName, b.countryName) < 0;
        });
        sections.append({titles.at(i), group});
    }
    return sections;
}

// An empty query matches every country. "86" finds a code such as "+86", since any part may match.
QList<BVCountryModel> searchCountries(const QList<BVCountryModel>& countries, const QString& query) {
    const QString q = query.toLower();
    QList<BVCountryModel> found;
    for (const BVCountryModel& c : countries)
        if (c.dialingCode.toLower().contains(q) || c.countryName.toLower().contains(q)) found.append(c);
    return found;
}

BVCountryViewModel::Services BVCountryViewModel::Services::live() {
    return {&BVCountryStore::shared(), [] { return BVLanguageManager::shared().currentLanguage(); }};
}

BVCountryViewModel::BVCountryViewModel() : BVCountryViewModel(Services::live()) {}

BVCountryViewModel::BVCountryViewModel(Services services) : m_services(std::move(services)) {}

BVCountryViewModel::CountryOutput BVCountryViewModel::transform(const CountryInput& input) {
    BVCountryStore& store = *m_services.countries;
    // Shared with the map below, which runs after transform() has returned. The language is read
    // once per call.
    auto collation = std::make_shared<sys::IndexedCollation>(m_services.language());
    // Shared, so the sections and the index titles use one grouping.
    const auto sections = store.countryList().asObservable()
                              .map([collation](const QList<BVCountryModel>& list) { return groupCountries(list, *collation); })
                              .shareReplay(1);
    const rx::Observable<QString> query = input.query.startWith(QString()).distinctUntilChanged();
    const auto countries = store.countryList();
    CountryOutput out;
    out.sectionsList = sections;
    out.defaultIndexs = sections.map([](const QList<BVCountrySection>& list) {
        QStringList titles;
        for (const BVCountrySection& s : list) titles.append(s.header);
        return titles;
    });
    // The filter runs when the query changes, on the list's value at that moment.
    out.searchResultCountries = query.map([countries](const QString& q) { return searchCountries(countries.value(), q); });
    out.searchViewTsHidden = query.map([](const QString& q) { return q.isEmpty(); });
    out.countrySelectResult = rx::merge(input.searchSelect, input.listSelect);
    return out;
}
