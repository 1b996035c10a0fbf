// Writes the program's sounds as 16-bit mono PCM WAV files, synthesised from
// sine partials, noise and envelopes (no recordings).
//
//   orbisal_soundgen <program folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;  // samples per second
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;  // -1..1

Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Adds `part` into `into` starting at `at` seconds, growing `into` as needed.
void Mix(Samples& into, const Samples& part, double at, double gain = 1.0) {
  // Truncates to a whole sample, so 0.27 s gives 5953 from 5953.5. `at` must not be negative,
  // since the result is unsigned.
  const auto start = static_cast<std::size_t>(at * kRate);
  // Growth pads with zeros, so a part that starts past the end leaves silence before it.
  // Overlapping parts add up and may pass 1.0 until Normalise scales the finished sound.
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0);
  for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

// A struck bell: inharmonic partials (hum, prime, tierce, quint, nominal and
// above), each dying away at its own rate.
Samples Bell(double frequency, double seconds, double brightness = 1.0) {
  struct Partial {
    double ratio, gain, decay;
  };
  // Higher partials have larger decay rates, so the strike starts bright and fades towards the low
  // hum. `brightness` scales only the top two.
  const Partial partials[] = {{0.5, 0.35, 0.9}, {1.0, 1.0, 1.3}, {1.19, 0.45, 2.0},
                              {1.5, 0.3, 2.4},  {2.0, 0.55, 3.0}, {2.74, 0.2 * brightness, 4.5},
                              {3.76, 0.12 * brightness, 6.0}};
  Samples s(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    double v = 0;
    for (const Partial& p : partials) v += p.gain * std::exp(-p.decay * t) * std::sin(2 * kPi * frequency * p.ratio * t);
    // With brightness 1 the gains add up to 2.97, so dividing by 2.9 keeps the sum close to the
    // -1..1 range.
    s[i] = attack * v / 2.9;
  }
  return s;
}

// A sine tone with a soft attack and release, optional vibrato and glide.
Samples Tone(double from, double to, double seconds, double vibrato = 0.0, int harmonics = 1) {
  Samples s(static_cast<std::size_t>(seconds * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = from + (to - from) * t / seconds + vibrato * std::sin(2 * kPi * 6 * t);
    // The phase is summed sample by sample because the pitch moves. Using sin(2 * pi * f * t)
    // would bend a glide twice as far: 2400 to 300 Hz would end at -1800 Hz.
    phase += 2 * kPi * f / kRate;
    double v = 0;
    for (int h = 1; h <= harmonics; ++h) v += std::sin(h * phase) / h;
    // Rises over 20 ms and falls over 50 ms. A tone shorter than 70 ms never reaches full level:
    // at 0.03 s the two ramps meet near 0.43.
    const double envelope = std::min({1.0, t / 0.02, (seconds - t) / 0.05});
    s[i] = std::max(0.0, envelope) * v / (harmonics > 1 ? 1.6 : 1.0);
  }
  return s;
}

// A burst of noise, low-passed by a one-pole filter, decaying exponentially.
Samples NoiseBurst(double seconds, double decay, double smoothing, unsigned seed) {
  // A fixed seed repeats the same burst on each run, while different seeds keep neighbouring
  // bursts from sounding identical.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  Samples s(static_cast<std::size_t>(seconds * kRate));
  double low = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Moves `low` part of the way to each new random value: 1 would pass the noise unchanged, and
    // smaller values dull it.
    low += (noise(random) - low) * smoothing;
    s[i] = low * std::exp(-decay * t);
  }
  return s;
}

void Normalise(Samples& s, double peak = 0.85) {
  double max = 0;
  for (double v : s) max = std::max(max, std::abs(v));
  // An all-zero or empty sound has no peak to divide by and is left as it is.
  if (max > 0)
    for (double& v : s) v *= peak / max;
}

bool WriteWave(const std::filesystem::path& path, Samples s, bool normalise = true) {
  if (normalise) Normalise(s);
  std::vector<std::int16_t> pcm(s.size());
  // Clamping comes before the conversion because a sample of 1.3 would become 42597, which does
  // not fit in 16 bits.
  for (std::size_t i = 0; i < s.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767));
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::ofstream out(path, std::ios::binary);
  // WAV fields are little-endian, so bytes go out lowest first whatever the machine's own order.
  const auto u32 = [&](std::uint32_t v) {
    for (int b = 0; b < 4; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xFF));
  };
  const auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. The 0.1 s silence has 4410 data bytes, giving 4446.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, then bytes per sample frame, then bits per sample. All three must change
  // together with the sample width or channel count.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (std::int16_t v : pcm) u16(static_cast<std::uint16_t>(v));
  return static_cast<bool>(out);
}

// Note frequencies in hertz (equal temperament, A4 = 440).
constexpr double kB3 = 246.94, kE4 = 329.63, kFs4 = 369.99, kGs4 = 415.30, kE3 = 164.81;

// Each bell lasts 2.2 s, longer than the steps used here, so notes ring into one another. Four
// notes at 0.55 s last 3.85 s in all.
Samples Quarters(const std::vector<double>& notes, double step) {
  Samples s;
  for (std::size_t i = 0; i < notes.size(); ++i) Mix(s, Bell(notes[i], 2.2), step * static_cast<double>(i));
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Sounds";
  std::filesystem::create_directories(folder);

  // Holding functions instead of samples means each sound is synthesised only when the writing
  // loop reaches it.
  struct Sound {
    const char* name;
    std::function<Samples()> make;
  };
  const Sound sounds[] = {
      {"CHIME.WAV", [] { return Quarters({kGs4, kFs4, kE4, kB3}, 0.55); }},
      {"CUCKOO.WAV",
       [] {
         Samples s;
         for (int call = 0; call < 2; ++call) {
           Mix(s, Tone(740, 735, 0.22, 3, 3), 0.8 * call);
           Mix(s, Tone(587, 580, 0.36, 3, 3), 0.8 * call + 0.27);
         }
         return s;
       }},
      {"DRUM.WAV",
       [] {
         Samples s;
         // The roll swells from gain 0.35 to 1.025. Its last hit starts at 1.215 s, just before
         // the closing stroke at 1.3 s.
         for (int hit = 0; hit < 28; ++hit) Mix(s, NoiseBurst(0.08, 30, 0.35, 7u + hit), 0.045 * hit, 0.35 + hit / 40.0);
         Mix(s, NoiseBurst(0.6, 6, 0.25, 99), 1.3, 1.6);
         Mix(s, Tone(70, 45, 0.5), 1.3, 1.2);
         return s;
       }},
      {"NOTIFY.WAV",
       [] {
         Samples s;
         Mix(s, Bell(880, 0.9, 0.5), 0.0);
         Mix(s, Bell(1318.5, 1.0, 0.5), 0.16);
         return s;
       }},
      {"SNAP.WAV",
       [] {
         Samples s = NoiseBurst(0.06, 90, 0.8, 3);
         Mix(s, Tone(1800, 900, 0.03), 0.0, 0.4);
         return s;
       }},
      {"GRANDFATHER.WAV",
       [] {
         Samples s;
         for (int strike = 0; strike < 3; ++strike) Mix(s, Bell(196.0, 2.6, 0.6), 1.5 * strike);
         return s;
       }},
      {"BIG BEN.WAV",
       [] {
         Samples s = Quarters({kE4, kGs4, kFs4, kB3, kE4, kFs4, kGs4, kE4}, 0.6);
         // The last quarter note starts at 4.2 s and rings until 6.4 s, so this low strike enters
         // over its tail.
         Mix(s, Bell(kE3, 4.0, 0.4), 5.6, 1.3);
         return s;
       }},
      {"CHIME2.WAV", [] { return Quarters({523.25, 659.25, 783.99, 1046.5}, 0.3); }},
      {"ALARM.WAV",
       [] {
         Samples s;
         for (int beep = 0; beep < 8; ++beep) Mix(s, Tone(1000, 1000, 0.12, 0, 5), 0.25 * beep);
         return s;
       }},
      {"LASER.WAV",
       [] {
         Samples s;
         for (int shot = 0; shot < 3; ++shot) Mix(s, Tone(2400, 300, 0.25, 0, 2), 0.3 * shot);
         return s;
       }},
      {"HONK.WAV",
       [] {
         Samples s;
         for (int honk = 0; honk < 2; ++honk) {
           Mix(s, Tone(400, 398, 0.35, 0, 6), 0.5 * honk);
           Mix(s, Tone(500, 497, 0.35, 0, 6), 0.5 * honk);
         }
         return s;
       }},
      {"ROOSTER.WAV",
       [] {
         Samples s;
         Mix(s, Tone(600, 750, 0.18, 8, 4), 0.0);
         Mix(s, Tone(750, 700, 0.16, 8, 4), 0.2);
         Mix(s, Tone(800, 820, 0.2, 8, 4), 0.38);
         Mix(s, Tone(900, 600, 0.7, 12, 4), 0.6);
         return s;
       }},
  };
  bool ok = true;
  // WriteWave stands before `&& ok` so that one failure does not stop the remaining sounds from
  // being written.
  for (const Sound& sound : sounds) ok = WriteWave(folder / sound.name, sound.make()) && ok;
  // A short silence that ends a repeating sound.
  ok = WriteWave(folder / "NULL.WAV", Silence(0.1), false) && ok;
  if (!ok) std::fprintf(stderr, "orbisal_soundgen: could not write every sound into %s\n", folder.c_str());
  return ok ? 0 : 1;
}
