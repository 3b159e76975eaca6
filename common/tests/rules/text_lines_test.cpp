#include "common/rules/text_lines.h"

#include <gtest/gtest.h>

#include <climits>

namespace common {
namespace {

TEST(TextLinesTest, ANumberIsBlanksASignAndDigits) {
  constexpr std::optional<int> kNone;
  for (const auto& [text, number] : std::vector<std::pair<std::string_view, std::optional<int>>>{
           {"42", 42},
           {"  \t\r\n42\r\n", 42},
           {"+7", 7},
           {"-7,8", -7},
           {"007x", 7},
           {"-0", 0},
           {"2147483647", INT_MAX},
           {"99999999999999999999999", INT_MAX},
           {"-2147483648", INT_MIN},
           {"-99999999999999999999999", INT_MIN},
           {"", kNone},
           {" ", kNone},
           {"x1", kNone},
           {"+", kNone},
           {"+-1", kNone},
           {"- 1", kNone},
           {"\xA3\xB1", kNone},
       }) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadLeadingNumber(text), number);
    EXPECT_EQ(LeadingNumber(text), number.value_or(0));
  }
}

}  // namespace
}  // namespace common
