/*
 * Supplies the parts for making sounds in code: random numbers, filters, resonators, a reverb, a
 * plucked string and a saw wave, with helpers that mix, fade, trim and level the result. Filters,
 * reverb and oscillator keep state and move on one sample per tick, so they must be fed in time
 * order. Functions that need chance take the generator by reference, so the order of calls affects
 * what a seed produces. Levelling measures power in short blocks, ignores the quiet ones, and then
 * scales the signal, with a limiter for effects and plain gain for loops.
 */
#include "Dsp.h"

#include <algorithm>

namespace soundgen {

// Adds a fixed odd step to the state and returns a scrambled copy. The odd step takes the state
// through all 64-bit values before it repeats, so any seed works, zero included; unsigned overflow
// simply wraps.
uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::gauss() {
  // Box-Muller turns two uniform draws into one normal value. The floor keeps log() finite when
  // the first draw is 0.
  double u1 = std::max(uniform(), 1e-300);
  double u2 = uniform();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(kTwoPi * u2);
}

void Svf::set(double freq, double q) {
  // The tangent below runs to infinity at half the sample rate, so the frequency is held under it.
  // q must not be 0. The filter's state is untouched, so it can be retuned while running.
  freq = std::clamp(freq, 10.0, kRate * 0.49);
  double g = std::tan(kPi * freq / kRate);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

void Svf::tick(double x) {
  double v3 = x - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // Both states are updated from v1 and v2 after those are complete; updating one earlier would
  // feed a new value into the old sample.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  low_ = v2;
  band_ = v1;
  high_ = x - k_ * v1 - v2;
}

Resonator::Resonator(double freq, double t60, double gain) {
  // r is the decay per sample that adds up to exp(-kT60) after t60 seconds, so t60 must be above
  // 0. A pole pair rings with a factor 1/sin(w), which the gain's sin(w) cancels.
  double r = std::exp(-kT60 / (t60 * kRate));
  double w = kTwoPi * std::min(freq, kRate * 0.48) / kRate;
  c1_ = 2.0 * r * std::cos(w);
  c2_ = -r * r;
  g_ = gain * std::sin(w);
}

// Modes too near half the sample rate are left out, so the bank may hold fewer resonators than
// there are modes.
ResonatorBank::ResonatorBank(const std::vector<Mode>& modes, double freqScale) {
  for (const auto& m : modes)
    if (m.freq * freqScale < kRate * 0.45) res_.emplace_back(m.freq * freqScale, m.t60, m.gain);
}

Signal modalRing(const std::vector<Mode>& modes, double seconds, Rng& rng, double freqScale) {
  Signal s(toSamples(seconds), 0.0);
  for (const auto& m : modes) {
    double f = m.freq * freqScale;
    // Skipping comes before the phase is drawn, so a dropped mode uses no random number and shifts
    // the phases of the modes after it.
    if (f >= kRate * 0.45) continue;
    // A rotating phasor with a per-sample decay is far cheaper than sin and exp per sample.
    double phase = rng.range(0, kTwoPi);
    double w = kTwoPi * f / kRate;
    double decay = std::exp(-kT60 / (m.t60 * kRate));
    double re = std::cos(phase) * m.gain, im = std::sin(phase) * m.gain;
    double cw = std::cos(w) * decay, sw = std::sin(w) * decay;
    for (double& x : s) {
      x += im;
      // The old `re` is still needed for `im`, hence the temporary.
      double nre = re * cw - im * sw;
      im = re * sw + im * cw;
      re = nre;
    }
  }
  return s;
}

// Size 0 to 1 gives feedback 0.70 to 0.98; at 1 or more the tail would no longer die away. Delays
// are in samples, and `spread` lengthens each, so two reverbs with different spreads sound
// different.
Reverb::Reverb(double size, double damping, int spread)
    : feedback_(0.7 + 0.28 * size), damp_(0.4 * damping) {
  for (int len : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617})
    combs_.push_back({std::vector<double>(len + spread, 0.0)});
  for (int len : {556, 441, 341, 225})
    allpasses_.push_back({std::vector<double>(len + spread, 0.0)});
}

double Reverb::tick(double x) {
  double in = x * 0.015;
  double out = 0;
  for (auto& c : combs_) {
    // The delayed sample is read before its slot is overwritten. Damping smooths what goes back
    // in, so high tones fade sooner. The combs add up side by side; the allpasses below run one
    // after another.
    double y = c.buf[c.pos];
    c.store = y * (1.0 - damp_) + c.store * damp_;
    c.buf[c.pos] = in + c.store * feedback_;
    if (++c.pos == c.buf.size()) c.pos = 0;
    out += y;
  }
  for (auto& a : allpasses_) {
    double b = a.buf[a.pos];
    a.buf[a.pos] = out + b * 0.5;
    if (++a.pos == a.buf.size()) a.pos = 0;
    out = b - out;
  }
  return out * 3.0;
}

Signal pluck(double freq, double seconds, double t60, double brightness, Rng& rng) {
  double period = kRate / freq;
  double d = period - 0.5;  // the two-point average delays by half a sample
  // Taking off 0.1 keeps `frac` between 0.1 and 1.1. A period of 100.3 samples gives d = 99.8, n =
  // 99, frac = 0.8 and c = 0.2 / 1.8 = 0.11. n must be at least 2, as line[n - 2] is read below.
  int n = static_cast<int>(std::floor(d - 0.1));
  double frac = d - n;
  double c = (1.0 - frac) / (1.0 + frac);
  double rho = std::exp(-kT60 / (t60 * freq));

  // The string starts bent into a triangle by the finger, roughened by a little noise that
  // fades to nothing at both ends, so the first period has no jump where it repeats.
  std::vector<double> line(n);
  OnePole shape(freq * (1.0 + 24.0 * brightness * brightness));
  const double position = 0.28;
  double mean = 0;
  for (int k = 0; k < n; ++k) {
    double u = (k + 0.5) / n;
    double bent = u < position ? u / position : (1.0 - u) / (1.0 - position);
    double rough = shape.low(rng.bipolar()) * std::sin(kPi * u);
    mean += (line[k] = bent + 2.0 * brightness * rough);
  }
  mean /= n;
  double loudest = 1e-12;
  // Centres each value in place while looking for the loudest, so the next loop divides values
  // already free of offset.
  for (double& v : line) loudest = std::max(loudest, std::abs(v -= mean));
  for (double& v : line) v /= loudest;

  Signal s(toSamples(seconds));
  // The filters start as if the string had been vibrating this way already, so their first
  // outputs do not dent the waveform.
  double prev = line[n - 1];
  double apx = 0.5 * (line[n - 1] + line[n - 2]), apy = apx;
  size_t pos = 0;
  for (double& out : s) {
    out = line[pos];
    double avg = 0.5 * (out + prev);
    prev = out;
    // A first-order allpass supplies the fraction of a sample that the whole-numbered line cannot,
    // which keeps the pitch in tune.
    double ap = c * avg + apx - c * apy;
    apx = avg;
    apy = ap;
    line[pos] = rho * ap;
    if (++pos == line.size()) pos = 0;
  }
  return s;
}

double Saw::tick(double freq) {
  double dt = freq / kRate;
  double t = phase_;
  double v = 2.0 * t - 1.0;
  // Rounds the jump over one sample on each side of the wrap to reduce aliasing: at t = 0 the
  // plain -1 becomes 0. `freq` must stay well below the sample rate, since the phase wraps only
  // once per call.
  if (t < dt) {
    t /= dt;
    v -= t + t - t * t - 1.0;
  } else if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    v -= t * t + t + t + 1.0;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return v;
}

// Lengthens dst when src runs past its end; a negative time counts as 0.
void mix(Signal& dst, const Signal& src, double atSeconds, double gain) {
  size_t start = static_cast<size_t>(std::max(0L, toSamples(atSeconds)));
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

void mixWrapped(Signal& dst, const Signal& src, long start, double gain) {
  const long n = static_cast<long>(dst.size());
  // C++ keeps the sign in %, so n is added back: start -30 in a loop of 100 lands on 70. dst must
  // not be empty. A longer src laps round and adds onto itself.
  long pos = ((start % n) + n) % n;
  for (double x : src) {
    dst[pos] += gain * x;
    if (++pos == n) pos = 0;
  }
}

void fadeIn(Signal& s, double seconds) {
  size_t n = std::min<size_t>(s.size(), toSamples(seconds));
  for (size_t i = 0; i < n; ++i) s[i] *= env::rise(static_cast<double>(i), static_cast<double>(n));
}

void fadeOut(Signal& s, double seconds) {
  size_t n = std::min<size_t>(s.size(), toSamples(seconds));
  for (size_t i = 0; i < n; ++i)
    s[s.size() - 1 - i] *= env::rise(static_cast<double>(i), static_cast<double>(n));
}

double peak(const Signal& s) {
  double p = 0;
  for (double x : s) p = std::max(p, std::abs(x));
  return p;
}

void trimTail(Signal& s, double belowPeakDb) {
  double threshold = peak(s) * dbToGain(belowPeakDb);
  size_t end = s.size();
  while (end > 0 && std::abs(s[end - 1]) < threshold) --end;
  // Keeps at least one sample, even for an empty signal.
  s.resize(std::max<size_t>(end, 1));
  fadeOut(s, 0.01);
}

namespace {

constexpr size_t kBlock = kRate / 100;
constexpr double kGate = 0.01;  // -20 dB in power

// Quiet stretches do not pull the level down: powers 1, 0.5 and 0.005 leave the last out and give
// sqrt(0.75) = 0.87.
double gatedRms(const std::vector<double>& blockPower) {
  double loudest = 0;
  for (double p : blockPower) loudest = std::max(loudest, p);
  double sum = 0;
  int count = 0;
  for (double p : blockPower)
    if (p >= loudest * kGate) {
      sum += p;
      ++count;
    }
  return count ? std::sqrt(sum / count) : 0.0;
}

// b must be at least as long as a. The last block may be short and is divided by its own length.
std::vector<double> blockPowers(const Signal& a, const Signal* b) {
  std::vector<double> powers;
  for (size_t start = 0; start < a.size(); start += kBlock) {
    size_t end = std::min(a.size(), start + kBlock);
    double sum = 0;
    for (size_t i = start; i < end; ++i) {
      sum += a[i] * a[i];
      if (b) sum += (*b)[i] * (*b)[i];
    }
    powers.push_back(sum / ((end - start) * (b ? 2.0 : 1.0)));
  }
  return powers;
}

// Gain that never lets a sample exceed the ceiling: the needed reduction is held for `radius`
// samples either side, released slowly, and averaged over less than the hold, so the gain
// changes smoothly and each sample's gain is still at or below what it needs.
void limit(Signal& s, double ceiling) {
  const long n = static_cast<long>(s.size());
  const long radius = toSamples(0.0015);
  std::vector<double> need(n), held(n);
  for (long i = 0; i < n; ++i)
    need[i] = std::abs(s[i]) > ceiling ? ceiling / std::abs(s[i]) : 1.0;
  for (long i = 0; i < n; ++i) {
    double m = 1.0;
    for (long j = std::max(0L, i - radius); j <= std::min(n - 1, i + radius); ++j)
      m = std::min(m, need[j]);
    held[i] = m;
  }
  const double release = 1.0 - std::exp(-1.0 / (0.06 * kRate));
  // After a dip the gain closes about 63% of the gap to 1 in 60 ms; min() keeps any later dip.
  for (long i = 1; i < n; ++i) held[i] = std::min(held[i], held[i - 1] + (1.0 - held[i - 1]) * release);
  const long half = radius / 2;
  for (long i = 0; i < n; ++i) {
    double sum = 0;
    long lo = std::max(0L, i - half), hi = std::min(n - 1, i + half);
    for (long j = lo; j <= hi; ++j) sum += held[j];
    // Near the edges the window is cut short; the minimum keeps the guarantee there too.
    s[i] *= std::min(sum / static_cast<double>(hi - lo + 1), need[i]);
  }
}

}  // namespace

double activeRms(const Signal& s) { return gatedRms(blockPowers(s, nullptr)); }
double activeRms(const Signal& left, const Signal& right) {
  return gatedRms(blockPowers(left, &right));
}

void levelEffect(Signal& s, double rmsDb, double peakDb) {
  const double target = dbToGain(rmsDb);
  const double ceiling = dbToGain(peakDb) * 0.995;
  const Signal original = s;
  double gain = target / std::max(activeRms(original), 1e-12);
  // Limiting lowers the level, so the gain is raised and tried again. Each round starts from the
  // original, so limiting never piles up. After eight rounds the result stands, even if the
  // ceiling keeps it under the target.
  for (int round = 0; round < 8; ++round) {
    for (size_t i = 0; i < s.size(); ++i) s[i] = original[i] * gain;
    limit(s, ceiling);
    double rms = activeRms(s);
    if (std::abs(gainToDb(rms / target)) < 0.05) break;
    gain *= target / rms;
  }
  for (double& x : s) x = std::clamp(x, -ceiling, ceiling);
}

void levelLoop(Signal& left, Signal& right, double rmsDb, double peakDb) {
  double rms = right.empty() ? activeRms(left) : activeRms(left, right);
  double gain = dbToGain(rmsDb) / std::max(rms, 1e-12);
  double p = std::max(peak(left), peak(right));
  // With no limiter here, the peak can decide: a wanted gain of 2 on a peak of 0.8 under a ceiling
  // of 0.995 becomes 1.24, and the loop ends up quieter than asked. Both channels share one gain,
  // which keeps their balance.
  gain = std::min(gain, dbToGain(peakDb) * 0.995 / std::max(p, 1e-12));
  for (double& x : left) x *= gain;
  for (double& x : right) x *= gain;
}

}  // namespace soundgen
