/*
 * Pins down the order of calls in event slots, state machines and message channels, above all when
 * listeners change the list that is being run. The callbacks write words into the fixture's shared
 * list, so one comparison shows both who ran and when. A slot goes on to listeners added during a
 * trigger, while a channel dispatch keeps to those present at its start.
 */
#include "core/core_test.h"
#include "core/events/event_slot.h"
#include "core/events/state_machine.h"
#include "core/messaging/messaging_manager.h"

using Events = CoreTest;

TEST_F(Events, PlainListenersRunFirstAndOneAddedMeanwhileRunsToo) {
  EventSlot<int> slot;
  slot.AddListener({this, [&](int value) { calls.push_back(std::to_string(value)); }});
  // This listener takes no argument, so it runs in the plain group, and the one it adds joins that
  // group ahead of the int listener.
  slot.AddListener({this, [&] { slot.AddListener(Note("added")); }});
  slot.AddListener(Note("plain"));
  slot.Trigger(7);
  EXPECT_THAT(TakeCalls(), ElementsAre("plain", "added", "7"));
}

TEST_F(Events, RemovingTakesOneOccurrenceAndAnExceptionEndsTheTrigger) {
  EventSlot<> slot;
  const Delegate<> twice = Note("twice");
  slot.AddListener(twice);
  slot.AddListener(twice);
  // Two entries of the same delegate exist, and one must survive this.
  slot.RemoveListener(twice);
  slot.AddListener([] { throw std::runtime_error("broken"); });
  slot.AddListener(Note("after"));
  // The exception reaches the caller, and "after" is not called.
  EXPECT_THROW(slot.Trigger(), std::runtime_error);
  EXPECT_THAT(TakeCalls(), ElementsAre("twice"));
}

TEST_F(Events, AListenerThatDiesDuringATriggerMakesNoOtherBeSkipped) {
  EventSlot<> slot;
  auto owner = std::make_unique<Tracked>();
  slot.AddListener({owner.get(), [] {}});
  slot.AddListener({this, [&] {
                      // The first entry dies while the second runs. If it were erased on the spot,
                      // the later entries would move down and "next" would be stepped over.
                      owner.reset();
                      slot.AddListener(Note("added"));
                    }});
  slot.AddListener(Note("next"));
  slot.Trigger();
  EXPECT_THAT(TakeCalls(), ElementsAre("next", "added"));
}

TEST_F(Events, AStateMachineLeavesOneStateBeforeItEntersTheNext) {
  using namespace Quorrin::StateMachine;
  // Opens ChangeState to the test.
  struct Machine final : StateMachine {
    using StateMachine::ChangeState;
  };
  const auto machine = SceneObject::Create("Machine")->AddComponent<Machine>();
  const auto day = std::make_shared<BehaviourState<>>(Note("dawn"), Note("day"), Note("dusk"));
  machine->ChangeState(day);
  // Changing to the same state again must not enter it twice, hence a single "dawn".
  machine->ChangeState(day);
  Frames();
  // The callbacks are given in the order enter, update, leave, and null ones are allowed.
  machine->ChangeState(std::make_shared<BehaviourState<int>>(Note("night"), nullptr, nullptr));
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("dawn", "day", "dusk", "night"));
}

using namespace Quorrin::Messaging;
using Channels = CoreTest;

TEST_F(Channels, MessagesCrossASceneLoadOldestFirstAndAnUnknownChannelWarnsOnce) {
  const auto messaging = MessagingManager::Instance();
  for (const int type : {1, 2, 3}) messaging->QueueMessage("Post", std::make_shared<SimpleBroadcast>(type));
  // The first message creates the missing channel with a warning, so the other two find it.
  EXPECT_EQ(std::ranges::count(logged, "Channel Post not found. Maybe its missing registering."), 1);

  ChangeScene();
  EXPECT_EQ(messaging->DequeueMessage("Post")->m_Type, 1);
  EXPECT_EQ(messaging->DequeueMessage("Post")->m_Type, 2);
  // One message is still queued here; clearing drops it, and taking from an empty channel throws.
  messaging->ClearChannel("Post");
  EXPECT_FALSE(messaging->HasQueueItems("Post"));
  EXPECT_THROW(messaging->DequeueMessage("Post"), std::logic_error);
}

TEST_F(Channels, ADispatchCallsThoseWhoListenedWhenItBegan) {
  using Quorrin::Messaging::EventSystem::SimpleEvent;
  Channel& channel = MessagingManager::Instance()->CreateChannel("Forest");
  const EventListener second{this, [&](SimpleEvent* event) { calls.push_back(EventId::NameOf(event->m_Type)); }};
  // Removes the second listener during the dispatch. It still hears the first event, because the
  // dispatch works from the listeners it began with, but not the second event.
  const EventListener first{this, [&](SimpleEvent*) { channel.UnregisterEvent("rain", second); }};
  channel.RegisterEvent("rain", first);
  // Registering by hash must reach the same event as registering by name.
  channel.RegisterEvent(MessagingManager::Hash("rain"), second);

  SimpleEvent event;
  channel.DispatchEvent("rain", &event);
  channel.DispatchEvent("rain", &event);
  EXPECT_THAT(TakeCalls(), ElementsAre("rain"));

  // The first listener is still registered at this point. The list can be empty after the next
  // line because this call replaces the earlier listeners.
  channel.RegisterSingleEvent("rain", second);
  channel.UnregisterEvent("rain", second);
  EXPECT_THAT(channel.EventList(), IsEmpty());
}
