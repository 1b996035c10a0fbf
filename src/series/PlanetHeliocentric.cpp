#include "series/PlanetHeliocentric.h"

#include "series/PlutoPosition.h"
#include "series/Vsop87.h"

namespace orbisal::series {

void PlanetHeliocentric(std::int32_t index, double& L, double& B, double t, double& R) {
  // One unsigned comparison: every negative index is out of range too.
  if (static_cast<std::uint32_t>(index) > 8u) return;
  switch (index) {
    case 0:
      Vsop87MercuryL(L, t);
      Vsop87MercuryB(B, t);
      Vsop87MercuryR(R, t);
      break;
    case 1:
      Vsop87VenusL(L, t);
      Vsop87VenusB(B, t);
      Vsop87VenusR(R, t);
      break;
    case 2:
      Vsop87EarthL(L, t);
      Vsop87EarthB(B, t);
      Vsop87EarthR(R, t);
      break;
    case 3:
      Vsop87MarsL(L, t);
      Vsop87MarsB(B, t);
      Vsop87MarsR(R, t);
      break;
    case 4:
      Vsop87JupiterL(L, t);
      Vsop87JupiterB(B, t);
      Vsop87JupiterR(R, t);
      break;
    case 5:
      Vsop87SaturnL(L, t);
      Vsop87SaturnB(B, t);
      Vsop87SaturnR(R, t);
      Vsop87SaturnRHigh(R, t);
      break;
    case 6:
      Vsop87UranusL(L, t);
      Vsop87UranusB(B, t);
      Vsop87UranusR(R, t);
      break;
    case 7:
      Vsop87NeptuneL(L, t);
      Vsop87NeptuneB(B, t);
      Vsop87NeptuneR(R, t);
      break;
    default:
      PlutoPosition(L, B, R, t);
      break;
  }
}

}  // namespace orbisal::series
