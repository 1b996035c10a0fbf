#pragma once

// The moon's perigee and apogee (Meeus, Astronomical Algorithms, ch. 50, the
// periodic terms of the instants) and the Earth's perihelion and aphelion
// (Meeus ch. 38, the Earth's mean orbit with the corrections that take the
// barycentre's passage to the Earth's).
//
// Every date-time is days from 30 December 1899 in dynamical time (TD).

namespace orbisal {

// The perigee (apogee when apogee is true) nearest the date; the anomalistic
// months are counted from the perigee of k = 0 (1999 December 22), an apogee
// lying half a month after its perigee.
double PerigeeApogee(bool apogee, double dateTime);

// The first perigee / apogee at or after the date.
double NextPerigee(double dateTime);
double NextApogee(double dateTime);

struct ApsesAround {
  double before;  // the last event at or before the date
  double after;   // the first event after the date
};
ApsesAround PerigeesAround(double dateTime);
ApsesAround ApogeesAround(double dateTime);

// The Earth's perihelion (aphelion when aphelion is true) nearest the date.
double EarthPerihelionAphelion(bool aphelion, double dateTime);

// The first perihelion / aphelion at or after the date.
double NextPerihelion(double dateTime);
double NextAphelion(double dateTime);

}  // namespace orbisal
