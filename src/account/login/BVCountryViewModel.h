#pragma once

#include "base/model/BVBaseViewModel.h"
#include "foundation/models/account/BVCountryModel.h"
#include "rx/Rx.h"

#include <QList>
#include <QStringList>
#include <functional>

class BVCountryStore;

namespace sys { class IndexedCollation; }

// One section of the country list: its index title and its countries in collation order.
struct BVCountrySection {
    QString header;
    QList<BVCountryModel> items;
};

// The store's countries grouped by the collation of the interface language, empty sections left
// out, each sorted by name.
QList<BVCountrySection> groupCountries(const QList<BVCountryModel>& countries, const sys::IndexedCollation& collation);
// The countries whose dialling code, or else name, contains the query (case folded), in order.
QList<BVCountryModel> searchCountries(const QList<BVCountryModel>& countries, const QString& query);

// The country picker: sections and index letters from the store's list, the search, and the
// tapped country from either list.
class BVCountryViewModel : public BVBaseViewModel {
public:
    struct CountryInput {
        rx::Observable<QString> query;
        rx::Observable<BVCountryModel> searchSelect;
        rx::Observable<BVCountryModel> listSelect;
    };
    struct CountryOutput {
        rx::Observable<QStringList> defaultIndexs;
        rx::Observable<QList<BVCountrySection>> sectionsList;
        rx::Observable<QList<BVCountryModel>> searchResultCountries;
        rx::Observable<bool> searchViewTsHidden;
        rx::Observable<BVCountryModel> countrySelectResult;
    };

    struct Services {
        BVCountryStore* countries = nullptr;
        std::function<QString()> language;  // the interface language, whose order the sections follow
        static Services live();
    };

    BVCountryViewModel();
    explicit BVCountryViewModel(Services services);
    CountryOutput transform(const CountryInput& input);

private:
    Services m_services;
};
