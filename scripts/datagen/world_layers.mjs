// Globe and map layers from Natural Earth's 1:50m land and country borders
// (public domain), as the npm package world-atlas ships them in TopoJSON.
//
//   cd scripts/datagen && npm ci && node world_layers.mjs
//
// Writes data/program/Data/TGWorld_Green.lyr (land polygons, with their
// holes: the Caspian, the great lakes that Natural Earth cuts out of the
// land) and TGStates_Green.lyr (the borders between countries, as lines)
// in the layer format of data/README.md. Coordinates are kept to 0.01
// degree (about 1 km, the detail of a 1:50m map); points that round onto
// the one before are dropped.

import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import * as topojson from "topojson-client";

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, "..", "..", "data", "program", "Data");

function atlas(name) {
  return JSON.parse(readFileSync(require.resolve(`world-atlas/${name}`), "utf8"));
}

// [lon, lat] pairs as "lat lon" lines, rounded, without repeats.
function ring(points, closed) {
  const lines = [];
  for (const [lon, lat] of points) {
    const line = `${lat.toFixed(2)} ${lon.toFixed(2)}`;
    if (lines.length === 0 || lines[lines.length - 1] !== line) lines.push(line);
  }
  // A polygon ring closes by itself: its repeated first point goes.
  if (closed && lines.length > 1 && lines[0] === lines[lines.length - 1]) lines.pop();
  return lines;
}

function writeLayer(file, title, kind, objects) {
  const lines = ["ORBISAL LAYER 1", `TITLE ${title}`, `KIND ${kind}`, `OBJECTS ${objects.length}`];
  for (const o of objects) {
    lines.push(`OBJECT ${o.points.length} ${o.title}`);
    lines.push(...o.points);
    for (const hole of o.holes ?? []) {
      lines.push(`HOLE ${hole.length}`);
      lines.push(...hole);
    }
  }
  writeFileSync(join(out, file), lines.join("\r\n") + "\r\n");
  console.log(`${file}: ${objects.length} objects, ${lines.length} lines`);
}

const landTopo = atlas("land-50m.json");
const land = topojson.feature(landTopo, landTopo.objects.land);
const polygons = [];
for (const feature of land.features ?? [land]) {
  const geometry = feature.geometry;
  const parts = geometry.type === "Polygon" ? [geometry.coordinates] : geometry.coordinates;
  for (const [outer, ...holes] of parts) {
    const points = ring(outer, true);
    if (points.length < 3) continue;
    polygons.push({
      title: "Land",
      points,
      holes: holes.map((h) => ring(h, true)).filter((h) => h.length >= 3),
    });
  }
}
writeLayer("TGWorld_Green.lyr", "World", "POLYGON", polygons);

const countriesTopo = atlas("countries-50m.json");
// Arcs shared by two different countries: the land borders, not the coasts.
const borders = topojson.mesh(countriesTopo, countriesTopo.objects.countries, (a, b) => a !== b);
const lines = [];
for (const line of borders.coordinates) {
  const points = ring(line, false);
  if (points.length >= 2) lines.push({ title: "Border", points });
}
writeLayer("TGStates_Green.lyr", "States", "LINE", lines);
