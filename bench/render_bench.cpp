// One iteration of each of these is one frame presented in a 1280 x 720 window, without vsync.
// They need a display: `xvfb-run -s "-noreset -screen 0 1920x1080x24" sidelight-bench`.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "allocations.h"
#include "engine/assets/files.h"
#include "engine/host/atomic_file.h"
#include "engine/host/display.h"
#include "engine/host/host.h"
#include "engine/math/random_generator.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/object/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/compute.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/post_stack.h"
#include "engine/render/sprite_renderer.h"
#include "game/boot/main_game.h"
#include "game/effects/camera/control_distort_effect.h"
#include "game/effects/camera/radial_blur_effect.h"
#include "game/effects/camera/screen_filters.h"
#include "game/effects/camera/simple_blur_effect.h"
#include "game/effects/fog/fog_transparent_control.h"
#include "game/effects/presentation/scene_helpers.h"
#include "game/effects/rim_light/highlight_offset_point.h"
#include "game/effects/sand/sand_simulate.h"
#include "game/effects/water/scene_water.h"
#include "game/effects/water/water_surface_effect_control.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/puzzles/plant/game_bag_panel.h"
#include "game/sidelight.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/screens/transition_panel.h"
#include "game/world/game_manager.h"

namespace bench {
namespace {

using engine::Vec2;

constexpr engine::Vec2i kWindow{1280, 720};
constexpr int kCrowd = 5'000;
constexpr int kSpriteSide = 16;
constexpr engine::Color kSpriteColor{1.0f, 0.7f, 0.3f, 0.5f};
constexpr float kFrame = 1.0f / 60.0f;
// Enough for what stands still to be drawn once and reused.
constexpr int kWarmUpFrames = 3 * engine::Graphics::kSettlingFrames;

/// Crosses the window, in pixels, and turns back at its edges.
struct Walk {
    Vec2 position;
    Vec2 velocity;

    void Step(float seconds) {
        position += velocity * seconds;
        for (const int axis : {0, 1}) {
            if (position[axis] < 0.0f || position[axis] > kWindow[axis]) {
                velocity[axis] = -velocity[axis];
            }
        }
    }
};

std::vector<Walk> CrowdWalks() {
    engine::RandomGenerator random;
    std::vector<Walk> walks(kCrowd);
    for (Walk& walk : walks) {
        walk = {Vec2(kWindow) * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)},
                random.InsideUnitCircle() * 100.0f};
    }
    return walks;
}

struct Walker : engine::Component {
    void Update() override {
        walk.Step(engine::Time::Delta());
        GetTransform().SetLocalPosition(walk.position);
    }

    Walk walk;
};

/// How many pixels of two pictures differ, and by how many levels the most.
std::pair<int, int> Difference(const engine::Image& one, const engine::Image& other) {
    int changed = 0;
    int most = 0;
    const std::span<const std::uint8_t> a = one.Bytes();
    const std::span<const std::uint8_t> b = other.Bytes();
    for (std::size_t pixel = 0; pixel + engine::Image::kChannels <= a.size();
         pixel += engine::Image::kChannels) {
        int largest = 0;
        for (std::size_t channel = pixel; channel < pixel + engine::Image::kChannels; ++channel) {
            largest = std::max(largest, std::abs(int{a[channel]} - int{b[channel]}));
        }
        changed += largest > 0;
        most = std::max(most, largest);
    }
    return {changed, most};
}

/// The processor time of all of the process's threads so far, the rasteriser's included.
double ProcessWorkMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

/// `work_ms`: the processor time that all threads spent on a frame. A loaded machine stretches a
/// frame's time while its threads wait for a processor, but barely the work that they do, so
/// this compares set-ups better on a busy machine, though not what a player waits for.
void CountWork(benchmark::State& state, double workBefore) {
    state.counters["work_ms"] =
        (ProcessWorkMs() - workBefore) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

/// With `SIDELIGHT_BENCH_PICTURES` naming a folder, the frame that a benchmark counted is kept
/// there as `name.png`, to be looked at beside that of another build.
void KeepPicture(std::string_view name, const engine::Image& picture) {
    const char* folder = std::getenv("SIDELIGHT_BENCH_PICTURES");
    if (!folder || *folder == '\0') {
        return;
    }
    const std::filesystem::path file = std::filesystem::path(folder) / (std::string(name) + ".png");
    if (const std::error_code error = engine::WriteFileAtomically(file, picture.ToOpaquePng())) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.message().c_str());
    }
}

/// Starts the game in the benchmark's window and sets it up; false when it cannot start here.
bool OpenWindow(benchmark::State& state, std::optional<engine::Host>& host,
                const engine::TemporaryFolder& data,
                const std::function<void(engine::Host&)>& setUp, bool drawsLess) {
    try {
        engine::GameInfo info = game::kSidelight;
        info.resolution = kWindow;
        host.emplace(info, engine::Presentation::UnsyncedWindow);
        host->BeginRun({.machine = {.dataFolder = data.Path()}});
        engine::Service<engine::Graphics>().DrawLess(drawsLess);
        setUp(*host);
        // The game chooses full screen at a share of the desktop as it starts: back to the window.
        engine::Service<engine::Display>().SetResolution(kWindow, engine::WindowMode::Windowed);
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return false;
    }
    return true;
}

/// `name` names the frame that `KeepPicture` keeps.
void RunInWindow(benchmark::State& state, std::string_view name,
                 const std::function<void(engine::Host&)>& setUp, bool drawsLess = true) {
    const engine::TemporaryFolder data;
    std::optional<engine::Host> host;
    if (!OpenWindow(state, host, data, setUp, drawsLess)) {
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        host->RunFrame(kFrame);
    }
    const std::int64_t allocationsBefore = AllocationCount();
    const double workBefore = ProcessWorkMs();
    for ([[maybe_unused]] auto iteration : state) {
        host->RunFrame(kFrame);
    }
    CountWork(state, workBefore);
    const std::int64_t allocations = AllocationCount() - allocationsBefore;
    // One more frame, untimed, counts what the draws cover: how many times each pixel of the
    // window is written on a frame, and how many of those writes blend.
    auto& graphics = engine::Service<engine::Graphics>();
    graphics.CountPixels(true);
    host->RunFrame(kFrame);
    graphics.CountPixels(false);
    const engine::GraphicsStats stats = graphics.Stats();
    const double windowPixels = double{kWindow.x} * kWindow.y;
    state.counters["overdraw"] = stats.pixelsDrawn / windowPixels;
    state.counters["blended"] = stats.pixelsBlended / windowPixels;
    // What drawing less must not change: the same moment drawn in full.
    if (drawsLess) {
        graphics.DrawLess(false);
        const engine::Image painted = graphics.Capture();
        graphics.DrawLess(true);
        const engine::Image spared = graphics.Capture();
        const auto [changed, most] = Difference(painted, spared);
        state.counters["changed_pixels"] = changed;
        state.counters["most_change"] = most;
        KeepPicture(name, spared);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["texture_MiB"] = static_cast<double>(stats.textureBytes) / (1 << 20);
    state.counters["cached"] = stats.cachedRenderers;
}

void Crowd(benchmark::State& state) {
    RunInWindow(state, "Crowd", [](engine::Host&) {
        auto& camera = engine::CreateObject("Camera").AddComponent<engine::Camera>();
        camera.SetHalfHeight(kWindow.y * 0.5f);
        camera.GetTransform().SetPosition(Vec2(kWindow) * 0.5f);

        const engine::Image image(engine::Vec2i(kSpriteSide), kSpriteColor);
        const auto sprite = std::make_shared<engine::Sprite>(
            std::make_shared<engine::Texture>(image), std::nullopt, Vec2(0.5f), 1.0f);
        for (const Walk& walk : CrowdWalks()) {
            engine::SceneObject& object = engine::CreateObject("Walker");
            object.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
            object.AddComponent<Walker>().walk = walk;
        }
    });
}
BENCHMARK(Crowd)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Starts a new game in that level and waits until it has settled: saved, and the camera at rest.
void EnterScene(engine::Host& host, int sceneId) {
    constexpr int kMostFramesToRest = 600;
    constexpr int kRestingFrames = 3;
    host.EnterLevel(game::kSidelight.firstLevel);
    game::MainGame::Instance().StartInScene(sceneId);
    while (game::GameManager::Instance().AutoSaveWorldData().empty()) {
        host.RunFrame(kFrame);
    }
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    engine::Vec3 last;
    for (int frame = 0, resting = 0;
         camera && frame < kMostFramesToRest && resting < kRestingFrames; ++frame) {
        host.RunFrame(kFrame);
        const engine::Vec3 now = camera->GetTransform().Position();
        resting = now == last ? resting + 1 : 0;
        last = now;
    }
}

/// The whole game, standing on the quay.
void Quay(benchmark::State& state) {
    RunInWindow(state, "Quay", [](engine::Host& host) {
        constexpr int kQuay = 1011;
        EnterScene(host, kQuay);
    });
}
BENCHMARK(Quay)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The whole game in each level of the scene table, standing where a new game there begins: the
/// busiest of them must hold 60 frames a second.
void Level(benchmark::State& state) {
    RunInWindow(state, fmt::format("Level-{}", state.range(0)),
                [sceneId = static_cast<int>(state.range(0))](engine::Host& host) {
                    EnterScene(host, sceneId);
                });
}
BENCHMARK(Level)
    ->DenseRange(1011, 1015)
    ->DenseRange(1021, 1033)
    ->DenseRange(1035, 1042)
    ->Arg(1051)
    ->DenseRange(1055, 1057)
    ->ArgName("scene")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The same, with every picture drawn in full as painted: what drawing less saves.
void LevelInFull(benchmark::State& state) {
    RunInWindow(
        state, fmt::format("LevelInFull-{}", state.range(0)),
        [sceneId = static_cast<int>(state.range(0))](engine::Host& host) {
            EnterScene(host, sceneId);
        },
        /*drawsLess=*/false);
}
BENCHMARK(LevelInFull)
    ->DenseRange(1011, 1015)
    ->DenseRange(1021, 1033)
    ->DenseRange(1035, 1042)
    ->Arg(1051)
    ->DenseRange(1055, 1057)
    ->ArgName("scene")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The whole game in a push-box scene game, entered from the cove under the headland: the roles at
/// the foot of its steps.
void PushBoxRoom(benchmark::State& state) {
    RunInWindow(state, fmt::format("PushBoxRoom-{}", state.range(0)),
                [gameId = static_cast<int>(state.range(0))](engine::Host& host) {
                    constexpr int kCove = 1051;
                    constexpr int kSettleFrames = 180;
                    EnterScene(host, kCove);
                    game::GameManager::Instance().OpenSceneGame(gameId);
                    while (!game::PushBoxController::Instance()) {
                        host.RunFrame(kFrame);
                    }
                    for (int i = 0; i < kSettleFrames; ++i) {
                        host.RunFrame(kFrame);
                    }
                });
}
BENCHMARK(PushBoxRoom)
    ->Arg(60026)
    ->Arg(60027)
    ->ArgName("game")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Opening the cellars' push-box game from the cove (0), the first time, and starting it again from
/// inside as the failure box does (1): one iteration is the whole change, from the call until the
/// screen has cleared and the rooms have run a moment. The counters are the longest frames, in
/// milliseconds: of all, and of those that the transition does not wholly cover, which the player
/// sees; and how many of those seen took longer than 33 ms.
void SceneGameChange(benchmark::State& state) {
    constexpr int kCove = 1051;
    constexpr int kCellar = 60026;
    constexpr int kMostFrames = 1200;
    constexpr int kFramesAfter = 60;
    const engine::TemporaryFolder data;
    std::optional<engine::Host> host;
    if (!OpenWindow(state, host, data, [](engine::Host& host) { EnterScene(host, kCove); }, true)) {
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        host->RunFrame(kFrame);
    }
    const auto inTransition = [] { return game::GameUI::IsShown<game::TransitionPanel>(); };
    const auto covered = [] {
        const auto panel = game::GameUI::FindUI<game::TransitionPanel>();
        return panel && game::GameUI::IsShown<game::TransitionPanel>() && panel->Covers();
    };
    constexpr double kLongestFrameMs = 33.0;
    double longest = 0.0;
    double longestSeen = 0.0;
    int slowSeen = 0;
    // Opens the cellars and runs frames until the change is over, timing each.
    const auto open = [&] {
        game::GameManager::Instance().OpenSceneGame(kCellar);
        bool begun = false;
        for (int frame = 0, after = 0; frame < kMostFrames; ++frame) {
            const bool hidden = covered();
            const auto start = std::chrono::steady_clock::now();
            host->RunFrame(kFrame);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            longest = std::max(longest, ms);
            if (!hidden && !covered()) {
                longestSeen = std::max(longestSeen, ms);
                slowSeen += ms > kLongestFrameMs;
            }
            begun = begun || inTransition();
            const bool there = begun && !inTransition() && game::PushBoxController::Instance();
            after = there ? after + 1 : 0;
            if (after == kFramesAfter) {
                return true;
            }
        }
        state.SkipWithError("the cellars never opened");
        return false;
    };
    if (state.range(0) == 1 && !open()) {
        return;
    }
    longest = longestSeen = 0.0;
    slowSeen = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!open()) {
            return;
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["longest_seen_frame_ms"] = longestSeen;
    state.counters["seen_frames_over_33ms"] = slowSeen;
}
BENCHMARK(SceneGameChange)
    ->Arg(0)
    ->ArgName("reload")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SceneGameChange)
    ->Arg(1)
    ->ArgName("reload")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// A plant level seen from above, with its bag shut (0) and open (1).
void PlantLevel(benchmark::State& state, int level) {
    RunInWindow(state, fmt::format("PlantLevel-{}-{}", level, state.range(0)),
                [level, open = state.range(0) == 1](engine::Host& host) {
                    EnterScene(host, level);
                    if (open) {
                        engine::FindComponent<game::GameBagPanel>()->SwitchState(
                            game::GameBagPanel::BagState::Normal);
                    }
                });
}

/// The keeper's glasshouse.
void Glasshouse(benchmark::State& state) {
    constexpr int kGlasshouse = 1052;
    PlantLevel(state, kGlasshouse);
}
BENCHMARK(Glasshouse)
    ->DenseRange(0, 1)
    ->ArgName("bag")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The Workshop's plant bed in the yard.
void WorkshopYard(benchmark::State& state) {
    constexpr int kYard = 1041;
    PlantLevel(state, kYard);
}
BENCHMARK(WorkshopYard)
    ->DenseRange(0, 1)
    ->ArgName("bag")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// The gallery with one of its camera filters on, by the order of its lever (0 for none), or all
/// of them at once (8).
void GalleryFilter(benchmark::State& state) {
    RunInWindow(
        state, fmt::format("GalleryFilter-{}", state.range(0)),
        [filter = static_cast<int>(state.range(0))](engine::Host& host) {
            constexpr int kGallery = 1040;
            constexpr int kAll = 8;
            EnterScene(host, kGallery);
            const auto on = [filter](int which) { return filter == which || filter == kAll; };
            const engine::Ref<engine::SceneObject> filters = engine::FindObject("Filters");
            engine::SceneObject& lens = *filters->Find("Lens");
            filters->Find("Haze")->GetComponent<game::ControlDistortEffect>()->Open = on(1);
            lens.GetComponent<game::RadialBlurEffect>()->SetEnabled(on(2));
            filters->Find("Split")->GetComponent<game::RadialBlurEffect_ColorOffset>()->SetEnabled(
                on(3));
            lens.GetComponent<game::SimpleBlurEffect>()->SetEnabled(on(4));
            lens.GetComponent<game::PixelTools>()->SetEnabled(on(5));
            lens.GetComponent<game::WaterCam>()->SetEnabled(on(6));
            filters->Find("Rays")->GetComponent<engine::PostVolume>()->SetEnabled(on(7));
        });
}
BENCHMARK(GalleryFilter)
    ->DenseRange(0, 8)
    ->ArgName("filter")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Puts out every active one of its kind, as the developer panel does.
template <class T>
void PutOut() {
    for (const engine::Ref<T>& it : engine::FindComponents<T>()) {
        if (it->IsActiveAndEnabled()) {
            it->Owner().SetActive(false);
        }
    }
}

/// What the developer panel switches (rim lights, 2D lights, mirrors, the effects of the
/// post-processing volumes), and the fog and water that a room may hold beside them.
void SwitchEffectsOff() {
    PutOut<game::HighlightOffsetPoint>();
    PutOut<engine::Light2D>();
    PutOut<game::Mirror>();
    PutOut<game::FogTransparentControl>();
    PutOut<game::SceneWater>();
    PutOut<game::WaterSurfaceEffectControl>();
    for (const engine::Ref<engine::PostVolume>& volume :
         engine::FindComponents<engine::PostVolume>()) {
        for (const auto& settings : volume->Settings()) {
            settings->active = false;
        }
    }
}

/// Each story room with its effects on (0) and off (1): on must cost at most 1.3x off.
void LevelEffects(benchmark::State& state) {
    RunInWindow(
        state, fmt::format("LevelEffects-{}-{}", state.range(0), state.range(1)),
        [sceneId = static_cast<int>(state.range(0)), on = state.range(1) == 0](engine::Host& host) {
            EnterScene(host, sceneId);
            if (!on) {
                SwitchEffectsOff();
            }
        });
}
BENCHMARK(LevelEffects)
    ->ArgsProduct({benchmark::CreateDenseRange(1011, 1015, 1), {0, 1}})
    ->ArgNames({"scene", "off"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// One step of the sand tray's compute pass on a tray whose upper half is full of falling sand,
/// waited for to its end.
void SandStep(benchmark::State& state) {
    constexpr int kSide = 256;
    constexpr int kGroupSide = 8;
    const engine::TemporaryFolder data;
    std::optional<engine::Host> host;
    try {
        engine::GameInfo info = game::kSidelight;
        info.resolution = kWindow;
        host.emplace(info, engine::Presentation::UnsyncedWindow);
        host->BeginRun({.machine = {.dataFolder = data.Path()}});
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    auto& graphics = engine::Service<engine::Graphics>();
    if (!graphics.SupportsCompute()) {
        state.SkipWithError("compute shaders do not run here");
        return;
    }
    std::vector<game::SandSimulate::ParticleData> cells(std::size_t{kSide} * kSide);
    for (std::size_t i = cells.size() / 2; i < cells.size(); ++i) {
        cells[i] = {
            .Velocity = {0.0f, -1.0f}, .Color = {0.9f, 0.75f, 0.45f, 1.0f}, .HasParticle = 1};
    }
    const auto tray = std::make_shared<engine::RenderTarget>(engine::Vec2i(kSide));
    const auto buffer = std::make_shared<engine::ComputeBuffer>(
        kSide * kSide, static_cast<int>(sizeof(game::SandSimulate::ParticleData)));
    buffer->SetData(std::as_bytes(std::span(cells)));
    engine::ComputeKernel kernel(engine::Resources().Load<engine::ComputeShader>("Shaders/Sand"));
    kernel.SetTexture("Result", tray);
    kernel.SetBuffer("Particle", buffer);
    kernel.SetInt("Size", kSide);
    kernel.SetBool("IsPut", false);
    int step = 0;
    const auto run = [&] {
        kernel.SetInt("Step", step++);
        if (!graphics.Dispatch(kernel, {kSide / kGroupSide, kSide / kGroupSide, 1})) {
            throw std::runtime_error("the sand shader does not run");
        }
        glFinish();
    };
    try {
        run();  // Compiles the shader and sends the cells.
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        run();
    }
}
BENCHMARK(SandStep)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same crowd without the engine: what the driver alone costs.

void UseBareProgram() {
    constexpr const char* kVertex = R"(#version 310 es
        layout(location = 0) in vec4 corner;
        out vec2 uv;
        void main() {
            gl_Position = vec4(corner.xy / vec2(640.0, 360.0) - 1.0, 0.0, 1.0);
            uv = corner.zw;
        })";
    constexpr const char* kFragment = R"(#version 310 es
        precision highp float;
        uniform highp sampler2D picture;
        in vec2 uv;
        out vec4 result;
        void main() { result = texture(picture, uv); })";
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, kVertex), {GL_FRAGMENT_SHADER, kFragment}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void UseBareTexture() {
    engine::Image image(engine::Vec2i(kSpriteSide), kSpriteColor);
    engine::Premultiply(image.Bytes());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSpriteSide, kSpriteSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Bytes().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UseBareBuffers() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kCrowd; ++quad) {
        for (const int corner : {0, 1, 2, 2, 3, 0}) {
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
        }
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void BareCrowd(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const engine::ScopeExit quit([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("Benchmark", 0, 0, kWindow.x, kWindow.y, SDL_WINDOW_OPENGL),
        SDL_DestroyWindow);
    const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context(
        SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext);
    if (!context) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_GL_SetSwapInterval(0);
    UseBareProgram();
    UseBareTexture();
    UseBareBuffers();

    std::vector<Walk> walks = CrowdWalks();
    std::vector<engine::Vec4> corners;
    const auto runFrame = [&] {
        SDL_PumpEvents();
        corners.clear();
        for (Walk& walk : walks) {
            walk.Step(kFrame);
            for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                corners.emplace_back(walk.position + (uv - 0.5f) * Vec2(kSpriteSide), uv);
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, 6 * kCrowd, GL_UNSIGNED_SHORT, nullptr);
        SDL_GL_SwapWindow(window.get());
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        runFrame();
    }
    const double workBefore = ProcessWorkMs();
    for ([[maybe_unused]] auto iteration : state) {
        runFrame();
    }
    CountWork(state, workBefore);
}
BENCHMARK(BareCrowd)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
