#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdFormat.h"

namespace blz {

// The house ads of content/ads/, one JSON file each, read in file-name order. A file that
// cannot be read is reported (file and field) and left out; with none left, one plain ad of
// the game stands in, so the network always has something to show.
class AdCreatives {
 public:
  AdCreatives();
  static AdCreatives fromFolder(const std::filesystem::path& folder);

  const std::vector<AdCreative>& all() const { return creatives_; }
  const AdCreative& at(std::size_t index) const { return creatives_.at(index % creatives_.size()); }
  // The creatives that may appear in `format`, as indexes into all().
  std::vector<std::size_t> forFormat(AdFormat format) const;

 private:
  std::vector<AdCreative> creatives_;
};

}  // namespace blz
