/*
 * Follows a colouring page from its SVG drawing to what the app uses: line art, fill regions,
 * mirror mask, sticker mesh, manifests, order lists and packages. The first two tests call the
 * drawing and mesh code directly on a signpost whose shapes hide parts of each other. The tests on
 * the Pages fixture write drawings and catalogues as sources, then compile them or draw a contact
 * sheet. A drawing and its catalogue entry are matched by name, so a page needs both, and the test
 * of mistakes also tries them apart.
 */
#include "content/data/manifests.h"
#include "content/data/order_lists.h"
#include "packages/packaging.h"
#include "pages/fill_regions.h"
#include "pages/page_drawing.h"
#include "pages/sticker_mesh.h"
#include "platform/base/strings.h"
#include "platform/storage/package.h"
#include "records/contact_sheet.h"
#include "tools/compiler_test.h"

namespace AssetCompiler {
namespace {

using namespace Vantel::Data;
using testing::ElementsAre;
using testing::HasSubstr;

std::string PageSvg(std::string_view shapes) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">
    <g stroke="#2b2140" stroke-width="11" stroke-linejoin="round">{}</g></svg>)",
                     shapes);
}

// A post that hides the middle of a bar, and wears a badge.
const std::string kSignpost = PageSvg(R"(
  <rect fill="#ef476f" x="200" y="200" width="500" height="150"/>
  <rect fill="#3a86ff" x="400" y="100" width="200" height="800"/>
  <circle class="unmirrored" fill="#ffd23f" cx="500" cy="600" r="60"/>
  <path class="ink" fill="none" d="M500 580V620"/>)");
const std::string kBall = PageSvg(R"(<circle fill="#ffd23f" cx="500" cy="500" r="90"/>)");

/// At a place given as in the SVG.
Pixel At(const Picture& picture, int x, int y) { return picture.At(x, kPageSize - 1 - y); }

TEST(PagePictures, EachVisiblePieceIsARegionAndRegionsMeetOnlyUnderSolidInk) {
  const PageDrawing drawing(ToBytes(kSignpost));
  const Picture ink = drawing.LineArt();
  const Picture regions = FillRegions(drawing.Shapes(), ink);

  std::set<std::tuple<int, int, int, int>> colors;
  int fringes = 0;
  // Starts at 1 because each pixel is compared with its left and its lower neighbour.
  for (int y = 1; y < kPageSize; ++y) {
    for (int x = 1; x < kPageSize; ++x) {
      const Pixel here = regions.At(x, y);
      colors.emplace(here.r, here.g, here.b, here.a);
      // Counts the pixels where two regions meet and the ink is not fully opaque. There the edge
      // between two fills would show through the line.
      fringes += (here != regions.At(x - 1, y) || here != regions.At(x, y - 1)) && ink.At(x, y).a < 255;
    }
  }
  EXPECT_EQ(colors.size(), 5);  // the background, the post, the badge, and the bar's two ends
  // Both points lie on the bar and share its fill, but the post from 400 to 600 parts them, so
  // they have to be separate regions.
  EXPECT_NE(At(regions, 300, 275), At(regions, 650, 275));
  EXPECT_EQ(fringes, 0);

  // This point is on the bar's upper edge, clear of the post, so it has the stroke's colour at
  // full strength.
  EXPECT_EQ(At(ink, 300, 200), (Pixel{0x2b, 0x21, 0x40, 255}));
  EXPECT_EQ(At(ink, 500, 200).a, 0) << "the post hides the bar's line";
  // The `ink` path from 580 to 620 passes through this point; it adds to the line art and makes no
  // region of its own.
  EXPECT_EQ(At(ink, 500, 600).a, 255);

  const Picture mask = drawing.MirrorMask();
  // The mask is paper-coloured on the unmirrored badge and opaque black elsewhere. The badge ends
  // at 660, so the point at 700 is on the post below it.
  EXPECT_EQ(At(mask, 500, 600), kPaper);
  EXPECT_EQ(At(mask, 500, 700), (Pixel{0, 0, 0, 255}));
}

TEST(StickerMeshes, AreClosedSlabsThatStandOnTheirPivotAndFaceTheCamera) {
  const Picture silhouette = PageDrawing(ToBytes(kSignpost)).Silhouette(kPageSize);
  const MeshData data = StickerMesh(silhouette);
  const Bounds bounds = Mesh(data).LocalBounds();
  // The mesh is scaled to a height of 1, stands on y = 0 and is centred on x = 0, whatever place
  // the figure has on the page.
  EXPECT_NEAR(bounds.min.y, 0, 1e-5f);
  EXPECT_NEAR(bounds.max.y, 1, 1e-5f);
  EXPECT_NEAR(bounds.Center().x, 0, 1e-5f);

  // In a closed surface that is wound one way throughout, every edge is walked once in each direction.
  std::map<std::array<float, 6>, int> walked;
  ASSERT_EQ(data.subMeshes.size(), 3);
  for (const std::vector<std::uint32_t>& indices : data.subMeshes) {
    for (std::size_t corner = 0; corner < indices.size(); ++corner) {
      // The second index is the next corner of the same triangle, so the last corner wraps to the
      // first: corner 5 gives 3 + 6 % 3 = 3.
      const Vec3 a = data.positions[indices[corner]], b = data.positions[indices[corner / 3 * 3 + (corner + 1) % 3]];
      // Walking from a to b adds one to that direction and takes one from the reverse. The
      // neighbouring triangle walks the edge the other way and cancels both, so each count ends at
      // 0. The keys are positions and not indices, so vertices that are doubled at a seam still
      // meet.
      ++walked[{a.x, a.y, a.z, b.x, b.y, b.z}];
      --walked[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
  }
  EXPECT_THAT(walked, testing::Each(testing::Pair(testing::_, 0)));

  const std::vector<std::uint32_t>& face = data.subMeshes[2];
  for (std::size_t corner = 0; corner < face.size(); corner += 3) {
    const Vec3 a = data.positions[face[corner]], b = data.positions[face[corner + 1]];
    EXPECT_LT(a.z, 0);
    EXPECT_LT(glm::cross(b - a, data.positions[face[corner + 2]] - a).z, 0) << "clockwise from -z";
  }

  // The rim is the slab's edge alone: its triangles reach from the front to the back, and wear the page's corner.
  const std::vector<std::uint32_t>& rim = data.subMeshes[0];
  for (std::size_t corner = 0; corner < rim.size(); corner += 3) {
    const auto [least, most] = std::minmax(
        {data.positions[rim[corner]].z, data.positions[rim[corner + 1]].z, data.positions[rim[corner + 2]].z});
    EXPECT_TRUE(least < 0 && most > 0);
  }
  EXPECT_THAT(rim, testing::Each(testing::ResultOf([&](std::uint32_t vertex) { return data.uvs[vertex]; }, Vec2())));

  // The face wears the figure and the paper around it out to the edge, the right way up.
  Rect worn = Rect::Between(data.uvs[face[0]], data.uvs[face[0]]);
  for (const std::uint32_t vertex : face) worn = worn.Union(Rect::Between(data.uvs[vertex], data.uvs[vertex]));
  const Vec2 least = worn.Min() * float(kPageSize), most = worn.Max() * float(kPageSize);
  // The shapes span 200 to 700 across and, from the bottom, 124 to 924. The four limits lie 12
  // pixels outside that, and the face has to reach 8 to 25 pixels further. Upside down, the span
  // would be 100 to 900, which moves the lower and upper margins by 24 in opposite ways, more than
  // this range can hold.
  for (const float margin : {188 - least.x, 112 - least.y, most.x - 712, most.y - 936}) {
    EXPECT_GT(margin, 8);
    EXPECT_LT(margin, 25);
  }
}

class Pages : public CompilerTest {
 protected:
  /// VOICE stands for a line in all languages.
  void Catalogue(const std::string& world, std::string_view pages) const {
    // Doubled braces in the format string stand for single ones. The pages are passed as an
    // argument, so the braces in their JSON need no doubling.
    Source("pages/" + world + "/catalogue.json",
           fmt::format(R"({{"world": "{}", "pages": [{}]}})", world,
                       ReplaceAll(pages, "VOICE", R"("voice": {"en-US": "Hi", "zh-CN": "好", "zh-TW": "好"})")));
  }
};

TEST_F(Pages, GoWhereTheirRecordsSayAndChangeAlone) {
  Source("catalogue.json", R"({"categories": ["town"]})");
  Source("playsets.json", R"([{"id": "farm.Pack1.Playsets.barn", "template": "T", "image": "I", "stickerScale": 2}])");
  Source("pages/farm/post_01.svg", kSignpost);
  Source("pages/town/ball_01.svg", kBall);
  Catalogue("farm", R"({"name": "post_01", "facing": "Left", "new": true, VOICE})");
  Catalogue("town", R"({"name": "ball_01", "type": "Prop", "free": true, "unlocked": true, "facing": "Right", VOICE})");
  ASSERT_EQ(Build(), "");

  // LoadEmbedded is given no folder, so this relies on the build having left its output mounted.
  const StickerManifest manifest = StickerManifest::LoadEmbedded();
  const auto post = manifest.Find("farm.Pack1.Stickers.post_01"), ball = manifest.Find("town.Pack1.Stickers.ball_01");
  ASSERT_TRUE(post && ball);
  // The catalogue says nothing of a mirror mask. It follows from the unmirrored badge in the
  // signpost, and the ball has no such shape.
  EXPECT_TRUE(post->hasMirrorMask && post->isColoringPageNewlyUnlocked && !post->isFree);
  EXPECT_TRUE(ball->type == StickerType::Prop && ball->facing == StickerFacing::Right && !ball->hasMirrorMask);
  EXPECT_EQ(PlaysetManifest::LoadEmbedded().playsets.at(0)->StickerScale, 2);
  const std::string lists = ToLower(kStickerOrderFolder);
  // The town comes first because the catalogue names it as a category; by the alphabet the farm
  // would lead.
  EXPECT_THAT(FilePathManifest::Parse(ResourceText(lists + "stickerordermanifest.xml")).filePaths,
              ElementsAre("town.xml", "farm.xml"));
  EXPECT_THAT(StickerOrder::Parse(ResourceText(lists + "farm.xml")).stickers, ElementsAre(post->stickerID));

  // The ball is the one page marked as unlocked, so the first entry is its own. The entry's paths
  // keep their case, while the files are written in lower case.
  const Json unlock = ReadJson(Resource("data/defaultunlocks.asset"))["textureDataList"].AsList().at(0);
  for (const char* key : {"uiTexture", "colorTexture", "compositeImage"}) {
    EXPECT_TRUE(exists(Resource(ToLower(unlock[key].AsText()) + ".png"))) << key;
  }

  const Path zip = folders.output / "streaming" / PackagePath("sticker_farm");
  // The post is not free, so its line art, mask, mesh and voices have to be in the package of its
  // world.
  const auto package = *Package::Open(zip);
  for (const char* path : {"textures/tex_post_01_line_art_alpha.png", "textures/tex_post_01_mirror_mask_1024.png",
                           "models/mdl_post_01.mesh", "vo_tw/vo_post_01.ogg"}) {
    EXPECT_TRUE(package->Contains(fmt::format("{}ips/farm/pack1/stickers/{}", PackageRoot(), path))) << path;
  }
  // The match is exact: under this folder the app keeps just the two pictures that show the post
  // in the menus, and no part of what the package brings.
  EXPECT_THAT(FilesUnder(Resource("ips")), ElementsAre(Resource(ToLower(post->EmbeddedUIMaskPath()) + ".png"),
                                                       Resource(ToLower(post->EmbeddedUIPath()) + ".png")));

  const auto zipTime = last_write_time(zip);
  // The count is taken before the change, since the cache keeps the entries of earlier builds
  // beside the new ones.
  const std::size_t steps = FilesUnder(folders.cache / "steps").size();
  // "90" occurs once in the drawing, as the radius, so the replacement changes that alone.
  Source("pages/town/ball_01.svg", ReplaceAll(kBall, "90", "99"));
  ASSERT_EQ(Build(), "");
  // One new entry means that a changed drawing runs a single step again and the others are found
  // in the cache. The farm's package is not even rewritten.
  EXPECT_EQ(FilesUnder(folders.cache / "steps").size(), steps + 1);
  EXPECT_EQ(last_write_time(zip), zipTime);
}

TEST_F(Pages, TheContactSheetShowsEachInColourAndAsLineArt) {
  Source("pages/farm/ball_01.svg", kBall);
  Source("pages/farm/post_01.svg", kSignpost);
  Catalogue("farm", R"({"name": "ball_01", "facing": "Left", VOICE}, {"name": "post_01", "facing": "Left", VOICE})");
  Problems problems;
  WriteContactSheet(folders.sources, root / "sheet.png", problems);

  const Picture sheet = *Picture::Decode(ReadFile(root / "sheet.png"));
  // The four cells stand in one row, so the height of the sheet is the side of a cell.
  const int cell = sheet.Height();
  const auto middleOf = [&](int column) { return sheet.At(column * cell + cell / 2, cell / 2); };
  // Each page takes two cells, in colour and then as line art. The middle of the page is inside
  // the ball and on the post just above its badge, and no line crosses it, so the line art shows
  // bare paper there.
  EXPECT_THAT((std::array{middleOf(0), middleOf(1), middleOf(2), middleOf(3)}),
              ElementsAre(Pixel{0xff, 0xd2, 0x3f, 255}, kPaper, Pixel{0x3a, 0x86, 0xff, 255}, kPaper));
}

TEST_F(Pages, MistakesNameTheFile) {
  const std::string sound = R"({"name": "a_01", "facing": "Left", VOICE})";
  // Each case holds the catalogue's entries, the drawing of a_01 and a part of the expected
  // message. Where the entries are empty, the drawing is left without a record. In the last case
  // both rectangles join the badge, which makes three unmirrored shapes.
  const std::array<std::string, 3> cases[] = {
      {sound, "<svg", "a_01.svg: line 1"},
      {sound, PageSvg(R"(<path class="ink" d="M0 0H99"/>)"), "a_01.svg: the page has no region"},
      {R"({"name": "a_01", "facing": "Left", "voice": {"en-US": "Hi", "zh-TW": "好"}})", kBall,
       "catalogue.json: a_01: the voice line is missing in zh-CN"},
      {R"({"name": "a_01"}, )" + sound, kBall, "a_01: the id \"farm.Pack1.Stickers.a_01\" is used twice"},
      {R"({"name": "a_01", VOICE})", kBall, "a_01: \"facing\" is missing"},
      {R"({"name": "a_01", "type": "Prop", "facing": "Left", VOICE})", kBall, "a_01: a prop must be free"},
      {R"({"name": "a_01", "fre": true, "facing": "Left", VOICE})", kBall, "a_01: unknown key \"fre\""},
      {"", kBall, "a_01.svg: no catalogue lists it"},
      {"", kBall, "stray_01.svg: no catalogue lists it"},
      {R"({"name": "a.b_01"})", kBall, "a.b_01: a name is one part of an id"},
      {sound, PageSvg(R"(<circle style="fill:red" r="90"/>)"), "a_01.svg: <circle> has a style"},
      {sound, PageSvg("<text>5</text>"), "a_01.svg: a page is made of plain shapes"},
      {sound, ReplaceAll(kSignpost, "<rect", "<rect class='unmirrored'"), "a_01.svg: only one shape may be unmirrored"},
  };
  // This drawing stays in place for all the cases, in a world without a catalogue. Each build
  // therefore has its problem to report as well, and the check looks for a part of the text and
  // not for equality.
  Source("pages/town/stray_01.svg", kBall);
  for (const auto& [entries, drawing, problem] : cases) {
    // Both files are overwritten in each round, so the mistake of one case doesn't carry over into
    // the next.
    Catalogue("farm", entries);
    Source("pages/farm/a_01.svg", drawing);
    EXPECT_THAT(Build(), HasSubstr(problem));
  }
}

}  // namespace
}  // namespace AssetCompiler
