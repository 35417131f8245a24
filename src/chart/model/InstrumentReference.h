#pragma once

// The instrument on screen, as the screens that show its chart describe it: the price its change is
// measured from (0 until known) and its number of price decimals (0 until known). Main thread only.
double referencePrice();
void setReferencePrice(double price);
int priceDigits();
void setPriceDigits(int digits);
