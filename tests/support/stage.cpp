/*
 * Builds the fixture's engine on a temporary folder, steps it frame by frame and queues the input
 * it reads. The constructor fills `options` and then launches through `Relaunch`, so a later
 * change to `options` takes effect only when the test relaunches. Log lines go into `log`, and
 * those of level Error into `errors` as well, which has to be empty by the time the destructor
 * looks.
 */
#include "support/stage.h"

#include <fstream>

#include "app/classes.h"
#include "app/game.h"
#include "engine/content/object_builder.h"
#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/rect_transform.h"

Stage::Stage() : options(Game::DefaultOptions()) {
    RegisterAllClasses(classes);
    options.classes = &classes;
    options.device = &device;
    options.dataFolder = folder.Path() / "data";
    options.contentRoots.insert(options.contentRoots.begin(),
                                {folder.Path() / "content", ProgramFolder() / "test-content"});
    // Subscribed before the first launch, so errors logged while the engine starts count too.
    Log::OnLine.Subscribe(this, [this](Log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    Relaunch();
}

Stage::~Stage() {
    // The engine quits before the check, so that error lines logged on the way out still fail the
    // test.
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void Stage::Load(const std::string& yaml) {
    const std::vector<ObjectPlan> plans = ObjectPlan::OfScene(Value::ParseYaml(yaml, "test.yaml"));
    Subsystem<SceneGraph>().Adopt(ObjectBuilder::Build(plans), nullptr);
}

void Stage::WriteContent(const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder.Path() / "content" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file} << text;
}

void Stage::Relaunch() {
    // Without this, the new engine would be built while the old one still exists, as the
    // assignment below destroys the old one last.
    engine.reset();
    engine = std::make_unique<Engine>(options);
}

void Stage::UseSettings(const std::string& yaml) {
    options.settingsFile = folder.Path() / "overrides.yaml";
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // `Relaunch` starts an engine on it.
    std::ofstream{options.settingsFile} << yaml;
    Relaunch();
}

void Stage::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame(1.0 / framesPerSecond);
}

// Rounds to whole frames: at 60 frames per second 0.5 s gives 30, and less than half a frame gives
// none.
void Stage::Play(float seconds) { Step(std::lround(seconds * framesPerSecond)); }

bool Stage::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after each one, so 1 s at 60 frames per
    // second allows 60 frames and 61 tests.
    for (long left = std::lround(seconds * framesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

SceneObject& Stage::Find(const std::string& name) { return Require(Scene::Find(name), name); }

void Stage::Press(Key key) {
    for (bool down : {true, false}) {
        Input::QueueKey(key, down);
        Step();
    }
}

void Stage::Finger(TouchEvent::Kind kind, Vector2 position, int fingerId) {
    Input::QueueTouch({kind, fingerId, position});
    Step();
}

void Stage::Tap(const SceneObject& target) {
    const Vector2 middle = Require(target.Get<RectTransform>(), "rectangle on " + target.Name()).ScreenRect().Center();
    Finger(TouchEvent::Kind::Down, middle);
    Finger(TouchEvent::Kind::Up, middle);
}

GlSurface::Picture Stage::Shot() {
    if (!surface) surface = std::make_unique<GlSurface>(device.screen);
    engine->Draw();
    return surface->Capture();
}

std::vector<std::string> Stage::TakeErrors() { return std::exchange(errors, {}); }

void glm::PrintTo(const vec2& vector, std::ostream* out) { *out << fmt::format("({}, {})", vector.x, vector.y); }

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
