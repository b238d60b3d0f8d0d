// travelume_soundgen: renders the game's sounds as WAV files.
//
//   travelume_soundgen --out DIR [NAME...]   writes DIR/NAME.wav for the named sounds, or for
//                                            every sound when none is named
//   travelume_soundgen --list                prints every sound name, one a line
//
// Each sound has its own random seed, taken from its name, so a sound's bytes are the same on
// every run and whether it is rendered alone or with the others.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Sounds.h"
#include "Wav.h"

namespace {

using namespace soundgen;

constexpr uint64_t kSeed = 0x54726176656c756dull;

uint64_t seedFor(std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
  return h ^ kSeed;
}

std::vector<SoundEntry> allSounds() {
  std::vector<SoundEntry> all = effectSounds();
  all.push_back({"Melo", renderMelo});
  return all;
}

Sound render(const SoundEntry& entry) {
  Rng rng(seedFor(entry.name));
  Sound s = entry.render(rng);
  if (!s.right.empty()) {
    levelLoop(s.left, s.right, kMusicRmsDb, kPeakDb);
  } else if (s.loop) {
    levelLoop(s.left, s.right, kEffectRmsDb, kPeakDb);
  } else {
    trimTail(s.left);
    fadeIn(s.left, 0.0005);
    levelEffect(s.left, kEffectRmsDb, kPeakDb);
  }
  return s;
}

int usage() {
  std::fprintf(stderr, "usage: travelume_soundgen --out DIR [NAME...]\n       travelume_soundgen --list\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::vector<SoundEntry> sounds = allSounds();
  if (args.size() == 1 && args[0] == "--list") {
    for (const auto& s : sounds) std::printf("%.*s\n", static_cast<int>(s.name.size()), s.name.data());
    return 0;
  }
  if (args.size() < 2 || args[0] != "--out") return usage();
  const std::filesystem::path dir(args[1]);

  std::vector<const SoundEntry*> wanted;
  for (size_t i = 2; i < args.size(); ++i) {
    const SoundEntry* found = nullptr;
    for (const auto& s : sounds)
      if (s.name == args[i]) found = &s;
    if (!found) {
      std::fprintf(stderr, "travelume_soundgen: no sound named %.*s\n", static_cast<int>(args[i].size()), args[i].data());
      return 1;
    }
    wanted.push_back(found);
  }
  if (args.size() == 2)
    for (const auto& s : sounds) wanted.push_back(&s);

  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "travelume_soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }

  // Sounds share nothing, so they render side by side; the bytes do not depend on the order.
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::string> errors(wanted.size());
  std::atomic<size_t> nextSound{0};
  auto worker = [&] {
    for (size_t i; (i = nextSound++) < wanted.size();) {
      Sound s = render(*wanted[i]);
      writeWav((dir / (std::string(wanted[i]->name) + ".wav")).string(), s.left, s.right, errors[i]);
    }
  };
  {
    std::vector<std::jthread> workers;
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned k = 0; k < count; ++k) workers.emplace_back(worker);
  }
  bool failed = false;
  for (const auto& error : errors)
    if (!error.empty()) {
      std::fprintf(stderr, "travelume_soundgen: %s\n", error.c_str());
      failed = true;
    }
  if (failed) return 1;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("travelume_soundgen: %zu sounds in %.2f s\n", wanted.size(), seconds);
  return 0;
}
