/*
 * Caches loaded assets by type and name together, so two kinds may share a name.
 */
#include "platform/core/AssetLibrary.h"

namespace blz {

std::shared_ptr<void> AssetLibrary::getErased(std::type_index type, std::string_view name) {
  auto key = std::make_pair(type, std::string(name));
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) return nullptr;
  auto asset = loader->second(name);
  // A failed load is not remembered, so the next request runs the loader again.
  if (asset) cache_.emplace(std::move(key), asset);
  return asset;
}

void AssetLibrary::keepUntilExit() {
  // Never deleted, so static destruction at exit does not free the assets.
  static auto* const kept = new std::vector<std::shared_ptr<void>>();
  for (auto& [key, asset] : cache_) kept->push_back(std::move(asset));
  cache_.clear();
}

}  // namespace blz
