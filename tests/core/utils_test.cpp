/*
 * Checks the general helpers: easing, geometry, timed actions, random choice, the ring, the
 * dictionary, JSON records and the cipher. Most tests compare results with values worked out by
 * hand, and they pay special attention to limits, repeated keys and refused input.
 */
#include "core/utils/utils.h"

#include <set>

#include "core/core_test.h"
#include "core/utils/catmull_rom_spline.h"
#include "core/utils/core_extensions.h"
#include "core/utils/crypto_utility.h"
#include "core/utils/easing.h"
#include "core/utils/json_convert.h"
#include "core/utils/non_alloc_collection.h"
#include "core/utils/serializable_dictionary.h"
#include "core/utils/vector_extensions.h"

namespace {

using namespace Vantel;
using Utilities = CoreTest;

TEST(Easing, EveryCurveRunsFromStartToEndThroughItsKnownValue) {
  using namespace Core::Tween;
  // The arguments are time, start, change and duration, so a start of 10 with a change of 4 must
  // end at 14. The last call uses vectors to show that the same curve works for them.
  const auto check = [](const auto& easing, float atAQuarter, float atHalf) {
    EXPECT_NEAR(easing(0, 10, 4, 2), 10, 1e-5);
    EXPECT_NEAR(easing(2, 10, 4, 2), 14, 1e-5);
    EXPECT_NEAR(easing(0.25f, 0, 1, 1), atAQuarter, 1e-5);
    EXPECT_NEAR(easing(0.5f, Vec3(), kUp, 1).y, atHalf, 1e-5);
  };
  // A quarter of the way in, the quadratic curve gives 0.25 * 0.25 = 0.0625.
  check(QuadIn, 0.0625, 0.25);
  check(QuadOut, 0.4375, 0.75);
  check(QuadInOut, 0.125, 0.5);
  check(CubicIn, 0.015625, 0.125);
  check(CubicOut, 0.578125, 0.875);
  check(BounceOut, 0.472656, 0.765625);
  check(EaseMiddle, 0.364258, 0.5);
  check(CircIn, 0.031754, 0.133975);
  check(CircOut, 0.661438, 0.866025);
}

TEST(Geometry, SplinesLoopsAndComparisons) {
  CatmullRomSpline spline{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_EQ(spline.GetPositionOnCurve(0.5f), Vec3(1.5f, 0, 0));
  // The curve runs from P1 to P2 and the outer points only bend it, so both ends must hold even
  // when P0 and P1 coincide.
  spline.P0 = spline.P1;
  spline.P2 = {4, 4, 0};
  EXPECT_LT(glm::distance(spline.GetPositionOnCurve(0), spline.P1), 1e-5);
  EXPECT_LT(glm::distance(spline.GetPositionOnCurve(1), spline.P2), 1e-5);

  // Each axis wraps by itself: 5 leaves 1 after two lengths of 2, and -0.5 becomes 1.5.
  EXPECT_EQ(Loop({5, -0.5f}, {2, 2}), Vec2(1, 1.5f));
  // At exact multiples the sign matters: -2 gives the full length 2, while 2 gives 0.
  EXPECT_EQ(Loop({-2, 2}, {2, 2}), Vec2(2, 0));
  // This holds although z is smaller, while the second comparison is false for the same pair, so
  // one cannot stand in for the other.
  EXPECT_TRUE(IsGreaterThan(Vec3(1, 0, -5), Vec3()));
  EXPECT_FALSE(IsGreaterThanOrEqual(Vec3(1, 0, -5), Vec3()));
}

TEST_F(Utilities, AnActionOverTimeBeginsAtOnceAndEndsOnExactlyOne) {
  std::vector<float> shares;
  const auto record = [&](float share) { shares.push_back(share); };
  Tasks::Start(*this, Utils::DoActionForDuration(0.04f, record, Note("done")));
  EXPECT_THAT(shares, ElementsAre(0));
  Frames(5);
  Tasks::Start(*this, Utils::DoActionForDuration(0, record, Note("done")));
  // A frame of 1/60 second is 0.417 of 0.04 seconds. The third frame would reach 1.25 and is held
  // at 1. The last 1 comes from the action without duration, which finishes in the call that
  // starts it.
  EXPECT_THAT(shares, ElementsAre(0, testing::FloatNear(0.417f, 0.001f), testing::FloatNear(0.833f, 0.001f), 1, 1));
  EXPECT_EQ(calls.size(), 2);
}

TEST(Choosing, ReachesEveryAllowedValueAndNoOther) {
  std::set<int> drawn;
  std::set<std::vector<int>> orders;
  // With 200 rounds it is practically impossible to miss one of the three numbers or one of the
  // six orders of three elements.
  for (int round = 0; round < 200; ++round) {
    drawn.insert(Utils::RandomRangeExcluding(0, 4, 2));
    std::vector list{1, 2, 3};
    orders.insert(CoreExtensions::Shuffle(list));
  }
  EXPECT_THAT(drawn, ElementsAre(0, 1, 3));
  EXPECT_EQ(orders.size(), 6);

  const std::vector turns{7, 8}, others{1, 2};
  // A braced list is evaluated from left to right, so the calls happen as written. Each list keeps
  // its own place: the call for `others` does not disturb `turns`, which goes 7, 8 and back to 7.
  EXPECT_THAT((std::vector{CoreExtensions::Next(turns), CoreExtensions::Next(others), CoreExtensions::Next(turns),
                           CoreExtensions::Next(turns)}),
              ElementsAre(7, 1, 8, 7));
}

TEST(Ring, WrapsAroundAndIsUnchangedByARefusal) {
  NonAllocCollection<char> ring(4);
  const auto text = [&] {
    std::string all;
    for (int index = 0; index < ring.Count(); ++index) all += ring[index];
    return all;
  };
  // Starting with the front makes the contents wrap around the end of the storage while the
  // indices still count from the first element.
  ring.PushFront('b');
  ring.PushBack('c');
  ring.PushFront('a');
  ring.PushBack('d');
  EXPECT_THROW(ring.PushFront('x'), std::out_of_range);
  EXPECT_EQ(text(), "abcd");
  // Together the two calls take one element from each end, so abcd becomes bc.
  ring.PopTo(1);
  ring.PopFrom(1);
  EXPECT_EQ(text(), "bc");
  ring.Clear();
  EXPECT_THROW(ring.PopBack(), std::out_of_range);
  EXPECT_EQ(ring.Count(), 0);
}

TEST(Dictionary, ReadsWhatItWritesAndRefusesARepeatedKey) {
  Core::SerializableDictionary<std::string, int> counts, copy;
  counts["fox"] = 3;
  XmlElement element{"counts"};
  counts.WriteXml(element);
  copy.ReadXml(*XmlElement::Parse(element.ToDocument()));
  EXPECT_EQ(copy.Entries(), counts.Entries());

  const XmlElement more = *XmlElement::Parse(
      "<d><item><key><string>bat</string></key><value><int>1</int></value></item>"
      "<item><key><string>fox</string></key><value><int>9</int></value></item></d>");
  // The items are added one by one: bat is already in when the repeated fox throws, and fox keeps
  // its 3 instead of taking the 9.
  EXPECT_THROW(copy.ReadXml(more), std::runtime_error);
  EXPECT_THAT(copy.Entries(), ElementsAre(std::pair("fox", 3), std::pair("bat", 1)));
}

struct Family {
  // Members that are missing or null keep the defaults below. The kids are read by this same
  // method, so records can nest.
  void ReadMembers(const JsonConvertWrapper::Members& json) {
    json.Read("name", name);
    json.Read("age", age);
    json.Read("kids", kids);
  }

  std::string name = "unknown";
  int age = 0;
  std::vector<Family> kids;
};

TEST(JsonRecords, AreReadLenientlyButNotBlindly) {
  using JsonConvertWrapper::DeserializeObject;
  // Names match whatever their case, numbers and texts convert into each other, and the unknown
  // pet is skipped.
  const auto family = DeserializeObject<Family>(R"({"name": null, "AGE": "30", "pet": 1, "kids": [{"name": 7}]})");
  EXPECT_EQ(family.name, "unknown");
  EXPECT_EQ(family.age, 30);
  EXPECT_EQ(family.kids.at(0).name, "7");
  // Broken text, an array in place of the record, a word or a too large number for an int, and an
  // object for a string must all throw.
  for (const char* bad : {"{", "[]", R"({"age": "old"})", R"({"age": 9999999999})", R"({"name": {}})"}) {
    EXPECT_THROW(DeserializeObject<Family>(bad), std::runtime_error) << bad;
  }
}

TEST_F(Utilities, TheCipherKeepsItsFormatAndReportsBadInput) {
  using namespace CryptoUtility;
  // A fixed result rather than a mere round trip, so any change that would make stored texts
  // unreadable shows up.
  EXPECT_EQ(EncryptStringToString("狐狸 fox", "secret"), "YNcuoXBq9vXF7ih3sVFA0b==");
  EXPECT_EQ(DecryptStringToString("YNcuoXBq9vXF7ih3sVFA0b==", "secret"), "狐狸 fox");
  EXPECT_THROW(DecryptStringToString("YNcuoXBq9vXF7ih3sVFA0b==", "other"), std::runtime_error);
  EXPECT_THROW(DecryptStringToString("?", "secret"), std::runtime_error);

  ASSERT_TRUE(Files::WriteText(scratch / "file", "sixteen letters!"));
  // Source and target are the same file, so the input has to be read completely before the output
  // is written.
  EncryptFileToFile(scratch / "file", scratch / "file", "secret");
  // Sixteen bytes already fill a block, and the padding then adds a whole further one, which makes
  // 32.
  EXPECT_EQ(file_size(scratch / "file"), 32);
  DecryptFileToFile(scratch / "file", scratch / "file", "secret");
  EXPECT_EQ(*Files::ReadText(scratch / "file"), "sixteen letters!");
  EXPECT_THAT(RandomString(40), testing::MatchesRegex("[a-zA-Z0-9#$%&*!]{40}"));
}

}  // namespace
