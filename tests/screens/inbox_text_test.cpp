// Mail messages by type.
#include <gtest/gtest.h>

#include "screen_strings.h"
#include "screens/inbox/mail_text.h"
#include "state/variables.h"

namespace game::screens {
namespace {
using test::S;

// Checks the mail message chosen for each type from the string templates and the mail's own
// fields. The fixture rebuilds the global tables before each test and gives three templates
// d1-style slots, so the expected texts show which value went where and in which colour.
class MailText : public ::testing::Test {
 protected:
  void SetUp() override {
    test::use_numbered_strings();
    variables.stringlist[280].str = "d1|d2|d3";
    variables.stringlist[302].str = "refund d1";
    variables.stringlist[411].str = "from d1: d2";
    variables.maplist.resize(11);
    // A ground's name is a string number, so ground 4 reads S64 in the type 2 message.
    variables.maplist[4].name = 64;
  }
  static Mail mail(int type, std::string coin = "1234567") {
    return Mail{"Sender", "2021-03-04", type, 4, "3", coin, 0};
  }
};

TEST_F(MailText, EachTypesMessage) {
  const std::string line = "<color=#FFC600>" + S(300) + " ";
  const struct {
    int type;
    std::string message;
  } cases[] = {
      {2, "<color=#ffffff>S64</color>|<color=#00ff00>3</color>|<color=#FFC600>1,234,567</color>"},
      {3, "<color=#FFC600>" + S(300) + " 1,234,567" + S(301) + "</color>"},
      {4, "refund <color=#FFC600>1,234,567</color>"},
      {5, line + S(186) + "</color>"},
      {7, line + S(298) + "</color>"},
      {16, line + S(395) + "</color>"},
      {17, "from <color=#ffffff>Sender</color>: <color=#00ff00>1234567</color>"},
  };
  // Types 2, 3 and 4 group the digits of the amount; type 17 puts it in as sent.
  for (const auto& c : cases) EXPECT_EQ(mail_message(mail(c.type)), c.message) << "type " << c.type;
}

TEST_F(MailText, UnknownTypesKeepTheTemplateText) {
  for (int type : {0, 1, 18, 99}) EXPECT_EQ(mail_message(mail(type)), std::nullopt) << type;
}

TEST_F(MailText, AGroundOutsideTheTableHasNoName) {
  Mail m = mail(2);
  // Index 40 is past the table's 11 entries: the name is empty, but its colour tags stay.
  m.map_no = 40;
  EXPECT_EQ(mail_message(m)->rfind("<color=#ffffff></color>|", 0), 0u);
}

}  // namespace
}  // namespace game::screens
