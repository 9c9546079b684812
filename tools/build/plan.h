#pragma once

#include <functional>
#include <string>
#include <vector>

#include "build/files.h"
#include "build/fingerprint.h"
#include "build/problems.h"

namespace AssetCompiler {

/// Where a compiled file goes.
struct Place {
  std::string path;     // the resource path with its extension, in any letter case
  std::string package;  // empty for an embedded resource

  auto operator<=>(const Place&) const = default;
};

struct Output {
  Place place;
  Bytes bytes;
};
using Outputs = std::vector<Output>;

/// A piece of work whose result is kept. It runs only when the cache has nothing under its key.
struct Step {
  /// The file that is blamed when the step throws.
  Path source;
  /// Everything that the outputs depend on: the step's code, its inputs, and the places that it writes to.
  Fingerprint key;
  /// Runs on any thread, beside other steps.
  std::function<Outputs()> run;
};

/// The steps that compile one folder of sources. Planning happens on every build, so it only reads and hashes; the work
/// belongs in the steps.
class Plan final {
 public:
  Plan(Path sources, Problems& problems) : sources(std::move(sources)), problems(problems) {}

  /// `assets`, or a folder laid out like it. Any of its sub-folders may be missing.
  const Path& Sources() const { return sources; }
  Problems& GetProblems() const { return problems; }
  const std::vector<Step>& Steps() const { return steps; }

  void Add(Step step) { steps.push_back(std::move(step)); }
  /// Adds a step that gives these bytes, for what is as quick to make as to hash.
  void Write(const Path& source, const Place& place, Bytes bytes);
  void Copy(const Path& source, const Place& place) { Write(source, place, ReadFile(source)); }

 private:
  Path sources;
  Problems& problems;
  std::vector<Step> steps;
};

}  // namespace AssetCompiler
