#pragma once

// The positions fold-out of the positions tab in the instrument page of the trade tab: the app puts
// one area's view into the other's page, so that neither area includes the other.
namespace BVInstrumentPositionsPiece {
// Puts the fold-out into the instrument page's positions place.
void install();
} // namespace BVInstrumentPositionsPiece
