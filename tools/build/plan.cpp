/*
 * Makes steps out of finished bytes. The key is summed up before the bytes move into the step.
 */
#include "build/plan.h"

namespace AssetCompiler {

void Plan::Write(const Path& source, const Place& place, Bytes bytes) {
  const Fingerprint key = Fingerprint().Add("write").Add(place.package).Add(place.path).Add(AsText(bytes));
  Add({source, key, [place, bytes = std::move(bytes)] { return Outputs{{place, bytes}}; }});
}

}  // namespace AssetCompiler
