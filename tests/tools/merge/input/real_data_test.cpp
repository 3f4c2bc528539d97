// The real files of ../shared/data: every Hatanaka file gives back its plain twin value for
// value, every compressed copy its original, and every file of the formats folder is either
// read to its end or refused with a one-line message. Skipped where the folder is absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "merge_input_test_support.hpp"

namespace dovra::merge {
namespace {

namespace fs = std::filesystem;
using testing::read_lines;

const fs::path DATA_DIR = DOVRA_SHARED_DATA_DIR;

#define SKIP_WITHOUT(folder)                                                 \
  do {                                                                       \
    if (!fs::is_directory(folder)) {                                         \
      GTEST_SKIP() << "the shared data folder " << fs::path(folder).string() \
                   << " is absent, so the real files cannot be checked";     \
    }                                                                        \
  } while (false)

// The lines of a plain file read directly, without the input layer: LF or CR LF ends.
std::vector<std::string> plain_lines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The blank-separated words of a line with the column each ends at.
std::vector<std::pair<std::string, std::size_t>> words(const std::string& line) {
  std::vector<std::pair<std::string, std::size_t>> result;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    result.emplace_back(line.substr(start, i - start), i);
  }
  return result;
}

bool same_number(const std::string& a, const std::string& b) {
  double x = 0;
  double y = 0;
  const auto ra = std::from_chars(a.data(), a.data() + a.size(), x);
  const auto rb = std::from_chars(b.data(), b.data() + b.size(), y);
  return ra.ec == std::errc() && rb.ec == std::errc() && ra.ptr == a.data() + a.size() &&
         rb.ptr == b.data() + b.size() && x == y;
}

// The same values in the same columns: the same text apart from trailing blanks, or numbers
// written differently ("-.555" for "-0.555", as the plain twins' own converter wrote some) that
// end in the same column and are equal. The LLI and SSI digits next to a value are part of its
// word, so they are compared too.
bool same_values(const std::string& a, const std::string& b) {
  const auto wa = words(a);
  const auto wb = words(b);
  if (wa.size() != wb.size()) return false;
  for (std::size_t i = 0; i < wa.size(); ++i) {
    if (wa[i].second != wb[i].second) return false;
    if (wa[i].first != wb[i].first && !same_number(wa[i].first, wb[i].first)) return false;
  }
  return true;
}

void expect_twin(const fs::path& compressed, const fs::path& plain) {
  SCOPED_TRACE(compressed.string() + " against " + plain.string());
  const std::vector<std::string> decoded = read_lines(compressed.string());
  const std::vector<std::string> original = plain_lines(plain);
  ASSERT_EQ(decoded.size(), original.size());
  int differences = 0;
  for (std::size_t i = 0; i < decoded.size() && differences < 5; ++i) {
    if (!same_values(decoded[i], original[i])) {
      ++differences;
      ADD_FAILURE() << "line " << i + 1 << "\n decoded: " << decoded[i]
                    << "\n original: " << original[i];
    }
  }
}

TEST(RealFiles, HatanakaFilesGiveBackTheirPlainTwins) {
  const fs::path formats = DATA_DIR / "formats";
  SKIP_WITHOUT(formats);
  const std::vector<std::pair<const char*, const char*>> twins = {
      {"york0440.15d", "york0440.15o"},
      {"P43300USA_R_20190012056_17M_15S_MO.crx", "P43300USA_R_20190012056_17M_15S_MO.rnx"},
      {"sample.crx", "sample.rnx"},
      {"sample.crx.gz", "sample.rnx"},
      {"sample.crx.Z", "sample.rnx"},
      {"sample.crx.bz2", "sample.rnx"},
      {"sample.rnx.gz", "sample.rnx"},
  };
  for (const auto& [compressed, plain] : twins) expect_twin(formats / compressed, formats / plain);
}

// compressed/X.gz and compressed/X.Z are X; a Hatanaka name ends in d or D where the plain
// observation file's ends in o or O.
TEST(RealFiles, CompressedCopiesGiveBackTheOriginals) {
  const fs::path real = DATA_DIR / "real";
  SKIP_WITHOUT(real);
  int checked = 0;
  for (const auto& dataset : fs::directory_iterator(real)) {
    if (!fs::is_directory(dataset.path() / "compressed")) continue;
    for (const auto& entry : fs::directory_iterator(dataset.path() / "compressed")) {
      std::string name = entry.path().filename().string();
      for (const std::string suffix : {".gz", ".Z", ".bz2"})
        if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
      if (name.ends_with('d')) name.back() = 'o';
      if (name.ends_with('D')) name.back() = 'O';
      const fs::path plain = dataset.path() / name;
      ASSERT_TRUE(fs::exists(plain)) << "no plain twin for " << entry.path();
      expect_twin(entry.path(), plain);
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(RealFiles, EveryFormatsFileIsReadOrRefusedInOneLine) {
  const fs::path formats = DATA_DIR / "formats";
  SKIP_WITHOUT(formats);
  for (const auto& entry : fs::directory_iterator(formats)) {
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    try {
      TextSource source(path);
      std::string line;
      std::int64_t count = 0;
      while (source.next_line(line)) ++count;
      EXPECT_EQ(source.line_number(), count);
      // A plain file is given back as it is.
      if (source.encoding() == "plain") {
        EXPECT_EQ(read_lines(path), plain_lines(entry.path()));
      }
    } catch (const InputError& error) {
      const std::string what = error.what();
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
      EXPECT_EQ(what.rfind(path + ":", 0), 0u) << what;
    }
  }
}

}  // namespace
}  // namespace dovra::merge
