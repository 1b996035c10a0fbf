// The peer of bench/planets and bench/astronomy: the same work done by
// astronomy-engine, printed as one JSON object of seconds per figure.
//   node peer.mjs
import * as Astronomy from "astronomy-engine";

const london = new Astronomy.Observer(51.5074, -0.1278, 0);
const planets = [
  Astronomy.Body.Mercury, Astronomy.Body.Venus, Astronomy.Body.Mars, Astronomy.Body.Jupiter,
  Astronomy.Body.Saturn, Astronomy.Body.Uranus, Astronomy.Body.Neptune, Astronomy.Body.Pluto,
];
const dayMs = 86400000;
const start2024 = Date.UTC(2024, 0, 1);

function seconds(work) {
  const t0 = process.hrtime.bigint();
  work();
  return Number(process.hrtime.bigint() - t0) / 1e9;
}

// The best of a few runs, as the benchmark library's repetitions would.
function best(runs, work) {
  let least = Infinity;
  for (let i = 0; i < runs; ++i) least = Math.min(least, seconds(work));
  return least;
}

let sink = 0;

// A year of daily rise, transit and set of the eight planets at London.
function planetYear() {
  for (let day = 0; day < 365; ++day) {
    const t = Astronomy.MakeTime(new Date(start2024 + day * dayMs));
    for (const body of planets) {
      const rise = Astronomy.SearchRiseSet(body, london, +1, t, 1);
      const set = Astronomy.SearchRiseSet(body, london, -1, t, 1);
      const transit = Astronomy.SearchHourAngle(body, london, 0, t);
      sink += (rise ? rise.ut : 0) + (set ? set.ut : 0) + transit.time.ut;
    }
  }
}

// One apparent place (true equator and equinox of date, light time and
// aberration) of each planet, a minute apart.
const placeCount = 2000;
function planetPlaces() {
  for (let i = 0; i < placeCount; ++i) {
    const t = Astronomy.MakeTime(new Date(start2024 + i * 60000));
    for (const body of planets) sink += Astronomy.Equator(body, t, london, true, true).ra;
  }
}

// A year of daily moon rise and set at London.
function moonYear() {
  for (let day = 0; day < 365; ++day) {
    const t = Astronomy.MakeTime(new Date(start2024 + day * dayMs));
    const rise = Astronomy.SearchRiseSet(Astronomy.Body.Moon, london, +1, t, 1);
    const set = Astronomy.SearchRiseSet(Astronomy.Body.Moon, london, -1, t, 1);
    sink += (rise ? rise.ut : 0) + (set ? set.ut : 0);
  }
}

const out = {
  planet_year_s: best(3, planetYear),
  planet_place_s: best(5, planetPlaces) / (placeCount * planets.length),
  moon_year_s: best(5, moonYear),
};
if (sink === 0) console.error("no work done");
console.log(JSON.stringify(out));
