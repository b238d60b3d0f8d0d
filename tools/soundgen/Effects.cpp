// The game's sound effects. Each one is built from a few physical ideas: struck objects are
// resonators excited by a short pulse (wood rings briefly and low, metal long and inharmonic,
// glass and ceramics high), rubbing is stick-slip friction exciting the same resonators (creaks,
// groans, squeals), air and water are shaped noise, and tunes are chimes and brass voices.
// The absolute levels inside a function only balance its layers; every effect is levelled to
// the same loudness afterwards.
#include <algorithm>
#include <cmath>

#include "Sounds.h"

namespace soundgen {
namespace {

// Inverse of toSamples() up to rounding: sample 22050 is 0.5 s. The cast keeps the division in
// floating point.
double at(long i) { return static_cast<double>(i) / kRate; }

// The parentheses matter: they pick the constructor that takes a count and a fill value.
Signal zeros(double seconds) { return Signal(toSamples(seconds), 0.0); }

// Takes its signal by value, so the caller's copy stays as it was. Fixing the peak lets a caller
// balance layers by plain numbers, whatever the random noise or the resonator gains made of the
// raw level.
Signal scaled(Signal s, double toPeak) {
  double p = peak(s);
  // A silent signal has no peak to scale from; it comes back unchanged instead of being divided by
  // zero.
  if (p > 0)
    for (double& x : s) x *= toPeak / p;
  return s;
}

// Moves the buffer in, leaves the second member empty and sets the last to false; helicopter()
// builds its result by hand because it needs true there.
Sound mono(Signal s) { return {std::move(s), {}, false}; }

// Wraps a constant as a function of time, so that a steady value fits where bandNoise(), slips()
// or sprinkle() expect a curve.
auto fixed(double v) {
  return [v](double) { return v; };
}

// Smooth random curve in [-1, 1] with a new random target every 1/rate seconds.
class Wander {
 public:
  // Holds a reference to the caller's generator, so that generator must outlive the object, and
  // new targets come from the same random stream as the rest of the sound. At rate 25 one segment
  // lasts 44100 / 25 = 1764 calls of next().
  Wander(Rng& rng, double rate) : rng_(rng), step_(rate / kRate), a_(rng.bipolar()), b_(rng.bipolar()) {}
  // Moves the curve on by one sample per call, so its speed depends on being called once per
  // sample. Two uses of one object in the same loop would make it run twice as fast.
  double next() {
    pos_ += step_;
    if (pos_ >= 1.0) {
      // Keeps the fraction instead of resetting to zero, so the segments hold their average length
      // when the rate does not divide the sample rate.
      pos_ -= 1.0;
      // The old target becomes the new start, which keeps the curve continuous.
      a_ = b_;
      b_ = rng_.bipolar();
    }
    // The raised-sine blend is flat at both ends, so the curve has no corner where two segments
    // meet.
    return a_ + (b_ - a_) * env::rise(pos_, 1.0);
  }

 private:
  Rng& rng_;
  double step_, pos_ = 0, a_, b_;
};

// The pulse of a strike: harder strikes are shorter, so they excite higher modes.
Signal strikePulse(Rng& rng, double hardness) {
  // Hardness 1 gives 0.0003 s or 13 samples, 0.9 gives 31 and 0.5 gives 101. The floor of two
  // samples keeps the length positive.
  long n = std::max(2L, toSamples(0.0003 + 0.004 * (1.0 - hardness)));
  Signal s(n);
  for (long i = 0; i < n; ++i) {
    // Squared sine taken at the middle of the samples, so the pulse is symmetric and starts and
    // ends close to zero.
    double w = std::sin(kPi * (i + 0.5) / n);
    // The random factor lies between 0.5 and 1.5, so the pulse gets a rough spectrum but stays
    // positive and does not cancel itself.
    s[i] = w * w * (1.0 + 0.5 * rng.bipolar());
  }
  return s;
}

// Excites a fresh bank with one pulse and records its ringing for the given time. What still rings
// at the end is cut off, so `seconds` should suit the longest decay among the modes. The raw level
// depends on the modes and the pulse length, which is why callers wrap the result in scaled().
Signal strike(Rng& rng, const std::vector<Mode>& modes, double seconds, double hardness,
              double freqScale = 1.0) {
  ResonatorBank bank(modes, freqScale);
  Signal pulse = strikePulse(rng, hardness);
  Signal s(toSamples(seconds));
  // Once the pulse is over the bank is fed zeros and rings on by itself.
  for (size_t i = 0; i < s.size(); ++i) s[i] = bank.tick(i < pulse.size() ? pulse[i] : 0.0);
  return s;
}

// The same object struck at another spot: the modes keep their pitch, their balance changes.
std::vector<Mode> restruck(std::vector<Mode> modes, Rng& rng, double spread = 0.5) {
  // With the default spread a gain is multiplied by 0.5 to 1.5. The list is a copy, so the shared
  // material tables are not altered.
  for (auto& m : modes) m.gain *= 1.0 + spread * rng.bipolar();
  return modes;
}

// Noise through a band-pass whose centre and level follow functions of time.
template <class Centre, class Amp>
Signal bandNoise(Rng& rng, double seconds, double q, Centre centre, Amp amp) {
  Signal s(toSamples(seconds));
  Svf f;
  // Both functions are called once per sample in rising order of time, which is why callers may
  // step a Wander inside them.
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    // Retunes the filter without clearing its state, so a moving centre glides instead of
    // clicking.
    f.set(centre(t), q);
    // The level is applied after the filter, so the filter's own ringing cannot smear a sharp
    // attack or release.
    s[i] = f.band(rng.bipolar()) * amp(t);
  }
  return s;
}

// The low-pass counterpart of bandNoise(), with the same calling rules for its two functions.
template <class Cutoff, class Amp>
Signal lowNoise(Rng& rng, double seconds, Cutoff cutoff, Amp amp) {
  Signal s(toSamples(seconds));
  Svf f;
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    // A Q of 0.707 gives the flattest pass band, without a resonant bump at the cutoff.
    f.set(cutoff(t), 0.707);
    s[i] = f.low(rng.bipolar()) * amp(t);
  }
  return s;
}

// Scatters grains between two times at `rate(t)` grains per second.
template <class Rate, class Grain>
void sprinkle(Signal& dst, Rng& rng, double from, double to, Rate rate, Grain grain) {
  // Tosses a coin at each sample: at 220 grains per second the chance is 220 / 44100, about 0.005.
  // Grains therefore fall irregularly and may overlap, and a rate of zero gives none. `rate` and
  // `grain` receive the time from the start of `dst`, not from `from`. A grain that runs past the
  // end makes `dst` longer through mix().
  for (long i = toSamples(from); i < toSamples(to); ++i)
    if (rng.chance(rate(at(i)) / kRate)) mix(dst, grain(rng, at(i)), at(i));
}

// A tiny crack or tick: a few milliseconds of band-passed noise.
Signal grainOf(Rng& rng, double centre, double seconds, double gain) {
  // The envelope is 60 dB down about when `seconds` have passed, and the extra 2 ms leave room for
  // the attack. Scaling afterwards makes `gain` the true peak, whatever the noise happened to do;
  // a 6 ms grain takes 353 samples.
  return scaled(bandNoise(rng, seconds + 0.002, 1.2, fixed(centre),
                          [seconds](double t) { return env::hit(t, 0.0002, seconds); }),
                gain);
}

// Stick-slip friction: a train of slips at `rate(t)` per second, each an impulse of `amp(t)`;
// the slips excite resonators into a creak, a groan or a squeal.
template <class Rate, class Amp>
Signal slips(Rng& rng, double seconds, double jitter, Rate rate, Amp amp) {
  // Silence except at the slips: the result is a row of single-sample impulses, meant to be sent
  // through resonators or filters.
  Signal s(toSamples(seconds), 0.0);
  double phase = 0, stretch = 1.0;
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    // The phase counts slips, so a changing rate bends the spacing smoothly. `rate` is called at
    // each sample, `amp` just at those where a slip falls.
    phase += rate(t) * stretch / kRate;
    if (phase >= 1.0) {
      phase -= 1.0;
      s[i] = amp(t) * (1.0 + 0.4 * jitter * rng.bipolar());
      // A new stretch is drawn after a slip and holds until the next one: jitter 0.3 runs the rate
      // at 0.7 to 1.3 times its nominal value. `jitter` must stay below 1, since a stretch of zero
      // or less would stop the phase from reaching the next slip.
      stretch = 1.0 + jitter * rng.bipolar();
    }
  }
  return s;
}

// The bank is taken by value, so the caller's filter state is untouched. The output is as long as
// the input, and ringing beyond that is dropped; inputs should fade out before their end.
Signal through(ResonatorBank bank, const Signal& in) {
  Signal s(in.size());
  for (size_t i = 0; i < in.size(); ++i) s[i] = bank.tick(in[i]);
  return s;
}

// A sine whose frequency and level follow functions of time.
template <class Freq, class Amp>
Signal sweep(double seconds, Freq freq, Amp amp, double phase = 0) {
  Signal s(toSamples(seconds));
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    s[i] = std::sin(phase) * amp(t);
    // Adds up the frequency sample by sample. Computing sin(2 pi f(t) t) directly would give a
    // wrong pitch while f changes.
    phase += kTwoPi * freq(t) / kRate;
  }
  return s;
}

// A low "thud" that gives an impact its weight.
Signal thud(double freq, double t60, double drop = 0.3) {
  // The pitch starts at freq * (1 + drop) and settles with a 20 ms time constant: a thud of 60 Hz
  // begins at 78 Hz. The signal ends as its envelope nears -60 dB, so it needs no separate fade.
  return sweep(
      t60, [=](double t) { return freq * (1.0 + drop * std::exp(-t / 0.02)); },
      [=](double t) { return env::hit(t, 0.002, t60); });
}

// The dry sound keeps its full level and `wet` sets how much reverb is added on top. The result is
// `tail` seconds longer than the input: 0.8 s with a tail of 0.4 s gives 1.2 s.
Signal withRoom(const Signal& dry, double wet, double size, double damping, double tail) {
  Reverb room(size, damping);
  Signal out(dry.size() + toSamples(tail));
  for (size_t i = 0; i < out.size(); ++i) {
    // Zeros after the end of the dry sound let the room ring out.
    double x = i < dry.size() ? dry[i] : 0.0;
    out[i] = x + wet * room.tick(x);
  }
  return out;
}

// A small bell or glockenspiel bar.
Signal chime(Rng& rng, double freq, double seconds, double t60, double brightness) {
  // The partials at 2 and 3 times the pitch are harmonic; those at 4.16 and 5.43 are not, and they
  // die within about a tenth of the main decay, which gives the metallic strike. `brightness`
  // scales the overtones but leaves the fundamental alone.
  std::vector<Mode> modes = {{freq, t60, 1.0},
                             {freq * 2.0, t60 * 0.5, 0.3 * brightness},
                             {freq * 3.0, t60 * 0.3, 0.1 * brightness},
                             {freq * 4.16, t60 * 0.12, 0.16 * brightness},
                             {freq * 5.43, t60 * 0.08, 0.08 * brightness}};
  Signal s = modalRing(modes, seconds, rng);
  // The modes start at random phases, so the first sample may be far from zero; a 2 ms rise
  // removes the click.
  for (long i = 0; i < static_cast<long>(s.size()); ++i) s[i] *= env::rise(at(i), 0.002);
  return s;
}

// A single bubble: a sine that rises in pitch as it decays.
Signal bubble(Rng& rng, double f0, double gain) {
  // The decay time also sets the length, so a bubble lasts 25 to 70 ms.
  double t60 = rng.range(0.025, 0.07);
  double rise = rng.range(1.5, 4.0);
  // Pitch climbs in a straight line: with a rise of 4 and a decay of 0.07 s, a 500 Hz bubble ends
  // at 640 Hz.
  return sweep(
      t60, [=](double t) { return f0 * (1.0 + rise * t); },
      [=](double t) { return gain * env::hit(t, 0.0015, t60); });
}

// Materials.
const std::vector<Mode> kWood = {
    {380, 0.09, 1.0}, {850, 0.06, 0.7}, {1420, 0.045, 0.5}, {2250, 0.03, 0.35}, {3400, 0.02, 0.2}};
// The modes need no order, because the bank sums them; here the strongest comes first, not the
// lowest.
const std::vector<Mode> kPlasticCap = {
    {2400, 0.02, 1.0}, {3900, 0.012, 0.6}, {1100, 0.03, 0.5}, {6100, 0.008, 0.3}};
const std::vector<Mode> kSmallMetal = {
    {2900, 0.02, 1.0}, {4400, 0.015, 0.6}, {6800, 0.01, 0.3}, {1500, 0.02, 0.3}};
// Decays of up to half a second, against hundredths in the other tables here, are what make this
// one sound massive.
const std::vector<Mode> kHeavyMetal = {{110, 0.5, 1.0}, {235, 0.45, 0.8}, {470, 0.4, 0.6},
                                       {860, 0.35, 0.5}, {1340, 0.3, 0.35}, {2050, 0.2, 0.2}};
// Decays this short ring for a few milliseconds per impulse, so a dense train of slips turns into
// a grinding texture instead of a tone.
const std::vector<Mode> kStoneGrit = {
    {420, 0.015, 1.0}, {780, 0.012, 0.8}, {1350, 0.01, 0.6}, {2300, 0.008, 0.4}};
const std::vector<Mode> kPebble = {{2600, 0.02, 1.0}, {3900, 0.015, 0.6}, {5800, 0.01, 0.3}};

// --- interface -------------------------------------------------------------------------------

Sound click(Rng& rng) {
  // The quiet 620 Hz mode lasts longest and gives the click some body under its bright partials.
  Signal s = scaled(strike(rng, {{1900, 0.025, 1.0}, {3300, 0.018, 0.5}, {5200, 0.01, 0.3}, {620, 0.035, 0.35}},
                           0.08, 0.9),
                    1.0);
  mix(s, grainOf(rng, 4500, 0.006, 0.5), 0.0);
  return mono(s);
}

// Two bells a fifth apart, E6 and then B6 75 ms later and slightly louder, so the ear hears a
// rising step. The noise around 9 kHz adds sparkle to the second note.
Sound collect(Rng& rng) {
  Signal s = zeros(0.8);
  mix(s, chime(rng, midiToHz(88), 0.7, 0.5, 1.0), 0.0, 0.8);
  mix(s, chime(rng, midiToHz(95), 0.7, 0.6, 1.0), 0.075, 1.0);
  mix(s, bandNoise(rng, 0.35, 1.5, fixed(9000), [](double t) { return 0.15 * env::hit(t, 0.01, 0.25); }), 0.07);
  return mono(withRoom(s, 0.18, 0.4, 0.3, 0.4));
}

Sound success(Rng& rng) {
  Signal s = zeros(1.8);
  const double run[] = {79, 84, 88, 91};  // G5 C6 E6 G6
  // The run climbs in steps of 85 ms; its last note starts at 0.255 s, leaving a short breath
  // before the chord at 0.38 s.
  for (int k = 0; k < 4; ++k) mix(s, chime(rng, midiToHz(run[k]), 0.6, 0.45, 0.9), 0.085 * k, 0.7);
  // A C major chord from C6 to C7. The doubled top note is quieter so that it colours the chord
  // without leading it.
  for (double n : {84.0, 88.0, 91.0, 96.0})
    mix(s, chime(rng, midiToHz(n), 1.4, 1.1, 0.7), 0.38, n == 96.0 ? 0.35 : 0.55);
  mix(s, pluck(midiToHz(60), 1.3, 0.9, 0.5, rng), 0.38, 0.5);
  // The upper string comes 5 ms after the lower one, like a quick strum.
  mix(s, pluck(midiToHz(67), 1.3, 0.9, 0.5, rng), 0.385, 0.35);
  return mono(withRoom(s, 0.2, 0.5, 0.3, 0.5));
}

// One choir voice singing "ah": detuned saws through three vowel formants.
Signal choirVoice(Rng& rng, double freq, double seconds, double attack, double hold, double release) {
  // Random starting phases keep the saws, and the voices of a chord, from lining up into one hard
  // buzz.
  Saw a(rng.uniform()), b(rng.uniform()), c(rng.uniform());
  // The formants stay at fixed frequencies whatever note is sung; that is what makes the ear hear
  // a vowel and not just a filtered tone.
  Svf f1(800, 5), f2(1150, 7), f3(2900, 9);
  OnePole tilt(2500);
  // A phase drawn per voice keeps the vibratos of a choir from moving in step.
  double vibPhase = rng.range(0, kTwoPi);
  Signal s(toSamples(seconds));
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    // The vibrato swings the pitch by 0.4 percent, about 7 cents, and grows over the first 0.8 s
    // as a singer's does.
    double f = freq * (1.0 + 0.004 * std::sin(kTwoPi * 5.1 * t + vibPhase) * env::rise(t, 0.8));
    // Detuned by about +6 and -5.5 cents against the middle saw; the unequal offsets give a slow,
    // irregular beating. The one-pole filter softens the bright edge of the saws.
    double x = tilt.low(a.tick(f * 1.0035) + b.tick(f * 0.9968) + c.tick(f));
    // One input sample feeds three filters side by side, each with its own state, and the sum is
    // the vowel.
    double y = f1.band(x) + 0.6 * f2.band(x) + 0.22 * f3.band(x);
    s[i] = y * env::window(t, 0, attack, hold, release);
  }
  return s;
}

Sound god(Rng& rng) {
  Signal s = zeros(2.5);
  // D major with an added ninth, low voices strongest.
  const std::pair<double, double> voices[] = {{50, 0.8}, {62, 1.0}, {66, 0.8}, {69, 0.8}, {74, 0.6}, {76, 0.35}, {81, 0.3}};
  // Attack, hold and release add up to 0.8 + 0.5 + 1.2 = 2.5 s, so the voices fade to nothing
  // exactly at the end of the buffer.
  for (auto [note, gain] : voices) mix(s, choirVoice(rng, midiToHz(note), 2.5, 0.8, 0.5, 1.2), 0.0, gain);
  // Brings the summed choir to a known peak first, so that the harp at 0.2 and the bells at 0.12
  // keep their place however the voices add up.
  s = scaled(s, 1.0);
  // A harp glissando up the chord, then bells glinting over the swell.
  const double harp[] = {62, 66, 69, 74, 78, 81, 86};
  for (int k = 0; k < 7; ++k) {
    Signal string = pluck(midiToHz(harp[k]), 1.6, 1.4, 0.15, rng);
    // Takes the hard edge off the start of the pluck.
    fadeIn(string, 0.002);
    // Strings follow 55 ms apart; the last one enters at 0.38 s, while the choir is still
    // swelling.
    mix(s, scaled(string, 0.2), 0.05 + 0.055 * k);
  }
  // The notes are 93, 98 and 102 (A6, D7, F sharp 7). Plain steps of 5 would end on 103, outside
  // the D major chord, hence the 1 taken off the last.
  for (int k = 0; k < 3; ++k)
    mix(s, scaled(chime(rng, midiToHz(93 + 5 * k - (k == 2 ? 1 : 0)), 1.5, 1.2, 0.5), 0.12), 0.55 + 0.22 * k);
  return mono(withRoom(s, 0.35, 0.85, 0.4, 0.9));
}

Sound buttons(Rng& rng) {
  Signal s = zeros(0.3);
  mix(s, scaled(strike(rng, kPlasticCap, 0.08, 0.9), 1.0), 0.0);
  // A softer, lower knock at the same instant gives the body under the cap.
  mix(s, scaled(strike(rng, {{260, 0.03, 1.0}, {520, 0.02, 0.3}}, 0.08, 0.4), 0.5), 0.0);
  // The second click comes 85 ms later, quieter and 12 percent higher, with its modes rebalanced
  // so it is not a copy of the first.
  mix(s, scaled(strike(rng, restruck(kPlasticCap, rng), 0.08, 0.9, 1.12), 0.55), 0.085);
  return mono(s);
}

Sound tappingOnTheGold(Rng& rng) {
  // Gold is soft for a metal: bright partials, but they die sooner than steel's.
  const std::vector<Mode> gold = {{1320, 0.45, 1.0}, {2140, 0.35, 0.25}, {3170, 0.3, 0.55}, {5350, 0.2, 0.35}, {7900, 0.12, 0.2}};
  Signal s = zeros(0.8);
  mix(s, scaled(strike(rng, gold, 0.65, 0.9), 1.0), 0.0);
  mix(s, grainOf(rng, 6000, 0.003, 0.3), 0.0);
  // The second tap is a little softer, so its pulse is longer (0.9 ms against 0.7 ms) and excites
  // the top partials less.
  mix(s, scaled(strike(rng, restruck(gold, rng), 0.65, 0.85), 0.6), 0.12);
  mix(s, grainOf(rng, 6000, 0.003, 0.2), 0.12);
  return mono(s);
}

// The tones use no randomness, so the parameter has no name; it is there to match the other sound
// functions in the table.
Sound sos(Rng&) {
  // Morse: dot one unit, dash three, one unit inside a letter, three between letters.
  const double unit = 0.075;
  const char* code = "... --- ...";
  Signal s = zeros(0.05);
  double t = 0;
  for (const char* c = code; *c; ++c) {
    if (*c == ' ') {
      // Example: the first three dots with their gaps take 6 units, the space adds 2, and the
      // first dash starts at 8 units, or 0.6 s.
      t += 2 * unit;  // the unit after the previous symbol is already counted
      continue;
    }
    double len = (*c == '.' ? 1 : 3) * unit;
    // Ramps of 4 ms at both ends prevent key clicks. They are taken out of the hold, so a dot
    // still lasts exactly 0.075 s.
    Signal beep = sweep(len, fixed(880), [len](double u) { return env::window(u, 0, 0.004, len - 0.008, 0.004); });
    // A faint third harmonic (3 * 880 Hz) keeps the tone from being a bare sine.
    Signal third = sweep(len, fixed(2640), [len](double u) { return 0.12 * env::window(u, 0, 0.004, len - 0.008, 0.004); });
    mix(s, beep, t);
    mix(s, third, t);
    t += len + unit;
  }
  // mix() has already grown the buffer to the end of the last beep at 27 units, 2.025 s; this adds
  // 50 ms of silence.
  s.resize(s.size() + toSamples(0.05), 0.0);
  return mono(s);
}

// --- wood, stone, paper ----------------------------------------------------------------------

Sound breakWood(Rng& rng) {
  Signal s = zeros(1.0);
  // Noise whose centre drops from 5200 Hz towards 1200 Hz with a 20 ms time constant, so a bright
  // crack turns dull at once.
  auto snap = [&rng](double len) {
    return bandNoise(rng, len, 0.6, [](double t) { return 4000.0 * std::exp(-t / 0.02) + 1200.0; },
                     [len](double t) { return env::hit(t, 0.0005, len); });
  };
  mix(s, scaled(strike(rng, kWood, 0.3, 0.95), 1.0), 0.0);
  mix(s, scaled(snap(0.05), 0.9), 0.0);
  // A second break 0.11 s after the first, pitched down to 0.8 and softer, so the wood seems to
  // give way in two stages.
  mix(s, scaled(strike(rng, restruck(kWood, rng), 0.3, 0.85, 0.8), 0.7), 0.11);
  mix(s, scaled(snap(0.04), 0.6), 0.11);
  // Splinters, thinning out, and the fibres tearing apart.
  sprinkle(s, rng, 0.005, 0.4, [](double t) { return 220.0 * std::exp(-t / 0.12); },
           [](Rng& r, double) { return grainOf(r, r.range(1500, 6000), r.range(0.002, 0.006), r.range(0.05, 0.35)); });
  // 120 new targets a second, one about every 8 ms, make the tearing noise ragged. Scaled by 0.5 +
  // 0.5 * next(), it stays between 0 and 1.
  Wander rough(rng, 120);
  mix(s, bandNoise(rng, 0.32, 0.9, fixed(1800), [&rough](double t) {
        return 0.22 * env::window(t, 0, 0.02, 0.1, 0.18) * (0.5 + 0.5 * rough.next());
      }), 0.01);
  // The broken pieces landing.
  const double landings[][3] = {{0.46, 1.25, 0.35}, {0.6, 1.5, 0.22}, {0.69, 1.3, 0.15}};
  // The columns are start time, frequency scale and peak level. The scales above 1 make the pieces
  // sound smaller than the whole plank.
  for (auto& l : landings) mix(s, scaled(strike(rng, restruck(kWood, rng), 0.2, 0.7, l[1]), l[2]), l[0]);
  return mono(withRoom(s, 0.12, 0.5, 0.5, 0.3));
}

Sound doorCreak(Rng& rng) {
  // The hinge sticks and slips faster as the door swings, then slows as it comes to rest; the
  // slips ring the door's panel and the hinge's metal.
  const double dur = 1.5;
  Wander drift(rng, 3), grip(rng, 25);
  // A jitter of 0.015 leaves the slips almost regular, so they fuse into a pitched creak instead
  // of a scrape.
  Signal slip = slips(
      rng, dur, 0.015,
      [&drift](double t) {
        // The rate climbs from 150 to 450 slips per second by 0.45 s, holds until 0.6 s and sinks
        // to 310 by 1.2 s; the drift bends it by up to 10 percent.
        return (150.0 + 300.0 * env::rise(t, 0.45) - 140.0 * env::rise(t - 0.6, 0.6)) * (1.0 + 0.1 * drift.next());
      },
      [&grip](double t) { return env::window(t, 0, 0.12, 1.0, 0.25) * (0.75 + 0.25 * grip.next()); });
  Signal s = through(ResonatorBank({{540, 0.05, 1.0}, {910, 0.04, 0.8}, {1380, 0.035, 0.7}, {2150, 0.03, 0.5}, {3050, 0.04, 0.45}, {4300, 0.02, 0.2}}), slip);
  // The level out of the resonators depends on how the slips happen to add up, so it is fixed
  // before the faint air noise is mixed in at an absolute level.
  s = scaled(s, 1.0);
  mix(s, bandNoise(rng, dur, 1.0, fixed(2000), [](double t) { return 0.05 * env::window(t, 0, 0.12, 1.0, 0.25); }), 0.0);
  return mono(withRoom(s, 0.12, 0.5, 0.5, 0.3));
}

Sound woodstump(Rng& rng) {
  // The strongest mode sits in the middle at 720 Hz while the low ones ring longest: a hard knock
  // on something solid.
  const std::vector<Mode> stump = {{180, 0.12, 0.5}, {410, 0.08, 0.9}, {720, 0.06, 1.0}, {1180, 0.05, 0.8}, {1900, 0.03, 0.5}, {2800, 0.02, 0.3}};
  Signal s = scaled(strike(rng, stump, 0.4, 1.0), 1.0);
  mix(s, grainOf(rng, 3000, 0.008, 0.35), 0.0);
  return mono(withRoom(s, 0.1, 0.4, 0.5, 0.2));
}

Sound cuttingCardboard(Rng& rng) {
  Signal s = zeros(1.2);
  // Three strokes 0.37 s apart. A stroke lasts at most 0.3 s and its closing blades end 40 ms
  // later, so the strokes do not overlap.
  for (int k = 0; k < 3; ++k) {
    double len = rng.range(0.24, 0.3), t0 = 0.37 * k;
    // Filters, roughness and ridge rate are made anew inside the loop, so each stroke starts from
    // silence and has its own speed.
    Svf body(1100, 0.8), bright(3800, 1.2);
    Wander rough(rng, 40);
    double ridge = 0, ridgeRate = rng.range(38, 48);  // the corrugation under the blade
    Signal stroke(toSamples(len));
    for (long i = 0; i < static_cast<long>(stroke.size()); ++i) {
      double t = at(i);
      ridge += ridgeRate / kRate;
      // The sixth power turns the cosine into narrow peaks: 1 on a ridge, but 0.5 to the sixth,
      // about 0.016, a quarter of a cycle away.
      double r = std::pow(0.5 + 0.5 * std::cos(kTwoPi * ridge), 6.0);
      // The floor of 0.35 keeps the cut hissing between the ridges instead of going silent.
      double x = rng.bipolar() * (0.35 + 0.65 * r) * (0.7 + 0.3 * rough.next());
      // The window's parts, 0.03 + (len - 0.08) + 0.05, add up to `len`, so the stroke ends at
      // zero.
      stroke[i] = (0.8 * body.band(x) + 0.5 * bright.band(x)) * env::window(t, 0, 0.03, len - 0.08, 0.05);
    }
    // Stops 40 ms before the end so that a grain of about 5 ms cannot lengthen the stroke.
    sprinkle(stroke, rng, 0.0, len - 0.04, fixed(140),
             [](Rng& r, double) { return grainOf(r, r.range(2000, 5000), 0.003, r.range(0.1, 0.4)); });
    mix(s, stroke, t0);
    // The blades closing at the end of the cut.
    mix(s, scaled(strike(rng, {{4200, 0.03, 1.0}, {6300, 0.02, 0.6}, {2700, 0.03, 0.5}}, 0.06, 0.95), 0.35), t0 + len - 0.02);
  }
  return mono(s);
}

Sound paper(Rng& rng) {
  // Three handling movements, ending at 0.25, 0.56 and 0.88 s. The same curve drives the crackle
  // density and the hiss level, so the two layers move together.
  auto activity = [](double t) {
    return env::window(t, 0.0, 0.05, 0.1, 0.1) + 0.8 * env::window(t, 0.28, 0.04, 0.12, 0.12) +
           0.6 * env::window(t, 0.55, 0.05, 0.1, 0.18);
  };
  Signal s = zeros(0.95);
  sprinkle(s, rng, 0.0, 0.9, [&](double t) { return 520.0 * activity(t); }, [](Rng& r, double) {
    // Drawing in the logarithm gives equal odds to equal musical intervals; a plain draw would
    // crowd the grains into the top octave.
    double centre = std::exp(r.range(std::log(1800.0), std::log(8000.0)));
    // Cubing makes loud crackles rare: a draw of 0.5 gives a level of 0.125, while the largest
    // possible is 0.65.
    return grainOf(r, centre, r.range(0.001, 0.006), 0.05 + 0.6 * std::pow(r.uniform(), 3.0));
  });
  mix(s, bandNoise(rng, 0.9, 0.6, fixed(3200), [&](double t) { return 0.08 * activity(t); }), 0.0);
  return mono(s);
}

Sound stoneMoving(Rng& rng) {
  const double dur = 1.75;
  // The absolute sine swells 2.2 times a second between 0.6 and 1, so the stone seems to be shoved
  // along in heaves. The window closes at 1.33 s, where the landing at 1.32 s takes over.
  auto moving = [](double t) {
    return env::window(t, 0, 0.08, 1.1, 0.15) * (0.6 + 0.4 * std::abs(std::sin(kTwoPi * 1.1 * t)));
  };
  // With a jitter of 0.9 the spacing is close to random, so 900 slips a second give grit and no
  // audible pitch.
  Signal grit = slips(rng, dur, 0.9, fixed(900), moving);
  Signal s = scaled(through(ResonatorBank(kStoneGrit), grit), 1.0);
  mix(s, scaled(lowNoise(rng, dur, fixed(160), moving), 0.8), 0.0);
  sprinkle(s, rng, 0.1, 1.35, fixed(14), [](Rng& r, double) {
    return scaled(strike(r, kPebble, 0.05, 0.9, r.range(0.7, 1.4)), r.range(0.15, 0.45));
  });
  mix(s, scaled(strike(rng, {{140, 0.12, 1.0}, {310, 0.09, 0.7}, {620, 0.06, 0.4}}, 0.35, 0.4), 1.0), 1.32);
  mix(s, scaled(thud(60, 0.25), 0.6), 1.32);
  return mono(s);
}

Sound heavySlide(Rng& rng) {
  const double dur = 1.6;
  auto moving = [](double t) { return env::window(t, 0, 0.1, 0.95, 0.12); };
  // Two separate wanders at different speeds let the low and middle layers fluctuate
  // independently; sharing one would make them pulse as a single noise.
  Wander w1(rng, 9), w2(rng, 18);
  Signal s = scaled(lowNoise(rng, dur, fixed(220), [&](double t) { return moving(t) * (0.7 + 0.3 * w1.next()); }), 1.0);
  mix(s, scaled(bandNoise(rng, dur, 0.9, fixed(900), [&](double t) { return moving(t) * (0.6 + 0.4 * w2.next()); }), 0.6), 0.0);
  mix(s, scaled(bandNoise(rng, dur, 1.2, fixed(2200), moving), 0.15), 0.0);
  sprinkle(s, rng, 0.0, 1.15, [&](double t) { return 90.0 * moving(t); },
           [](Rng& r, double) { return grainOf(r, r.range(1500, 3500), 0.002, r.range(0.05, 0.2)); });
  // The sliding fades out by 1.17 s, so the thud at 1.2 s stands clear as the stop.
  mix(s, scaled(thud(65, 0.25), 0.9), 1.2);
  mix(s, scaled(lowNoise(rng, 0.1, fixed(500), [](double t) { return env::hit(t, 0.002, 0.08); }), 0.5), 1.2);
  return mono(s);
}

// --- metal and mechanisms --------------------------------------------------------------------

Sound metalBreak(Rng& rng) {
  const std::vector<Mode> plate = {{820, 0.4, 1.0}, {1340, 0.35, 0.8}, {2250, 0.3, 0.7}, {3120, 0.25, 0.5}, {4760, 0.18, 0.4}, {6300, 0.1, 0.25}};
  Signal s = zeros(1.2);
  mix(s, scaled(strike(rng, plate, 0.8, 1.0), 1.0), 0.0);
  mix(s, scaled(bandNoise(rng, 0.15, 0.5, fixed(2500), [](double t) { return env::hit(t, 0.0005, 0.12); }), 0.8), 0.0);
  mix(s, scaled(strike(rng, {{180, 0.08, 1.0}}, 0.1, 0.5), 0.5), 0.0);
  // A second, smaller plate: the same modes at 1.35 times the pitch, 30 ms later, thickening the
  // impact.
  mix(s, scaled(strike(rng, restruck(plate, rng), 0.6, 0.95, 1.35), 0.5), 0.03);
  sprinkle(s, rng, 0.02, 0.3, [](double t) { return 120.0 * std::exp(-t / 0.1); },
           [](Rng& r, double) { return grainOf(r, r.range(1500, 4000), 0.003, r.range(0.05, 0.25)); });
  double t = 0.2;
  // Six fragments land after random gaps of 40 to 100 ms, so the last falls no later than 0.8 s.
  // Their level drops by a tenth per step, to half for the sixth.
  for (int k = 0; k < 6; ++k) {
    t += rng.range(0.04, 0.1);
    mix(s, scaled(strike(rng, {{3400, 0.12, 1.0}, {5100, 0.1, 0.6}, {7300, 0.06, 0.3}}, 0.15, 0.95, rng.range(0.8, 1.3)),
                  rng.range(0.15, 0.3) * (1.0 - 0.1 * k)),
        t);
  }
  return mono(withRoom(s, 0.12, 0.5, 0.4, 0.3));
}

Sound metalDrop(Rng& rng) {
  const std::vector<Mode> bar = {{380, 0.8, 1.0}, {905, 0.7, 0.7}, {1520, 0.6, 0.6}, {2430, 0.5, 0.5}, {3560, 0.4, 0.45}, {5010, 0.3, 0.35}, {6780, 0.2, 0.25}, {8900, 0.12, 0.15}};
  // Time and level of the bounces. The gaps shrink from 0.24 s to 0.035 s along with the level, as
  // they do for a bar losing energy.
  const double bounces[][2] = {{0, 1.0}, {0.24, 0.55}, {0.4, 0.35}, {0.5, 0.22}, {0.56, 0.14}, {0.595, 0.09}};
  Signal s = zeros(1.5);
  // The rings last 1 s and overlap. The last one runs to 1.595 s, beyond the 1.5 s buffer, which
  // mix() then extends.
  for (auto& b : bounces) {
    mix(s, scaled(strike(rng, restruck(bar, rng), 1.0, 1.0), b[1]), b[0]);
    mix(s, grainOf(rng, 5000, 0.004, 0.5 * b[1]), b[0]);
    mix(s, scaled(thud(140, 0.06), 0.3 * b[1]), b[0]);
  }
  return mono(withRoom(s, 0.1, 0.5, 0.4, 0.3));
}

Sound metalRotate(Rng& rng) {
  const double dur = 1.1;
  auto turning = [](double t) { return env::window(t, 0, 0.08, 0.8, 0.12); };
  const std::vector<Mode> tooth = {{2300, 0.03, 1.0}, {3500, 0.025, 0.7}, {5400, 0.015, 0.4}, {1200, 0.04, 0.4}};
  Signal s = zeros(dur);
  // Fifteen teeth, k from 0 to 14, pass at 15 per second; the test ends the clicks before the
  // wheel's envelope closes at 1.0 s.
  for (int k = 0; k * (1.0 / 15) < 0.95; ++k) {
    // Up to 4 ms of random delay keeps the clicks from sounding like a machine-perfect pulse.
    double t = k / 15.0 + rng.range(0, 0.004);
    // Odd teeth are quieter, which gives the turning a two-beat gait, and the envelope makes the
    // clicks fade in and out with the wheel.
    mix(s, scaled(strike(rng, tooth, 0.08, 0.9, 1.0 + 0.03 * rng.bipolar()), 0.5 * turning(t) * (k % 2 ? 0.7 : 1.0)), t);
  }
  Wander w(rng, 3);
  Signal squeal = slips(rng, dur, 0.15, [&w](double) { return 280.0 * (1.0 + 0.08 * w.next()); },
                        [&](double t) { return turning(t); });
  mix(s, scaled(through(ResonatorBank({{780, 0.06, 1.0}, {1650, 0.05, 0.7}, {2550, 0.04, 0.4}}), squeal), 0.3), 0.0);
  mix(s, scaled(bandNoise(rng, dur, 1.5, fixed(1200), turning), 0.04), 0.0);
  return mono(s);
}

Sound heavyIronMove(Rng& rng) {
  const double dur = 2.0;
  auto moving = [](double t) { return env::window(t, 0, 0.12, 1.05, 0.15); };
  Wander w1(rng, 2), w2(rng, 4), w3(rng, 3);
  // About 28 slips a second is slow enough to be heard as separate jerks, each ringing the large
  // low modes.
  Signal groan = slips(rng, dur, 0.3, [&w1](double) { return 28.0 * (1.0 + 0.25 * w1.next()); }, moving);
  Signal s = scaled(through(ResonatorBank({{95, 0.25, 1.0}, {180, 0.3, 0.9}, {340, 0.25, 0.8}, {610, 0.2, 0.6}, {990, 0.18, 0.45}, {1530, 0.15, 0.3}, {2270, 0.1, 0.2}}), groan), 1.0);
  // A second train at about 420 a second and with little jitter fuses into a tone: the screech
  // above the groan.
  Signal screech = slips(rng, dur, 0.05, [&w2](double) { return 420.0 * (1.0 + 0.05 * w2.next()); },
                         [&](double t) { return moving(t) * (0.5 + 0.5 * w3.next()); });
  mix(s, scaled(through(ResonatorBank({{1870, 0.05, 1.0}, {2930, 0.04, 0.6}, {4100, 0.03, 0.3}}), screech), 0.3), 0.0);
  mix(s, scaled(bandNoise(rng, dur, 0.7, fixed(250), moving), 0.3), 0.0);
  // The movement's window closes at 0.12 + 1.05 + 0.15 = 1.32 s, the moment the iron hits its
  // stop. The ring of 0.68 s fills the rest of the 2 s.
  mix(s, scaled(strike(rng, kHeavyMetal, 0.68, 0.5), 1.0), 1.32);
  mix(s, scaled(thud(55, 0.25), 0.7), 1.32);
  return mono(withRoom(s, 0.12, 0.6, 0.4, 0.3));
}

Sound leverPulled(Rng& rng) {
  Signal s = zeros(1.0);
  // The friction speeds up from 90 to 240 slips a second during the pull and is silent by 0.38 s,
  // just ahead of the clunk at 0.4 s.
  Signal pull = slips(rng, 0.4, 0.25, [](double t) { return 90.0 + 150.0 * env::rise(t, 0.35); },
                      [](double t) { return env::window(t, 0, 0.05, 0.28, 0.05); });
  mix(s, scaled(through(ResonatorBank({{640, 0.04, 1.0}, {1320, 0.035, 0.7}, {2150, 0.03, 0.5}, {3300, 0.02, 0.3}}), pull), 0.22), 0.0);
  for (double t : {0.06, 0.14, 0.22, 0.30})
    mix(s, scaled(strike(rng, {{2800, 0.02, 1.0}, {4200, 0.015, 0.6}}, 0.05, 0.9), 0.3), t);
  // The modes at 1900 and 2860 Hz decay more slowly than the low ones, so a metallic ring remains
  // after the clunk.
  mix(s, scaled(strike(rng, {{150, 0.15, 1.0}, {330, 0.12, 0.8}, {720, 0.1, 0.7}, {1260, 0.08, 0.6}, {1900, 0.35, 0.45}, {2860, 0.25, 0.3}, {4100, 0.12, 0.2}}, 0.55, 0.85), 1.0), 0.4);
  mix(s, scaled(thud(70, 0.15), 0.5), 0.4);
  return mono(withRoom(s, 0.1, 0.5, 0.4, 0.2));
}

Sound mechLever(Rng& rng) {
  Signal s = zeros(0.6);
  // Six ratchet clicks 32 ms apart with slight timing errors. The last starts by 0.164 s, which
  // leaves a gap before the lever locks at 0.23 s.
  for (int k = 0; k < 6; ++k)
    mix(s, scaled(strike(rng, {{3100, 0.015, 1.0}, {4600, 0.01, 0.6}, {1500, 0.02, 0.4}}, 0.04, 0.9, 1.0 + 0.03 * rng.bipolar()), rng.range(0.4, 0.55)),
        0.032 * k + rng.range(0, 0.004));
  mix(s, scaled(strike(rng, {{780, 0.07, 1.0}, {1490, 0.06, 0.7}, {2650, 0.04, 0.5}, {420, 0.05, 0.5}, {2200, 0.25, 0.12}}, 0.35, 0.85), 1.0), 0.23);
  return mono(s);
}

Sound insert(Rng& rng) {
  Signal s = zeros(0.45);
  // The scrape swells for 0.1 s without a hold and closes in 20 ms, exactly when the object hits
  // the slot at 0.12 s. Its centre has risen to 2520 Hz by then, as if the gap were narrowing.
  mix(s, bandNoise(rng, 0.13, 1.0, [](double t) { return 1800.0 + 6000.0 * t; },
                   [](double t) { return 0.08 * env::window(t, 0, 0.1, 0.0, 0.02); }),
      0.0);
  const std::vector<Mode> slot = {{1150, 0.08, 1.0}, {1900, 0.07, 0.7}, {3100, 0.05, 0.5}, {4700, 0.03, 0.3}};
  mix(s, scaled(strike(rng, slot, 0.2, 0.9), 1.0), 0.12);
  mix(s, scaled(strike(rng, {{170, 0.05, 1.0}}, 0.1, 0.5), 0.6), 0.12);
  mix(s, scaled(strike(rng, restruck(slot, rng), 0.1, 0.9, 1.3), 0.25), 0.165);
  return mono(s);
}

Sound unlock(Rng& rng) {
  Signal s = zeros(0.7);
  mix(s, bandNoise(rng, 0.13, 1.0, fixed(3000), [](double t) { return 0.12 * env::window(t, 0, 0.03, 0.06, 0.03); }), 0.0);
  // The three small clicks reuse one material at scales 1, 1.07 and 1.2, so they belong to the
  // same lock without being copies.
  mix(s, scaled(strike(rng, kSmallMetal, 0.06, 0.95), 0.4), 0.05);
  mix(s, scaled(strike(rng, restruck(kSmallMetal, rng), 0.06, 0.95, 1.07), 0.45), 0.11);
  mix(s, scaled(strike(rng, {{560, 0.08, 1.0}, {1120, 0.07, 0.7}, {1850, 0.05, 0.5}, {2900, 0.04, 0.4}, {320, 0.06, 0.5}, {3600, 0.15, 0.12}}, 0.4, 0.85), 1.0), 0.2);
  mix(s, scaled(strike(rng, kSmallMetal, 0.06, 0.9, 1.2), 0.3), 0.3);
  return mono(withRoom(s, 0.08, 0.4, 0.5, 0.15));
}

Sound lift(Rng& rng) {
  const double dur = 2.6;
  Signal s = zeros(dur);
  mix(s, scaled(strike(rng, {{160, 0.1, 1.0}, {380, 0.08, 0.6}, {900, 0.05, 0.4}}, 0.2, 0.6), 0.6), 0.0);
  mix(s, scaled(strike(rng, kPlasticCap, 0.05, 0.9), 0.3), 0.0);
  // The motor runs up, hums while the car travels, and runs down as it arrives.
  auto f0 = [](double t) { return 60.0 + 45.0 * env::rise(t - 0.05, 0.45) - 45.0 * env::rise(t - 1.45, 0.35); };
  // The parts end at 0.05 + 0.25 + 1.25 + 0.35 = 1.9 s, the length of the motor buffer.
  auto running = [](double t) { return env::window(t, 0.05, 0.25, 1.25, 0.35); };
  Signal motor(toSamples(1.9));
  double phase = 0;
  for (long i = 0; i < static_cast<long>(motor.size()); ++i) {
    double t = at(i), x = 0;
    // Harmonics fall off as 1 / h, with the even ones weaker. They are computed from one shared
    // phase, so they stay locked together while the pitch glides. The highest reaches 14 * 105 =
    // 1470 Hz, far below half the sample rate, so nothing aliases.
    for (int h = 1; h <= 14; ++h) x += std::sin(h * phase) / h * (h % 2 ? 1.0 : 0.6);
    x += 0.15 * std::sin(12.0 * phase + 0.3);
    motor[i] = x * running(t);
    phase += kTwoPi * f0(t) / kRate;
  }
  mix(s, scaled(motor, 0.5), 0.0);
  sprinkle(s, rng, 0.1, 1.7, [&](double t) { return 35.0 * running(t); },
           [](Rng& r, double) { return grainOf(r, r.range(1200, 2500), 0.004, r.range(0.04, 0.12)); });
  mix(s, scaled(strike(rng, {{200, 0.12, 1.0}, {450, 0.1, 0.6}, {1050, 0.06, 0.4}}, 0.3, 0.6), 0.5), 1.8);
  mix(s, scaled(chime(rng, midiToHz(81), 0.7, 1.0, 0.6), 0.6), 1.95);
  return mono(withRoom(s, 0.1, 0.5, 0.4, 0.3));
}

Sound powerOn(Rng& rng) {
  const double dur = 1.4;
  Signal s = zeros(dur);
  mix(s, scaled(strike(rng, {{1200, 0.04, 1.0}, {2700, 0.02, 0.5}, {300, 0.05, 0.6}}, 0.1, 0.8), 0.6), 0.0);
  Saw saw(0.0), buzz(0.3);
  Svf lp, bp(2500, 2);
  Signal hum(toSamples(dur));
  for (long i = 0; i < static_cast<long>(hum.size()); ++i) {
    double t = at(i);
    // The exponent moves, not the frequency, so the pitch rises evenly in octaves: from 80 Hz
    // through about 310 Hz at the halfway point to 1200 Hz.
    double f = 80.0 * std::pow(15.0, env::rise(t, 0.8));
    // The cutoff follows at three times the pitch, so the tone keeps its colour during the climb.
    lp.set(f * 3.0, 1.2);
    double whine = lp.low(saw.tick(f)) * env::window(t, 0.02, 0.1, 0.9, 0.35);
    // The band-pass leaves just the upper harmonics of a 100 Hz saw, a thin buzz; the sine at 100
    // Hz in the next step supplies the hum below it.
    double mains = bp.band(buzz.tick(100.0)) * env::window(t, 0.1, 0.5, 0.5, 0.3);
    hum[i] = whine + 0.5 * mains + 0.2 * std::sin(kTwoPi * 100.0 * t) * env::window(t, 0.1, 0.4, 0.6, 0.3);
  }
  mix(s, scaled(hum, 0.8), 0.0);
  return mono(s);
}

Sound powerOff(Rng& rng) {
  const double dur = 1.3;
  Signal s = zeros(dur);
  mix(s, scaled(strike(rng, {{1700, 0.03, 1.0}, {3200, 0.02, 0.6}, {600, 0.04, 0.5}}, 0.1, 0.9), 0.5), 0.0);
  Saw saw(0.0);
  Svf lp;
  Signal hum(toSamples(dur));
  for (long i = 0; i < static_cast<long>(hum.size()); ++i) {
    double t = at(i);
    // Falls from 900 Hz towards 40 Hz, fast at first and then slowly, like a rotor coasting down.
    // The added 40 keeps the pitch above zero.
    double f = 860.0 * std::exp(-t / 0.32) + 40.0;
    lp.set(f * 4.0, 1.0);
    double fading = env::window(t, 0.0, 0.01, 0.15, 1.0);
    // The hum's envelope starts at full level, which causes no click because the sine itself
    // starts at zero.
    hum[i] = lp.low(saw.tick(f)) * fading + 0.3 * std::sin(kTwoPi * 100.0 * t) * env::decay(t, 0.5);
  }
  mix(s, scaled(hum, 0.8), 0.0);
  return mono(s);
}

Sound vcOn(Rng& rng) {
  const double dur = 2.2;
  Signal s = zeros(dur);
  mix(s, scaled(strike(rng, kPlasticCap, 0.06, 0.9, 0.8), 0.4), 0.0);
  Saw rotor(0.0);
  Svf lp(3000, 0.7), air;
  Signal motor(toSamples(dur));
  double bladePhase = 0;
  for (long i = 0; i < static_cast<long>(motor.size()); ++i) {
    double t = at(i);
    // One curve drives the rotor pitch, the blade tone and the air filter, so the machine speeds
    // up as a whole.
    double spin = env::rise(t - 0.02, 0.9);
    double f = 40.0 + 210.0 * spin;
    // The blade tone runs at seven times the rotor frequency, rising from 280 to 1750 Hz; adding
    // up the phase keeps it smooth during the run-up.
    bladePhase += kTwoPi * 7.0 * f / kRate;
    air.set(400.0 + 2200.0 * spin, 0.5);
    double x = 0.5 * lp.low(rotor.tick(f)) + 0.25 * std::sin(bladePhase) + 0.6 * air.band(rng.bipolar()) * env::rise(t, 0.6);
    motor[i] = x * env::window(t, 0.0, 0.05, 1.8, 0.3);
  }
  mix(s, scaled(motor, 0.8), 0.0);
  return mono(s);
}

Sound compressedAir(Rng& rng) {
  const double dur = 1.1;
  Signal s = zeros(dur);
  mix(s, scaled(strike(rng, {{1250, 0.04, 1.0}, {2900, 0.02, 0.5}}, 0.1, 0.9), 0.5), 0.0);
  mix(s, scaled(thud(90, 0.08), 0.4), 0.0);
  Svf band, high(1200, 0.7);
  Wander flutter(rng, 30);
  Signal hiss(toSamples(dur));
  for (long i = 0; i < static_cast<long>(hiss.size()); ++i) {
    double t = at(i);
    // Three factors: a 12 ms opening, a fall from full pressure towards 0.4, and a closing from
    // 0.55 s that reaches zero at 1.0 s.
    double pressure = env::rise(t, 0.012) * (0.4 + 0.6 * env::decay(t, 0.35)) * (1.0 - env::rise(t - 0.55, 0.45));
    // The hiss gets brighter with pressure, from 3500 Hz at none to 6000 Hz at full.
    band.set(3500.0 + 2500.0 * pressure, 0.6);
    // One noise sample feeds both filters, so they shape a single jet of air instead of layering
    // two.
    double x = rng.bipolar();
    hiss[i] = (0.7 * band.band(x) + 0.3 * high.high(x)) * pressure * (1.0 + 0.1 * flutter.next());
  }
  mix(s, scaled(hiss, 1.0), 0.005);
  return mono(s);
}

// --- breaking glass and ceramics -------------------------------------------------------------

Sound cuttingGlass(Rng& rng) {
  Signal s = zeros(1.4);
  auto scoring = [](double t) { return env::window(t, 0.0, 0.05, 0.7, 0.1); };
  Wander pitch(rng, 6), pressure(rng, 10);
  Svf hiss;
  ResonatorBank squeal({{3100, 0.05, 1.0}, {6200, 0.03, 0.3}});
  Signal score(toSamples(0.9));
  for (long i = 0; i < static_cast<long>(score.size()); ++i) {
    double t = at(i);
    double x = rng.bipolar() * (0.6 + 0.4 * pressure.next());
    // A Q of 12 makes the band so narrow that the noise whistles; the wander moves the whistle
    // between 3400 and 4200 Hz.
    hiss.set(3800.0 + 400.0 * pitch.next(), 12);
    score[i] = (hiss.band(x) + 0.02 * squeal.tick(x)) * scoring(t);
  }
  // Grit is mixed into the score itself, before scaling, so scraping and whistle keep their
  // balance. Scoring is silent by 0.85 s, 0.1 s ahead of the snap.
  sprinkle(score, rng, 0.0, 0.8, [&](double t) { return 250.0 * scoring(t); },
           [](Rng& r, double) { return grainOf(r, r.range(5000, 9000), 0.0015, r.range(0.1, 0.3)); });
  mix(s, scaled(score, 0.6), 0.0);
  // The scored pane snapping.
  const std::vector<Mode> pane = {{2600, 0.25, 1.0}, {3950, 0.2, 0.8}, {5700, 0.15, 0.6}, {7400, 0.1, 0.5}, {9100, 0.08, 0.3}};
  mix(s, scaled(strike(rng, pane, 0.4, 1.0), 1.0), 0.95);
  mix(s, grainOf(rng, 5000, 0.02, 0.8), 0.95);
  // Three splinters of the same pane at 1.2 to 1.8 times its pitch, so they sound smaller.
  for (int k = 0; k < 3; ++k)
    mix(s, scaled(strike(rng, pane, 0.15, 1.0, rng.range(1.2, 1.8)), 0.2), 1.0 + 0.05 * k + rng.range(0, 0.03));
  return mono(withRoom(s, 0.1, 0.4, 0.3, 0.2));
}

Sound vaseBreak(Rng& rng) {
  const std::vector<Mode> ceramic = {{1150, 0.12, 1.0}, {1870, 0.1, 0.8}, {2760, 0.09, 0.7}, {3980, 0.07, 0.5}, {5230, 0.05, 0.4}};
  Signal s = zeros(1.3);
  mix(s, bandNoise(rng, 0.05, 0.4, fixed(3000), [](double t) { return env::hit(t, 0.0003, 0.03); }), 0.0);
  mix(s, scaled(strike(rng, ceramic, 0.3, 1.0), 0.8), 0.0);
  mix(s, scaled(strike(rng, {{210, 0.04, 1.0}}, 0.1, 0.5), 0.4), 0.0);
  mix(s, scaled(bandNoise(rng, 0.3, 0.6, fixed(2500), [](double t) { return env::hit(t, 0.01, 0.25); }), 0.3), 0.01);
  // Shards falling and settling: dense at first, then a few stragglers.
  std::vector<double> times;
  // Turns a uniform draw into an exponential delay averaging about 0.18 s: a draw of 0.5 lands at
  // 0.145 s. uniform() stays below 1, so the logarithm is finite, and the cap holds stragglers at
  // 0.97 s.
  for (int k = 0; k < 45; ++k) times.push_back(0.02 + std::min(0.95, -0.18 * std::log(1.0 - rng.uniform())));
  // Puts the pitch and level draws below in time order; the mixing itself would not need it.
  std::sort(times.begin(), times.end());
  for (double t : times) {
    double r = rng.range(0.7, 1.6);
    // Later shards are quieter. With t capped at 0.97 the factor stays above 0.4, so a gain cannot
    // turn negative.
    double gain = rng.range(0.1, 0.35) * (1.0 - 0.6 * t);
    mix(s, scaled(strike(rng, {{3000, 0.08, 1.0}, {4700, 0.06, 0.6}, {6900, 0.04, 0.4}}, 0.12, 0.95, r), gain), t);
  }
  return mono(withRoom(s, 0.12, 0.45, 0.4, 0.3));
}

Sound explosion(Rng& rng) {
  const double dur = 2.4;
  Signal s = zeros(dur);
  mix(s, scaled(lowNoise(rng, 0.1, fixed(8000), [](double t) { return env::hit(t, 0.0005, 0.05); }), 0.6), 0.0);
  // The boom's pitch falls from 95 Hz towards 35 Hz.
  mix(s, scaled(sweep(1.2, [](double t) { return 35.0 + 60.0 * std::exp(-t / 0.12); },
                      [](double t) { return env::hit(t, 0.004, 1.0); }),
                1.0),
      0.0);
  // Applied before the rumble and debris are mixed in, so just the crack and the boom are
  // distorted. The curve holds the result between -1 and 1.
  for (double& x : s) x = std::tanh(2.0 * x);  // the boom's overdrive makes it heard on small speakers
  // The cutoff closes from about 5200 Hz to 180 Hz, so the blast turns from a roar into a distant
  // rumble.
  mix(s, scaled(lowNoise(rng, dur, [](double t) { return 5000.0 * std::exp(-t / 0.25) + 180.0; },
                         [](double t) { return env::hit(t, 0.003, 1.8); }),
                0.9),
      0.0);
  mix(s, scaled(lowNoise(rng, dur, fixed(90), [](double t) { return env::window(t, 0, 0.05, 0.3, 1.8); }), 0.6), 0.0);
  // Debris gets a buffer of its own so that its peak can be set as a whole, however many grains
  // happen to pile up.
  Signal debris = zeros(dur);
  sprinkle(debris, rng, 0.15, 1.6, [](double t) { return 60.0 * std::exp(-t / 0.5); },
           [](Rng& r, double) { return grainOf(r, r.range(800, 4000), r.range(0.005, 0.03), r.range(0.2, 1.0)); });
  mix(s, scaled(debris, 0.25), 0.0);
  return mono(withRoom(s, 0.25, 0.9, 0.5, 1.0));
}

// --- fire, air, water ------------------------------------------------------------------------

// Crackles of burning wood: sharp grains, sometimes in clusters, now and then a low pop.
Signal crackles(Rng& rng, double seconds, double rate) {
  Signal c = zeros(seconds);
  // The last 50 ms stay free: a cluster lasts at most about 26 ms, so it cannot push the buffer
  // past `seconds`.
  sprinkle(c, rng, 0.0, seconds - 0.05, fixed(rate), [](Rng& r, double) {
    // The power of 2.5 makes quiet crackles common and loud ones rare.
    Signal g = grainOf(r, r.range(1200, 6000), r.range(0.001, 0.004), 0.1 + 0.9 * std::pow(r.uniform(), 2.5));
    // In three cases out of ten a second crack follows 5 to 20 ms later; mix() lengthens the grain
    // to hold it.
    if (r.chance(0.3)) mix(g, grainOf(r, r.range(1500, 5000), 0.002, r.range(0.1, 0.5)), r.range(0.005, 0.02));
    if (r.chance(0.15)) mix(g, grainOf(r, r.range(300, 600), 0.01, r.range(0.3, 0.6)), 0.0);
    return g;
  });
  return c;
}

Sound fire(Rng& rng) {
  const double dur = 2.2;
  auto burning = [](double t) { return env::window(t, 0, 0.25, 1.5, 0.45); };
  Wander flicker(rng, 6), hissFlicker(rng, 12);
  OnePole warm(600);
  Svf roarLp(300, 0.7), hissHp(4000, 0.7);
  Signal s(toSamples(dur));
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    // Two low-passes in a row remove more of the high end than either alone, leaving a soft roar.
    // Roar and hiss draw separate noise and have separate flickers, so they do not pulse together.
    double roar = roarLp.low(warm.low(rng.bipolar())) * (0.5 + 0.5 * flicker.next());
    double hiss = hissHp.high(rng.bipolar()) * 0.015 * (0.5 + 0.5 * hissFlicker.next());
    s[i] = (2.0 * roar + hiss) * burning(t);
  }
  s = scaled(s, 0.5);
  Signal c = crackles(rng, dur, 28);
  // crackles() scatters at an even rate, so the fire's envelope is applied here to let them grow
  // and die with the roar.
  for (long i = 0; i < static_cast<long>(c.size()); ++i) c[i] *= burning(at(i));
  mix(s, scaled(c, 1.0), 0.0);
  return mono(s);
}

Sound flames(Rng& rng) {
  const double dur = 1.7;
  // The cutoff opens from 250 to 2050 Hz within 90 ms and falls back, the bright burst of
  // something catching fire.
  Signal s = scaled(lowNoise(rng, dur, [](double t) { return 250.0 + 1800.0 * env::hit(t, 0.09, 0.5); },
                             [](double t) { return env::hit(t, 0.07, 1.3); }),
                    1.0);
  mix(s, scaled(bandNoise(rng, dur, 0.8, [](double t) { return 700.0 + 900.0 * env::hit(t, 0.12, 0.4); },
                          [](double t) { return env::hit(t, 0.05, 0.5); }),
                0.5),
      0.0);
  mix(s, scaled(sweep(0.4, [](double t) { return 50.0 + 30.0 * std::exp(-t / 0.05); },
                      [](double t) { return env::hit(t, 0.03, 0.3); }),
                0.6),
      0.0);
  Wander flicker(rng, 8);
  mix(s, scaled(bandNoise(rng, dur, 0.7, fixed(350),
                          [&](double t) { return env::window(t, 0.05, 0.2, 0.6, 0.8) * (0.6 + 0.4 * flicker.next()); }),
                0.5),
      0.0);
  // Mixed in at 0.3 s, so shortening it by 0.3 s makes it end with the rest.
  Signal c = crackles(rng, dur - 0.3, 12);
  for (long i = 0; i < static_cast<long>(c.size()); ++i) c[i] *= env::window(at(i), 0, 0.1, 0.6, 0.6);
  mix(s, scaled(c, 0.5), 0.3);
  return mono(s);
}

Sound whoosh(Rng& rng) {
  const double len = 0.45;
  // Raising the time ratio to 0.8 puts the loudest point at about 0.19 s, before the middle. Noise
  // runs 20 ms longer than `len`, and without the first test the squared sine would start to swell
  // again there.
  auto shape = [len](double t) { return t >= len ? 0.0 : std::pow(std::sin(kPi * std::pow(t / len, 0.8)), 2.0); };
  // The clamp keeps the sine from turning negative after `len`; a negative number to the power of
  // 1.5 is not a number and would spoil the filter's state. The centre peaks at 2400 Hz halfway.
  auto centre = [len](double t) { return 500.0 + 1900.0 * std::pow(std::sin(kPi * std::min(t / len, 1.0)), 1.5); };
  Signal s = bandNoise(rng, len + 0.02, 1.2, centre, shape);
  mix(s, bandNoise(rng, len + 0.02, 2.0, [&](double t) { return 2.0 * centre(t); }, [&](double t) { return 0.3 * shape(t); }), 0.0);
  return mono(s);
}

Sound squish(Rng& rng) {
  const double dur = 0.45;
  auto wet = [](double t) { return env::window(t, 0.0, 0.03, 0.12, 0.2); };
  // The resonance slides from 1400 Hz down to 350 Hz; the layer at 2.1 times this follows it, like
  // the second formant of a mouth closing.
  auto formant = [](double t) { return 350.0 + 1050.0 * std::exp(-t / 0.08); };
  Signal s = bandNoise(rng, dur, 3.0, formant, wet);
  mix(s, bandNoise(rng, dur, 4.0, [&](double t) { return 2.1 * formant(t); }, [&](double t) { return 0.5 * wet(t); }), 0.0);
  // Fixes the level of the squelch first, because the bubbles are added with an absolute peak of
  // about 0.3.
  s = scaled(s, 1.0);
  sprinkle(s, rng, 0.02, 0.3, fixed(60), [](Rng& r, double) { return bubble(r, r.range(300, 900), 0.3); });
  mix(s, scaled(lowNoise(rng, 0.08, fixed(400), [](double t) { return env::hit(t, 0.003, 0.05); }), 0.4), 0.0);
  return mono(s);
}

Sound water(Rng& rng) {
  const double dur = 1.6;
  auto flowing = [](double t) { return env::window(t, 0, 0.08, 1.15, 0.3); };
  Wander gurgle(rng, 20);
  Svf body(1000, 0.5), spray(3000, 0.7);
  Signal s(toSamples(dur));
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i), x = rng.bipolar();
    // tick() moves both filters on by one sample and the outputs are then read separately. Calling
    // band() or high() after it would advance them a second time.
    body.tick(x);
    spray.tick(x);
    s[i] = (0.25 * body.bandOut() + 0.015 * spray.highOut()) * flowing(t) * (0.5 + 0.5 * gurgle.next());
  }
  s = scaled(s, 0.5);
  // Bubbles thin out with the flow, and their pitch is drawn in the logarithm so that low ones are
  // as likely as high ones, octave for octave.
  sprinkle(s, rng, 0.0, 1.5, [&](double t) { return 130.0 * flowing(t); }, [](Rng& r, double) {
    return bubble(r, std::exp(r.range(std::log(500.0), std::log(2500.0))), r.range(0.1, 0.5));
  });
  sprinkle(s, rng, 0.0, 1.5, [&](double t) { return 25.0 * flowing(t); },
           [](Rng& r, double) { return grainOf(r, r.range(2000, 5000), 0.004, r.range(0.05, 0.2)); });
  return mono(withRoom(s, 0.1, 0.4, 0.5, 0.2));
}

Sound waterBucket(Rng& rng) {
  Signal s = zeros(1.6);
  // The empty bucket is struck first; the water follows 0.12 s later.
  mix(s, scaled(strike(rng, {{310, 0.35, 1.0}, {740, 0.3, 0.7}, {1260, 0.25, 0.5}, {1980, 0.2, 0.35}}, 0.5, 0.8), 0.45), 0.0);
  mix(s, scaled(bandNoise(rng, 0.8, 0.7, [](double t) { return 600.0 + 1900.0 * std::exp(-t / 0.15); },
                          [](double t) { return env::hit(t, 0.04, 0.6); }),
                1.0),
      0.12);
  mix(s, scaled(bandNoise(rng, 0.6, 0.8, fixed(1500), [](double t) { return env::hit(t, 0.01, 0.5); }), 0.8), 0.35);
  // sprinkle() passes the time from the start of the buffer, so 0.15 is taken off to begin at the
  // full 140 bubbles a second.
  sprinkle(s, rng, 0.15, 1.0, [](double t) { return 140.0 * std::exp(-(t - 0.15) / 0.35); }, [](Rng& r, double) {
    return bubble(r, std::exp(r.range(std::log(300.0), std::log(1500.0))), r.range(0.1, 0.45));
  });
  // Five late drips, about 0.12 s apart, after the splash has died down.
  for (int k = 0; k < 5; ++k) mix(s, bubble(rng, rng.range(1500, 2500), 0.2), 0.8 + 0.12 * k + rng.range(0, 0.06));
  return mono(withRoom(s, 0.12, 0.45, 0.5, 0.25));
}

// --- shaking and pulling ---------------------------------------------------------------------

Sound rattle(Rng& rng) {
  // A rattlesnake: every flick of the tail knocks its dry segments together in quick clusters.
  const double dur = 1.3;
  Wander level(rng, 5), speed(rng, 3);
  Signal s = zeros(dur);
  double phase = 0;
  // Stops 20 ms before the end: a cluster spreads over 7 ms and its grains last 3.5 ms, so it
  // stays inside the buffer.
  for (long i = 0; i < toSamples(dur - 0.02); ++i) {
    double t = at(i);
    // Counts tail flicks at about 55 a second, with the speed wandering by up to 8 percent.
    phase += 55.0 * (1.0 + 0.08 * speed.next()) / kRate;
    if (phase < 1.0) continue;
    phase -= 1.0;
    double a = env::window(t, 0, 0.06, 1.0, 0.2) * (0.8 + 0.2 * level.next());
    // Gives 4, 5 or 6 clicks, since uniform() stays below 1.
    int clicks = 4 + static_cast<int>(rng.uniform() * 3);
    for (int k = 0; k < clicks; ++k)
      mix(s, grainOf(rng, rng.range(3000, 7000), 0.0015, a * rng.range(0.5, 1.0)), t + rng.range(0, 0.007));
  }
  mix(s, bandNoise(rng, dur, 1.0, fixed(5000), [](double t) { return 0.1 * env::window(t, 0, 0.06, 1.0, 0.2); }), 0.0);
  return mono(s);
}

Sound rattleToy(Rng& rng) {
  const std::vector<Mode> bead = {{3200, 0.02, 1.0}, {4700, 0.015, 0.6}, {2100, 0.02, 0.4}};
  Signal s = zeros(1.15);
  for (int shake = 0; shake < 4; ++shake) {
    double t0 = 0.27 * shake;
    // The beads slide across the hollow shell and hit its far wall together.
    mix(s, bandNoise(rng, 0.1, 1.0, fixed(4000), [](double t) { return 0.05 * env::window(t, 0, 0.05, 0.0, 0.05); }), t0);
    mix(s, scaled(strike(rng, {{900, 0.05, 1.0}, {1600, 0.04, 0.6}}, 0.1, 0.8), 0.3), t0 + 0.1);
    // The 25 beads hit after an exponential delay averaging 20 ms behind the shell's knock, so
    // they arrive as a dense burst that thins out.
    for (int k = 0; k < 25; ++k)
      mix(s, scaled(strike(rng, bead, 0.05, 0.95, rng.range(0.8, 1.3)), rng.range(0.1, 0.4)),
          t0 + 0.1 - 0.02 * std::log(1.0 - rng.uniform()));
  }
  return mono(s);
}

Sound rope(Rng& rng) {
  const double dur = 1.05;
  // Two pulls, from 0 to 0.4 s and from 0.45 to 0.86 s.
  auto pulling = [](double t) {
    return env::window(t, 0.0, 0.06, 0.22, 0.12) + env::window(t, 0.45, 0.06, 0.2, 0.15);
  };
  Wander fibres(rng, 90), tension(rng, 4);
  Svf low(1400, 0.8), high(3500, 1.0), swish;
  Signal s(toSamples(dur));
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i), x = rng.bipolar();
    // Restarts with the second pull and reaches 1 after 0.4 s, so the swish rises from 800 to 2500
    // Hz in both; 0.2 s into a pull it stands at 1650 Hz. The next restart, at 0.9 s, falls where
    // the pulling is already silent.
    double cycle = std::fmod(t, 0.45) / 0.4;
    swish.set(800.0 + 1700.0 * std::min(cycle, 1.0), 1.0);
    // The absolute value makes the fast wander dip to the 0.4 floor at its zero crossings, which
    // gives the rasp its grain.
    double rasp = (low.band(x) + 0.6 * high.band(x)) * (0.4 + 0.6 * std::abs(fibres.next()));
    s[i] = (rasp + 0.3 * swish.band(x)) * pulling(t);
  }
  s = scaled(s, 1.0);
  // The fibres creaking under tension.
  Signal creak = slips(rng, dur, 0.3, [&](double) { return 140.0 * (1.0 + 0.1 * tension.next()); },
                       [&](double t) { return pulling(t); });
  mix(s, scaled(through(ResonatorBank({{700, 0.02, 1.0}, {1500, 0.015, 0.6}, {2600, 0.01, 0.3}}), creak), 0.5), 0.0);
  return mono(s);
}

Sound tapingWires(Rng& rng) {
  const double dur = 1.15;
  // Two strips, peeled until 0.45 s and from 0.6 to 1.01 s; the presses at 0.47 and 1.03 s come
  // right after them.
  auto peeling = [](double t) {
    return env::window(t, 0.0, 0.03, 0.38, 0.04) + 0.9 * env::window(t, 0.6, 0.03, 0.34, 0.04);
  };
  // Adhesive peeling off the roll in a fast, uneven stick-slip.
  Wander rate(rng, 7);
  // The rate wanders between 300 and 700 slips a second, and a jitter of 0.4 on top makes the
  // tearing uneven.
  Signal peel = slips(rng, dur, 0.4, [&](double) { return 500.0 + 200.0 * rate.next(); }, peeling);
  Svf band(2500, 0.8), air(3000, 1.0);
  Signal s(peel.size());
  for (long i = 0; i < static_cast<long>(s.size()); ++i)
    s[i] = band.band(peel[i]) + 0.15 * air.band(rng.bipolar()) * peeling(at(i));
  s = scaled(s, 1.0);
  // The strip pressed down round the wires.
  for (double t : {0.47, 1.03})
    mix(s, scaled(lowNoise(rng, 0.06, fixed(800), [](double u) { return env::hit(u, 0.002, 0.04); }), 0.3), t);
  return mono(s);
}

// --- magic -----------------------------------------------------------------------------------

Sound magic(Rng& rng) {
  Signal s = zeros(1.9);
  const int pentatonic[] = {0, 2, 4, 7, 9};
  for (int k = 0; k < 16; ++k) {
    // Five notes to an octave: k = 0 gives 86 and k = 7 gives 86 + 12 + 4 = 102. The scale starts
    // on D, so it agrees with the D major chord held below.
    int note = 86 + 12 * (k / 5) + pentatonic[k % 5];
    mix(s, chime(rng, midiToHz(note), 0.6, 0.5, 0.8), 0.045 * k + rng.range(0, 0.01), rng.range(0.25, 0.45));
  }
  sprinkle(s, rng, 0.1, 1.0, fixed(30), [](Rng& r, double) {
    double f = r.range(5000, 10000);
    return sweep(0.04, fixed(f), [](double t) { return 0.1 * env::hit(t, 0.002, 0.04); });
  });
  // A high shimmer that trembles 11 times a second; the factor stays between 0 and 1.
  mix(s, bandNoise(rng, 1.9, 2.0, fixed(7000), [](double t) {
        return 0.12 * env::window(t, 0, 0.4, 0.4, 0.8) * (0.5 + 0.5 * std::sin(kTwoPi * 11.0 * t));
      }), 0.0);
  for (double note : {69.0, 74.0, 78.0}) {
    double f = midiToHz(note);
    mix(s, sweep(1.8, [f](double t) { return f * (1.0 + 0.003 * std::sin(kTwoPi * 5.0 * t)); },
                 [](double t) { return 0.2 * env::window(t, 0, 0.3, 0.6, 0.8); }),
        0.0);
  }
  return mono(withRoom(s, 0.3, 0.8, 0.3, 0.8));
}

// The chord's partners lie 0.8 Hz to either side of their note, so they swell and fade 1.6 times a
// second. The bowl's modes at 523 and 525 Hz beat twice a second, and the unequal rates keep the
// sound shifting.
Sound runes(Rng& rng) {
  Signal s = zeros(1.9);
  mix(s, scaled(strike(rng, {{120, 0.15, 1.0}, {270, 0.1, 0.6}}, 0.3, 0.3), 0.4), 0.0);
  // A low chord of slowly beating pairs: the stone waking up.
  for (double f : {220.0, 330.0, 440.0, 660.0})
    for (double detune : {-0.8, 0.8})
      mix(s, sweep(1.85, fixed(f + detune), [f](double t) { return (f < 400 ? 0.2 : 0.1) * env::window(t, 0, 0.25, 0.6, 0.9); },
                   rng.range(0, kTwoPi)),
          0.0);
  // A singing bowl struck softly; its two close modes beat.
  Signal bowl = modalRing({{523, 1.6, 1.0}, {525, 1.6, 0.7}, {1418, 1.0, 0.5}, {2690, 0.6, 0.3}}, 1.8, rng);
  // modalRing() starts its sines at random phases; the 10 ms rise hides the jump and softens the
  // stroke.
  for (long i = 0; i < static_cast<long>(bowl.size()); ++i) bowl[i] *= env::rise(at(i), 0.01);
  mix(s, scaled(bowl, 0.9), 0.05);
  mix(s, bandNoise(rng, 0.5, 1.5, [](double t) { return 300.0 + 1700.0 * env::rise(t, 0.35); },
                   [](double t) { return 0.2 * env::window(t, 0, 0.3, 0.0, 0.2); }),
      0.0);
  return mono(withRoom(s, 0.35, 0.85, 0.4, 0.8));
}

// --- fanfare ---------------------------------------------------------------------------------

// A brass voice: its tone brightens as the player blows in, then a delayed vibrato.
Signal brass(Rng& rng, double freq, double seconds) {
  Saw a(rng.uniform()), b(rng.uniform());
  Svf lp;
  // The extra 0.08 s holds the release, so `seconds` is the time until the player lets go. It must
  // be at least 0.03 s, the length of the attack, or the hold would be negative.
  Signal s(toSamples(seconds + 0.08));
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    double level = env::window(t, 0, 0.03, seconds - 0.03, 0.08) * (0.85 + 0.15 * env::decay(t, 0.3));
    // Vibrato waits for 0.25 s, so the fanfare's 0.1 s notes stay straight and the long ones
    // bloom.
    double vib = 1.0 + 0.005 * std::sin(kTwoPi * 5.5 * t) * env::rise(t - 0.25, 0.3);
    // For a 440 Hz note the cutoff opens from 1060 to 2820 Hz in 40 ms and then sinks back, which
    // gives the brassy attack.
    lp.set(freq * (1.5 + 4.0 * env::hit(t, 0.04, 0.5)) + 400.0, 0.9);
    s[i] = lp.low(0.5 * (a.tick(freq * 1.002 * vib) + b.tick(freq * 0.998 * vib))) * level;
  }
  return s;
}

Sound victory(Rng& rng) {
  Signal s = zeros(2.6);
  struct Note {
    double at, len, lead, second;
  };
  // Start, length, upper and lower note; the two parts stay a third or a fourth apart. The last
  // chord is held for 1.2 s and gets two lower Cs beneath it.
  const Note fanfare[] = {{0.0, 0.1, 72, 67},  {0.12, 0.1, 72, 67}, {0.24, 0.1, 72, 67},
                          {0.36, 0.24, 76, 72}, {0.62, 0.2, 79, 76}, {0.84, 0.14, 76, 72},
                          {1.0, 1.2, 79, 76}};
  for (const auto& n : fanfare) {
    mix(s, brass(rng, midiToHz(n.lead), n.len), n.at, 0.5);
    mix(s, brass(rng, midiToHz(n.second), n.len), n.at, 0.35);
  }
  mix(s, brass(rng, midiToHz(60), 1.2), 1.0, 0.35);
  mix(s, brass(rng, midiToHz(48), 1.2), 1.0, 0.3);
  const std::vector<Mode> timpani = {{90, 0.9, 1.0}, {135, 0.7, 0.5}, {178, 0.6, 0.4}, {220, 0.5, 0.2}};
  mix(s, scaled(strike(rng, timpani, 1.0, 0.5), 0.5), 0.36);
  // At 0.75 times the frequency the drum sounds a fourth lower, which lands the final chord with
  // more weight.
  mix(s, scaled(strike(rng, timpani, 1.2, 0.5, 0.75), 0.7), 1.0);
  mix(s, bandNoise(rng, 1.4, 0.7, fixed(7000), [](double t) { return 0.12 * env::hit(t, 0.005, 1.2); }), 1.0);
  return mono(withRoom(s, 0.25, 0.7, 0.4, 0.6));
}

// --- helicopter loop -------------------------------------------------------------------------

// Two seconds that repeat exactly: 22 blade passes at 11 Hz, every tone a whole number of
// cycles per loop, every noise filtered round the loop. Played over and over, it never seams.
Sound helicopter(Rng& rng) {
  // 88200 samples; the layers below must fit this length exactly for the loop to close.
  const long n = 2 * kRate;
  const double loopSeconds = 2.0, bladeRate = 11.0;
  Signal s(n, 0.0);

  // The main rotor: a thump at every blade pass, the two blades not quite alike.
  const int passes = static_cast<int>(loopSeconds * bladeRate);
  // The number of passes is even, so the alternation of strong and weak blades carries on across
  // the seam: pass 21 is weak and pass 0 strong.
  for (int k = 0; k < passes; ++k) {
    Signal slap = lowNoise(rng, 0.09, fixed(700), [](double t) { return env::hit(t, 0.004, 0.06); });
    mix(slap, sweep(0.09, fixed(70), [](double t) { return 1.2 * env::hit(t, 0.002, 0.05); }), 0.0);
    // A pass lasts 4009.09 samples, so the start is rounded from k itself; adding a rounded step
    // would drift off the beat.
    mixWrapped(s, slap, std::lround(k * kRate / bladeRate), k % 2 ? 0.8 : 1.0);
  }
  // Rotor wash: noise swelling with each blade pass.
  Signal wash(n);
  // White noise has no memory, so its raw ends join without a seam. The filter brings memory in,
  // and filterLoop() settles its state before writing.
  for (double& x : wash) x = rng.bipolar();
  Svf washBand(450, 0.5);
  filterLoop(wash, [&washBand](double x) { return washBand.band(x); });
  for (long i = 0; i < n; ++i) {
    // 11 Hz over 2 s is 22 whole cycles, so the swell is in the same place at both ends. The third
    // power narrows it round the blade pass.
    double blade = std::pow(0.5 + 0.5 * std::cos(kTwoPi * bladeRate * at(i)), 3.0);
    wash[i] *= 0.55 + 0.45 * blade;
  }
  mix(s, scaled(wash, 0.5), 0.0);
  // Tail rotor buzz at 55 Hz and the turbine's whine, wobbling once a second.
  Saw tail(0.0);
  Signal buzz(n);
  // 55 Hz over 2 s is 110 whole cycles, so the saw ends at the phase where it began.
  for (long i = 0; i < n; ++i) buzz[i] = tail.tick(55.0);
  Svf buzzBand(500, 1.0);
  filterLoop(buzz, [&buzzBand](double x) { return buzzBand.band(x); });
  mix(s, scaled(buzz, 0.18), 0.0);
  for (long i = 0; i < n; ++i) {
    double t = at(i);
    double wobble = 1.0 + 0.3 * std::sin(kTwoPi * 1.0 * t);
    // 1840 Hz makes 3680 cycles per loop and 3680.5 Hz makes 7361, both whole; a new tone here
    // needs a multiple of 0.5 Hz. The half hertz keeps the upper tone off the exact octave, so the
    // whine shifts slowly.
    s[i] += 0.025 * wobble * (std::sin(kTwoPi * 1840.0 * t) + 0.5 * std::sin(kTwoPi * 3680.5 * t));
  }
  // Engine rumble.
  Signal rumble(n);
  for (double& x : rumble) x = rng.bipolar();
  Svf rumbleLp(150, 0.7);
  filterLoop(rumble, [&rumbleLp](double x) { return rumbleLp.low(x); });
  mix(s, scaled(rumble, 0.3), 0.0);
  // Built by hand because mono() would set the last field to false; this sound goes without
  // reverb, whose tail would lengthen the loop.
  return {std::move(s), {}, true};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new sound function has to be entered here, under its name, to be part of the
// list.
const std::vector<SoundEntry>& effectSounds() {
  static const std::vector<SoundEntry> sounds = {
      {"Click", click},
      {"Collect", collect},
      {"Success", success},
      {"God", god},
      {"BreakWood", breakWood},
      {"Buttons", buttons},
      {"CompressedAir", compressedAir},
      {"CuttingCardboard", cuttingCardboard},
      {"CuttingGlass", cuttingGlass},
      {"DoorCreak", doorCreak},
      {"Explosion", explosion},
      {"Fire", fire},
      {"Flames", flames},
      {"HeavyIronMove", heavyIronMove},
      {"HeavySlide", heavySlide},
      {"Helicopter", helicopter},
      {"Insert", insert},
      {"LeverPulled", leverPulled},
      {"Lift", lift},
      {"Magic", magic},
      {"MechLever", mechLever},
      {"MetalBreak", metalBreak},
      {"MetalDrop", metalDrop},
      {"MetalRotate", metalRotate},
      {"Paper", paper},
      {"PowerOff", powerOff},
      {"PowerOn", powerOn},
      {"Rattle", rattle},
      {"RattleToy", rattleToy},
      {"Rope", rope},
      {"Runes", runes},
      {"SOS", sos},
      {"Squish", squish},
      {"StoneMoving", stoneMoving},
      {"TapingWires", tapingWires},
      {"TappingOnTheGold", tappingOnTheGold},
      {"Unlock", unlock},
      {"VCOn", vcOn},
      {"VaseBreak", vaseBreak},
      {"Victory", victory},
      {"Water", water},
      {"WaterBucket", waterBucket},
      {"Whoosh", whoosh},
      {"Woodstump", woodstump},
  };
  return sounds;
}

}  // namespace soundgen
