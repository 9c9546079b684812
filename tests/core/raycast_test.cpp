/*
 * Sends fingers at a small scene and checks which object hears of them, through the raycast
 * service, its events and the pointer handlers. Components on the props write into the fixture's
 * call list, so the order between them is part of the result. The object under a finger is chosen
 * at the press and normally keeps that finger until the lift, even when the finger leaves it. The
 * canvas in the scene matters, because the multi-touch service and the single-touch service treat
 * it differently.
 */
#include "core/input/raycast_services.h"
#include "core/services_fixture.h"
#include "platform/physics/physics.h"

namespace {

using namespace Input::Feed;
using Quorrin::Inputs::TouchInfo;
using Vantel::Core::Vantel_InputRaycastService;

/// Reports every call, with its object's name.
struct Prop final : Component, Vantel::Input::IVantelRaycastTarget, Quorrin::Inputs::IRaycastTarget {
  // Refers to the fixture's list, which must outlive the component.
  explicit Prop(std::vector<std::string>& calls) : calls(calls) {}

  IEventRegister<Ref<SceneObject>, RaycastHit>& Pressed() override { return pressed; }
  // Released and Tapped share one slot, as these tests do not listen through a prop's own events.
  IEventRegister<Ref<SceneObject>>& Released() override { return touched; }
  IEventRegister<Ref<SceneObject>>& Tapped() override { return touched; }
  IEventRegister<Ref<TouchInfo>>& Drag() override { return dragged; }

  // Both target interfaces end in the same report, so a press is written once whichever overload
  // the service calls.
  void OnPressed(const RaycastHit&) override { OnPressed(); }
  void OnPressed() override { Report("press"); }
  // Keeps the finger's record instead of reporting, since drags would flood the list; a test reads
  // the position from it later.
  void OnDrag(const Ref<TouchInfo>& touchInfo) override { touch = touchInfo; }
  void OnReleased() override { Report("release"); }
  void OnTapped() override { Report("tap"); }
  void Report(const char* what) { calls.push_back(Object()->Name() + " " + what); }

  std::vector<std::string>& calls;
  Ref<TouchInfo> touch;
  EventSlot<Ref<SceneObject>, RaycastHit> pressed;
  EventSlot<Ref<SceneObject>> touched;
  EventSlot<Ref<TouchInfo>> dragged;
};

// Hears nothing but the release, so any other call in the list comes from a Prop.
struct Sticker final : Component, Vantel::Input::IStickerRaycastTarget {
  explicit Sticker(Delegate<> drop) : drop(std::move(drop)) {}
  void OnReleased() override { drop(); }
  Delegate<> drop;
};

/// Reports the pointer's down, up and exit, with the object that the event says lies under the finger.
struct Lava final : Component, IPointerDownHandler, IPointerUpHandler, IPointerExitHandler {
  explicit Lava(std::vector<std::string>& calls) : calls(calls) {}

  void OnPointerDown(const PointerEvent& event) override { Report("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Report("up", event); }
  void OnPointerExit(const PointerEvent& event) override { Report("exit", event); }
  void Report(const char* what, const PointerEvent& event) {
    // The event may carry no object, which is written as "nothing".
    calls.push_back(fmt::format("{} {} over {}", Object()->Name(), what, event.hit ? event.hit->Name() : "nothing"));
  }

  std::vector<std::string>& calls;
};

// The camera shows 5.4 units above its centre at pixel height 540, so a unit is 100 pixels. The
// bell at x = -4 lies at 960 - 400 = 560 and the drum at 1360.
const Vec2 kBell{560, 540}, kDrum{1360, 540}, kNothing{960, 900}, kMenu{960, 100};

/// A bell and a drum side by side, and a menu along the bottom of the screen.
class Raycasts : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    Make(R"({"children": [
        {"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 5.4}},
        {"name": "Bell", "position": [-4, 0], "BoxCollider": {}},
        {"name": "Drum", "position": [4, 0], "BoxCollider": {"size": [1, 20, 1]}},
        {"Canvas": {}, "children": [{"anchor": "fill-bottom", "size": [0, 400], "Image": {}}]}]})");
    bell = FindObject("Bell")->AddComponent<Prop>(calls);
    drum = FindObject("Drum")->AddComponent<Prop>(calls);
    Frames();
  }

  Ref<Prop> bell, drum;
};

TEST_F(Raycasts, ATapReachesItsPropOnceHoweverManyPlaysetsRegistered) {
  Vantel_InputRaycastService::Register();
  // Registering again must not make the props hear each touch twice.
  const auto service = Vantel_InputRaycastService::Register();
  Tap(kBell);
  EXPECT_THAT(TakeCalls(), ElementsAre("Bell press", "Bell release", "Bell tap"));

  // The drum lies behind this point of the menu, and the canvas keeps the touch from it.
  Tap({kDrum.x, kMenu.y});
  // The bell is not on this layer, so the tap passes it by.
  service->SetLayerMask(LayerMask::Of(5));
  Tap(kBell);
  EXPECT_THAT(calls, IsEmpty());

  Make(R"({"RaycastService": {}})");
  Frames();
  Tap(kBell);
  EXPECT_THAT(calls, testing::Contains("Bell tap")) << "a scene that starts brings its camera's layers";
}

TEST_F(Raycasts, EachFingerHoldsItsOwnPropWhichFollowsIt) {
  Vantel_InputRaycastService::Register();
  PressFinger(0, kBell);
  PressFinger(1, kDrum);
  Frames();
  MoveFinger(1, kNothing);
  Frames();
  // The finger is over empty space now, yet the drum still holds its record and sees the new
  // position.
  EXPECT_EQ(drum->touch->currentPosition, kNothing);
  LiftFinger(1);
  Frames();
  // Lifting away from the drum gives a release but no tap, and the bell's finger, still down, is
  // not disturbed.
  EXPECT_THAT(calls, ElementsAre("Bell press", "Drum press", "Drum release"));
}

TEST_F(Raycasts, TheEventsNameTheObjectThatWasPressedWhereverTheFingerGoes) {
  const auto service = Vantel_InputRaycastService::Register();
  const auto report = [this](std::string what) {
    // The trailing pack takes whatever else an event passes, such as the hit of a press, so one
    // lambda fits all four events.
    return [this, what](Ref<SceneObject> object, auto...) { calls.push_back(what + " " + object->Name()); };
  };
  service->RaycastPressed().AddListener({this, report("pressed")});
  service->RaycastLongPressed().AddListener({this, report("held")});
  service->RaycastDragBegan().AddListener({this, report("dragged")});
  service->RaycastReleased().AddListener({this, report("released")});
  PressFinger(0, kBell);
  Pass(1.1);
  // The drag ends over the drum, but the events go on naming the bell.
  MoveFinger(0, kDrum);
  Frames();
  LiftFinger(0);
  Frames();
  // On a press and on a release, the service's own event comes before the call on the object.
  EXPECT_THAT(calls,
              ElementsAre("pressed Bell", "Bell press", "held Bell", "dragged Bell", "released Bell", "Bell release"));
}

TEST_F(Raycasts, NeitherADragNorALiftOverTheCanvasTakesALaterTap) {
  Vantel_InputRaycastService::Register();
  Drag(kBell, kNothing);
  Tap(kNothing);
  EXPECT_THAT(TakeCalls(), ElementsAre("Bell press", "Bell release"));

  // A lift over the menu gives the bell neither a release nor a tap. The drum's tap that follows
  // must not bring up the bell again.
  Drag(kBell, kMenu);
  Tap(kDrum);
  EXPECT_THAT(TakeCalls(), ElementsAre("Bell press", "Drum press", "Drum release", "Drum tap"));
}

TEST_F(Raycasts, AStickerThatTookOverAFingerAloneHearsItsReleaseWhereverItLifts) {
  const auto service = Vantel_InputRaycastService::Register();
  drum->Object()->AddComponent<Sticker>(Note("sticker dropped"));
  for (const Vec2& end : {kNothing, kMenu}) {
    PressFinger(0, kBell);
    Frames();
    // Hands finger 0 from the bell to the drum. From here the bell hears nothing more, and the
    // drum's Prop stays silent beside its Sticker.
    service->ForceCurrentObject(drum->Object(), 0);
    MoveFinger(0, end);
    Frames();
    LiftFinger(0);
    Frames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Bell press", "sticker dropped"));
  }
}

TEST_F(Raycasts, OneFingerAtATimeTellsTheObjectItPressedOfItsDownItsExitAndItsUpWhereverItLifts) {
  Vantel_InputRaycastService::Register();
  drum->Object()->AddComponent<Lava>(calls);
  const auto press = [this](int finger, Vec2 at) {
    PressFinger(finger, at);
    Frames();
  };
  const auto move = [this](int finger, Vec2 to) {
    MoveFinger(finger, to);
    Frames();
  };
  const auto lift = [this](int finger) {
    LiftFinger(finger);
    Frames();
  };

  press(0, kDrum);
  // The drum's collider is tall enough to hold this point too, so the move causes no exit.
  move(0, kDrum + Vec2(0, 200));
  move(0, kBell);
  // Coming back brings no second exit, and the finger still counts as having left: the up below is
  // over "nothing" although it lifts on the drum.
  move(0, kDrum);
  lift(0);
  EXPECT_THAT(TakeCalls(), ElementsAre("Drum press", "Drum down over Drum", "Drum exit over Bell",
                                       "Drum up over nothing", "Drum release"));

  press(0, kDrum);
  // The second finger gets its press, release and tap from the Prop, but no pointer events,
  // because the first finger holds them.
  press(1, kDrum);
  lift(1);
  // Over the menu the exit names nothing, and the lift there gives the Prop no release, though the
  // pointer's up still arrives.
  move(0, {kDrum.x, kMenu.y});
  lift(0);
  EXPECT_THAT(TakeCalls(), ElementsAre("Drum press", "Drum down over Drum", "Drum press", "Drum release", "Drum tap",
                                       "Drum exit over nothing", "Drum up over nothing"));

  // The bell has no pointer handlers, so a finger resting on it does not keep the drum from
  // hearing finger 0.
  press(1, kBell);
  press(0, kDrum);
  lift(1);
  lift(0);
  // The finger never left the drum, so this up does name it, and it comes before the release and
  // the tap.
  EXPECT_THAT(TakeCalls(), ElementsAre("Bell press", "Drum press", "Drum down over Drum", "Bell release", "Bell tap",
                                       "Drum up over Drum", "Drum release", "Drum tap"));

  press(0, kDrum);
  // The pressed object vanishes under the finger. The lift must then call nothing, and the next
  // press must work as usual.
  Destroy(drum->Object());
  Frames();
  lift(0);
  press(0, kBell);
  lift(0);
  EXPECT_THAT(TakeCalls(), ElementsAre("Drum press", "Drum down over Drum", "Bell press", "Bell release", "Bell tap"));
}

TEST_F(Raycasts, TheSingleTouchServiceCastsThroughTheCanvasAndReleasesWhatItHandsOver) {
  Quorrin::Inputs::InputRaycastService service(ServiceContainer::GetService<Quorrin::Inputs::IInputGestureService>());
  // The same point behind the menu that the multi-touch service ignores reaches the drum here.
  PressFinger(0, {kDrum.x, kMenu.y});
  Frames();
  // The drum is released at the handover. No finger 7 is down, yet the lift of finger 0 goes to
  // the bell, which even gets the tap without having been pressed.
  service.ForceCurrentObject(bell->Object(), 7);
  LiftFinger(0);
  Frames();
  EXPECT_THAT(calls, ElementsAre("Drum press", "Drum release", "Bell release", "Bell tap"));
}

}  // namespace
