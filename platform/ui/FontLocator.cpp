/*
 * Builds the ordered font list from a FontLookup: the preferred family, failing that a font for
 * zh-cn, then the general font if its path differs. The list holds at most two files, and Font
 * tries them in that order.
 */
#include "platform/ui/FontLocator.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {

FontChoice FontLocator::Locate(FontLookup& lookup) {
  FontChoice choice;
  std::optional<FontFile> chinese = lookup.ByFamily(kPreferredFamily);
  if (!chinese) chinese = lookup.ByLanguage("zh-cn");
  if (chinese) {
    choice.files.push_back(*chinese);
    choice.coversChinese = true;
  } else {
    Log::Warning(std::string("text: no font with Chinese glyphs was found (looked for \"") + kPreferredFamily +
                 "\" and for any font covering zh-cn); Chinese text cannot be shown. Install the Debian package " +
                 kDebianPackage + " (apt-get install " + kDebianPackage + ").");
  }
  // A second font for glyphs the first lacks.
  if (std::optional<FontFile> any = lookup.Any(); any && (choice.files.empty() || any->path != choice.files[0].path))
    choice.files.push_back(*any);
  // A missing Chinese font is only a warning, as a general font may still serve; an empty list is
  // the error.
  if (choice.files.empty())
    Log::Error(std::string("text: no font was found at all, so no text can be drawn. Install the Debian package ") +
               kDebianPackage + ".");
  else
    Log::Info("text: font " + choice.files[0].path);
  return choice;
}

}  // namespace platform
