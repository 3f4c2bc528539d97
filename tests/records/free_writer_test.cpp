// Free-form records: the leading blank, integer widths and continuation records.
#include "records/free_writer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dovra {
namespace {

using Records = std::vector<std::string>;

TEST(FreeRecord, LaysOutTextsAndIntegers) {
  EXPECT_EQ(format_free_records({"End of Processing"}), Records{" End of Processing"});
  EXPECT_EQ(format_free_records({"ephem nepoch error, nepoch= ", 200}),
            Records{" ephem nepoch error, nepoch=         200"});
  EXPECT_EQ(format_free_records({"ephem prn error, prn= ", -1}),
            Records{" ephem prn error, prn=          -1"});
  // An integer after an integer takes 12 columns; after a text again 11.
  EXPECT_EQ(format_free_records({1, 2, "x", 3}),
            Records{"           1           2x          3"});
}

TEST(FreeRecord, ContinuesAfterSeventyNineColumns) {
  std::string text(100, 'a');
  EXPECT_EQ(format_free_records({std::string_view(text)}),
            (Records{" " + std::string(79, 'a'), " " + std::string(21, 'a')}));
  // Six integers fill 11 + 5 * 12 = 71 columns; the seventh would end at column 83.
  EXPECT_EQ(format_free_records({1, 2, 3, 4, 5, 6, 7}),
            (Records{"           1           2           3           4           5           6",
                     "           7"}));
}

}  // namespace
}  // namespace dovra
