#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/AssetLibrary.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Texture.h"

namespace blz {

enum class SimulationSpace { World, Local };
// Starting points for the effects the game uses; Custom keeps the plain defaults.
enum class ParticlePreset { Custom, Fire, Smoke, Sparks, Explosion, WaterJet };

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
};

// How a particle system emits, moves and looks. In a scene file the object may start from a
// preset, and every other key overrides it: {"preset": "Fire", "rate": 40}.
struct ParticleSettings {
  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  float rate = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;

  float lifetime = 2;           // seconds
  float lifetimeVariation = 0;  // 0..1: a particle lives between (1 - v) and 1 times lifetime
  float startSpeed = 5;
  float speedVariation = 0;  // 0..1, likewise
  // The cone particles leave in: around `direction` (in the emitter's own axes), half angle in
  // degrees; they start inside a sphere of `emitRadius` around the emitter.
  glm::vec3 direction{0, 1, 0};
  float spreadAngle = 25;
  float emitRadius = 0;
  glm::vec3 gravity{0, 0, 0};  // world units per second squared
  float drag = 0;              // fraction of the speed lost per second

  float startSize = 0.5f;
  float endSize = 0.5f;
  float sizeVariation = 0;  // 0..1
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  // Stretches each billboard along its motion by speed times this (water, sparks); 0 is round.
  float velocityStretch = 0;

  SimulationSpace space = SimulationSpace::World;
  BlendMode blend = BlendMode::Alpha;
  AssetRef<Texture> texture;  // none: a soft round dot
  // A texture of frames in a square grid, left to right and top to bottom (4 x 4 = 16), that
  // each particle plays at `frameRate` frames a second from a frame of its own; 1: one picture.
  int textureFrames = 1;
  float frameRate = 12;

  static ParticleSettings preset(ParticlePreset preset);
};

// Decodes {"preset": ..., other keys}: the preset first, then the keys over it.
template <>
struct FieldCodec<ParticleSettings> {
  static void decode(ParticleSettings& out, const nlohmann::json& value, DecodeContext& context);
};

}  // namespace blz
