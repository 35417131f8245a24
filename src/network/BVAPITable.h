#pragma once

#include "network/BVAPI.h"

// The endpoint tables: the REST calls of one layer each, one row per call, in a .def file beside
// the layer (src/trade/endpoints/BVTradeEndpoints.def); a call that several layers make sits in
// the table of the lowest layer they all reach (shared, or socket). A row reads
//
//   BVAPI_ENDPOINT(case, access, GET or POST, path, values, body)
//
// access: READ or WRITE, READ_PRIVATE or WRITE_PRIVATE, WRITE_HELD or WRITE_PRIVATE_HELD. READ marks
// a call that only reads, so the client may send it again on its own. _PRIVATE marks a call of the
// funds, withdrawal methods, identity, bindings or personal data: the request log masks every one
// of its values, whatever its key. _HELD marks a write whose callers tell the user themselves when
// its answer is lost (a notice held until a reload tells what happened), so the request manager
// shows no error of its own for it. The path is
// relative to the base URL. The table's header (BVTradeEndpoints.h) turns each row into its case
// (BVCase::addPriceAlert, a BVAPI::Case) and its factory (BVEndpoint::addPriceAlert(...), a BVAPI),
// the table's .cpp into the row's data, its JSON body and its text form (network/BVAPIRows.h), so a
// row is all a new endpoint needs; its callers include the table's header.
//
// values: the factory's parameters in order, each (TYPE, name) with TYPE one of TEXT, OPTIONAL
// (optional text), INT (64-bit whole number), DOUBLE, MAP (text to text) and DATA (bytes). The
// name is the value's label in the request log; a name starting with "_" is logged without it,
// and a trailing "_" keeps a C++ keyword out of the way (the case name and the label drop it).
//
// body: the JSON keys in the order they are inserted; empty for a plain request.
//   (SAME, name)              the key of the value's own name
//   (KEY, "key", name)        a value under another key: text as a string, a whole number as a
//                             number, an optional text only when present, a map as its JSON text
//   (TIME_TEXT, "key", name)  a DOUBLE time stamp truncated to whole seconds, sent as digits
//   (FLOAT, "key", name)      a DOUBLE as a number
//   (FIXED, "key", value)     a fixed text or number
//   (TIMEZONE, "key"), (VERSION_OR_DEFAULT, "key"), (VERSION_IF_ANY, "key")
//                             the device's time zone, the app version (or "1.0.0"), the app
//                             version only when there is one; all read when the body is built
//   (UPLOAD, name)            a multipart upload of the DATA value instead of a JSON body
//   (IDENTITY_DOCUMENT, authType, idNumber, frontphoto, backphoto, passportFront, passportBack, car)
//                             the document's number and photos, by the kind of document
// A body key that names no value, or a value sent by a rule its type cannot take, does not
// compile; neither does a value that is never sent.
//
// A table's header:
//   #include "network/BVAPITable.h"
//   #define BVAPI_ENDPOINT BVAPI_DECLARE_ENDPOINT
//   #include "trade/endpoints/BVTradeEndpoints.def"
//   #undef BVAPI_ENDPOINT
// and its .cpp the same with network/BVAPIRows.h and BVAPI_DEFINE_ENDPOINT.

// The value list of an endpoint row as a parameter list:
// (TEXT, futureId)(INT, page) -> const QString& futureId, qint64 page.
// The first value has no comma before it; two macros take turns with the rest, since a macro
// cannot expand itself.
#define BVAPI_PARAMETERS(values) BVAPI_PARAMETERS_FIRST values()
#define BVAPI_PARAMETERS_FIRST(...) __VA_OPT__(BVAPI_PARAMETER(__VA_ARGS__) BVAPI_PARAMETERS_A)
#define BVAPI_PARAMETERS_A(...) __VA_OPT__(, BVAPI_PARAMETER(__VA_ARGS__) BVAPI_PARAMETERS_B)
#define BVAPI_PARAMETERS_B(...) __VA_OPT__(, BVAPI_PARAMETER(__VA_ARGS__) BVAPI_PARAMETERS_A)
#define BVAPI_PARAMETER(type, name) BVAPI_PARAMETER_##type name
#define BVAPI_PARAMETER_TEXT const QString&
#define BVAPI_PARAMETER_OPTIONAL const std::optional<QString>&
#define BVAPI_PARAMETER_INT qint64
#define BVAPI_PARAMETER_DOUBLE double
#define BVAPI_PARAMETER_MAP const BVAPI::TextMap&
#define BVAPI_PARAMETER_DATA const QByteArray&

namespace BVAPIRows {
struct Body;
}

// A key of the body and the label of the value it takes ("" for none); an upload has no key.
struct BVAPIKey {
    const char* key;
    const char* label;
};

// One row as constant data; the label and key lists end with a null entry.
struct BVAPIEndpoint {
    const char* name;
    bool readOnly;
    bool isPrivate; // every value masked in the log
    bool held;      // its callers tell a lost answer themselves
    const char* method;
    const char* path;
    const char* const* labels;
    const BVAPIKey* keys;
    // Puts the stored values into the body, by the row's body list.
    void (*build)(const QList<BVAPI::Value>& values, BVAPIRows::Body& out);

    // A request of this endpoint with the values its factory stored, in the row's order.
    BVAPI request(QList<BVAPI::Value> values) const;
};

// A row as its case, BVCase::name (the address of its data, BVCase::nameRow), and its factory,
// BVEndpoint::name(values...).
#define BVAPI_DECLARE_ENDPOINT(name, access, method, path, valueList, bodyList) \
    namespace BVCase {                                                        \
    extern const BVAPIEndpoint name##Row;                                     \
    inline constexpr BVAPI::Case name = &name##Row;                           \
    }                                                                         \
    namespace BVEndpoint {                                                    \
    BVAPI name(BVAPI_PARAMETERS(valueList));                                  \
    }
