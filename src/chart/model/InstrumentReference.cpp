/*
 * Keeps the three values in process-wide state without locking; the id is a function-local static,
 * constructed on first use instead of during static initialization.
 */
#include "chart/model/InstrumentReference.h"

namespace {
double reference = 0;
int digits = 0;
QString& currentInstrumentId() {
    static QString id;
    return id;
}
} // namespace

double referencePrice() { return reference; }
void setReferencePrice(double price) { reference = price; }
int priceDigits() { return digits; }
void setPriceDigits(int d) { digits = d; }
QString instrumentId() { return currentInstrumentId(); }
void setInstrumentId(const QString& id) { currentInstrumentId() = id; }
