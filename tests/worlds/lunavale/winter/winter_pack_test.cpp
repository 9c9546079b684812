/*
 * Drives the snowman's clothing hunt in a small scene built from JSON: presents hide pieces,
 * opening one puts its piece on the snowman, and a tapped sack lays out pieces that were taken off
 * so that one can be pressed back on. Each test fetches the winter package if it wants the
 * effects, calls MakeWinter, and then works through the sack, the hunt and the snowman that these
 * share. Pieces live in the hunt's list and are compared by address, so a test holds references to
 * them, not copies. Time moves on only through Pass and Frames, so the pauses decide which stage
 * of an animation is checked.
 */
#include <fmt/format.h>

#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "journey/app_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/scene/transform.h"
#include "worlds/lunavale/winter/present_hunt.h"
#include "worlds/lunavale/winter/snowman_sack.h"

namespace Vantel::Playset::Lunavale {
namespace {

using testing::HasSubstr;

constexpr char kMarker[] = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Winter/SackMarker";
constexpr char kBlocker[] = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Winter/SackBlocker";
constexpr char kPresent[] = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Winter/Present_red";

struct Piece {
  std::string name, outfit, type;
};

/// A bare snowman with the given pieces, its sack, a hunt with so many hiding places and gift spots, and a camera.
class WinterPackTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Start("TEST_Empty");
    Make(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 3, -20], "Camera": {}})");
  }

  // Has to run before MakeWinter in a test that expects the effects. The second that passes gives
  // the download time to finish, since the call itself is asynchronous.
  void FetchPackage() {
    ServiceContainer::GetService<AssetBundles::IAssetManager>()->DownloadAssetBundleAsync(kWinterPackage, {}, {},
                                                                                          false);
    Pass(1);
  }

  // Builds the JSON in parts and joins them into one scene. Places stand at z = 2 and gift spots
  // at z = -2, both two units apart, so place 3 is at x = 6. The pieces start inactive, because a
  // snowman wears nothing until a piece is put on.
  void MakeWinter(const std::vector<Piece>& pieces, int places, int spots, bool loopingSpot = false) {
    std::string objects, list, hiding, gifts;
    for (const Piece& piece : pieces) {
      // Each entry ends in a comma because the Body object follows them in the list, which also
      // keeps the JSON valid when there are no pieces.
      objects += fmt::format(R"({{"name": "{}", "active": false}},)", piece.name);
      list += fmt::format(R"({}{{"obj": "Snowman/{}", "outfit": "{}", "clothingType": "{}"}})", list.empty() ? "" : ",",
                          piece.name, piece.outfit, piece.type);
    }
    for (int place = 0; place < places; ++place) {
      hiding += fmt::format(R"({}{{"name": "Place{}", "position": [{}, 0, 2]}})", place ? "," : "", place, place * 2);
    }
    for (int spot = 0; spot < spots; ++spot) {
      // Here the comma leads, because the spots come after the Places object, and with no spots
      // nothing is left dangling.
      gifts += fmt::format(R"(,{{"name": "Spot{}", "position": [{}, 0, -2], "GiftSpot": {{"loop": {}}}}})", spot,
                           spot * 2, loopingSpot ? "true" : "false");
    }
    std::string placeList;
    for (int place = 0; place < places; ++place) placeList += fmt::format(R"({}"Place{}")", place ? "," : "", place);
    // The arguments fill the empty braces strictly in order, and doubled braces become single ones
    // in the JSON. A new placeholder therefore needs its argument at the same position in the list
    // at the end.
    Make(fmt::format(R"({{"name": "Winter", "children": [
      {{"name": "Snowman", "children": [{}{{"name": "Body"}}]}},
      {{"name": "Sack", "position": [3, 0, 0], "BoxCollider": {{"center": [0, 1, 0], "size": [2, 2, 0.5]}},
        "TappableInteractable": {{}}, "TriggerableSquash": {{"duration": 0.4, "squashAnimCurve": [0, 1, 0]}},
        "AudioSourceAsset": {{"Assets": {{"tap_sack": "Audio/Lunavale/Winter/tap_sack"}}}},
        "SnowmanEquipInteraction": {{"bag": ".", "trigger": ".", "squash": ".", "snoCam": "SackCamera",
          "equipmentPivot": "Display", "tappableChildPfb": "{}", "collider": "{}"}}}},
      {{"name": "Display", "position": [3, 3, 0], "rotation": [0, 180, 0], "scale": 0.45}},
      {{"name": "SackCamera", "active": false, "layer": "HiddenEffects", "position": [3, 3.6, -12.5],
        "Camera": {{"cullingMask": ["HiddenEffects"], "background": null, "order": 101}}}},
      {{"name": "Hunt", "SnowmanHuntSpawner": {{"pieces": [{}], "GiftBoxes": ["{}"], "spawnPositions": [{}],
          "audioSourceAsset": "."}},
        "AudioSourceAsset": {{"Assets": {{"present_appear_0": "Audio/Lunavale/Winter/present_appear_0",
          "present_appear_1": "Audio/Lunavale/Winter/present_appear_1",
          "present_appear_2": "Audio/Lunavale/Winter/present_appear_2",
          "present_appear_3": "Audio/Lunavale/Winter/present_appear_3",
          "present_disappear": "Audio/Lunavale/Winter/present_disappear"}}}}}},
      {{"name": "Places", "children": [{}]}}{}]}})",
                     objects, kMarker, kBlocker, list, kPresent, placeList, hiding, gifts));
    // The lookups come after two frames, so that the components have started and the hunt has
    // handed out its presents before a test reads them.
    Frames(2);
    sackCamera = FindObject("Winter")->FindChild("SackCamera");
    sack = FindComponent<SnowmanEquipInteraction>();
    hunt = FindComponent<SnowmanHuntSpawner>();
  }

  // All the pieces are hats, so each one put on takes off the one before it. That is how tests
  // fill the sack: after nine hats, one is worn and eight are in the sack.
  static std::vector<Piece> ManyPieces(int count) {
    std::vector<Piece> pieces;
    for (int index = 0; index < count; ++index) pieces.push_back({fmt::format("Hat{}", index), "Party", "Hat"});
    return pieces;
  }

  // The name must belong to one of the hunt's pieces, as the search result is dereferenced without
  // a check. The reference points into the hunt's own list, so its address can be compared with
  // what the snowman returns.
  CostumePiece& PieceNamed(std::string_view name) const {
    return *std::ranges::find_if(hunt->pieces, [name](const CostumePiece& piece) { return piece.Name() == name; });
  }

  // Matches part of the path, so "present_appear_" counts all four numbered variants together,
  // whichever of them was played.
  static int TimesPlayed(std::string_view clip) {
    return std::ranges::count_if(Engine::Audio::StartedClips(),
                                 [clip](const std::string& path) { return path.find(clip) != std::string::npos; });
  }

  int Shown() const { return FindObject("Display")->ChildCount(); }

  /// Presses where the sack's camera shows the object.
  void PressOnDisplay(const Ref<SceneObject>& object) {
    // The position goes through the sack's camera because that is the one drawing the display. The
    // press then takes the same way as a player's, and also tests which places accept it.
    const Vec3 at = sackCamera->GetComponent<Camera>()->WorldToScreen(object->GetTransform()->Position());
    Tap({at.x, at.y});
  }

  Ref<SnowmanEquipInteraction> sack;
  Ref<SnowmanHuntSpawner> hunt;
  Ref<SceneObject> sackCamera;
};

TEST_F(WinterPackTest, APieceReplacesWhatIsWornThereAndTheElegantShirtAlsoTakesOffTheScarf) {
  FetchPackage();
  // The cap is never put on. It has to stay out of every list below, which shows that the sack
  // holds pieces that were taken off and not pieces still to be found.
  MakeWinter({{"Scarf", "Elf", "Neck"}, {"Apron", "Chef", "Shirt"}, {"Tux", "Elegant", "Shirt"}, {"Cap", "Elf", "Hat"}},
             0, 0);
  Snowman& snowman = sack->TheSnowman();
  auto& scarf = PieceNamed("Scarf");
  auto& apron = PieceNamed("Apron");
  auto& tux = PieceNamed("Tux");

  EXPECT_TRUE(snowman.EquipPiece(scarf).empty());
  EXPECT_TRUE(snowman.EquipPiece(apron).empty());
  EXPECT_TRUE(scarf.obj->IsActive());

  // The result lists everything whose object was switched off, in the order scarf, then apron,
  // although the scarf sits in another clothing slot than the shirt.
  const std::vector<CostumePiece*> taken = snowman.EquipPiece(tux);
  EXPECT_THAT(taken, testing::ElementsAre(&scarf, &apron));
  EXPECT_FALSE(scarf.obj->IsActive());
  EXPECT_FALSE(apron.obj->IsActive());
  EXPECT_TRUE(tux.obj->IsActive());
  // The scarf still counts as worn, so it is not in the sack, and only the apron is.
  EXPECT_EQ(snowman.Worn(SnowmanClothingType::Neck), &scarf);
  EXPECT_THAT(snowman.UnequippedPieces, testing::ElementsAre(&apron));

  // The apron back on: out of the sack, and the shirt goes in.
  EXPECT_THAT(snowman.EquipPiece(apron), testing::ElementsAre(&tux));
  EXPECT_THAT(snowman.UnequippedPieces, testing::ElementsAre(&tux));
  // Putting a piece on directly also marks it as found, without any present having been opened.
  EXPECT_TRUE(apron.equipped && apron.found);
  EXPECT_FALSE(tux.equipped);
}

TEST_F(WinterPackTest, AnEmptySackOnlySquashes) {
  FetchPackage();
  MakeWinter(ManyPieces(2), 0, 0);
  // Nothing has been put on, so nothing has been taken off either, and the two hats of the scene
  // are not in the sack.
  sack->OnTapped();
  EXPECT_FALSE(sack->InteractionActive());
  // The squash lasts 0.4 seconds, so at 0.2 the sack is halfway through and its height is clearly
  // off 1.
  Pass(0.2);
  EXPECT_LT(FindObject("Sack")->GetTransform()->LocalScale().y, 0.99f);
  EXPECT_FALSE(sackCamera->IsActive());
}

TEST_F(WinterPackTest, ASackOfEightShowsSixAndTakesPressesOnlyOnceAllAreOut) {
  FetchPackage();
  MakeWinter(ManyPieces(9), 0, 0);
  Snowman& snowman = sack->TheSnowman();
  // Each hat pushes the previous one into the sack: Hat0 to Hat7 end up there in that order, and
  // Hat8 stays on.
  for (CostumePiece& piece : hunt->pieces) snowman.EquipPiece(piece);
  ASSERT_EQ(snowman.UnequippedPieces.size(), 8u);
  const CostumePiece* worn = snowman.Worn(SnowmanClothingType::Hat);

  sack->OnTapped();
  EXPECT_TRUE(sack->InteractionActive());
  EXPECT_TRUE(sackCamera->IsActive());
  // The sack's own place comes last, after every piece has flown out and grown.
  Pass(0.5);
  EXPECT_EQ(sack->TappableRectCount(), 0);
  // The interaction must stay open after this press, as no place takes presses while the pieces
  // are still flying out.
  PressOnDisplay(FindObject("Sack"));
  EXPECT_TRUE(sack->InteractionActive());
  Pass(1);
  EXPECT_EQ(Shown(), 6);
  // Six pieces and the sack itself make seven places. The other two of the eight pieces stay
  // undisplayed.
  EXPECT_EQ(sack->TappableRectCount(), 7);
  EXPECT_TRUE(FindObject("SackBlocker"));

  // The piece at the third place goes on, and the one that was worn takes its place.
  const Ref<SceneObject> third = FindObject("Display")->Child(2);
  // Read before the press, because the list shifts afterwards: the chosen piece leaves it and the
  // worn one is added at the end, so the size stays 8.
  const CostumePiece* chosen = snowman.UnequippedPieces[2];
  PressOnDisplay(third);
  EXPECT_EQ(snowman.Worn(SnowmanClothingType::Hat), chosen);
  EXPECT_EQ(snowman.UnequippedPieces.size(), 8u);
  EXPECT_EQ(snowman.UnequippedPieces.back(), worn);
  Pass(0.5);
  EXPECT_EQ(Shown(), 6);
  // On the display, too, the hat that came off is the last child, whatever place it took on the
  // screen.
  EXPECT_EQ(FindObject("Display")->Children().back()->Name(), worn->Name());

  // A press on the sack closes it; its height stays as the opening left it.
  PressOnDisplay(FindObject("Sack"));
  EXPECT_FALSE(sack->InteractionActive());
  // The interaction counts as over at once, but the pieces, the camera and the blocker go only as
  // the closing animation runs, hence the wait before they are checked.
  Pass(1.5);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(sack->TappableRectCount(), 0);
  EXPECT_FALSE(sackCamera->IsActive());
  EXPECT_FALSE(FindObject("SackBlocker"));
  EXPECT_NEAR(FindObject("Sack")->GetTransform()->LocalScale().x, 1, 1e-3f);
  EXPECT_NEAR(FindObject("Sack")->GetTransform()->LocalScale().y, 1.25f, 1e-3f);
  EXPECT_EQ(FindObject("Sack")->Layer(), 0);
}

TEST_F(WinterPackTest, AScarfThatTheElegantShirtTookOffGoesBackOnFromTheDisplayAndStaysShownThere) {
  FetchPackage();
  MakeWinter({{"Scarf", "Elf", "Neck"}, {"Tux", "Elegant", "Shirt"}, {"Apron", "Chef", "Shirt"}}, 0, 0);
  Snowman& snowman = sack->TheSnowman();
  auto& scarf = PieceNamed("Scarf");
  // The order matters. The tux hides the scarf, which still counts as worn, and the apron then
  // replaces the tux. That leaves the tux alone in the sack and the scarf in neither place.
  for (const char* name : {"Scarf", "Tux", "Apron"}) snowman.EquipPiece(PieceNamed(name));
  ASSERT_THAT(snowman.UnequippedPieces, testing::ElementsAre(&PieceNamed("Tux")));

  sack->OnTapped();
  Pass(1);
  // The tux is the one piece in the sack, so it is the first child of the display.
  PressOnDisplay(FindObject("Display")->Child(0));
  Pass(0.5);
  // The shirt went on, and the scarf and the apron came out at its place, the scarf first.
  EXPECT_EQ(snowman.Worn(SnowmanClothingType::Shirt), &PieceNamed("Tux"));
  EXPECT_FALSE(scarf.obj->IsActive());
  const Ref<SceneObject> shownScarf = FindObject("Display")->FindChild("Scarf");
  ASSERT_TRUE(shownScarf);

  PressOnDisplay(shownScarf);
  Pass(0.5);
  EXPECT_TRUE(scarf.equipped);
  EXPECT_TRUE(scarf.obj->IsActive());
  EXPECT_TRUE(FindObject("Display")->FindChild("Scarf"));
  // The scarf takes nothing off in return: the tux would be listed here if it had come off the
  // snowman.
  EXPECT_THAT(snowman.UnequippedPieces, testing::ElementsAre(&PieceNamed("Apron")));
}

TEST_F(WinterPackTest, WithoutTheWinterPackageAPieceGoesOnWithoutItsPuff) {
  MakeWinter(ManyPieces(1), 1, 0);
  hunt->pieces.front().giftBox->OnTapped();
  // Long enough for the present to open completely and hand over its piece.
  Pass(1.6);
  EXPECT_TRUE(hunt->pieces.front().equipped);
  EXPECT_EQ(hunt->piecesCollected, 1);
  // The missing effect is reported as an error that names it, and the piece is collected all the
  // same.
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("fx_poof")));
}

// The first three numbers describe the scene, and the last two are the presents expected in it and
// how many of those sit on gift spots.
struct Hiding {
  int pieces, places, spots;
  int presents, onSpots;
};

TEST_F(WinterPackTest, PresentsGoToTheSpotsFirstThenToRandomPlacesUpToTen) {
  FetchPackage();
  // Ten limits the filling up with random places, not the spots: 12 spots give 12 presents, while
  // 3 spots are topped up with 7 places to make 10. Fewer places or fewer pieces lower the number
  // further, as 4 and 3 do in the last two cases.
  for (const Hiding& hiding : {Hiding{25, 12, 0, 10, 0}, Hiding{25, 12, 12, 12, 12}, Hiding{25, 12, 3, 10, 3},
                               Hiding{25, 4, 0, 4, 0}, Hiding{3, 12, 0, 3, 0}}) {
    SCOPED_TRACE(fmt::format("{} pieces, {} places, {} spots", hiding.pieces, hiding.places, hiding.spots));
    MakeWinter(ManyPieces(hiding.pieces), hiding.places, hiding.spots);
    EXPECT_EQ(hunt->piecesSpawned, hiding.presents);
    EXPECT_EQ(hunt->activePieces.size(), static_cast<size_t>(hiding.presents));
    EXPECT_EQ(hunt->disabledPieces.size(), static_cast<size_t>(hiding.pieces - hiding.presents));
    // A set of the parents, so two presents in one place would make it smaller than the number of
    // presents.
    std::set<SceneObject*> holders;
    int onSpots = 0;
    for (const CostumePiece* piece : hunt->activePieces) {
      const Ref<SceneObject> holder = piece->giftBox->Object()->Parent();
      holders.insert(holder.Get());
      onSpots += holder->GetComponent<GiftSpot>() ? 1 : 0;
    }
    EXPECT_EQ(holders.size(), static_cast<size_t>(hiding.presents));
    EXPECT_EQ(onSpots, hiding.onSpots);
    // The next round finds its scene by name and by component type, so the old one has to be gone
    // first.
    Destroy(FindObject("Winter"));
    Frames(1);
  }
}

TEST_F(WinterPackTest, APresentPlacedByHandTakesALeftOverPieceOrStaysShut) {
  FetchPackage();
  // Eleven pieces with ten places leave exactly one without a present, which the two presents made
  // below compete for.
  MakeWinter(ManyPieces(11), 10, 0);
  ASSERT_EQ(hunt->disabledPieces.size(), 1u);
  const std::string byHand =
      fmt::format(R"({{"template": "{}", "GiftBox": {{"RequestPieceOnSpawn": true}}}})", kPresent);
  // The order of these two lines decides who gets the left-over piece: the first present takes it
  // and the second finds none.
  const Ref<GiftBox> first = Make(byHand)->GetComponent<GiftBox>();
  const Ref<GiftBox> second = Make(byHand)->GetComponent<GiftBox>();
  Frames(1);
  ASSERT_NE(first->linkedPiece, nullptr);
  EXPECT_EQ(hunt->piecesSpawned, 11);
  EXPECT_TRUE(hunt->disabledPieces.empty());
  EXPECT_EQ(second->linkedPiece, nullptr);

  second->OnTapped();
  Pass(2);
  // A reference turns false once its object is destroyed, so this shows that a present without a
  // piece survives a tap, whereas the first one is gone after its own.
  EXPECT_TRUE(second);
  EXPECT_EQ(hunt->piecesCollected, 0);
  first->OnTapped();
  Pass(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(hunt->piecesCollected, 1);
}

TEST_F(WinterPackTest, APresentOpensOnceAndATapMeanwhileEndsQuietlyOverWhatIsGone) {
  FetchPackage();
  MakeWinter(ManyPieces(1), 0, 1, /*loopingSpot=*/true);
  CostumePiece& piece = hunt->pieces.front();
  const Ref<SceneObject> spot = FindObject("Spot0");
  Pass(1);
  // These are fetched before the tap, as the present and its parts are destroyed on opening and
  // could not be reached through the piece afterwards.
  const Ref<GiftBox> box = piece.giftBox;
  const Ref<SceneObject> glow = box->bgSprite;
  const Ref<SceneObject> preview = box->pieceObj;
  box->OnTapped();
  // The spot stops where it is, upright.
  const Vec3 stopped = spot->GetTransform()->Position();
  EXPECT_GT(stopped.x, 0.5f);
  EXPECT_EQ(spot->GetTransform()->LocalRotation(), Quat());
  EXPECT_TRUE(box->cam->Object()->IsActive());
  EXPECT_EQ(box->Object()->Layer(), 8);

  Pass(1.2);
  // The first opening is still under way at 1.2 seconds and is over by 1.6. A second opening
  // started here would run on over destroyed objects during the waits below.
  box->OnTapped();
  Pass(0.4);
  EXPECT_TRUE(piece.equipped);
  EXPECT_FALSE(box);
  EXPECT_FALSE(glow);
  EXPECT_FALSE(preview);
  Pass(2);
  // A second opening that had gone through would show as a count of two here or in the sounds.
  EXPECT_EQ(hunt->piecesCollected, 1);
  EXPECT_EQ(TimesPlayed("present_appear_"), 1);
  EXPECT_EQ(TimesPlayed("present_disappear"), 1);
  EXPECT_EQ(sack->TheSnowman().Worn(SnowmanClothingType::Hat), &piece);
  EXPECT_EQ(spot->GetTransform()->Position(), stopped);
}

}  // namespace
}  // namespace Vantel::Playset::Lunavale
