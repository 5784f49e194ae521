// Access passwords: marker, normalisation, Argon2id protection and matching.
#include "core/passwords.h"

#include <sodium.h>

#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

void initSodium() {
  // sodium_init gives 1 when the library is already started, so calling this before each hash is
  // harmless; only a negative result is a failure.
  if (sodium_init() < 0) throw RuntimeError(5, "The password library could not be started", "ProtectPassword");
}

bool hashMatches(std::string_view normalised, std::string_view stored) {
  initSodium();
  // The text after "KPW1:" is copied into a string of its own because the verify call needs a
  // terminating zero, which a string_view does not promise.
  std::string hash(stored.substr(kProtectedPrefix.size()));
  return crypto_pwhash_str_verify(hash.c_str(), normalised.data(), normalised.size()) == 0;
}

bool matches(std::string_view entry, std::string_view stored, bool trimClear) {
  // This test comes first so that typing the marker itself, or nothing at all, never matches a
  // level without a password.
  if (!PasswordIsSet(stored)) return false;
  const std::string normalised = NormalisePassword(entry);
  if (IsProtectedPassword(stored)) return hashMatches(normalised, stored);
  // A stored " Abc " is compared as "abc" with trimClear and as " abc " without it; the entry is
  // trimmed either way.
  return normalised == LCase(trimClear ? Trim(stored) : std::string(stored));
}

}  // namespace

bool PasswordIsSet(std::string_view stored) {
  const std::string value = LCase(Trim(stored));
  return !value.empty() && value != kNoPasswordMarker;
}

std::string NormalisePassword(std::string_view entry) { return LCase(Trim(entry)); }

std::string ProtectPassword(std::string_view entry) {
  initSodium();
  const std::string normalised = NormalisePassword(entry);
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, normalised.data(), normalised.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw RuntimeError(7, "Out of memory", "ProtectPassword");
  // The hash text carries its own salt and cost settings, so checking an entry later needs nothing
  // but this string.
  return std::string(kProtectedPrefix) + hash;
}

bool IsProtectedPassword(std::string_view stored) { return stored.starts_with(kProtectedPrefix); }

bool PasswordMatches(std::string_view entry, std::string_view stored) { return matches(entry, stored, true); }

bool OldPasswordMatches(std::string_view entry, std::string_view stored) { return matches(entry, stored, false); }

}  // namespace kelvaro
