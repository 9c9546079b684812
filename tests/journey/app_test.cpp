/*
 * Parses journey steps and plays them on one player, made at first use and kept for the test.
 */
#include "journey/app_test.h"

#include "platform/runtime/application.h"

void AppTest::Play(std::string_view steps) {
  ThePlayer().Play(Journey::ParseScript(steps, Application::ProgramFolder() / "journeys" / "steps"));
}

Journey::Player& AppTest::ThePlayer() {
  if (!player) player.emplace(*runtime, Application::ProgramFolder() / "shots");
  return *player;
}
