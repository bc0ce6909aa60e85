/*
 * Turns the contact callbacks of the object it is attached to into an ordered list of strings that
 * tests can count or compare. Trigger and collision hooks share one path, which stores the text
 * and the contact and then calls an optional test function; particle hits add only text.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Contact.h"
#include "platform/core/SceneObject.h"

// Records every contact callback its object hears as "<hook>:<other object's name>".
class ContactLog : public blz::Behaviour {
 public:
  std::vector<std::string> events;
  // Lines up with events index by index only while no particle hit was logged and neither list was
  // cleared alone.
  std::vector<blz::Contact> contacts;
  std::function<void(const std::string& hook, const blz::Contact&)> onEvent;

  void onTriggerEnter(const blz::Contact& c) override { note("triggerEnter", c); }
  void onTriggerStay(const blz::Contact& c) override { note("triggerStay", c); }
  void onTriggerLeave(const blz::Contact& c) override { note("triggerLeave", c); }
  void onCollisionEnter(const blz::Contact& c) override { note("collisionEnter", c); }
  void onCollisionStay(const blz::Contact& c) override { note("collisionStay", c); }
  void onCollisionLeave(const blz::Contact& c) override { note("collisionLeave", c); }
  void onParticleHit(blz::SceneObject& emitter) override {
    events.push_back("particle:" + emitter.name());
  }

  int count(const std::string& event) const {
    int n = 0;
    for (auto& e : events) n += e == event;
    return n;
  }

 private:
  void note(const std::string& hook, const blz::Contact& c) {
    events.push_back(hook + ":" + (c.other ? c.other->name() : std::string("?")));
    contacts.push_back(c);
    // Runs last, so both lists already hold this event if the function changes the scene and
    // causes further callbacks.
    if (onEvent) onEvent(hook, c);
  }
};
