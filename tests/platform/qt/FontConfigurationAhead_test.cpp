#include "platform/qt/FontConfigurationAhead.h"

#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <clocale>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ConfigFiles(FcConfig* config) {
  std::vector<std::string> files;
  FcStrList* list = FcConfigGetConfigFiles(config);
  while (FcChar8* file = FcStrListNext(list)) files.emplace_back(reinterpret_cast<const char*>(file));
  FcStrListDone(list);
  return files;
}

std::set<std::string> FontFiles(FcConfig* config) {
  std::set<std::string> files;
  FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      files.emplace(reinterpret_cast<const char*>(file));
    }
  }
  return files;
}

// The font a request finds and how it is drawn (hinting, antialiasing,
// subpixel order, matrix and size), as Qt asks for each font it loads.
FcPattern* Rendered(FcConfig* config, const char* request) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  return match;
}

// The configuration read on the helper, while the main thread's numbers use
// a decimal comma, is the one Qt would read in place: the same files, the
// same fonts, and each request finds the same font drawn the same way.
TEST(FontConfigurationAhead, ReadsWhatQtWouldReadInPlace) {
  FcConfig* ahead = nullptr;
  {
    orbisal::testing::DecimalCommaLocale comma;
    ASSERT_TRUE(comma.Active());
    orbisal::FontConfigurationAhead reading;
    reading.Wait();
    ahead = FcConfigReference(nullptr);
  }
  ASSERT_NE(ahead, nullptr);
  // In place: on this thread, with the locale the program has by then.
  std::setlocale(LC_NUMERIC, "C");
  FcConfig* inPlace = FcInitLoadConfigAndFonts();
  ASSERT_NE(inPlace, nullptr);
  ASSERT_NE(ahead, inPlace);

  EXPECT_FALSE(ConfigFiles(ahead).empty());
  EXPECT_EQ(ConfigFiles(ahead), ConfigFiles(inPlace));
  EXPECT_FALSE(FontFiles(ahead).empty());
  EXPECT_EQ(FontFiles(ahead), FontFiles(inPlace));
  for (const char* request : {"sans-serif", "serif", "monospace", "Sans:bold:pixelsize=11", "Serif:italic:size=9.5",
                              "Arial:pixelsize=13", "Times New Roman:bold:pixelsize=24", "MS Sans Serif:pixelsize=11",
                              "Monospace:pixelsize=7.5:dpi=144"}) {
    SCOPED_TRACE(request);
    FcPattern* a = Rendered(ahead, request);
    FcPattern* b = Rendered(inPlace, request);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(FcPatternEqual(a, b));
    FcPatternDestroy(a);
    FcPatternDestroy(b);
  }
  FcConfigDestroy(inPlace);
  FcConfigDestroy(ahead);
}

// Asked to go on, the helper fills Qt's font database from the configuration
// it read: every family the configuration lists is there once it has ended.
TEST(FontConfigurationAhead, FillingOnTheHelperEndsWithEveryConfiguredFamily) {
  orbisal::FontConfigurationAhead reading;
  reading.FillFontDatabase();
  reading.Wait();
  std::set<std::string> configured;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, family);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch) {
      configured.emplace(reinterpret_cast<const char*>(name));
    }
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(family);
  FcPatternDestroy(pattern);
  ASSERT_FALSE(configured.empty());
  const QStringList families = QFontDatabase::families();
  // A family that two foundries make is listed once for each, foundry named.
  const auto listed = [&families](const QString& name) {
    return std::any_of(families.begin(), families.end(), [&name](const QString& f) {
      return f.compare(name, Qt::CaseInsensitive) == 0 || f.startsWith(name + " [", Qt::CaseInsensitive);
    });
  };
  for (const std::string& name : configured) EXPECT_TRUE(listed(QString::fromStdString(name))) << name;
}

}  // namespace
