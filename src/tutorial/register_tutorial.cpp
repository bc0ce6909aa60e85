/*
 * Tells the global type registry about the tutorial's components: for each class, a name, the data
 * members that can be set by name, and the methods that can be called by name. One call to
 * registerTutorialTypes does it all, and nothing is created or run here. A scene or template picks
 * a component by its registered name, and a name the registry does not know makes the load fail
 * with a message. The strings therefore belong to the content as much as to the code: renaming a
 * C++ member leaves its string as it was, while changing a string needs the same change in the
 * content.
 */
#include "tutorial/register_tutorial.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "tutorial/ArrowFocus.h"
#include "tutorial/CameraSwipeLesson.h"
#include "tutorial/CarTutorial.h"
#include "tutorial/Demo.h"
#include "tutorial/DemoController.h"
#include "tutorial/DemoDrive.h"
#include "tutorial/LessonPage.h"
#include "tutorial/MiniMap.h"
#include "tutorial/RobotTutorial.h"
#include "tutorial/StartOfTheGame.h"
#include "tutorial/TargetIndicator.h"
#include "tutorial/TextTyper.h"
#include "tutorial/Tutorial.h"

namespace game {

namespace {
using ObjectRef = blz::Ref<blz::SceneObject>;
}

void registerTutorialTypes() {
  // Held by reference, so that every chain below adds to the one global registry.
  blz::TypeRegistry& r = blz::TypeRegistry::global();
  // Typed as a reference to a scene object: this field called "Tutorial" is not a link to the
  // component registered as "Tutorial" at the end.
  r.component<CarTutorial>("CarTutorial").field<ObjectRef>("Tutorial", &CarTutorial::Tutorial);
  r.component<StartOfTheGame>("StartOfTheGame")
      .field("ActualGame", &StartOfTheGame::ActualGame)
      .field("DemoGame", &StartOfTheGame::DemoGame);
  using D = DemoController;
  // Fields are data and ops are methods, each under its own string: "HereYouGo" is an object to
  // show, "HereYouGoCall" a method.
  r.component<D>("DemoController")
      .field("Hud", &D::Hud)
      .field("TapBtn", &D::TapBtn)
      .field("HereYouGo", &D::HereYouGo)
      .field("DemoConmpletePop", &D::DemoConmpletePop)
      .field("CameraSwipePanel", &D::CameraSwipePanel)
      .op("HereYouGoCall", &D::HereYouGoCall)
      .op("DemoComplete", &D::DemoComplete)
      .op("CameraSwipe", &D::CameraSwipe)
      .op("NextBtn", &D::NextBtn)
      .op("RetryBtn", &D::RetryBtn);
  r.component<Demo>("Demo")
      .field("DemoObj", &Demo::DemoObj)
      .field("DemoList", &Demo::DemoList)
      .field("DemoNum", &Demo::DemoNum)
      .op("OnDemo", &Demo::OnDemo);
  // Some names, such as "TapBtn" and "HereYouGo", are also used by DemoController; each belongs to
  // its own component, so the two do not clash.
  r.component<DemoDrive>("DemoDrive")
      .field("Truck", &DemoDrive::Truck)
      .field("TapBtn", &DemoDrive::TapBtn)
      .field("Controls", &DemoDrive::Controls)
      .field("HereYouGo", &DemoDrive::HereYouGo)
      .field("CameraSwipePanel", &DemoDrive::CameraSwipePanel)
      .field("Pages", &DemoDrive::Pages)
      .field("Objective", &DemoDrive::Objective)
      .field("stoppedKmh", &DemoDrive::stoppedKmh)
      .op("TapToDrive", &DemoDrive::TapToDrive);
  // Each value is tied to its text and not to its position, so the enumerators can be reordered in
  // C++ without changing what "Brake" means.
  r.enumeration<LessonAction>("LessonAction", {{"Read", LessonAction::Read},
                                               {"Drive", LessonAction::Drive},
                                               {"Steer", LessonAction::Steer},
                                               {"Brake", LessonAction::Brake},
                                               {"StopInZone", LessonAction::StopInZone}});
  r.component<LessonPage>("LessonPage")
      .field("action", &LessonPage::action)
      .field("Pages", &LessonPage::Pages)
      .field("Truck", &LessonPage::Truck)
      .field("Zone", &LessonPage::Zone)
      .field("holdSeconds", &LessonPage::holdSeconds);
  using L = CameraSwipeLesson;
  r.component<L>("CameraSwipeLesson")
      .field("Camera", &L::Camera)
      .field("Target", &L::Target)
      .field("Progress", &L::Progress)
      .field("swipeNeeded", &L::swipeNeeded)
      .field("degreesPerPixel", &L::degreesPerPixel)
      .field("keyPixelsPerSecond", &L::keyPixelsPerSecond)
      .field("distance", &L::distance)
      .field("height", &L::height);
  r.component<RobotTutorial>("RobotTutorial")
      .field<ObjectRef>("Tutorial", &RobotTutorial::Tutorial);

  r.component<MiniMap>("MiniMap")
      .field("marker", &MiniMap::marker)
      .field("roads", &MiniMap::roads)
      .field("marks", &MiniMap::marks)
      .field("edgeInset", &MiniMap::edgeInset)
      .field("originX", &MiniMap::originX)
      .field("originZ", &MiniMap::originZ)
      .field("pixelsPerMetre", &MiniMap::pixelsPerMetre);
  // The initialisers in the header hold until a field is set.
  r.component<TargetIndicator>("TargetIndicator")
      .field("pointer", &TargetIndicator::pointer)
      .field("distance", &TargetIndicator::distance)
      .field("edgeInsets", &TargetIndicator::edgeInsets)
      .field("lift", &TargetIndicator::lift);
  r.component<ArrowFocus>("ArrowFocus")
      .field("target", &ArrowFocus::target)
      .field("Incident", &ArrowFocus::Incident)
      .field("tilt", &ArrowFocus::tilt)
      .field("hideWithin", &ArrowFocus::hideWithin)
      .op("SetTarget", &ArrowFocus::SetTarget);

  // The typing routine copies `objective_text` when it starts, so a later change is not typed, but
  // it reads `letterPause` afresh after each character. At 0.1 s a five-letter text is complete
  // after four pauses, about 0.4 s. `sound` is looked up again on the first frame, which replaces
  // a value set here.
  r.component<TextTyper>("TextTyper")
      .field("letterPause", &TextTyper::letterPause)
      .field("sound", &TextTyper::sound)
      .field("objective_text", &TextTyper::objective_text);

  r.component<Tutorial>("Tutorial")
      .field("tapToRace", &Tutorial::tapToRace)
      .field("ReleaseToStop", &Tutorial::ReleaseToStop)
      .field("HereYouGo", &Tutorial::HereYouGo);
}

}  // namespace game
