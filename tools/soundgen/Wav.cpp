/*
 * Builds the whole WAV file in a byte vector, header first and samples after it, and then writes
 * it to disk in one call. The put helpers append numbers low byte first, as RIFF asks, whatever
 * the machine's own byte order.
 */
#include "Wav.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace soundgen {
namespace {

void put16(std::vector<unsigned char>& out, uint16_t v) {
  out.push_back(v & 0xff);
  out.push_back(v >> 8);
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xff);
}

void putTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The clamp comes first because a product outside the int16_t range would not survive the cast.
// Scaling by 32767 keeps the ends symmetric: 1.0 gives 32767 and -1.0 gives -32767.
int16_t toPcm(double x) {
  return static_cast<int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
}

}  // namespace

bool writeWav(const std::string& path, const Signal& left, const Signal& right, std::string& error) {
  const bool stereo = !right.empty();
  const uint16_t channels = stereo ? 2 : 1;
  // Frames are counted on the left channel alone, so a stereo right channel must be at least as
  // long.
  const uint32_t frames = static_cast<uint32_t>(left.size());
  const uint32_t dataBytes = frames * channels * 2;

  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Leaves out the 8 bytes of the RIFF tag and this field itself: 100 mono frames give 36 + 200 =
  // 236.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, kRate);
  put32(out, kRate * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (uint32_t i = 0; i < frames; ++i) {
    put16(out, static_cast<uint16_t>(toPcm(left[i])));
    if (stereo) put16(out, static_cast<uint16_t>(toPcm(right[i])));
  }

  const std::string temp = path + ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Flushed so that a failed write shows in the stream state tested next.
    file.flush();
    if (!file) {
      error = "cannot write " + temp + ": " + std::strerror(errno);
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot rename " + temp + " to " + path + ": " + ec.message();
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace soundgen
