/*
 * Registers the road network component, and the link record its `links` list is made of, with the
 * global type registry, field by field.
 */
#include "bot/register_bot.h"
#include "bot/RoadNetwork.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void registerBotTypes() {
  auto& r = blz::TypeRegistry::global();
  r.record<RoadLink>("RoadLink").field("from", &RoadLink::from).field("to", &RoadLink::to);
  r.component<RoadNetwork>("RoadNetwork")
      .field("junctions", &RoadNetwork::junctions)
      .field("links", &RoadNetwork::links)
      .field("halfWidth", &RoadNetwork::halfWidth);
}

}  // namespace game
