/*
 * Reads the folders from the command line, then either compiles the assets or draws the contact
 * sheet. Both run under one guard, and the problems collected there are printed to the error
 * stream and decide the exit code.
 */
#include <CLI/CLI.hpp>

#include "app/scene_rules.h"
#include "compiler.h"
#include "records/contact_sheet.h"

int main(int argc, char** argv) {
  using namespace AssetCompiler;

  const Path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // Output and cache lie beside the executable wherever it is started from, while the default for
  // the sources is relative to the working directory.
  Folders folders{.sources = "assets", .output = buildFolder / "data", .cache = buildFolder / "asset-cache"};

  CLI::App command("Compiles Vantel's source assets into resources and content packages.", "vantel-assets");
  command.add_option("--sources", folders.sources, "The source assets")->capture_default_str();
  command.add_option("--output", folders.output, "Where the compiled data goes")->capture_default_str();
  command.add_option("--base", folders.base, "Compiled data that these sources are laid over");
  command.add_option("--published", folders.published,
                     "The content server's version table; a changed package must have a higher version");
  // The option on the command line wins over the environment variable, which wins over the
  // default.
  command.add_option("--cache", folders.cache, "Where results are kept; builds may share it")
      ->envname("VANTEL_ASSET_CACHE")
      ->capture_default_str();
  Path contactSheet;
  command.add_option("--contact-sheet", contactSheet, "Only draw every page, in colour and as line art, into this PNG");
  CLI11_PARSE(command, argc, argv);

  Problems problems;
  problems.Guard(folders.sources, [&] {
    if (!std::filesystem::is_directory(folders.sources)) Refuse("no such folder");
    if (!contactSheet.empty()) return WriteContactSheet(folders.sources, contactSheet, problems);
    Compile(folders, AllSceneRules(), problems);
  });
  for (const std::string& line : problems.Lines()) fmt::print(stderr, "{}\n", line);
  return problems.Empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
