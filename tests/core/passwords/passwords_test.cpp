// The access-password rules: marker, normalisation, protected and clear forms.
#include "core/passwords.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// The marker in any letter case or with blanks around, or an empty value, means "no password";
// anything else is one.
TEST(PasswordIsSet, MarkerInAnyFormIsNoPassword) {
  for (const char* stored : {"LumBrax", "lumbrax", "LUMBRAX", "  lumBRAX  ", "", "   "})
    EXPECT_FALSE(PasswordIsSet(stored)) << stored;
  for (const char* stored : {"lumbrax2", "secret"}) EXPECT_TRUE(PasswordIsSet(stored)) << stored;
}

// A protected value carries the prefix, differs per write (fresh salt) and matches the entry in any case.
TEST(ProtectPassword, FreshSaltAndCaseInsensitiveMatch) {
  const std::string a = ProtectPassword(" Secret ");
  const std::string b = ProtectPassword("secret");
  EXPECT_TRUE(IsProtectedPassword(a));
  EXPECT_NE(a, b);
  for (const std::string& stored : {a, b}) {
    EXPECT_TRUE(PasswordMatches("SECRET", stored));
    EXPECT_TRUE(PasswordMatches("  secret", stored));
    EXPECT_FALSE(PasswordMatches("secret2", stored));
  }
}

// A clear password of an older database matches trimmed and lower-cased, both sides.
TEST(PasswordMatches, ClearPasswordOfOlderDatabase) {
  EXPECT_TRUE(PasswordMatches(" Boss ", "boss"));
  EXPECT_TRUE(PasswordMatches("boss", " BOSS "));
  EXPECT_FALSE(PasswordMatches("bos", "boss"));
  EXPECT_FALSE(IsProtectedPassword("boss"));
}

// The marker and an empty stored value match nothing, not even their own text.
TEST(PasswordMatches, MarkerAndEmptyPassword) {
  EXPECT_FALSE(PasswordMatches("lumbrax", "LumBrax"));
  EXPECT_FALSE(PasswordMatches("", "lumbrax"));
  EXPECT_FALSE(PasswordMatches("   ", ""));
  EXPECT_FALSE(PasswordMatches("", "  "));
  EXPECT_FALSE(PasswordMatches("x", ""));
  EXPECT_TRUE(PasswordMatches("", ProtectPassword("  ")));
}

// The dialog's old-password check keeps the blanks of a clear stored value.
TEST(OldPasswordMatches, ClearValueKeepsItsBlanks) {
  EXPECT_TRUE(OldPasswordMatches("BOSS", "boss"));
  EXPECT_FALSE(OldPasswordMatches("boss", " boss "));
  EXPECT_TRUE(OldPasswordMatches("Boss", ProtectPassword("boss")));
}

// A normalised entry never carries an upper-case letter, so it can't look protected.
TEST(NormalisePassword, TrimsAndLowerCases) {
  EXPECT_EQ(NormalisePassword("  KPW1:Abc "), "kpw1:abc");
  EXPECT_FALSE(IsProtectedPassword(NormalisePassword("KPW1:x")));
}

}  // namespace
}  // namespace kelvaro
