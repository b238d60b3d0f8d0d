// Checks the sound files the build puts in the data folder: every sound the game plays is
// there and readable, none is silent or clipped, the effects are equally loud, the music is long
// enough, the looping sounds loop without a seam, and the generator gives the same bytes again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Base names without extension, since a sound may be there as .wav or .ogg. Melo is the music: the
// tests below expect it in stereo when generated and leave it out of the loudness comparison.
const std::vector<std::string> kSoundNames = {
    "Melo", "Click", "Collect", "Success", "God", "BreakWood", "Buttons", "CompressedAir",
    "CuttingCardboard", "CuttingGlass", "DoorCreak", "Explosion", "Fire", "Flames", "HeavyIronMove",
    "HeavySlide", "Helicopter", "Insert", "LeverPulled", "Lift", "Magic", "MechLever", "MetalBreak",
    "MetalDrop", "MetalRotate", "Paper", "PowerOff", "PowerOn", "Rattle", "RattleToy", "Rope",
    "Runes", "SOS", "Squish", "StoneMoving", "TapingWires", "TappingOnTheGold", "Unlock", "VCOn",
    "VaseBreak", "Victory", "Water", "WaterBucket", "Whoosh", "Woodstump"};

const fs::path kSounds = fs::path(TRAVELUME_DATA_DIR) / "sounds";
// A sound with a file of its name in this source folder counts as a recording, which frees it from
// the format fixed for generated sounds and from the generator test.
const fs::path kRecordings = fs::path(TRAVELUME_SOURCE_DIR) / "assets" / "sounds";

std::vector<unsigned char> readBytes(const fs::path& path) {
  // A file that cannot be opened gives an empty vector, which readWav then rejects as shorter than
  // its 12-byte header.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Wav {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::vector<double>> samples;  // per channel, in [-1, 1]
  double seconds() const { return samples.empty() ? 0.0 : double(samples[0].size()) / rate; }
};

// Reads a little-endian number of up to four bytes: 44 AC 00 00 in hex gives 44100. It does no
// bounds check, so callers must make sure that the bytes exist.
uint32_t le(const std::vector<unsigned char>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + i]) << (8 * i);
  return v;
}

// Reads 16-bit PCM WAV; nothing for anything else.
std::optional<Wav> readWav(const fs::path& path) {
  const auto b = readBytes(path);
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  Wav wav;
  bool haveFormat = false;
  // Walks the chunks after the 12-byte header, each an id of four bytes, a size of four bytes and
  // a body. Unknown chunks are stepped over, so extra metadata does no harm.
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id(b.begin() + at, b.begin() + at + 4);
    size_t size = le(b, at + 4, 4), body = at + 8;
    // A chunk that claims to run past the end means a cut-off file. Stopping here also keeps the
    // reads of the body below within the buffer.
    if (body + size > b.size()) return std::nullopt;
    // The last field read, the bit depth, ends at byte 16 of the body, hence the least size.
    if (id == "fmt " && size >= 16) {
      if (le(b, body, 2) != 1) return std::nullopt;  // PCM only
      wav.channels = int(le(b, body + 2, 2));
      wav.rate = int(le(b, body + 4, 4));
      wav.bits = int(le(b, body + 14, 2));
      // The data chunk is decoded only once this is true, because the frame size depends on the
      // channel count. A file with other than 16 bits never sets it and ends up rejected.
      haveFormat = wav.channels > 0 && wav.bits == 16;
    } else if (id == "data" && haveFormat) {
      // A frame holds one 2-byte sample per channel, so 4 bytes in stereo. The division drops an
      // incomplete frame at the end.
      size_t frames = size / (2 * wav.channels);
      wav.samples.assign(wav.channels, std::vector<double>(frames));
      // Samples are interleaved by frame. The cast to int16_t restores the sign, so raw 0x8000
      // becomes -32768 and scales to -1, while the highest value, 32767, stays just below 1.
      for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < wav.channels; ++c)
          wav.samples[c][f] = int16_t(le(b, body + 2 * (f * wav.channels + c), 2)) / 32768.0;
      return wav;
    }
    // Chunks are padded to an even length that their size does not count: a body of 5 bytes moves
    // on by 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

bool recorded(const std::string& name) {
  return fs::exists(kRecordings / (name + ".ogg")) || fs::exists(kRecordings / (name + ".wav"));
}

std::optional<fs::path> wavOf(const std::string& name) {
  fs::path p = kSounds / (name + ".wav");
  return fs::exists(p) ? std::optional(p) : std::nullopt;
}

// The floor keeps the logarithm finite for digital silence, which comes out as -240 dB.
double dbfs(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-12)); }

// RMS over the active part: 10 ms blocks within 20 dB of the loudest block.
double activeRmsDb(const Wav& w) {
  std::vector<double> blocks;
  // A hundredth of a second, 441 samples at 44100 Hz.
  const size_t block = w.rate / 100, n = w.samples[0].size();
  for (size_t start = 0; start < n; start += block) {
    size_t end = std::min(n, start + block);
    double sum = 0;
    for (const auto& ch : w.samples)
      for (size_t i = start; i < end; ++i) sum += ch[i] * ch[i];
    // Mean square over all channels. Dividing by the real length keeps a short last block
    // comparable with the others.
    blocks.push_back(sum / double((end - start) * w.channels));
  }
  double loudest = *std::max_element(blocks.begin(), blocks.end()), sum = 0;
  int count = 0;
  // These are powers, so a factor of 0.01 is 20 dB. Leaving out quieter blocks keeps a long tail
  // or a pause from making a short, loud effect measure as soft.
  for (double p : blocks)
    if (p >= loudest * 0.01) {
      sum += p;
      ++count;
    }
  // The mean is already a square, so the factor is 10 where dbfs uses 20: a mean square of 0.01 is
  // an RMS of 0.1, or -20 dB.
  return 10.0 * std::log10(std::max(sum / count, 1e-24));
}

double peakOf(const Wav& w) {
  double p = 0;
  for (const auto& ch : w.samples)
    for (double x : ch) p = std::max(p, std::abs(x));
  return p;
}

double rmsOf(const std::vector<double>& x, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += x[i] * x[i];
  return std::sqrt(sum / count);
}

}  // namespace

TEST(SoundFiles, EverySoundOfTheGameIsThereAndReadable) {
  for (const auto& name : kSoundNames) {
    SCOPED_TRACE(name);
    // A .wav is taken first, and the .ogg is looked for only when there is none.
    if (auto wav = wavOf(name)) {
      auto w = readWav(*wav);
      ASSERT_TRUE(w) << *wav << " is not 16-bit PCM WAV";
      EXPECT_GT(w->seconds(), 0.02);
      if (!recorded(name)) {
        EXPECT_EQ(w->rate, 44100);
        EXPECT_EQ(w->channels, name == "Melo" ? 2 : 1);
      }
    } else {
      // Only a designer's recording may be Ogg Vorbis.
      fs::path ogg = kSounds / (name + ".ogg");
      ASSERT_TRUE(fs::exists(ogg)) << "no file for " << name << " in " << kSounds;
      EXPECT_TRUE(recorded(name));
      auto bytes = readBytes(ogg);
      EXPECT_TRUE(bytes.size() > 4 && std::string(bytes.begin(), bytes.begin() + 4) == "OggS");
    }
  }
}

TEST(SoundFiles, NoneIsSilentOrClippedAndEffectsAreEquallyLoud) {
  std::vector<std::pair<std::string, double>> effects;
  for (const auto& name : kSoundNames) {
    auto path = wavOf(name);
    // Ogg files are not decoded here, so their loudness and peak go unmeasured.
    if (!path) continue;
    auto w = readWav(*path);
    ASSERT_TRUE(w) << name;
    double rms = activeRmsDb(*w), peak = peakOf(*w);
    EXPECT_GT(rms, -30.0) << name << " is nearly silent";
    // -0.9 dB is a peak of about 0.90 of full scale.
    EXPECT_LT(dbfs(peak), -0.9) << name << " reaches full scale";
    if (name != "Melo") effects.emplace_back(name, rms);
  }
  ASSERT_FALSE(effects.empty());
  // A separate copy, because nth_element reorders it and the names must stay with their levels for
  // the messages below.
  std::vector<double> levels;
  for (auto& e : effects) levels.push_back(e.second);
  std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
  // The median serves as reference because one effect far too loud or soft hardly moves it,
  // whereas it would pull a mean towards itself. With an even count this is the upper of the two
  // middle values.
  const double median = levels[levels.size() / 2];
  for (auto& [name, rms] : effects)
    EXPECT_NEAR(rms, median, 2.0) << name << " is not as loud as the other effects";
}

TEST(SoundFiles, MusicLoopLastsAtLeastThirtySeconds) {
  auto path = wavOf("Melo");
  if (!path) GTEST_SKIP() << "Melo is a recording in another format";
  auto w = readWav(*path);
  ASSERT_TRUE(w);
  EXPECT_GE(w->seconds(), 30.0);
}

// A looping sound is played end to start over and over: the step from its last sample to its
// first must look like any other step, and neither end may be faded.
TEST(SoundFiles, LoopsJoinWithoutASeam) {
  for (const std::string name : {"Melo", "Helicopter"}) {
    SCOPED_TRACE(name);
    auto path = wavOf(name);
    if (!path) continue;
    auto w = readWav(*path);
    ASSERT_TRUE(w);
    for (const auto& x : w->samples) {
      const size_t n = x.size();
      std::vector<double> steps;
      for (size_t i = 1; i < n; ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
      std::sort(steps.begin(), steps.end());
      // The step that 99.9 percent of the steps do not exceed. The largest step would be too
      // lenient a limit, since a single click inside the sound would then excuse one at the wrap.
      const double usual = steps[steps.size() * 999 / 1000];
      EXPECT_LE(std::abs(x.front() - x.back()), usual) << "a click where the loop wraps";
      // A fiftieth of a second, 882 samples at 44100 Hz.
      const size_t edge = w->rate / 50;
      const double whole = rmsOf(x, 0, n);
      // Each channel's first 20 ms must be within 20 dB of its overall RMS, and so must its last.
      // A fade at either end would be heard as a dip at every repeat.
      EXPECT_GT(rmsOf(x, 0, edge), 0.1 * whole) << "the loop fades in";
      EXPECT_GT(rmsOf(x, n - edge, edge), 0.1 * whole) << "the loop fades out";
    }
  }
}

TEST(SoundFiles, GeneratorGivesTheSameBytesAgain) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("travelume_soundgen_test_" + std::to_string(getpid()));
  std::vector<std::string> names;
  // Recorded sounds are left out, because the comparison is only meaningful for files that the
  // generator makes.
  for (const std::string name : {"Click", "Helicopter", "Melo"})
    if (!recorded(name)) names.push_back(name);
  if (names.empty()) GTEST_SKIP() << "all replaced by recordings";
  // The quotes let the program path and the output folder contain spaces.
  std::string command = std::string("\"") + TRAVELUME_SOUNDGEN + "\" --out \"" + dir.string() + "\"";
  for (const auto& n : names) command += " " + n;
  command += " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const auto& n : names) {
    EXPECT_TRUE(readBytes(dir / (n + ".wav")) == readBytes(kSounds / (n + ".wav"))) << n << " differs from the build's";
  }
  fs::remove_all(dir);
}
