// "Melo", the music loop: sixteen bars in D major at 90 beats a minute (42.7 s), a gentle
// travelling tune. Soft pads hold the chords, a round bass walks under them, a plucked string
// arpeggiates and an electric-piano melody sings on top, with a light shaker and, in the second
// half, a soft pulse.
//
// The loop has no seam because nothing is ever cut: every note is rendered whole and added into
// the loop at its time modulo the loop length, so the notes and tails that ring past the end
// carry on at the beginning, and the reverb runs round the loop until it has settled.
#include <algorithm>
#include <cmath>

#include "Sounds.h"

namespace soundgen {
namespace {

constexpr double kBeatsPerMinute = 90.0;
constexpr long kBeat = static_cast<long>(kRate * 60.0 / kBeatsPerMinute);  // exactly 29400
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr long kLoop = kBeat * kBeatsPerBar * kBars;
constexpr double kBeatSeconds = static_cast<double>(kBeat) / kRate;

double at(long i) { return static_cast<double>(i) / kRate; }

struct Chord {
  double beats;              // length
  std::vector<int> pad;      // held voicing
  int bass;                  // root
  std::vector<int> arp;      // four tones, low to high
};

Chord chord(double beats, char name) {
  switch (name) {
    case 'D': return {beats, {54, 57, 62}, 38, {50, 57, 62, 66}};
    case 'b': return {beats, {54, 59, 62}, 35, {47, 54, 59, 62}};   // B minor
    case 'G': return {beats, {55, 59, 62}, 43, {50, 55, 59, 62}};
    case 'A': return {beats, {52, 57, 61}, 45, {52, 57, 61, 64}};
    case 'f': return {beats, {54, 57, 61}, 42, {49, 54, 57, 61}};   // F sharp minor
    case 's': return {beats, {52, 57, 62}, 45, {52, 57, 62, 64}};   // A with suspended fourth
    case 'M': return {beats, {54, 59, 62}, 43, {50, 55, 59, 66}};   // G major seventh
  }
  return {beats, {}, 0, {}};
}

std::vector<Chord> progression() {
  return {chord(4, 'D'), chord(4, 'b'), chord(4, 'G'), chord(4, 'A'),
          chord(4, 'D'), chord(4, 'f'), chord(4, 'G'), chord(2, 's'), chord(2, 'A'),
          chord(4, 'b'), chord(4, 'G'), chord(4, 'D'), chord(4, 'A'),
          chord(4, 'G'), chord(4, 'A'), chord(2, 'f'), chord(2, 'b'), chord(2, 'M'), chord(2, 'A')};
}

struct Note {
  int bar;
  double beat, note, beats;
};

// The tune, bar by bar.
const Note kMelody[] = {
    {0, 0, 78, 1.5}, {0, 1.5, 76, 0.5}, {0, 2, 74, 1}, {0, 3, 69, 1},
    {1, 0, 71, 1}, {1, 1, 74, 1}, {1, 2, 78, 1.5}, {1, 3.5, 76, 0.5},
    {2, 0, 74, 1}, {2, 1, 76, 0.5}, {2, 1.5, 74, 0.5}, {2, 2, 71, 1}, {2, 3, 74, 1},
    {3, 0, 73, 1}, {3, 1, 76, 1}, {3, 2, 69, 2},
    {4, 0, 78, 1.5}, {4, 1.5, 79, 0.5}, {4, 2, 81, 1}, {4, 3, 78, 1},
    {5, 0, 76, 1.5}, {5, 1.5, 78, 0.5}, {5, 2, 73, 2},
    {6, 0, 71, 1}, {6, 1, 74, 1}, {6, 2, 79, 1}, {6, 3, 78, 0.5}, {6, 3.5, 76, 0.5},
    {7, 0, 76, 2}, {7, 2, 74, 1}, {7, 3, 73, 1},
    {8, 0, 74, 0.5}, {8, 0.5, 78, 0.5}, {8, 1, 83, 2}, {8, 3, 81, 1},
    {9, 0, 79, 1}, {9, 1, 78, 0.5}, {9, 1.5, 76, 0.5}, {9, 2, 74, 1}, {9, 3, 71, 1},
    {10, 0, 69, 1}, {10, 1, 74, 1}, {10, 2, 78, 1}, {10, 3, 81, 1},
    {11, 0, 81, 1.5}, {11, 1.5, 79, 0.5}, {11, 2, 76, 2},
    {12, 0, 74, 1}, {12, 1, 79, 1}, {12, 2, 83, 1.5}, {12, 3.5, 81, 0.5},
    {13, 0, 81, 1.5}, {13, 1.5, 79, 0.5}, {13, 2, 78, 1}, {13, 3, 76, 1},
    {14, 0, 78, 1}, {14, 1, 73, 1}, {14, 2, 74, 1}, {14, 3, 78, 1},
    {15, 0, 76, 2}, {15, 2, 73, 1}, {15, 3, 69, 1},
};

// Electric piano: two-operator FM whose brightness fades as the note rings, plus the short
// metallic "tine" at the strike.
Signal epiano(double freq, double seconds, double velocity) {
  const double tail = 1.4;
  Signal s(toSamples(seconds + tail));
  double carrier = 0, tine = 0;
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    double amp = env::rise(t, 0.003) * (0.6 * std::exp(-t / 0.5) + 0.4 * std::exp(-t / 2.5));
    if (t > seconds) amp *= env::decay(t - seconds, 0.6);
    double index = 1.1 * std::exp(-t / 0.4) + 0.2;
    s[i] = velocity * amp * (std::sin(carrier + index * std::sin(carrier)) + 0.12 * std::sin(tine) * std::exp(-t / 0.04));
    carrier += kTwoPi * freq / kRate;
    tine += kTwoPi * freq * 14.0 / kRate;
  }
  return s;
}

// Round bass: a sine with a little of its second and third harmonics, plucked.
Signal bassNote(double freq, double seconds, double velocity) {
  Signal s(toSamples(seconds + 0.1));
  double phase = 0;
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    double amp = env::rise(t, 0.008) * (0.5 + 0.5 * std::exp(-t / 0.8)) * (1.0 - env::rise(t - seconds, 0.1));
    s[i] = velocity * amp * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase));
    phase += kTwoPi * freq / kRate;
  }
  return s;
}

// One pad voice: two slightly detuned saws, softened by a low-pass that breathes slowly, one
// saw leaning left and the other right.
void padNote(Rng& rng, double freq, double seconds, Signal& left, Signal& right) {
  const double attack = 0.8, release = 1.6;
  Saw a(rng.uniform()), b(rng.uniform());
  Svf lpA, lpB;
  double lfo = rng.range(0, kTwoPi);
  left.assign(toSamples(seconds + release), 0.0);
  right.assign(left.size(), 0.0);
  for (long i = 0; i < static_cast<long>(left.size()); ++i) {
    double t = at(i);
    double amp = env::rise(t, attack) * (1.0 - env::rise(t - seconds, release));
    if (i % 32 == 0) {
      double cutoff = 1000.0 + 250.0 * std::sin(kTwoPi * 0.2 * t + lfo);
      lpA.set(cutoff, 0.7);
      lpB.set(cutoff * 1.1, 0.7);
    }
    double x = lpA.low(a.tick(freq * 1.0035)) * amp;
    double y = lpB.low(b.tick(freq * 0.9965)) * amp;
    left[i] = 0.7 * x + 0.3 * y;
    right[i] = 0.3 * x + 0.7 * y;
  }
}

Signal shakerHit(Rng& rng, double gain) {
  Svf band(7000, 1.0);
  Signal s(toSamples(0.1));
  for (long i = 0; i < static_cast<long>(s.size()); ++i) s[i] = gain * band.band(rng.bipolar()) * env::hit(at(i), 0.008, 0.07);
  return s;
}

Signal softKick() {
  Signal s(toSamples(0.4));
  double phase = 0;
  for (long i = 0; i < static_cast<long>(s.size()); ++i) {
    double t = at(i);
    s[i] = std::sin(phase) * env::hit(t, 0.004, 0.35);
    phase += kTwoPi * (48.0 + 30.0 * std::exp(-t / 0.03)) / kRate;
  }
  return s;
}

class Mixer {
 public:
  Mixer() : left(kLoop, 0.0), right(kLoop, 0.0), send(kLoop, 0.0) {}
  // Adds a voice at a position in beats, panned (-1 left .. 1 right), with some of it sent to
  // the reverb.
  void add(const Signal& s, double beat, double gain, double pan, double reverb) {
    long start = std::lround(beat * kBeat);
    mixWrapped(left, s, start, gain * std::sqrt(0.5 * (1.0 - pan)));
    mixWrapped(right, s, start, gain * std::sqrt(0.5 * (1.0 + pan)));
    mixWrapped(send, s, start, gain * reverb);
  }
  void addStereo(const Signal& l, const Signal& r, double beat, double gain, double reverb) {
    long start = std::lround(beat * kBeat);
    mixWrapped(left, l, start, gain);
    mixWrapped(right, r, start, gain);
    mixWrapped(send, l, start, 0.5 * gain * reverb);
    mixWrapped(send, r, start, 0.5 * gain * reverb);
  }
  void addReverb() {
    Reverb roomL(0.75, 0.45, 0), roomR(0.75, 0.45, 23);
    Signal wetL = send, wetR = send;
    filterLoop(wetL, [&roomL](double x) { return roomL.tick(x); });
    filterLoop(wetR, [&roomR](double x) { return roomR.tick(x); });
    for (long i = 0; i < kLoop; ++i) {
      left[i] += wetL[i];
      right[i] += wetR[i];
    }
  }
  Signal left, right, send;
};

}  // namespace

Sound renderMelo(Rng& rng) {
  Mixer mix;
  // A player's small unevenness in time and touch.
  auto loose = [&rng](double beat) { return beat + rng.range(-0.008, 0.008); };
  auto touch = [&rng](double v) { return v * rng.range(0.9, 1.05); };

  double beat = 0;
  for (const Chord& c : progression()) {
    for (int note : c.pad) {
      Signal l, r;
      padNote(rng, midiToHz(note), c.beats * kBeatSeconds, l, r);
      mix.addStereo(l, r, beat, 0.085, 0.35);
    }
    // Bass: the root held, then the fifth and the root again on a full bar.
    mix.add(bassNote(midiToHz(c.bass), 1.9 * kBeatSeconds, 1.0), beat, 0.27, 0.0, 0.05);
    if (c.beats >= 4) {
      mix.add(bassNote(midiToHz(c.bass + 7), 0.9 * kBeatSeconds, touch(0.8)), beat + 2, 0.27, 0.0, 0.05);
      mix.add(bassNote(midiToHz(c.bass), 0.9 * kBeatSeconds, touch(0.75)), beat + 3, 0.27, 0.0, 0.05);
    }
    // Plucked arpeggio in eighths.
    const int pattern[] = {0, 1, 2, 1, 3, 1, 2, 1};
    for (int k = 0; k < c.beats * 2; ++k) {
      double f = midiToHz(c.arp[pattern[k % 8]]);
      Signal p = pluck(f, 1.2, 1.1, 0.35, rng);
      OnePole soft(4000);
      for (double& x : p) x = soft.low(x);  // a thumb rather than a pick
      fadeIn(p, 0.002);
      fadeOut(p, 0.4);
      double when = loose(beat + 0.5 * k);
      double gain = touch(k % 2 ? 0.2 : 0.26);
      mix.add(p, when, gain, -0.45, 0.3);
    }
    beat += c.beats;
  }

  for (const Note& n : kMelody) {
    double start = n.bar * kBeatsPerBar + n.beat;
    double accent = n.beat == 0 ? 1.0 : 0.88;
    double velocity = touch(accent);
    double when = loose(start);
    mix.add(epiano(midiToHz(n.note), n.beats * kBeatSeconds * 0.95, velocity), when, 0.3, 0.2, 0.4);
  }

  // Shaker on the off-beats throughout; a soft pulse on beats one and three in the second half.
  for (int b = 0; b < kBars * kBeatsPerBar; ++b) {
    Signal hit = shakerHit(rng, 1.0);
    double when = loose(b + 0.5);
    double gain = touch(0.06);
    mix.add(hit, when, gain, 0.5, 0.1);
    if (b >= 8 * kBeatsPerBar && b % 2 == 0) mix.add(softKick(), b, 0.18, 0.0, 0.0);
  }

  mix.addReverb();
  Sound s{std::move(mix.left), std::move(mix.right), true};
  return s;
}

}  // namespace soundgen
