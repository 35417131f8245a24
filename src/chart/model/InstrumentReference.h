#pragma once

#include <QString>

// The instrument on screen, as the screens that show its chart describe it: the price its change is
// measured from (0 until known), its number of price decimals (0 until known) and its id ("" until
// known). Main thread only.
double referencePrice();
void setReferencePrice(double price);
int priceDigits();
void setPriceDigits(int digits);
QString instrumentId();
void setInstrumentId(const QString& id);
