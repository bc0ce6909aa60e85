#pragma once

namespace blz {

// Registers the render module's components, records and enums with the type registry
// (MeshRenderer, Camera, Light, BlobShadow, ParticleSystem...). Safe to call more than once.
void registerRenderTypes();

}  // namespace blz
