/*
 * Checks how link parameters are parsed and when links reach listeners. The opening link is held
 * back through the early scenes until the menu, while a link that arrives with no listener is
 * dropped.
 */
#include "core/core_test.h"
#include "core/links/deep_link_service.h"
#include "platform/device/deep_links.h"

using Links = CoreTest;

TEST(UrlParameters, TheFirstOfAKeyCountsAndOddPiecesAreIgnored) {
  const OzzetURLParameters query("vantel://x?a=1&a=2&b=&c&k=v=w&e=%20");
  EXPECT_TRUE(query.HasParameter());
  EXPECT_EQ(query.GetValue("a"), "1");
  // A piece with a second "=" counts as malformed and gives an empty value; escapes such as %20
  // stay undecoded.
  EXPECT_EQ(query.GetValue("k"), "");
  EXPECT_EQ(query.GetValue("e"), "%20");
  EXPECT_FALSE(OzzetURLParameters("vantel://x/a=1").HasParameter());
}

TEST_F(Links, TheOpeningLinkWaitsForTheMainMenuAndOthersAreHeardAtOnceOrNever) {
  ListScenes({"Consent", "Splash", "Menu"});
  LoadScene("Consent");
  DeepLinks::SetOpeningLink("vantel://open?key=WhatsNew");
  const Ref<DeeplinkDispatcher> dispatcher = DeepLinkService::Instance()->Dispatcher();
  DeepLinks::Open("vantel://lost");
  LoadScene("Splash");
  EXPECT_TRUE(dispatcher->checkSceneInSplash());
  LoadScene("Menu");
  EXPECT_FALSE(dispatcher->checkSceneInSplash());

  dispatcher->DeepLink_OpenWhatsNew().AddListener(Note("news"));
  dispatcher->DeeplinkCallback = Note("deferred");
  dispatcher->CheckDeepLinkCallback();
  // The deferred callback is used up by the first check, so "deferred" appears once.
  dispatcher->CheckDeepLinkCallback();
  Frames();
  DeepLinks::Open("vantel://open");
  Frames();
  EXPECT_THAT(calls, ElementsAre("deferred", "news", "news"));
}
