#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ComponentRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace blz {
namespace {

class Part : public Behaviour {
 public:
  int number = 0;
};

// The handles are taken on the stack up to a limit and on the heap past it: both must list
// every component in order, leave out the one asked, and notice one destroyed meanwhile.
TEST(ComponentRefsTest, ListsEveryComponentInOrderWhateverTheirNumber) {
  Log::setEcho(false);
  for (int count : {1, 15, 16, 17, 40}) {
    SCOPED_TRACE(count);
    Engine engine;
    SceneObject& object = engine.createObject("Many");
    std::vector<Part*> parts;
    for (int i = 0; i < count; ++i) {
      parts.push_back(&object.addComponent<Part>());
      parts.back()->number = i;
    }
    std::vector<int> seen;
    for (const Ref<Behaviour>& ref : ComponentRefs(object, parts.front()))
      seen.push_back(static_cast<Part&>(*ref).number);
    std::vector<int> expected;
    for (int i = 1; i < count; ++i) expected.push_back(i);
    EXPECT_EQ(seen, expected);

    ComponentRefs refs(object);
    engine.destroyNow(object);
    for (const Ref<Behaviour>& ref : refs) EXPECT_FALSE(ref);
  }
}

}  // namespace
}  // namespace blz
