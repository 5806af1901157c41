// A stand-in for libFuzzer's driver where the compiler has none (GCC): runs
// each input file given (or every file of a given folder) and a fixed number
// of mutations of it (bytes flipped, cut, repeated, inserted), drawn from a
// fixed seed so that a failure replays.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The fuzz target linked with this driver defines this function. The driver holds only the
// declaration, so exactly one target must be linked in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Takes the seed by value, so the caller's copy stays whole. One to four edits follow, each
// working on the result of the one before.
std::string Mutate(std::string s, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < edits; ++k) {
        // Falls on an existing byte, or is 0 for an empty string, so the positions handed to
        // substr, insert and erase stay within range.
        const std::size_t at = s.empty() ? 0 : rng() % s.size();
        switch (rng() % 5) {
            case 0:
                if (!s.empty()) s[at] = static_cast<char>(rng());
                break;
            case 1:
                s.resize(at);
                break;
            case 2:
                // Repeats up to 63 bytes in place; substr stops at the end of the string when
                // fewer are left.
                s.insert(at, s.substr(at, rng() % 64));
                break;
            case 3: {
                static const char* tokens[] = {"\"",          "{",    "}",       "[",
                                               "]",           ",",    ":",       "-",
                                               "99999999999", "null", "\\u0000", "1e400"};
                s.insert(at, tokens[rng() % (sizeof tokens / sizeof *tokens)]);
                break;
            }
            default:
                if (!s.empty()) s.erase(at, rng() % 8);
                break;
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    long mutations = 2000;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0) {
            // Text that is no number gives 0, and then only the unchanged inputs run. Other
            // arguments starting with a dash are passed over.
            mutations = std::atol(argv[i] + 6);
        } else if (argv[i][0] != '-') {
            const std::filesystem::path p(argv[i]);
            if (std::filesystem::is_directory(p)) {
                for (const auto& entry : std::filesystem::directory_iterator(p)) {
                    inputs.push_back(entry.path());
                }
            } else {
                inputs.push_back(p);
            }
        }
    }
    // One generator serves all inputs in turn, so a mutation depends on the inputs and the count
    // before it. Replaying a failure takes the same list in the same order and the same -runs
    // value.
    std::mt19937 rng(12345);
    long runs = 0;
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::string seed((std::istreambuf_iterator<char>(in)), {});
        // The unchanged input goes first. With the default count, one seed gives 1 + 2000 = 2001
        // runs.
        Run(seed);
        ++runs;
        for (long m = 0; m < mutations; ++m, ++runs) Run(Mutate(seed, rng));
    }
    std::printf("%ld inputs run from %zu seeds\n", runs, inputs.size());
    // With no inputs nothing was tested, and the exit code 1 keeps that from passing as a success.
    return inputs.empty() ? 1 : 0;
}
