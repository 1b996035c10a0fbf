#pragma once

// Instants of the moon's phases (Meeus, Astronomical Algorithms, ch. 49, the
// constants of the first edition, for new moon, quarters and full moon; the
// four intermediate phases by iteration on the moon's age), the phases before
// and after a date and the second full moon of a calendar month.
//
// Every date-time is days from 30 December 1899 in dynamical time (TD); no
// routine converts to universal time or to a time zone.

#include "astronomy/formulas/Lunation.h"

namespace orbisal {

// Instant of the main phase kind (0, 2, 4 or 6) whose mean phase is the one
// of that kind nearest the date. Other kinds raise E_OutOfAlgorithmRange
// ("Invalid TMoonPhase").
double MainPhaseTime(TMoonPhase kind, double dateTime);
// The same instant computed afresh: MainPhaseTime keeps its results, this
// one never looks at them (checks compare the two).
double SearchMainPhaseTime(TMoonPhase kind, double dateTime);

// Instant of the intermediate phase kind (1, 3, 5 or 7), found by iterating
// on the moon's age from the date: the phase lies within one lunation of it.
double IntermediatePhaseTime(TMoonPhase kind, double dateTime);

// Main kinds through MainPhaseTime, odd kinds through IntermediatePhaseTime;
// kinds 8 and above give 0.0.
double MoonPhaseTime(TMoonPhase kind, double dateTime);

// The latest instant of the phase at or before the date / the earliest at or
// after it. Raise E_OutOfAlgorithmRange ("No TDateTime possible") when the
// phase comes out as 0.0 (kinds 8 and above).
double PreviousMoonPhase(TMoonPhase kind, double dateTime);
double NextMoonPhase(TMoonPhase kind, double dateTime);

// The first full moon after the date that is the second full moon of its
// calendar month, months being taken on the full moon's date-time minus
// shiftDays (a time-zone offset, say). Returns the full moon's instant.
double SecondFullMoonInMonth(double dateTime, long double shiftDays);
double NextSecondFullMoon(double dateTime);

}  // namespace orbisal
