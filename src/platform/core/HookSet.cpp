/*
 * Keeps one byte of hook bits for each component class in a table indexed by class id.
 */
#include "platform/core/HookSet.h"

#include <vector>

#include "platform/core/TypeCast.h"

namespace blz {
namespace {

std::vector<std::uint8_t>& hooksByClass() {
  static std::vector<std::uint8_t> hooks;
  return hooks;
}

}  // namespace

void noteClassHooks(const std::type_info& type, std::uint8_t hooks) {
  const std::uint32_t id = componentClassId(type);
  auto& table = hooksByClass();
  // Ids skipped by the growth get every hook: noting id 5 in a table of 3 fills 3 and 4 that way,
  // so those classes still run.
  if (id >= table.size()) table.resize(id + 1, kAllFrameHooks);
  table[id] = hooks;
}

std::uint8_t classHooks(std::uint32_t classId) {
  const auto& table = hooksByClass();
  if (classId >= table.size()) return kAllFrameHooks;
  return table[classId];
}

}  // namespace blz
