/*
 * Turns the engine's calls on a behaviour into text that a test can compare as one ordered list.
 * Several recorders may share a list, whose owner must keep it alive until the last hook has run.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

// A behaviour that writes "<object>.<hook>" into a shared list for every hook it receives.
class HookRecorder : public blz::Behaviour {
 public:
  explicit HookRecorder(std::vector<std::string>* log = nullptr) : log_(log) {}
  void setLog(std::vector<std::string>* log) { log_ = log; }

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override { note("frame"); }
  void onPhysicsStep() override { note("physics"); }
  void onLateFrame() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onSceneLoaded(const std::string& scene, int) override { note("loaded:" + scene); }

 private:
  void note(const std::string& hook) {
    // Without a log the hook is dropped, so a test can attach one later with setLog.
    if (log_) log_->push_back(object().name() + "." + hook);
  }
  std::vector<std::string>* log_;
};
