// Small synthesis toolkit for the sound generator: noise, filters, resonators, plucked strings,
// a room reverb and loudness levelling. Everything is deterministic: randomness comes only from
// Rng, seeded per sound, and no state is shared between sounds.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// ln(1000): an amplitude falls by 60 dB over a T60 time when multiplied by exp(-kT60 * t / T60).
constexpr double kT60 = 6.907755278982137;

using Signal = std::vector<double>;

inline long toSamples(double seconds) { return std::lround(seconds * kRate); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
inline double gainToDb(double gain) { return 20.0 * std::log10(gain); }
inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Random numbers with a fixed algorithm (splitmix64), so the output never depends on the
// standard library's distributions.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next();
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double bipolar() { return 2.0 * uniform() - 1.0; }
  double gauss();
  bool chance(double p) { return uniform() < p; }

 private:
  uint64_t state_;
};

// --- envelopes -------------------------------------------------------------------------------

namespace env {
// Exponential decay reaching -60 dB after t60 seconds.
inline double decay(double t, double t60) { return t < 0 ? 0.0 : std::exp(-kT60 * t / t60); }
// Smooth (raised-sine) rise from 0 to 1 over the given time.
inline double rise(double t, double time) {
  if (t <= 0) return 0.0;
  if (t >= time) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * t / time);
}
// Attack then exponential decay.
inline double hit(double t, double attack, double t60) {
  return t < attack ? rise(t, attack) : decay(t - attack, t60);
}
// Smooth window: rises over attack from start, holds, falls over release.
inline double window(double t, double start, double attack, double hold, double release) {
  double u = t - start;
  if (u <= 0) return 0.0;
  if (u < attack) return rise(u, attack);
  u -= attack;
  if (u < hold) return 1.0;
  u -= hold;
  return u < release ? 1.0 - rise(u, release) : 0.0;
}
}  // namespace env

// --- filters ---------------------------------------------------------------------------------

// Zero-delay-feedback state-variable filter; its frequency may change every sample.
class Svf {
 public:
  Svf() = default;
  Svf(double freq, double q) { set(freq, q); }
  void set(double freq, double q);
  double low(double x) { tick(x); return low_; }
  double band(double x) { tick(x); return band_ * k_; }  // unity gain at the centre
  double high(double x) { tick(x); return high_; }
  void tick(double x);
  double lowOut() const { return low_; }
  double bandOut() const { return band_ * k_; }
  double highOut() const { return high_; }

 private:
  double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
  double ic1_ = 0, ic2_ = 0, low_ = 0, band_ = 0, high_ = 0;
};

class OnePole {
 public:
  OnePole() = default;
  explicit OnePole(double freq) { set(freq); }
  void set(double freq) { a_ = 1.0 - std::exp(-kTwoPi * freq / kRate); }
  double low(double x) { return y_ += a_ * (x - y_); }
  double high(double x) { return x - low(x); }

 private:
  double a_ = 1, y_ = 0;
};

// Two-pole resonator: an impulse of height 1 rings as a sine of amplitude `gain` decaying to
// -60 dB in t60 seconds. The building block of struck wood, metal, glass and ceramics.
class Resonator {
 public:
  Resonator(double freq, double t60, double gain);
  double tick(double x) {
    double y = c1_ * y1_ + c2_ * y2_ + g_ * x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double c1_, c2_, g_, y1_ = 0, y2_ = 0;
};

struct Mode {
  double freq;  // Hz
  double t60;   // seconds
  double gain;
};

class ResonatorBank {
 public:
  explicit ResonatorBank(const std::vector<Mode>& modes, double freqScale = 1.0);
  double tick(double x) {
    double sum = 0;
    for (auto& r : res_) sum += r.tick(x);
    return sum;
  }

 private:
  std::vector<Resonator> res_;
};

// Sum of decaying sines (a struck bar, bell or plate) with random starting phases.
Signal modalRing(const std::vector<Mode>& modes, double seconds, Rng& rng, double freqScale = 1.0);

// Freeverb-style room: parallel damped combs into series allpasses.
class Reverb {
 public:
  Reverb(double size, double damping, int spread = 0);
  double tick(double x);

 private:
  struct Comb {
    std::vector<double> buf;
    size_t pos = 0;
    double store = 0;
  };
  struct Allpass {
    std::vector<double> buf;
    size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
  double feedback_, damp_;
};

// Karplus-Strong plucked string with a tuning allpass; `brightness` 0..1 shapes the pluck,
// `t60` is the decay time of the fundamental.
Signal pluck(double freq, double seconds, double t60, double brightness, Rng& rng);

// Band-limited sawtooth (PolyBLEP).
class Saw {
 public:
  explicit Saw(double phase = 0) : phase_(phase) {}
  double tick(double freq);

 private:
  double phase_;
};

// --- buffers ---------------------------------------------------------------------------------

// Adds src into dst from the given time on, growing dst as needed.
void mix(Signal& dst, const Signal& src, double atSeconds, double gain = 1.0);
// Adds src into a loop of dst.size() samples from sample `start`; what runs past the end of the
// loop wraps round to its beginning, so a note that rings across the seam continues unbroken.
void mixWrapped(Signal& dst, const Signal& src, long start, double gain = 1.0);
// Runs a filter over a loop as if the loop had been playing for ever (one pass to settle the
// filter's state, a second to write), so the result joins end to start without a seam.
template <class Filter>
void filterLoop(Signal& s, Filter&& f) {
  for (double x : s) f(x);
  for (double& x : s) x = f(x);
}

void fadeIn(Signal& s, double seconds);
void fadeOut(Signal& s, double seconds);
// Drops the quiet end (below the given level relative to the peak) and fades out what is left.
void trimTail(Signal& s, double belowPeakDb = -60.0);
double peak(const Signal& s);

// --- loudness --------------------------------------------------------------------------------

// RMS over the active part: 10 ms blocks, counting only blocks within 20 dB of the loudest one,
// so pauses and fading tails do not make a short or gappy sound look quieter than it is.
double activeRms(const Signal& s);
double activeRms(const Signal& left, const Signal& right);

// Sets the active RMS to `rmsDb` (dBFS) and keeps peaks at or below `peakDb` with a smooth
// look-ahead limiter; a few rounds, since limiting lowers the RMS again.
void levelEffect(Signal& s, double rmsDb, double peakDb);
// One gain for a loop (a limiter would put a seam into it): as close to `rmsDb` as the peaks
// allow. `right` may be empty for a mono loop.
void levelLoop(Signal& left, Signal& right, double rmsDb, double peakDb);

}  // namespace soundgen
