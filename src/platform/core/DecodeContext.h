#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace blz {

class AssetLibrary;
class SceneObject;

// What a field decoder may ask of the loader: the asset library, and references that are
// resolved once every object of the file exists. Paths starting with "/" are from the scene
// root; others are from the root of the file the value was written in (a template's own root
// inside a template).
class DecodeContext {
 public:
  virtual ~DecodeContext() = default;
  virtual AssetLibrary& assets() = 0;
  // Calls `assign` with the object at `path` once all objects exist; a path that names no
  // object fails the load.
  virtual void deferReference(std::string path, std::function<void(SceneObject&)> assign) = 0;
  // Brackets the decoding of one element of a list or record ("[2]", "marker"), so that a
  // reference deferred inside it names where it was written.
  virtual void enterElement(const std::string& /*element*/) {}
  virtual void leaveElement() {}
  // The list being decoded replaces the one it had (an override of a template's list): the
  // references deferred into the old elements, which are about to go, are forgotten.
  virtual void replacingList() {}
  // A field named an asset of this kind, which the library has (a template is checked then).
  virtual void assetNamed(std::type_index /*kind*/, const std::string& /*name*/) {}
};

}  // namespace blz
