#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include "compiler.h"

namespace AssetCompiler {

/// Compiles sources that the test writes, in a folder of its own.
class CompilerTest : public testing::Test {
 protected:
  ~CompilerTest() override { std::filesystem::remove_all(root); }

  void Source(const Path& path, std::string_view text) const { WriteFile(folders.sources / path, AsBytes(text)); }
  Path Resource(const Path& path) const { return folders.output / "resources" / path; }
  std::string ResourceText(const Path& path) const { return std::string(AsText(ReadFile(Resource(path)))); }

  /// Gives the problems, one a line.
  std::string Build() const {
    Problems problems;
    Compile(folders, rules, problems);
    return fmt::format("{}", fmt::join(problems.Lines(), "\n"));
  }

  const Path root = std::filesystem::temp_directory_path() / fmt::format("vantel-assets-test-{}", getpid());
  Folders folders{.sources = root / "assets", .output = root / "data", .cache = root / "cache"};
  std::vector<SceneRule> rules;
};

}  // namespace AssetCompiler
