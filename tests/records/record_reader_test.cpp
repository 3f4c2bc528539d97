// Reading fixed-column and free-form records.
#include "records/record_reader.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "records/observation_layouts.hpp"
#include "support/scratch_dir.hpp"

namespace dovra {
namespace {

using testing::ScratchDir;
using testing::write_file;

// One F or I field read from a record holding `text`.
struct FieldCase {
  const char* text;
  double expected;
};

// Decodes `text` as a record with a single real field. Targets pair with layout fields by
// position, so the one target is passed as a span of length 1. A failure is recorded here with the
// text, and the caller still gets a value back to compare.
double read_real_field(std::string_view text, int width, int decimals) {
  const FieldSpec fields[] = {real_field(width, decimals)};
  double value = -1.0;
  ReadTarget target = &value;
  auto failure = decode_fixed_fields(text, RecordLayout{fields}, {&target, 1});
  EXPECT_FALSE(failure.has_value()) << text;
  return value;
}

// Read as 14 columns with 4 implied decimals, which count only when the text has no point: "125"
// gives 0.0125 but "125." gives 125.0. Blanks and tabs inside the field are dropped, so "\t1\t2.5"
// is 12.5, although parse_real itself rejects "1 5".
TEST(FixedRealField, ReadsDigitsBlanksImpliedDecimalsAndExponents) {
  const FieldCase cases[] = {
      {"      123.4567", 123.4567}, {"       1234567", 123.4567}, {"  1 234.5", 1234.5},
      {"              ", 0.0},      {"", 0.0},                    {"1.5E2", 150.0},
      {"1.5D2", 150.0},             {"1.5+2", 150.0},             {"1.5e+02", 150.0},
      {"1.5d-1", 0.15},             {"125", 0.0125},              {"125.", 125.0},
      {"  -12.5", -12.5},           {"+3", 0.0003},               {"125E2", 1.25},
      {"\t1\t2.5", 12.5},           {"-", 0.0},                   {".", 0.0},
      {"4331297348", 433129.7348},  {"1e-400", 0.0},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read_real_field(c.text, 14, 4), c.expected);
  }
  // The nearest double, as a compiler rounds the same text.
  EXPECT_EQ(read_real_field("  4331297.3480", 14, 4), 4331297.348);
  // This text is longer than 14 columns, so the field is widened to keep its last digits from
  // being cut off.
  EXPECT_EQ(read_real_field("0.1000000000000000055511151231257827", 40, 4), 0.1);
  EXPECT_EQ(read_real_field("  123", 5, 1), 12.3);
}

// Every double written in its shortest form, and in the same digits with a D or a bare-sign
// exponent, reads back as exactly that double: the conversion is correctly rounded.
TEST(FixedRealField, ReadsEveryShortestTextBackToItsDouble) {
  std::uint64_t state = 0x9e3779b97f4a7c15u;
  for (int k = 0; k < 20000; ++k) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    // Using the raw state as a bit pattern spreads the samples over the whole exponent range,
    // subnormals included. Infinities and NaNs are skipped because they have no decimal text to
    // read back.
    double value = std::bit_cast<double>(state);
    if (!std::isfinite(value)) continue;
    char text[64];
    char* end = std::to_chars(text, text + sizeof(text), value, std::chars_format::scientific).ptr;
    std::string written(text, end);
    SCOPED_TRACE(written);
    // Zero implied decimals matter here: a shortest text may have no point, as in "5e-324", and
    // other decimals would then scale it.
    ASSERT_EQ(read_real_field(written, 40, 0), value);
    std::string fortran = written;
    fortran[fortran.find('e')] = 'D';
    ASSERT_EQ(read_real_field(fortran, 40, 0), value);
    std::string bare_sign = written;
    // to_chars writes a sign in the exponent, so removing the letter still leaves a readable form:
    // "1.5e+02" becomes "1.5+02".
    bare_sign.erase(bare_sign.find('e'), 1);
    ASSERT_EQ(read_real_field(bare_sign, 40, 0), value);
  }
}

TEST(FixedField, RejectsWhatIsNotANumber) {
  const struct {
    FieldSpec field;
    const char* text;
    RecordErrorCode code;
  } cases[] = {
      {real_field(14, 4), "12a.5", RecordErrorCode::INVALID_FIELD},
      {real_field(14, 4), "1.2.3", RecordErrorCode::INVALID_FIELD},
      {real_field(14, 4), "1.5E", RecordErrorCode::INVALID_FIELD},
      {real_field(14, 4), "E5", RecordErrorCode::INVALID_FIELD},
      {real_field(14, 4), "1e400", RecordErrorCode::VALUE_OUT_OF_RANGE},
      {integer_field(3), " 7.", RecordErrorCode::INVALID_FIELD},
      {integer_field(3), "1e2", RecordErrorCode::INVALID_FIELD},
      {integer_field(12), "2147483648", RecordErrorCode::VALUE_OUT_OF_RANGE},
      {integer_field(12), "-2147483649", RecordErrorCode::VALUE_OUT_OF_RANGE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::int32_t integer = 0;
    double real = 0.0;
    // The pointer type has to match the field kind. Wrapping the first branch in ReadTarget gives
    // both branches a common type.
    ReadTarget target = c.field.kind == FieldKind::INTEGER ? ReadTarget{&integer} : &real;
    const FieldSpec fields[] = {c.field};
    auto failure = decode_fixed_fields(c.text, RecordLayout{fields}, {&target, 1});
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->code, c.code);
  }
}

// Blanks are dropped wherever they stand, even after the sign or between digits: "+ 7" is 7 and "1
// 2" is 12. A blank field or a lone sign gives 0, replacing the -99 set beforehand.
TEST(FixedIntegerField, ReadsSignedDigits) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {{" -7", -7}, {"  7", 7}, {"+ 7", 7}, {"   ", 0}, {"1 2", 12}, {"-", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FieldSpec fields[] = {integer_field(3)};
    std::int32_t value = -99;
    ReadTarget target = &value;
    EXPECT_FALSE(decode_fixed_fields(c.text, RecordLayout{fields}, {&target, 1}).has_value());
    EXPECT_EQ(value, c.expected);
  }
  // The smallest 32-bit integer takes 11 characters, too many for the three-column field above.
  const FieldSpec wide[] = {integer_field(12)};
  std::int32_t value = 0;
  ReadTarget target = &value;
  EXPECT_FALSE(decode_fixed_fields("-2147483648", RecordLayout{wide}, {&target, 1}).has_value());
  EXPECT_EQ(value, -2147483647 - 1);
}

// A station name record read into its targets.
struct NameRecord {
  std::array<char, 4> name{};
  double v[6] = {-1, -1, -1, -1, -1, -1};
  // The targets follow the order of the layout, the name first and then the six reals, and point
  // into this object. Tests use a fresh NameRecord for each record so that the -1 start values
  // show whether a field was stored.
  std::optional<ReadFailure> decode(std::string_view record) {
    std::array<ReadTarget, 7> targets = {std::span<char>(name), &v[0], &v[1], &v[2],
                                         &v[3],                 &v[4], &v[5]};
    return decode_fixed_fields(record, NAME_RECORD_LAYOUT, targets);
  }
};

TEST(FixedRecord, ReadsByColumnsWithShortLinesAndCommas) {
  NameRecord short_line;
  // Columns 1-4 name, 5-16 ignored, 17-30 x, 31-40 the start of y; the rest missing.
  ASSERT_FALSE(short_line.decode("ST1 anything12  4331297.3480     567.8").has_value());
  EXPECT_EQ(std::string(short_line.name.data(), 4), "ST1 ");
  EXPECT_EQ(short_line.v[0], 4331297.348);
  EXPECT_EQ(short_line.v[1], 567.8);
  // Fields beyond the end of a short record are set to zero and do not keep their -1, unlike null
  // values in a free-form read.
  for (int k = 2; k < 6; ++k) EXPECT_EQ(short_line.v[k], 0.0);

  NameRecord commas;  // a comma ends a field early and the next begins right after it
  // The twelve blanks fill the ignored columns 5-16. Then "12.5" ends at its comma, "7" without a
  // point becomes 0.0007, the empty field between two commas is 0.0, and "1.25" lands in the
  // fourth real. Tabs in the name are kept as characters.
  ASSERT_FALSE(commas.decode("AB\t\t            12.5,7,,1.25").has_value());
  EXPECT_EQ(std::string(commas.name.data(), 4), "AB\t\t");
  EXPECT_EQ(commas.v[0], 12.5);
  EXPECT_EQ(commas.v[1], 0.0007);
  EXPECT_EQ(commas.v[2], 0.0);
  EXPECT_EQ(commas.v[3], 1.25);

  // An empty record is no failure: the name is filled with blanks and the numbers become zero.
  NameRecord empty;
  ASSERT_FALSE(empty.decode("").has_value());
  EXPECT_EQ(std::string(empty.name.data(), 4), "    ");
  EXPECT_EQ(empty.v[5], 0.0);

  std::array<double, 19> table{};
  std::array<ReadTarget, 19> targets;
  for (int k = 0; k < 19; ++k) targets[static_cast<std::size_t>(k)] = &table[static_cast<std::size_t>(k)];
  // The second number has no point and takes one implied decimal, so "125" gives 12.5, the same as
  // the first.
  ASSERT_FALSE(decode_fixed_fields(" 12.5  125", TABLE_RECORD_LAYOUT, targets).has_value());
  EXPECT_EQ(table[0], 12.5);
  EXPECT_EQ(table[1], 12.5);
  EXPECT_EQ(table[2], 0.0);
}

class RecordFile : public ::testing::Test {
 protected:
  // Rewrites input.txt and reopens the same file_ object, so references from earlier calls now
  // read the new contents too.
  InputFile& open(std::string_view bytes) {
    write_file("input.txt", bytes);
    file_.open("input.txt");
    return file_;
  }
  ScratchDir scratch_;
  InputFile file_;
};

// A carriage return before the line feed is not part of the record. An empty line still counts as
// a record, and so does the final text without a line feed, which also loses its carriage return.
TEST_F(RecordFile, EndsRecordsAtLineFeedsWithOrWithoutCarriageReturns) {
  InputFile& file = open("a\r\nb\n\r\nlast\r");
  std::string_view record;
  std::vector<std::string> records;
  while (file.next_record(record)) records.emplace_back(record);
  EXPECT_EQ(records, (std::vector<std::string>{"a", "b", "", "last"}));
}

TEST_F(RecordFile, FreeValuesFollowTheSeparatorRules) {
  // Each case reads four reals, all -1 before the read, from its own file; one more value read
  // after them shows where the read left the file.
  const struct {
    const char* name;
    const char* text;
    std::array<double, 4> expected;  // -1: the target keeps its value
    double next;                     // the value read after the four
  } cases[] = {
      {"a null value between commas", "1,,3,4\n10\n", {1, -1, 3, 4}, 10},
      {"repeats", "3*2.5 4\n10\n", {2.5, 2.5, 2.5, 4}, 10},
      {"a slash ends the read", "1 2 /\n10\n", {1, 2, -1, -1}, 10},
      {"over records, an empty record skipped, the rest discarded", "1 2\n\n3 4 99\n10\n",
       {1, 2, 3, 4}, 10},
      {"leading comma null, blank-comma-blank one separator, comma-comma null",
       " , 5 ,\t, 6\n10\n", {-1, 5, -1, 6}, 10},
      {"r* is r null values", "2* 7 8\n10\n", {-1, -1, 7, 8}, 10},
      {"exponent forms", "1.25E2 1.25D2 1.25+2 -1.25e-2\n10\n", {125, 125, 125, -0.0125}, 10},
      {"a comma after a record end belongs to that separator", "8\n,9\n,1,2\n10\n",
       {8, 9, 1, 2}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputFile& file = open(c.text);
    // Starting from -1 makes null values visible, because a null leaves its target as it was.
    std::array<double, 4> v = {-1, -1, -1, -1};
    ASSERT_TRUE(read_free_values(file, {&v[0], &v[1], &v[2], &v[3]}));
    EXPECT_EQ(v, c.expected);
    double next = -1;
    // Each read starts on a new record. In the case ending in "3 4 99", the 99 left over after the
    // fourth value is dropped, and this read finds 10.
    ASSERT_TRUE(read_free_values(file, {&next}));
    EXPECT_EQ(next, c.next);
  }
  InputFile& file = open("-12 +3 0\n");
  std::int32_t i = 0, j = 0, k = -1;
  EXPECT_TRUE(read_free_values(file, {&i, &j, &k}));
  EXPECT_EQ(i, -12);
  EXPECT_EQ(j, 3);
  EXPECT_EQ(k, 0);
  // With true as the last argument, running out of records returns false and does not end the run.
  EXPECT_FALSE(read_free_values(file, {&i}, true));
}

// Three targets are filled from two records, and the last value counts although no line feed
// follows it. Only the next read, which finds nothing, reports the end of the file.
TEST_F(RecordFile, EndOfFileIsReportedOnlyWhenAllowed) {
  InputFile& file = open("3600.0 3600.0\n8");  // an epoch over two lines, no final line feed
  double t1 = 0, t2 = 0;
  std::int32_t n = 0;
  EXPECT_TRUE(read_free_values(file, {&t1, &t2, &n}, true));
  EXPECT_EQ(n, 8);
  EXPECT_FALSE(read_free_values(file, {&t1, &t2, &n}, true));

  InputFile& partial = open("1.0 2.0\n");
  // The file ends with one target still unfilled, so the read returns false although two values
  // were stored. t2 held 3600.0 before, so the 2.0 checked below must come from this read.
  EXPECT_FALSE(read_free_values(partial, {&t1, &t2, &n}, true));
  EXPECT_EQ(t2, 2.0);  // filled targets keep what they received
  InputFile& empty = open("");
  const FieldSpec fields[] = {integer_field(3)};
  // No record at all is the end of the file, whereas a record that is present but empty decodes to
  // zeros.
  EXPECT_FALSE(read_fixed_record(empty, RecordLayout{fields}, {&n}, true));
}

// Fatal record errors: the message names READ and the file, and the run ends with status 1.
TEST_F(RecordFile, UnreadableValuesEndTheRun) {
  const struct {
    const char* bytes;
    bool integer;
    const char* reason;
  } cases[] = {
      {"12.0\n", true, "invalid character in an integer field"},
      {"8.0\n", true, "invalid character in an integer field"},
      {"1 x\n", false, "invalid character in a real field"},
      {"0*5\n", false, "repeat count of zero"},
      {"1 2\n", false, "end of file"},
      {"1 1e999\n", false, "real value beyond the range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    InputFile& file = open(c.bytes);
    // The error number is left open, while the operation, file name and reason are matched against
    // standard error. The parentheses are escaped because the pattern is a regular expression.
    std::string pattern = std::string("\r\nrun-time error [0-9]+: READ\\(input.txt\\)\r\n- ") +
                          c.reason;
    if (c.integer) {
      std::int32_t n = 0;
      // EXPECT_EXIT runs the read in a child process, so the exit with status 1 does not end the
      // test program.
      EXPECT_EXIT(read_free_values(file, {&n}), ::testing::ExitedWithCode(1), pattern);
    } else {
      // Three targets are needed so that "1 2" runs out of values. Without the end-of-file
      // argument, that ends the run and does not return false.
      double a = 0, b = 0, d = 0;
      EXPECT_EXIT(read_free_values(file, {&a, &b, &d}), ::testing::ExitedWithCode(1), pattern);
    }
  }
}

}  // namespace
}  // namespace dovra
