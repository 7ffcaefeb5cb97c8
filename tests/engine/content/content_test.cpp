/*
 * Checks how content files become objects, records and settings, and how their faults are
 * reported. The fixture registers three small classes and a template with parameters; each test
 * writes or loads text and inspects what was built. Faults are provoked by surveying the content
 * or by starting the game, and must surface as a ContentError that names the place. Other tests
 * cover reading and writing JSON, and the growth of loading time with the number of entries.
 */
#include <time.h>

#include <functional>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/content/json.h"
#include "engine/content/settings.h"
#include "engine/content/survey.h"
#include "engine/platform/application.h"
#include "support/stage.h"

using testing::HasSubstr;

namespace {

enum class Flavour { Plain, Sweet };

// Describe ties the names used in content files to members and their limits; a value outside 1 to
// 9 servings is refused when read.
class Recipe : public Asset {
public:
    static void Describe(Fields<Recipe>& fields) {
        fields.Add("servings", &Recipe::servings).Between(1, 9);
        fields.Add("flavour", &Recipe::flavour);
        fields.Add("goesWith", &Recipe::goesWith);
    }

    int servings = 1;
    Flavour flavour = Flavour::Plain;
    Ref<Recipe> goesWith;
};

class Gadget : public Component {
public:
    static void Describe(Fields<Gadget>& fields) {
        fields.Add("power", &Gadget::power).AtLeast(0);
        fields.Add("part", &Gadget::part);
        fields.Add("peer", &Gadget::peer);
        fields.Add("recipe", &Gadget::recipe);
        fields.Add("spare", &Gadget::spare);
        fields.Add("peers", &Gadget::peers);
        // The one list here that may hold empty entries. The list of peers lacks this mark, and a
        // none in it is an error.
        fields.Add("slots", &Gadget::slots).AllowsNone();
        fields.Add("onUse", &Gadget::onUse);
        fields.Operation("Boost", &Gadget::Boost);
    }
    void Boost(float amount) { power += amount; }

    float power = 1;
    Ref<SceneObject> part;
    Ref<Gadget> peer;
    Ref<Recipe> recipe;
    Template<Gadget> spare;
    std::vector<Ref<Gadget>> peers;
    std::vector<Template<Gadget>> slots;  ///< Some left empty.
    Event<float> onUse;
};

class LabelledGadget : public Gadget {
public:
    static void Describe(Fields<LabelledGadget>& fields) {
        // Brings in the fields and operations of Gadget, so that content can write power or call
        // LabelledGadget.Boost on this class.
        fields.Inherit<Gadget>();
        fields.Add("label", &LabelledGadget::label).Required();
    }

    std::string label;
};

// A plain structure for the JSON test, described in the same way as assets and components. Its
// default of 7 shows whether a missing key leaves a member untouched.
struct Saved {
    static void Describe(Fields<Saved>& fields) {
        fields.Add("big", &Saved::big);
        fields.Add("ratio", &Saved::ratio);
        fields.Add("flavour", &Saved::flavour);
        fields.Add("names", &Saved::names);
    }

    int64_t big = 7;
    float ratio = 0;
    Flavour flavour = Flavour::Plain;
    std::vector<std::string> names;
};

class Content : public Stage {
protected:
    Content() {
        classes.Add<Recipe, Gadget, LabelledGadget>();
        // With the default parameters, rise is 4 / 2 = 2, the steps stand at heights 2 and 4, and
        // Top is at half the size, (1, 2, 3). Top's peer is its parent, the object that carries
        // the outer Gadget.
        WriteContent("Kit/Test.yaml", R"(entries:
  Stairs:
    params: {size: [2, 4, 6], steps: 2}
    let: {rise: $size.y / $steps}
    Gadget: {power: 5, part: Top}
    children:
      - {repeat: $steps, name: "Step ${i}", at: [0, ($i + 1) * $rise, -$i]}
      - {name: Top, at: $size / 2, Gadget: {peer: ..}}
)");
    }
};

}  // namespace

TEST_F(Content, EachUseOfATemplateHasItsOwnParametersOverridesAndReferences) {
    // Stairs and Bare share the same parameters but not the same overrides, so a result kept per
    // set of parameters and then altered would show up in the other. Tall changes the parameters
    // as well.
    Load(R"(
- {use: Kit/Test/Stairs}
- use: Kit/Test/Stairs
  name: Tall
  steps: 4
  size: [2, 8, 6]
  Gadget: {peer: Stairs}
  override: {Top: {Gadget: false, tag: Summit}, Step 0: false}
- {use: Kit/Test/Stairs, name: Bare, override: {Top: {Gadget: false}, Step 1: {tag: Loose}}}
)");
    const Gadget& plain = Get<Gadget>("Stairs");
    const Gadget& tall = Get<Gadget>("Tall");
    EXPECT_EQ(plain.part->Position(), Vector3(1, 2, 3));
    ASSERT_TRUE(plain.part->Get<Gadget>()) << "a use with the same parameters changed another's";
    EXPECT_EQ(plain.part->Get<Gadget>()->peer, &plain);
    EXPECT_EQ(Find("Stairs").Find("Step 1")->Tag(), "");
    EXPECT_EQ(Find("Bare").Find("Step 1")->Tag(), "Loose");
    EXPECT_FALSE(Get<Gadget>("Bare").part->Get<Gadget>());
    // The use adds a peer to the template's Gadget, and the two are merged field by field, so the
    // template's power of 5 remains.
    EXPECT_EQ(tall.power, 5);
    EXPECT_EQ(tall.peer, &plain);
    EXPECT_EQ(tall.part->Tag(), "Summit");
    EXPECT_FALSE(tall.part->Get<Gadget>());
    EXPECT_FALSE(Find("Tall").Find("Step 0"));
    // Here rise is 8 / 4 = 2, so the step with index 3 is at (3 + 1) * 2 = 8.
    EXPECT_EQ(Find("Tall").Find("Step 3")->Position(), Vector3(0, 8, -3));
}

TEST_F(Content, RecordsAndTemplatesLoadOnceAndMayReferToEachOther) {
    // Cake takes its 4 servings from Tea and replaces the other two fields. The two records refer
    // to each other, so loading has to cope with a circle.
    WriteContent("Test/Recipes.yaml", R"(entries:
  Tea: {record: Recipe, servings: 4, goesWith: Test/Recipes/Cake}
  Cake: {use: Test/Recipes/Tea, flavour: Sweet, goesWith: Test/Recipes/Tea}
)");
    WriteContent("Test/Robot.yaml", "LabelledGadget: {label: 7, recipe: Test/Recipes/Cake, spare: Test/Robot}");

    // The template holds itself as its spare. The second copy is made from that spare and is named
    // after the template, with "(Clone)" added once.
    const Gadget& robot = Resources::LoadTemplate<Gadget>("Test/Robot").Instantiate().spare.Instantiate();
    EXPECT_EQ(robot.Object().Name(), "Robot(Clone)");
    EXPECT_EQ(robot.recipe->servings, 4);
    EXPECT_EQ(robot.recipe->flavour, Flavour::Sweet);
    EXPECT_EQ(robot.recipe->goesWith->goesWith, robot.recipe);
    EXPECT_EQ(Scene::ObjectCount(), 2) << "a prototype is outside the scene";
    // A missing path and a record asked for as a template both give an empty result and do not
    // throw.
    EXPECT_FALSE(Resources::Load<Recipe>("Test/Nothing") || Resources::LoadTemplate<Gadget>("Test/Recipes/Tea"));

    Recipe* loaded = nullptr;
    // The address is passed as a parameter because a coroutine keeps copies of its parameters,
    // while a lambda's captures live in the lambda object and can be gone when it resumes.
    const auto load = [](Recipe** out) -> Routine {
        *out = co_await Resources::LoadAsync<Recipe>("Test/Recipes/Cake");
    };
    Scene::Create("Host").Add<Gadget>().StartRoutine(load(&loaded));
    // Even a record that is already loaded arrives no earlier than the next step, and it is then
    // the same object.
    EXPECT_FALSE(loaded);
    Step();
    EXPECT_EQ(loaded, robot.recipe);
}

TEST_F(Content, AnEventCallsTheOperationsBoundToIt) {
    Load(R"(
- name: Switch
  Gadget:
    onUse:
      - {target: Motor, call: LabelledGadget.Boost}
      - {target: Motor, call: LabelledGadget.Boost, with: 10}
      - {target: Motor, call: SetActive, with: false}
- {name: Motor, LabelledGadget: {label: M}}
)");
    // The first binding has no value of its own and passes on the raised 0.5; the second passes
    // its fixed 10. Power goes from 1 to 1.5 to 11.5, and the third binding switches the object
    // off.
    Get<Gadget>("Switch").onUse.Raise(0.5f);
    EXPECT_EQ(Get<Gadget>("Motor").power, 11.5f);
    EXPECT_FALSE(Find("Motor").ActiveSelf());
}

TEST_F(Content, AFaultNamesItsFileLineAndField) {
    const std::pair<const char*, const char*> faults[] = {
        {"Gizmo: {}", "Gizmo: unknown component class"},
        {"Gadget: {speed: 1}", "Gadget.speed: unknown field"},
        {"Gadget: {power: high}", "Gadget.power: expected a number"},
        {"Gadget: {power: -1}", "Gadget.power: must be at least 0"},
        {"LabelledGadget: {}", "LabelledGadget.label: is required"},
        {"Gadget: {part: Nowhere}", "Gadget.part: no object"},
        {"Gadget: {part: Twin}\nchildren: [{name: Twin}, {name: Twin}]", "Gadget.part: several objects"},
        {"Gadget: {peer: Bare}\nchildren: [{name: Bare}]", "Gadget.peer: \"Bare\" is no Gadget"},
        {"Gadget: {recipe: No/Such}", "Gadget.recipe: no Recipe"},
        {"Gadget: {recipe: {flavour: Sour}}", "Recipe.flavour: expected one of Plain, Sweet"},
        {"Gadget: {recipe: {servings: 1.5}}", "Recipe.servings: expected a whole number"},
        {"Gadget: {spare: ../../etc/passwd}", "Gadget.spare: no template"},
        {"Gadget: {onUse: [{target: ., call: Gadget.Fly}]}", "Gadget.onUse: Faulty has no operation"},
        {"use: A/Faulty", "use: A/Faulty uses itself"},
        {"at: [1, 2]", "at: expected 3 numbers"},
        {"at: [$x, 0, 0]", "$x: is no parameter"},
        {"name: Again", "name: is given twice"},
        {"tag: a: b", "illegal map value"},
        {"Gadget: {peers: [., ~]}", "Gadget.peers: may not hold none"},
        {"children: [{repeat: 2.5}]", "repeat: expected a whole count"},
        {"tag: \"caf\xC3\"", "is no UTF-8 text"},
        {"--- {name: Other}", "a file holds one document"},
    };
    for (const auto& [yaml, message] : faults) {
        WriteContent("A/Faulty.yaml", std::string{"name: Faulty\n"} + yaml);
        // Each row rewrites the same path, so the program is started again to read the new text.
        Relaunch();
        EXPECT_THAT([] { ContentSurvey{}.Run(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(std::string{"A/Faulty.yaml:2: "} + message)));
    }
}

TEST_F(Content, AListOfReferencesHoldsNoneOnlyWhereItsFieldAllows) {
    Load("- {name: Rack, Gadget: {slots: [~, Kit/Test/Stairs, ~]}}");
    // Empty entries keep their places, so a slot's index stays meaningful: the stairs are at 1,
    // between two empty slots.
    const std::vector<Template<Gadget>>& slots = Get<Gadget>("Rack").slots;
    ASSERT_EQ(slots.size(), 3);
    EXPECT_TRUE(!slots[0] && slots[1] && !slots[2]);
}

namespace {

/// Of this thread alone, so that what other programs do on the machine counts for little.
double ProcessorSeconds() {
    timespec time{};
    // Counts processor time used by the calling thread; waiting adds nothing, nor does work done
    // on other threads.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

// A lookup by key that walked the whole map once made a file of many records slow to read, and a template's component
// of 60,000 fields take half a minute to merge with its user's. What is measured is how the time grows with eight
// times the entries: about eight times, where walking the map made it over thirty.
TEST_F(Content, ManyEntriesAreReadAndMergedInTimeThatGrowsWithThem) {
    const auto records = [this](int count) {
        std::string file = "entries:\n";
        // i % 9 + 1 stays within the permitted 1 to 9 servings, and lets the last record be
        // checked against its own number.
        for (int i = 0; i < count; ++i) file += fmt::format("  R{}: {{record: Recipe, servings: {}}}\n", i, i % 9 + 1);
        WriteContent(fmt::format("Test/Many{}.yaml", count), file);
        ContentSurvey{}.Visit(fmt::format("Test/Many{}", count));
        EXPECT_EQ(Resources::Load<Recipe>(fmt::format("Test/Many{}/R{}", count, count - 1))->servings,
                  (count - 1) % 9 + 1);
    };
    const auto merged = [this](int count) {
        std::string own, users;
        // The template's names start with f and the user's with u, so no two coincide and the
        // merged component has twice the count. Gadget knows none of them, so the visit has to end
        // in an error, which names the template's first field.
        for (int i = 0; i < count; ++i) {
            own += fmt::format("f{}: 0, ", i);
            users += fmt::format("u{}: 0, ", i);
        }
        WriteContent(fmt::format("Kit/Wide{}.yaml", count), "Gadget: {" + own + "}");
        WriteContent(fmt::format("Scenes/Wide{}.yaml", count),
                     fmt::format("- {{use: Kit/Wide{}, Gadget: {{{}}}}}", count, users));
        EXPECT_THAT([count] { ContentSurvey{}.Visit(fmt::format("Scenes/Wide{}", count)); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("Gadget.f0: unknown field")));
    };
    const std::pair<const char*, std::function<void(int)>> cases[] = {{"records", records}, {"merged", merged}};
    for (const auto& [what, work] : cases) {
        work(10);  // so that what is made once counts in neither
        double seconds[2];
        for (const int part : {0, 1}) {
            const double started = ProcessorSeconds();
            work(part == 0 ? 12'500 : 100'000);
            seconds[part] = ProcessorSeconds() - started;
        }
        // Eight times the entries should take about eight times as long; 24 leaves room for noise
        // and still lies below the thirtyfold growth of a walk through the map.
        EXPECT_LT(seconds[1], 24 * seconds[0]) << what << ": " << seconds[0] << " s, then " << seconds[1] << " s";
    }
}

TEST_F(Content, JsonKeepsEveryDigitAndRefusesWhatIsNotTheRecord) {
    // The large number has more digits than a double can hold, so it survives only if read as a
    // 64-bit integer. An enum is stored as its number: 1 is Sweet.
    const std::string text = R"({"big":-8585088448854775807,"ratio":0.1,"flavour":1,"names":["a\"b"]})";
    EXPECT_EQ(Json::Write(Json::Read<Saved>(text).value()), text);
    // A key that the structure does not have is ignored, and members without a key keep their
    // defaults.
    EXPECT_EQ(Json::Read<Saved>(R"({"unknown": 1})").value().big, 7);
    // Besides wrong shapes and types, this covers an enum number past the last value, a ratio
    // beyond the range of float, and 100,000 open brackets, which must be refused without running
    // out of stack.
    for (const std::string& bad :
         {std::string{"{"}, std::string{"[]"}, std::string{R"({"big":"1"})"}, std::string{R"({"flavour":2})"},
          std::string{R"({"ratio":1e99})"}, std::string(100'000, '[')}) {
        EXPECT_FALSE(Json::Read<Saved>(bad)) << bad.substr(0, 20);
    }
}

TEST_F(Content, SettingsAreOverriddenKeyByKeyAndAMisspeltOneIsAnError) {
    UseSettings("application: {productName: Other}");
    EXPECT_EQ(Application::ProductName(), "Other");
    // The override names only the product, so the identifier keeps the value from the game's own
    // settings.
    EXPECT_EQ(Application::Identifier(), "com.lumo.parkour");

    UseSettings("application: {product: Other}");
    // The misspelt key is found when the settings are read, and the error gives its line in the
    // overriding file.
    EXPECT_THAT([] { Settings::Tree(); },
                testing::ThrowsMessage<ContentError>(HasSubstr(":1: product: unknown setting")));
}

TEST_F(Content, AWrongSettingStopsTheStartNamingItsKey) {
    // The addresses differ by setting: connectivity accepts http and https only, while remote
    // values may also come from a file. "%2E%2E" is ".." in percent encoding, and is refused as
    // the plain form is.
    const std::pair<const char*, const char*> wrong[] = {
        {"store: {host: [a, b]}", "store.host: expected a text"},
        {"store: {host: ''}", "store.host: may not be empty"},
        {"application: {identifier: ''}", "application.identifier: may not be empty"},
        {"remoteValues: {timeout: 0}", "remoteValues.timeout: must be positive"},
        {"remoteValues: {maxBytes: 1e12}", "remoteValues.maxBytes: expected a whole number"},
        {"adverts: {Mediation: {BannerPosition: Sideways}}", "adverts.Mediation.BannerPosition: expected one of"},
        {"adverts: {Mediation: {SdkKey: {}}}", "adverts.Mediation.SdkKey: expected a text"},
        {"connectivity: {url: [x]}", "connectivity.url: expected a text"},
        {"connectivity: {url: 'file:../outside.json'}", "connectivity.url: must be an http or https address"},
        {"remoteValues: {url: ../outside.json}", "remoteValues.url: must be an http, https or file address"},
        {"remoteValues: {url: 'file:%2E%2E/outside.json'}", "remoteValues.url: must be"},
        {"remoteValues: {url: 'ftp://example.com/values'}", "remoteValues.url: must be"},
        {"spreadsheets: {url: {}}", "spreadsheets.url: expected a text"},
    };
    for (const auto& [yaml, message] : wrong) {
        UseSettings(yaml);
        EXPECT_THAT([] { Game::Start(); }, testing::ThrowsMessage<ContentError>(HasSubstr(message))) << yaml;
    }

    // With no overriding file, the settings.yaml in the content is itself at fault. It has no
    // other file to be compared with, so a surplus key is noticed because no class reads it.
    options.settingsFile.clear();
    WriteContent("settings.yaml", "application: {identifier: a, productName: b, version: c}\nextra: 1\n");
    Relaunch();
    EXPECT_THAT([] { Game::Start(); }, testing::ThrowsMessage<ContentError>(HasSubstr("extra: is read by no class")));
}
