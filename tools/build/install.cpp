/*
 * Brings a folder in line with a set of products by way of a receipt that holds one stamp for each
 * file. Strays go first, then files whose stamp is not in the old receipt are written from the
 * cache.
 */
#include "build/install.h"

#include <set>

#include "platform/base/strings.h"

namespace AssetCompiler {
namespace {

namespace fs = std::filesystem;

/// A line of the receipt. It changes when the content does, and when anyone else writes or deletes the file.
std::string Stamp(const Artefact& artefact, const Path& file) {
  // With an error code, a missing file gives error values in the stamp instead of an exception.
  std::error_code missing;
  return fmt::format("{} {} {} {}", artefact.hash, fs::file_size(file, missing),
                     fs::last_write_time(file, missing).time_since_epoch().count(), artefact.place.path);
}

void RemoveAllBut(const Products& products, const Path& folder) {
  for (Path file : FilesUnder(folder)) {
    // The key has an empty package, so a product that still names one would not protect its file.
    if (products.contains({file.lexically_relative(folder)})) continue;
    // Climbs from the removed file through the folders that this leaves empty, and stops below the
    // root.
    do {
      fs::remove(file);
      file = file.parent_path();
    } while (file != folder && fs::is_empty(file));
  }
}

}  // namespace

void Install(const Products& products, const Cache& cache, const Path& folder, Problems& problems) {
  fs::create_directories(folder);
  RemoveAllBut(products, folder);

  const Path receiptFile = folder.string() + ".receipt";
  const Bytes oldReceipt = fs::exists(receiptFile) ? ReadFile(receiptFile) : Bytes();
  const std::vector<std::string> oldLines = Split(AsText(oldReceipt), '\n');
  const std::set<std::string_view> installed(oldLines.begin(), oldLines.end());

  std::string receipt;
  for (const auto& [place, product] : products) {
    problems.Guard(product.source, [&] {
      const Path file = folder / place.path;
      if (!installed.contains(Stamp(product.artefact, file))) WriteFile(file, cache.Read(product.artefact));
      // Stamped again, since writing changed the time. A product that threw gets no line.
      receipt += Stamp(product.artefact, file) + '\n';
    });
  }
  if (receipt != AsText(oldReceipt)) WriteFile(receiptFile, AsBytes(receipt));
}

}  // namespace AssetCompiler
