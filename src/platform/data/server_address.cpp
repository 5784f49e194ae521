// Server addresses: which texts are addresses, how they are shown, and the
// address a connection is made with.
#include "platform/data/server_address.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "platform/data/server.h"
#include "platform/data/sql_text.h"

namespace kelvaro::detail {

namespace {

std::string_view trimmedView(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// The keyword form starts with a name and "=" (host=..., dbname = ...).
bool keywordForm(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
  if (i == 0) return false;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i < text.size() && text[i] == '=';
}

// user[:password]@host... without a scheme: a name before the first "@",
// with no folder separator in it.
bool userAtHost(std::string_view text) {
  const std::size_t at = text.find('@');
  if (at == 0 || at == std::string_view::npos || at + 1 >= text.size()) return false;
  const std::string_view user = text.substr(0, at);
  return user.find_first_of("/\\ \t") == std::string_view::npos && text[at + 1] != '/' && text[at + 1] != '\\';
}

// A URI's parameter name as libpq reads it (%XX escapes decoded).
std::string decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// user[:password]@host as user@host; says whether a password was there.
std::string withoutPassword(const std::string& authority, bool& found) {
  const std::size_t at = authority.rfind('@');
  if (at == std::string::npos) return authority;
  const std::size_t colon = authority.find(':');
  if (colon < at) found = true;
  const std::string user = authority.substr(0, std::min(colon, at));
  return (user.empty() ? "" : user + "@") + authority.substr(at + 1);
}

// scheme://[user[:password]@]host.../database[?name=value&...]
std::string shownUri(const std::string& address, bool& found) {
  const std::size_t start = address.find("://") + 3;
  const std::size_t query = address.find('?', start);
  const std::size_t authorityEnd = std::min({address.find('/', start), query, address.size()});
  std::string shown = address.substr(0, start) + withoutPassword(address.substr(start, authorityEnd - start), found);
  shown += address.substr(authorityEnd, query == std::string::npos ? std::string::npos : query - authorityEnd);
  if (query == std::string::npos) return shown;
  std::string kept;
  for (std::size_t from = query + 1; from <= address.size();) {
    const std::size_t end = std::min(address.find('&', from), address.size());
    const std::string parameter = address.substr(from, end - from);
    if (asciiLower(trimmedView(decoded(parameter.substr(0, parameter.find('='))))) == "password")
      found = true;
    else
      kept += (kept.empty() ? "?" : "&") + parameter;
    from = end + 1;
  }
  return shown + kept;
}

// Whether libpq knows the parameter's name.
bool knownParameter(const std::string& name) {
  static const std::vector<std::string> known = [] {
    std::vector<std::string> names;
    if (PQconninfoOption* defaults = PQconndefaults()) {
      for (PQconninfoOption* o = defaults; o->keyword; ++o) names.emplace_back(o->keyword);
      PQconninfoFree(defaults);
    }
    return names;
  }();
  return std::find(known.begin(), known.end(), name) != known.end();
}

// name = value pairs, a value quoted ('...', \' and \\ inside) or up to the
// next blank; the pairs named password left out, the others as written but
// for the value of a name libpq does not know (a misspelt password), which
// is shown as "...".
std::string shownKeywords(const std::string& address, bool& found) {
  std::string shown;
  std::size_t i = 0;
  const auto blank = [&](std::size_t at) { return std::isspace(static_cast<unsigned char>(address[at])) != 0; };
  while (i < address.size()) {
    while (i < address.size() && blank(i)) ++i;
    if (i >= address.size()) break;
    const std::size_t from = i;
    while (i < address.size() && !blank(i) && address[i] != '=') ++i;
    const std::string name = asciiLower(address.substr(from, i - from));
    while (i < address.size() && blank(i)) ++i;
    if (i < address.size() && address[i] == '=') ++i;
    while (i < address.size() && blank(i)) ++i;
    if (i < address.size() && address[i] == '\'') {
      for (++i; i < address.size() && address[i] != '\''; ++i)
        if (address[i] == '\\') ++i;
      ++i;
    } else {
      while (i < address.size() && !blank(i)) ++i;
    }
    std::string pair = address.substr(from, std::min(i, address.size()) - from);
    if (name == "password") {
      found = true;
      continue;
    }
    // A user:password@ written into a value (not valid) loses its password.
    if (const std::size_t at = pair.rfind('@'); at != std::string::npos) {
      const std::size_t value = pair.find('=') + 1;
      const std::size_t colon = pair.find(':', value);
      if (colon < at) {
        found = true;
        pair = pair.substr(0, colon) + pair.substr(at);
      }
    }
    if (!knownParameter(name)) pair = address.substr(from, address.find('=', from) + 1 - from) + "...";
    shown += (shown.empty() ? "" : " ") + pair;
  }
  return shown;
}

// Any word left that names a password (as in an address that is not valid:
// keywords after a URI, a URI's parameter in the keyword form), with its
// value, left out: "password", however written or escaped, then "=" or ":".
std::string withoutPasswordWords(const std::string& text, bool& found) {
  std::string kept;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t from = i;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '%' || text[i] == '_'))
      ++i;
    if (i == from) {
      kept += text[i++];
      continue;
    }
    std::size_t at = i;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (!asciiLower(decoded(text.substr(from, i - from))).ends_with("password") || at >= text.size() ||
        (text[at] != '=' && text[at] != ':')) {
      kept += text.substr(from, i - from);
      continue;
    }
    found = true;
    for (++at; at < text.size() && (text[at] == ' ' || text[at] == '\t');) ++at;
    if (at < text.size() && text[at] == '\'') {
      for (++at; at < text.size() && text[at] != '\''; ++at)
        if (text[at] == '\\') ++at;
      ++at;
    } else {
      while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '&') ++at;
    }
    i = std::min(at, text.size());
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t')) kept.pop_back();
  }
  return std::string(trimmedView(kept));
}

std::string shownForm(const std::string& address, bool& found) {
  if (address.find("://") != std::string::npos) {
    // A URI ends at its first blank; what follows (not valid) as keywords.
    const std::size_t blank = address.find_first_of(" \t");
    if (blank == std::string::npos) return shownUri(address, found);
    const std::string rest = shownKeywords(address.substr(blank + 1), found);
    return shownUri(address.substr(0, blank), found) + (rest.empty() ? "" : " " + rest);
  }
  if (keywordForm(address)) return shownKeywords(address, found);
  if (userAtHost(address)) {
    const std::size_t end = address.find_first_of("/?");
    return withoutPassword(address.substr(0, end), found) + (end == std::string::npos ? "" : address.substr(end));
  }
  return address;
}

std::string shown(std::string_view text, bool& found) {
  return withoutPasswordWords(shownForm(std::string(trimmedView(text)), found), found);
}

}  // namespace

// Plainly a file's path: none of the address forms. A text that names a
// host in any of them is an address (one that is not valid fails to
// connect), never a file to look for or to make.
bool isServerAddress(std::string_view text) {
  const std::string_view address = trimmedView(text);
  return address.find("://") != std::string_view::npos || keywordForm(address) || userAtHost(address);
}

std::string shownAddress(std::string_view address) {
  bool found = false;
  return shown(address, found);
}

bool holdsPassword(std::string_view address) {
  bool found = false;
  shown(address, found);
  if (found) return true;
  // libpq's own reading, which decodes a URI's escapes.
  const std::string text(trimmedView(address));
  char* problem = nullptr;
  PQconninfoOption* options = PQconninfoParse(text.c_str(), &problem);
  PQfreemem(problem);
  if (!options) return false;
  for (PQconninfoOption* o = options; o->keyword; ++o)
    found = found || (std::strcmp(o->keyword, "password") == 0 && o->val && *o->val);
  PQconninfoFree(options);
  return found;
}

std::string invalidAddressText(std::string_view address, std::string_view problem) {
  // libpq quotes the address, or a part of it, after its reason; a one-letter
  // quote ("=") is part of the reason.
  std::string reason(trimmedView(problem));
  for (std::size_t open = reason.find('"'); open != std::string::npos; open = reason.find('"', open + 1)) {
    const std::size_t close = reason.find('"', open + 1);
    if (close == open + 2) {
      open = close;
      continue;
    }
    reason.resize(open);
    break;
  }
  reason = std::string(trimmedView(reason));
  for (const char* joint : {" after", " in", ":"})
    if (reason.ends_with(joint)) reason = std::string(trimmedView(reason.substr(0, reason.size() - std::strlen(joint))));
  const std::string text(trimmedView(address));
  const std::string shown = shownAddress(text);
  std::string words = "The database address " + shown + " is not valid (" + reason +
                      "). An address takes one of two forms: postgresql://USER@HOST:PORT/DATABASE (as "
                      "postgresql://kelvaro@shop-server/shop; the port may be left out) or "
                      "host=HOST port=PORT dbname=DATABASE user=USER (as host=shop-server port=5432 dbname=shop "
                      "user=kelvaro).";
  if (text.find("://") == std::string::npos && !keywordForm(text) && userAtHost(text))
    words += " This one would be postgresql://" + shown + ".";
  return words;
}

std::string connectionAddress(const std::string& address, const std::string& passwordFile) {
  const std::string text(trimmedView(address));
  std::vector<std::string> set;
  char* problem = nullptr;
  if (PQconninfoOption* options = PQconninfoParse(text.c_str(), &problem)) {
    for (PQconninfoOption* o = options; o->keyword; ++o)
      if (o->val && *o->val) set.emplace_back(o->keyword);
    PQconninfoFree(options);
  }
  PQfreemem(problem);
  const auto unset = [&](const char* keyword) { return std::find(set.begin(), set.end(), keyword) == set.end(); };
  std::vector<std::pair<std::string, std::string>> added;
  if (!passwordFile.empty() && unset("passfile")) added.emplace_back("passfile", passwordFile);
  for (const ConnectionDefault& d : kConnectionDefaults)
    if (unset(d.keyword)) added.emplace_back(d.keyword, d.value);
  std::string connect = text;
  const bool uri = text.find("://") != std::string::npos;
  bool query = text.find('?') != std::string::npos;
  for (const auto& [keyword, value] : added) {
    if (uri) {
      if (!query) connect += '?';
      else if (!connect.ends_with('?') && !connect.ends_with('&')) connect += '&';
      query = true;
      connect += keyword + "=";
      static const char* kHex = "0123456789ABCDEF";
      for (const unsigned char c : value) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
          connect += static_cast<char>(c);
        } else {
          connect += '%';
          connect += kHex[c >> 4];
          connect += kHex[c & 15];
        }
      }
    } else {
      connect += " " + keyword + "='";
      for (const char c : value) {
        if (c == '\'' || c == '\\') connect += '\\';
        connect += c;
      }
      connect += "'";
    }
  }
  return connect;
}

}  // namespace kelvaro::detail
