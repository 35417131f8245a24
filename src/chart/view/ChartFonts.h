#pragma once

class QString;

// Width of a text in the app's regular face at a scaled design size, as the chart's tags and
// panels measure their texts.
double chartTextWidth(const QString& text, double designSize);
