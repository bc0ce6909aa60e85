/*
 * Builds ready-made particle looks and reads particle settings from scene JSON. Each preset starts
 * from the struct's defaults and changes just the fields its effect needs, so a new default
 * reaches the presets that leave that field alone. Decoding picks the preset first and then lays
 * the remaining keys over it.
 */
#include "platform/render/ParticleSettings.h"

#include <nlohmann/json.hpp>

namespace blz {
namespace {

// Daylight scenes are bright, so fire and the fireball blend over what is behind them rather
// than adding light to it (added light vanishes against a pale sky or a lit wall).
ParticleSettings fire() {
  ParticleSettings s;
  s.rate = 60;
  s.lifetime = 0.8f;
  s.lifetimeVariation = 0.4f;
  s.startSpeed = 1.8f;
  s.speedVariation = 0.5f;
  s.spreadAngle = 15;
  s.emitRadius = 0.5f;
  s.gravity = {0, 2, 0};
  s.startSize = 1.4f;
  s.endSize = 0.35f;
  s.sizeVariation = 0.4f;
  s.startColor = {1, 0.72f, 0.18f, 0.95f};
  s.endColor = {0.9f, 0.18f, 0.03f, 0};
  s.blend = BlendMode::Alpha;
  return s;
}

// Gravity here is a slow drift, and drag sets its limit: upward speed tends to 0.6 / 0.3 = 2 units
// per second and sideways speed to 0.3 / 0.3 = 1.
ParticleSettings smoke() {
  ParticleSettings s;
  s.rate = 16;
  s.lifetime = 4;
  s.lifetimeVariation = 0.3f;
  s.startSpeed = 1.2f;
  s.speedVariation = 0.4f;
  s.spreadAngle = 15;
  s.emitRadius = 0.4f;
  s.gravity = {0.3f, 0.6f, 0};
  s.drag = 0.3f;
  s.startSize = 1;
  s.endSize = 3.5f;
  s.sizeVariation = 0.3f;
  s.startColor = {0.25f, 0.25f, 0.25f, 0.55f};
  s.endColor = {0.5f, 0.5f, 0.5f, 0};
  s.blend = BlendMode::Alpha;
  return s;
}

ParticleSettings sparks() {
  ParticleSettings s;
  s.rate = 30;
  s.lifetime = 0.7f;
  s.lifetimeVariation = 0.5f;
  s.startSpeed = 6;
  s.speedVariation = 0.6f;
  s.spreadAngle = 50;
  s.gravity = {0, -9.81f, 0};
  s.startSize = 0.12f;
  s.endSize = 0.05f;
  s.startColor = {1, 0.85f, 0.4f, 1};
  s.endColor = {1, 0.35f, 0.05f, 0};
  // At the full speed of 6 this stretches a spark by 6 * 0.04 = 0.24, twice its starting diameter.
  s.velocityStretch = 0.04f;
  s.blend = BlendMode::Additive;
  return s;
}

ParticleSettings explosion() {
  ParticleSettings s;
  s.duration = 1.5f;
  // With a rate of 0 the single burst at time 0 supplies every particle, and the system stops
  // playing after one cycle of 1.5 seconds, by which time the longest-lived of them (1.1 seconds)
  // are gone.
  s.looping = false;
  s.rate = 0;
  s.bursts = {{0, 60}};
  s.lifetime = 1.1f;
  s.lifetimeVariation = 0.4f;
  s.startSpeed = 9;
  s.speedVariation = 0.6f;
  s.spreadAngle = 180;
  s.emitRadius = 0.5f;
  s.gravity = {0, 1, 0};
  s.drag = 2.5f;
  s.startSize = 1.6f;
  s.endSize = 3.2f;
  s.sizeVariation = 0.4f;
  s.startColor = {1, 0.82f, 0.35f, 1};
  s.endColor = {0.22f, 0.2f, 0.18f, 0};
  s.blend = BlendMode::Alpha;
  return s;
}

ParticleSettings waterJet() {
  ParticleSettings s;
  s.rate = 120;
  s.lifetime = 1.6f;
  s.lifetimeVariation = 0.15f;
  s.startSpeed = 18;
  s.speedVariation = 0.08f;
  // The jet leaves along the emitter's own -z, so turning the object aims it.
  s.direction = {0, 0, -1};
  s.spreadAngle = 2.5f;
  s.gravity = {0, -9.81f, 0};
  s.startSize = 0.25f;
  s.endSize = 0.7f;
  s.sizeVariation = 0.3f;
  s.startColor = {0.75f, 0.88f, 1, 0.8f};
  s.endColor = {0.85f, 0.92f, 1, 0.15f};
  s.velocityStretch = 0.03f;
  s.blend = BlendMode::Alpha;
  return s;
}

}  // namespace

ParticleSettings ParticleSettings::preset(ParticlePreset preset) {
  switch (preset) {
    case ParticlePreset::Custom:
      return {};
    case ParticlePreset::Fire:
      return fire();
    case ParticlePreset::Smoke:
      return smoke();
    case ParticlePreset::Sparks:
      return sparks();
    case ParticlePreset::Explosion:
      return explosion();
    case ParticlePreset::WaterJet:
      return waterJet();
  }
  return {};
}

void FieldCodec<ParticleSettings>::decode(ParticleSettings& out, const nlohmann::json& value,
                                          DecodeContext& context) {
  if (!value.is_object()) detail::expected("a ParticleSettings object", value);
  // A copy, because the input is const and "preset" has to be taken out: it is no field of the
  // struct.
  nlohmann::json rest = value;
  if (value.contains("preset")) {
    ParticlePreset preset = ParticlePreset::Custom;
    try {
      FieldCodec<ParticlePreset>::decode(preset, value["preset"], context);
    } catch (const FieldError& e) {
      throw FieldError(std::string("preset: ") + e.what());
    }
    // Replaces all of `out`, so it must come before the other keys are decoded or it would wipe
    // them. Without a preset key, `out` keeps the values it came in with.
    out = ParticleSettings::preset(preset);
    rest.erase("preset");
  }
  detail::decodeRecord(std::type_index(typeid(ParticleSettings)), &out, rest, context);
}

}  // namespace blz
