/*
 * Gathers the texts of several JSON files into one resource, in file order, and checks them on the
 * way. A key belongs to the first file that has it, and a later one with the same key is refused.
 * Problems are taken per text, while the merged resource is planned from the texts that passed.
 * The partner table is checked last and adds nothing to the merge.
 */
#include "plain/text_steps.h"

#include <algorithm>
#include <map>

namespace AssetCompiler {
namespace {

constexpr const char* kTextsResource = "localisation/texts.json";
constexpr const char* kPartnerTable = "resources/Partner/TextTable.json";

/// Its rows are lists, in the order of `kLanguages`. A row may be blank, but then in every language.
void CheckPartnerTable(const Path& file, Problems& problems) {
  const Json rows = ReadJson(file);
  for (const auto& [id, row] : rows.AsObject()) {
    const Json::List& texts = row.AsList();
    const auto blanks = std::ranges::count(texts, Json(""));
    // With three languages, a full row passes with 0 or 3 blanks and fails with 1 or 2.
    if (texts.size() != kLanguages.size() || (blanks > 0 && blanks < std::ssize(texts))) {
      problems.Add(file,
                   fmt::format("the text \"{}\" needs one entry for each of {}", id, fmt::join(kLanguages, ", ")));
    }
  }
}

}  // namespace

void RequireAllLanguages(const Json& translations, std::string_view what) {
  for (const std::string_view language : kLanguages) {
    const Json& text = translations[language];
    if (!text.IsText() || text.AsText().empty()) Refuse("{} is missing in {}", what, language);
  }
  // The loop above finds missing languages only, so extra ones need a pass of their own.
  for (const auto& [language, text] : translations.AsObject()) {
    if (std::ranges::count(kLanguages, language) == 0) Refuse("{} has the unknown language \"{}\"", what, language);
  }
}

void PlanTexts(Plan& plan, const Path& baseResources) {
  const Path folder = plan.Sources() / "texts";
  std::vector<Path> files = FilesUnder(folder, ".json");
  // The base goes first, so that a key in both is reported against the file in these sources.
  if (!baseResources.empty()) files.insert(files.begin(), baseResources / kTextsResource);

  Problems& problems = plan.GetProblems();
  Json::Members merged;
  std::map<std::string, Path> origins;
  for (const Path& file : files) {
    problems.Guard(file, [&] {
      const Json texts = ReadJson(file);
      for (const auto& [key, translations] : texts.AsObject()) {
        problems.Guard(file, [&] {
          // The key is claimed before its languages are checked, so a second copy is refused even
          // when the first was.
          const auto [origin, isNew] = origins.try_emplace(key, file);
          if (!isNew) Refuse("the text \"{}\" is also in {}", key, origin->second.string());
          RequireAllLanguages(translations, fmt::format("the text \"{}\"", key));
          merged.emplace_back(key, translations);
        });
      }
    });
  }
  plan.Write(folder, {kTextsResource}, ToBytes(Json(std::move(merged)).Dump()));

  const Path partnerTable = plan.Sources() / kPartnerTable;
  if (exists(partnerTable)) problems.Guard(partnerTable, [&] { CheckPartnerTable(partnerTable, problems); });
}

}  // namespace AssetCompiler
