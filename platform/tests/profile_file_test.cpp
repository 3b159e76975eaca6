#include "platform/profile_file.h"

#include <climits>

#include "platform/gbk.h"
#include "tests/support/window_test.h"

namespace platform {
namespace {

TEST(ProfileFileTest, FindsValuesAsWindowsDoes) {
  const ProfileFile file(
      ToGbk("Stray=1\n [ Skin ] \r\n;Note=x\n Name = \" 岚=川 \" \r\nname=second\n"
            "[skin]\nLate=1\n[皮肤]\n名=a;b"));
  EXPECT_EQ(FromGbk(file.String("SKIN", "NAME")), " 岚=川 ");
  EXPECT_EQ(file.String("皮肤", "名"), "a;b");
  for (const char* key : {"Stray", "Note", ";Note", "Late", "名"}) EXPECT_EQ(file.String("Skin", key), "") << key;
}

TEST(ProfileFileTest, ReadsTheNumberThatAValueBeginsWith) {
  const std::pair<std::string, int> cases[]{
      {"12 px", 12}, {"-3", -3}, {"010", 10}, {"0x1F", 31}, {"many", 0}, {"", 7}, {"99999999999", INT_MAX}};
  for (const auto& [value, number] : cases) EXPECT_EQ(ProfileFile("[s]\nk=" + value).Int("s", "k", 7), number) << value;
  EXPECT_EQ(ProfileFile::Load("no such file.ini").Int("s", "k", 7), 7);
}

}  // namespace
}  // namespace platform
