/*
 * Registers the timed benchmarks of the app next to bare floors for them to be held against.
 * Registering only stores the bodies; they run later, so the `MeasuredApp` that they refer to must
 * still be alive then. Each body first does its work untimed, then repeats it in the loop over
 * `state`, which is the part that is timed. The bodies share one app and its saved playsets, so
 * those that open a playset go home and restore the saves first. Targets are matched to benchmarks
 * by name, so a name changed here has to change in `kSpeedTargets` too.
 */
#include "benchmarks.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "colouring/engine/layer_stack.h"
#include "colouring/engine/painting_manager.h"
#include "colouring/engine/painting_save_utility.h"
#include "content/data/data_service.h"
#include "content/data/user_images.h"
#include "floors/bare_dabs.h"
#include "floors/bare_gl.h"
#include "measured_app.h"
#include "platform/graphics/material.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/shader.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/storage/profile.h"

using namespace Vantel::Data;
using namespace Vantel::Painting;
using benchmark::State;

namespace {

constexpr int kFrames = 300;
constexpr int kWarmUpFrames = 30;
constexpr int kRepeats = 15;

// The iteration count is fixed, so the library does not pick its own. Wall-clock time is used
// because waiting for the GPU or for a child process takes hardly any CPU time of this process.
void Register(const char* name, int iterations, std::function<void(State&)> body) {
  benchmark::RegisterBenchmark(name, std::move(body))
      ->Iterations(iterations)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

/// Frames during which a finger that is down swings to and fro around a point.
void MeasureSwing(State& state, MeasuredApp& app, Vec2 middle, Vec2 reach) {
  // The count runs on from the warm-up into the timed frames, so the finger does not jump between
  // them: frame 30 has phase 1.5 and frame 31 has 1.55. Only moves are fed here, so the caller
  // must have pressed already.
  int frame = 0;
  const auto swing = [&] {
    const float phase = ++frame * 0.05f;
    // The second coordinate swings twice as fast, which makes a figure of eight, or a straight
    // line where its reach is 0. One full swing takes about 126 frames, so the 300 timed ones hold
    // more than two.
    Input::Feed::MoveFinger(0, middle + reach * Vec2(std::sin(phase), std::sin(2 * phase)));
    app.Frame();
  };
  while (frame < kWarmUpFrames) swing();
  for (auto _ : state) swing();
  app.Play("lift");
}

void RegisterFrames(MeasuredApp& app) {
  Register("Floor/Layer", kFrames, [](State& state) {
    // This opens a second window and context inside the app's process, and hands the current
    // context back to the app when `gl` goes out of scope.
    BareGl gl;
    gl.DrawLayer();
    for (auto _ : state) gl.DrawLayer();
  });
  Register("Frame/Home", kFrames, [&](State& state) {
    app.GoHome();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) app.Frame();
    for (auto _ : state) app.Frame();
  });
  Register("Frame/Browser", kFrames, [&](State& state) {
    app.GoHome();
    app.OpenBrowser();
    // The press is at 1500 but the swing is around 900, so the first move goes to about 935. That
    // leap falls in the warm-up.
    app.Play("press 1500,400");
    MeasureSwing(state, app, {900, 400}, {700, 0});
  });
  Register("Frame/Painting", kFrames, [&](State& state) {
    app.GoHome();
    app.OpenPage();
    // Set before the press, as the press begins the stroke that the swing carries on.
    FindComponent<PaintingManager>()->tool.ColorInTheLines = true;
    app.Play("press 900,780");
    MeasureSwing(state, app, {900, 740}, {160, 60});
  });
  for (const MeasuredWorld& world : kMeasuredWorlds) {
    // The body runs after this loop has ended, so `world` has to refer to the table's own entry
    // and not to a copy local to the loop.
    Register(fmt::format("Frame/{}", world.folder).c_str(), kFrames, [&app, &world](State& state) {
      app.GoHome();
      app.RestorePlaysets();
      (app.*world.open)();
      // The count is checked before the press, so a world that comes up with fewer stickers fails
      // instead of being timed with less to draw.
      app.Play(fmt::format("expect count Base_Sticker_Prefab 30 \n press Base_Sticker_Prefab#{}", kHeldSticker));
      MeasureSwing(state, app, world.swingMiddle, world.swingReach);
    });
  }
  // Inside the park's kitchen, the camera stays, so a seated sticker is carried about the room while the pot cooks.
  Register("Frame/lunavale_kitchen", kFrames, [&app](State& state) {
    // Opening the kitchen rewrites the saved playset, so the saves are restored before it.
    app.GoHome();
    app.RestorePlaysets();
    app.OpenLunavaleKitchen();
    app.Play("expect count Base_Sticker_Prefab 30 \n press 1226,526");
    MeasureSwing(state, app, {1100, 500}, {300, 120});
  });
  // The park's music room, open and playing, with a sticker in each of its three spots, one of them held. Three of the
  // park's thirty are put away first, as the playset holds no more.
  Register("Frame/lunavale_music", kFrames, [&app](State& state) {
    app.GoHome();
    app.RestorePlaysets();
    app.OpenLunavale();
    app.Play(fmt::format(R"(repeat 3
                              tap Base_Sticker_Prefab#{0}
                              tap Base_Sticker_Prefab#{0}
                              wait 0.5
                            end
                            expect count Base_Sticker_Prefab 27)",
                         kHeldSticker));
    app.Play(R"(tap MusicHall/Door
                expect object MusicRoom
                wait 2.5
                tap OpenBook
                wait 0.5
                drag 126,820 to 126,600 to HintLeft in 0.3 hold 0.2
                wait 0.5
                drag 126,820 to 126,600 to HintRight in 0.3 hold 0.2
                wait 0.5
                drag 126,820 to 126,600 to HintBauble in 0.3 hold 0.2
                wait 0.5
                tap CloseBook
                wait 1
                expect no object HintLeft
                press 633,487)");
    // The swing is around the pressed point, so the finger sets out from the sticker: the first
    // move is about 10 in x and 4 in y.
    MeasureSwing(state, app, {633, 487}, {200, 40});
  });
}

/// Two long strokes of the first brush, and a dot to undo.
struct Strokes {
  // Dabs lie 0.002 of the canvas apart on a circle about 2.2 long. One turn takes about 1100 of
  // them, so 6000 go round nearly five and a half times.
  static constexpr int kDabs = 6000;
  static constexpr float kSize = 40, kSpacing = 2;  // thousandths of the canvas
  static constexpr float kRadius = 0.35f;

  static Vec2 DabAt(int dab) {
    // Length along the circle divided by its radius gives the angle: dab 100 is 0.2 along, or
    // about 0.57 radians. The radius and half a dab make 0.37, so no dab leaves the canvas, which
    // runs from 0 to 1.
    const float angle = dab * kSpacing / 1000 / kRadius;
    return 0.5f + kRadius * Vec2(std::cos(angle), std::sin(angle));
  }

  explicit Strokes(MeasuredApp& app) {
    app.GoHome();
    app.OpenPage();
    const PaintingManager& manager = *FindComponent<PaintingManager>();
    // This is a copy, so the changes below leave the page's own tool as it was.
    tool = manager.tool;
    tool.ColorInTheLines = false;
    tool.SelectedLayerData.size = kSize;
    tool.SelectedLayerData.spacing = kSpacing;
    layers.emplace(manager.CanvasTexture()->Width());
    layers->Load(Texture::White());
    // The factory takes the stack's masking texture, so the stack has to be made before it.
    factory = LayerFactory::Create(Texture::White(), layers->MaskingTexture);
    // The dot comes last, so that one `Undo` removes it and leaves the two long strokes to be
    // shown.
    for (const int dabs : {kDabs, kDabs, 1}) Paint(dabs);
  }

  void Paint(int dabs) {
    std::unique_ptr<ILayer> owned = factory->CreateLayer(tool);
    // `owned` is empty once the stack has taken the layer, so the reference used below is made
    // first.
    ILayer& layer = *owned;
    layers->Push(std::move(owned));
    // Points are two spacings apart. The loop ends on the layer's own redraw cost and not on a
    // number of points, so it relies on that cost growing as points are added.
    for (int point = 0; layer.GetRedrawCost() < dabs; point += 2) {
      layer.AddPoint({DabAt(point)});
      layers->DrawUpdates();
    }
    layers->Settle();
  }

  ToolSettings tool;
  std::optional<LayerStack> layers;
  std::unique_ptr<LayerFactory> factory;
};

/// The name under which OpenGL knows a texture of the app.
unsigned GlName(Texture& texture) {
  // The query reports the texture bound on the active unit, so it must follow the bind directly.
  texture.Bind(0, /*withMipmaps=*/false);
  GLint name = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
  return name;
}

/// The dabs of both strokes, each showing the first of the brush's shapes.
std::vector<BareDabs::Quad> QuadsOfDabs(int shapeCount) {
  constexpr float kSide = Strokes::kSize / 1000;
  std::vector<BareDabs::Quad> quads;
  // Both strokes follow the same path, so dab 6000 lies exactly on dab 0. With four shapes in the
  // brush's picture, each quad shows its first quarter, from 0 to 0.25.
  for (int dab = 0; dab < 2 * Strokes::kDabs; ++dab) {
    const Vec2 middle = Strokes::DabAt(dab % Strokes::kDabs);
    quads.push_back({middle.x, middle.y, kSide, 0, 1.0f / shapeCount});
  }
  return quads;
}

void RegisterUndo(MeasuredApp& app) {
  Register("Floor/Dabs", kRepeats, [&](State& state) {
    const Strokes strokes(app);
    const LayerData& brush = strokes.tool.SelectedLayerData;
    // The floor runs the brush's own shader text, so that it differs from the app in the calls
    // around the drawing and not in the work for each pixel.
    const ShaderSource& shader = strokes.factory->GetBrushMaterial(brush.texture, nullptr)->GetShader()->Source();
    RenderTarget& canvas = *strokes.layers->CanvasTexture;
    BareDabs dabs(shader.vertex, shader.fragment, QuadsOfDabs(brush.subTextureCount), GlName(*brush.texture),
                  GlName(canvas), canvas.Width());
    dabs.Draw();
    for (auto _ : state) dabs.Draw();
  });
  Register("Paint/Undo", kRepeats, [&](State& state) {
    Strokes strokes(app);
    // Once before it is timed, as the floor draws once.
    strokes.layers->Undo();
    strokes.layers->Redo();
    app.Finish();
    for (auto _ : state) {
      strokes.layers->Undo();
      app.Finish();
      // `Redo` puts the dot back, untimed, so that every round undoes the same thing. It is
      // finished before the clock goes on, or its remaining GPU work would count towards the next
      // `Undo`.
      state.PauseTiming();
      strokes.layers->Redo();
      app.Finish();
      state.ResumeTiming();
    }
  });
}

void RegisterSave(MeasuredApp& app) {
  const std::string page(kTutorialStickerID);
  // Gives back a function that saves the page's pictures and throws if that fails, so that the
  // slow preparation stays apart from the save that is timed.
  const auto prepare = [&app, page] {
    const auto record = VantelDataService::Instance()->GetStickerData(page);
    // The temporary `Strokes` ends with this statement, and the shared handle keeps its canvas for
    // the saves.
    const Shared<RenderTarget> canvas = Strokes(app).layers->CanvasTexture;
    Painter::Copy(Resources().Require<Texture>(record->EmbeddedColorPath()), canvas);
    return [=, lineArt = Resources().Require<Texture>(record->LineArtPath())] {
      if (!PaintingSaveUtility::WriteImages(canvas, lineArt, page)) throw std::runtime_error("The save failed");
    };
  };
  Register("Floor/Save", kRepeats, [=](State& state) {
    // The first call prepares and the second saves, which puts on disk the pictures that are read
    // back below.
    prepare()();
    std::map<std::string, Picture> pictures;
    for (const auto kind :
         {StickerImageType::UserColor, StickerImageType::UserComposite, StickerImageType::UserUI_512}) {
      pictures[DataServiceExtensions::GetFullUserImagePath(page, kind)] =
          DataServiceExtensions::TryLoadUserTexture(page, kind)->Pixels();
    }
    for (auto _ : state) {
      // The pictures are already decoded and in memory, so only the encoding and the writing are
      // timed.
      for (const auto& [path, picture] : pictures) Files::Write(path, picture.EncodeJpeg(90)).ThrowIfFailed();
    }
  });
  Register("Paint/Save", kRepeats, [=](State& state) {
    const auto save = prepare();
    save();
    for (auto _ : state) save();
  });
}

/// Both programs open their window offscreen, at the size of the others' screen.
void RegisterStart(const char* name, std::vector<std::string> program) {
  const std::vector<std::string> offscreen{"SDL_VIDEODRIVER=offscreen"};
  Register(name, kRepeats, [=](State& state) {
    // One untimed run first, so that the timed ones do not pay for reading the program from disk
    // for the first time.
    RunProgram(program, offscreen);
    for (auto _ : state) RunProgram(program, offscreen);
  });
}

}  // namespace

void RegisterBenchmarks(MeasuredApp& app, const std::filesystem::path& usedProfile) {
  RegisterFrames(app);
  RegisterUndo(app);
  RegisterSave(app);
  RegisterStart("Floor/Start", {"vantel-floor-start"});
  RegisterStart("Start/FirstFrame",
                {"vantel", "--quit-after-first-frame", "--profile", usedProfile, "--window", "1920x1080"});
}
