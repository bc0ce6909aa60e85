#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace blz {

// A named asset (a sound clip, sprite, material or template) as a field holds it: the name as
// written in the content, and the loaded asset when a loader for its kind exists.
template <class T>
struct AssetRef {
  std::string name;
  std::shared_ptr<T> asset;

  explicit operator bool() const { return asset != nullptr; }
  T* get() const { return asset.get(); }
  T* operator->() const { return asset.get(); }
  T& operator*() const { return *asset; }
};

// Loads each named asset once and shares it. The modules that own a kind of asset (audio,
// render, UI) register its loader; a kind with no loader keeps only names.
class AssetLibrary {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(std::string_view name)>;

  template <class T>
  void setLoader(Loader<T> loader) {
    loaders_[std::type_index(typeid(T))] =
        [loader](std::string_view name) -> std::shared_ptr<void> { return loader(name); };
  }
  template <class T>
  bool hasLoader() const {
    return loaders_.count(std::type_index(typeid(T))) != 0;
  }
  // The asset, loaded on first use; null when there is no loader or it has no such asset.
  template <class T>
  std::shared_ptr<T> get(std::string_view name) {
    return std::static_pointer_cast<T>(getErased(std::type_index(typeid(T)), name));
  }
  void clear() { cache_.clear(); }
  // Lets go of every loaded asset without freeing it, for a program about to end: tearing
  // down megabytes of parsed templates would only delay the exit, and the system takes the
  // memory back at once. The assets stay reachable, so a leak checker counts none.
  void keepUntilExit();

 private:
  std::shared_ptr<void> getErased(std::type_index type, std::string_view name);

  std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>>
      loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

}  // namespace blz
