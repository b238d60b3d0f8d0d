// Drives the record fuzz target without libFuzzer: replays the seed files, then feeds mutations of
// them for a bounded time from a fixed seed, so any failure can be replayed with the same seed.
//   record_fuzz_replay [--seconds N] [--seed S] FILE-OR-FOLDER...
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// A broken rule aborts the process inside this call, so returning at all means the input passed.
void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty input.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pieces that make JSON interesting to the loader.
const std::vector<std::string> kTokens = {
    "{", "}", "[", "]", ",", ":", "\"", "\\", "\\u0000", "\\ud800", "true", "false", "null", "0", "1",
    "-1", "0.5", "1e5", "1e400", "-0", "21", "25", "\"saved\"", "\"curChapter\"", "\"music\"",
    "\"effects\"", "\xff", "\xc3\xa9", "\xef\xbb\xbf", std::string(40, '['), std::string(40, '{')};

std::string mutate(std::string input, std::mt19937_64& random) {
    // An index below n, or 0 for an empty range, which would otherwise divide by zero.
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        // One past the end is allowed so that text can be appended; erase checks for it.
        const std::size_t at = pick(input.size() + 1);
        switch (random() % 6) {
            case 0: if (!input.empty()) input[pick(input.size())] = static_cast<char>(random()); break;
            case 1: input.insert(at, kTokens[pick(kTokens.size())]); break;
            case 2: if (at < input.size()) input.erase(at, 1 + pick(16)); break;
            case 3: input.resize(pick(input.size() + 1)); break;
            case 4: {
                const std::size_t from = pick(input.size() + 1);
                const std::string chunk = input.substr(from, 1 + pick(64));
                // A chunk is at most 64 bytes and the size is tested before each insert, so this
                // stops by 80063 bytes; an empty chunk adds nothing and the count ends the loop.
                for (std::size_t n = pick(2000); n > 0 && input.size() < 80000; --n) input.insert(at, chunk);
                break;
            }
            // Long runs of brackets or blanks, up to 69999 of them, make deep nesting or bulk.
            default: input.insert(at, std::string(pick(70000), random() % 2 ? '[' : ' ')); break;
        }
    }
    return input;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 2;
    std::uint64_t seed = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) {
            // Zero is allowed and replays just the seeds.
            seconds = std::atof(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg)) seeds.push_back(readAll(entry.path()));
        } else {
            seeds.push_back(readAll(arg));
        }
    }
    // Keeps the modulo in the loop below from dividing by zero.
    if (seeds.empty()) seeds.emplace_back("{}");
    for (const std::string& input : seeds) run(input);

    std::mt19937_64 random(seed);
    // steady_clock does not jump when the system time is set.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    while (std::chrono::steady_clock::now() < end) {
        // Each mutation starts from an original seed, not from the last result, so inputs do not
        // drift or grow from run to run.
        run(mutate(seeds[static_cast<std::size_t>(random() % seeds.size())], random));
        ++runs;
    }
    std::printf("record_fuzz_replay: %zu seeds, %ld mutated inputs, seed %llu, no rule broken\n", seeds.size(), runs,
                static_cast<unsigned long long>(seed));
    return 0;
}
