// The two access passwords (lower and upper level) as the settings row keeps
// them: the no-password marker, the normalised entry, the protected form
// (Argon2id through libsodium, behind a fixed prefix) and the match of a
// typed entry against a stored value. Clear passwords of older databases
// still match; the password dialog replaces them at their next change.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// A level whose stored value, trimmed and lower-cased, is this has no password.
inline constexpr std::string_view kNoPasswordMarker = "lumbrax";
// The form in which the password dialog writes the marker.
inline constexpr std::string_view kNoPasswordStored = "LumBrax";
// Starts every protected value; its upper-case letters never occur in a
// normalised entry, so a protected value is never read as a clear one.
inline constexpr std::string_view kProtectedPrefix = "KPW1:";

// Yes unless the stored value is the marker (any letter case, blanks around)
// or empty (a NULL field reads as empty): either means no password at that
// level, at start-up and in every prompt.
bool PasswordIsSet(std::string_view stored);
// The typed entry without blanks at both ends, lower-cased.
std::string NormalisePassword(std::string_view entry);
// The protected form of the normalised entry, with a fresh random salt.
// Raises RuntimeError when the hash cannot be made.
std::string ProtectPassword(std::string_view entry);
// True when the stored value is in the protected form.
bool IsProtectedPassword(std::string_view stored);
// True when the entry matches the stored value: never for the marker or an
// empty value; a
// protected value by its hash; a clear value compared trimmed and lower-cased.
bool PasswordMatches(std::string_view entry, std::string_view stored);
// The password dialog's old-password check: as PasswordMatches, except that a
// clear stored value is lower-cased but keeps its blanks.
bool OldPasswordMatches(std::string_view entry, std::string_view stored);

}  // namespace kelvaro
