// The system language from the locale name: the five languages of the game, with Taiwan, Hong
// Kong, Macau and the script-tagged Traditional forms apart from Simplified Chinese.
#include <gtest/gtest.h>

#include "engine/core/device.h"

namespace {

using engine::SystemLanguage;

TEST(SystemLanguage, FromTheLocaleName) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ko_KR.UTF-8", SystemLanguage::Korean},
      {"ja_JP.UTF-8", SystemLanguage::Japanese},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh_MO.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh-TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional},
      {"zh_Hant", SystemLanguage::ChineseTraditional},
      {"zh_Hant_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_Hans_TW", SystemLanguage::ChineseSimplified},
      {"zh_TWX", SystemLanguage::ChineseSimplified},
      {"zh", SystemLanguage::ChineseSimplified},
      {"en_US.UTF-8", SystemLanguage::English},
      {"C.UTF-8", SystemLanguage::Other},
      {"", SystemLanguage::Other},
  };
  for (auto [locale, language] : cases)
    EXPECT_EQ(engine::system_language_of_locale(locale), language) << locale;
}

}  // namespace
