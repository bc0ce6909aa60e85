/*
 * Builds a scene's light and fog from JSON, decoding each top-level key on its own so that a bad
 * fog entry does not cost the scene its sun.
 */
#include "platform/render/SceneLighting.h"

#include <nlohmann/json.hpp>

#include "platform/core/AssetLibrary.h"
#include "platform/core/DecodeContext.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Log.h"
#include "platform/render/register_render.h"

namespace blz {
namespace {

// Scene settings hold plain values only: no assets, no references.
class PlainValues : public DecodeContext {
 public:
  AssetLibrary& assets() override { return none_; }
  void deferReference(std::string, std::function<void(SceneObject&)>) override {
    // Thrown while decoding, this lands in readSetting's handler, which logs it and leaves the
    // default in place.
    throw FieldError("scene settings cannot refer to objects");
  }

 private:
  AssetLibrary none_;
};

template <class T>
void readSetting(const nlohmann::json& settings, const char* key, T& out) {
  if (!settings.is_object() || !settings.contains(key)) return;
  PlainValues context;
  // Decoded into a copy, so a decoder that throws part way leaves `out` untouched.
  T value = out;
  try {
    FieldCodec<T>::decode(value, settings[key], context);
    out = value;
  } catch (const FieldError& e) {
    Log::warning(std::string("scene settings: ") + key + ": " + e.what());
  }
}

}  // namespace

SceneLighting SceneLighting::fromSettings(const nlohmann::json& settings) {
  registerRenderTypes();
  SceneLighting lighting;
  readSetting(settings, "ambient", lighting.ambient);
  readSetting(settings, "sun", lighting.sun);
  readSetting(settings, "fog", lighting.fog);
  return lighting;
}

}  // namespace blz
