// The smoke run of a fuzz target without the fuzzing engine: calls the target's entry point on
// every file named on the command line (a directory stands for the files in it, in name order;
// "A+B" stands for one input made of file A followed by file B, the whole-program target's
// pair), so that the normal builds run every target over its seeds and its kept findings.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::vector<std::filesystem::path>> inputs;  // each input: the files it joins
  for (int k = 1; k < argc; ++k) {
    std::string argument = argv[k];
    if (std::size_t plus = argument.find('+'); plus != std::string::npos) {
      inputs.push_back({argument.substr(0, plus), argument.substr(plus + 1)});
      continue;
    }
    if (std::filesystem::is_directory(argument)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(argument)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());
      for (const auto& file : files) inputs.push_back({file});
    } else {
      inputs.push_back({argument});
    }
  }
  for (const auto& parts : inputs) {
    std::string bytes;
    for (const auto& part : parts) {
      if (!std::filesystem::is_regular_file(part)) {
        std::fprintf(stderr, "no input file %s\n", part.c_str());
        return 1;
      }
      bytes += file_bytes(part);
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  return 0;
}
