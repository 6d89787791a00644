/*
 * Answers font queries from one fontconfig configuration held by the object. Each query builds a
 * pattern, lets Match find the nearest font, checks where needed that the font really fits, and
 * copies out its path and index with FileOf. If the configuration did not load, every query
 * returns nothing.
 */
#include "platform/ui/FontconfigLookup.h"

#include <fontconfig/fontconfig.h>

#include <string>
#include <strings.h>

namespace platform {
namespace {

// The best match for a pattern; fontconfig always answers with something, so callers check
// that the answer is what they asked for.
FcPattern* Match(FcConfig* config, FcPattern* pattern) {
  // The substitutions apply the configured rules and fill in defaults; fontconfig expects both
  // before FcFontMatch.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  // Match takes over the pattern and frees it, so callers must not use it again; they destroy only
  // the returned match.
  FcPatternDestroy(pattern);
  return result == FcResultMatch ? match : nullptr;
}

std::optional<FontFile> FileOf(FcPattern* match) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  // The string belongs to the match, so it is copied into the FontFile before the caller destroys
  // the match.
  return FontFile{reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontconfigLookup::FontconfigLookup() { config_ = FcInitLoadConfigAndFonts(); }

FontconfigLookup::~FontconfigLookup() {
  if (config_) FcConfigDestroy(static_cast<FcConfig*>(config_));
}

std::optional<FontFile> FontconfigLookup::ByFamily(std::string_view family) {
  if (!config_) return std::nullopt;
  const std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPattern* match = Match(static_cast<FcConfig*>(config_), pattern);
  if (!match) return std::nullopt;
  std::optional<FontFile> out;
  FcChar8* got = nullptr;
  // A font can list several family names, for instance in different languages, so each is
  // compared, ignoring case. A substitute font matches none of them and the result stays empty.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &got) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(got), name.c_str()) == 0) {
      out = FileOf(match);
      break;
    }
  FcPatternDestroy(match);
  return out;
}

std::optional<FontFile> FontconfigLookup::ByLanguage(std::string_view language) {
  if (!config_) return std::nullopt;
  const std::string lang(language);
  FcPattern* pattern = FcPatternCreate();
  FcLangSet* wanted = FcLangSetCreate();
  FcLangSetAdd(wanted, reinterpret_cast<const FcChar8*>(lang.c_str()));
  FcPatternAddLangSet(pattern, FC_LANG, wanted);
  // The pattern holds its own copy of the language set, so this one can be freed at once.
  FcLangSetDestroy(wanted);
  FcPattern* match = Match(static_cast<FcConfig*>(config_), pattern);
  if (!match) return std::nullopt;
  std::optional<FontFile> out;
  FcLangSet* has = nullptr;
  // Only FcLangEqual counts: a font that has the language for another territory only is turned
  // down.
  if (FcPatternGetLangSet(match, FC_LANG, 0, &has) == FcResultMatch &&
      FcLangSetHasLang(has, reinterpret_cast<const FcChar8*>(lang.c_str())) == FcLangEqual)
    out = FileOf(match);
  FcPatternDestroy(match);
  return out;
}

std::optional<FontFile> FontconfigLookup::Any() {
  if (!config_) return std::nullopt;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  FcPattern* match = Match(static_cast<FcConfig*>(config_), pattern);
  if (!match) return std::nullopt;
  std::optional<FontFile> out = FileOf(match);
  FcPatternDestroy(match);
  return out;
}

}  // namespace platform
