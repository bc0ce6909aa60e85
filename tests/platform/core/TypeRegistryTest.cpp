/*
 * Checks that a name in the shared type registry stays tied to one C++ type: registering the same
 * type again is accepted, while a different type throws and changes nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace {

class Nozzle : public blz::Behaviour {
 public:
  int spread = 0;
};
class Hose : public blz::Behaviour {};

TEST(TypeRegistryTest, ANameNamesOneTypeOnly) {
  blz::TypeRegistry& registry = blz::TypeRegistry::global();
  registry.component<Nozzle>("TestNozzle");
  registry.component<Nozzle>("TestNozzle").field("spread", &Nozzle::spread);
  EXPECT_NE(registry.find("TestNozzle")->field("spread"), nullptr) << "registered again: replaced";

  try {
    registry.component<Hose>("TestNozzle");
    FAIL() << "a second type took the name";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "the type name \"TestNozzle\" is registered for (anonymous namespace)::Nozzle and "
                 "cannot also name (anonymous namespace)::Hose");
  }
  // The refused call must leave the first entry in place, so the name still finds Nozzle.
  EXPECT_EQ(registry.find("TestNozzle")->type, std::type_index(typeid(Nozzle)));
}

}  // namespace
