/*
 * Checks how sprites and text get from files to the screen. The sprite tests either draw a scene
 * and compare the colours of single points, or ask the atlas for regions directly and count how
 * often it calls the painter they hand it. The atlas reckons time in frames, so the calls to Step
 * between two finds are part of what is checked: without one, both belong to the same frame. The
 * lettering tests mostly look at the layout alone, which needs no scene.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/render/atlas.h"

#include "engine/content/survey.h"
#include "engine/render/draw_list.h"
#include "engine/render/flat_renderers.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_portrait.h"
#include "picture.h"

namespace {

using Sprites = Picture;
using Lettering = Picture;

// A blue picture of 40 by 20 units whose upper left quarter has the other colour, so that a flip
// in either direction shows at a single point. The size comes solely from the attributes; without
// any the file has none, which the test of faulty files relies on.
std::string Svg(std::string_view attributes, std::string_view topColor = "#f00") {
    return fmt::format(R"(<svg stroke-width="3" {}><rect width="40" height="20" fill="#00f"/>)"
                       R"(<rect width="20" height="10" fill="{}"/></svg>)",
                       attributes, topColor);
}

TEST_F(Sprites, AreUprightAndKeepTheirProportions) {
    WriteContent("Flag.svg", Svg(R"(viewBox="0 0 40 20" data-slice="1 2 3 4")"));
    Load("- {at: [0, 0, 5], SpriteRenderer: {sprite: Flag, size: 4}}");
    EXPECT_EQ(First<SpriteRenderer>().GetSprite()->NativeSize(), Vector2(40, 20));
    EXPECT_EQ(First<SpriteRenderer>().GetSprite()->Border(), Vector4(1, 2, 3, 4));
    EXPECT_THAT(SeenAt({-1.9f, 0.9f, 5}), IsNear(Red, 0.02f));
    EXPECT_THAT(SeenAt({1.9f, 0.9f, 5}), IsNear(Blue, 0.02f));
    EXPECT_THAT(SeenAt({-1.9f, -0.9f, 5}), IsNear(Blue, 0.02f));
    // Four wide, the picture is two high and ends at y = 1. Red and blue have no green in them, so
    // green here means sky; a picture stretched to a square would cover this point.
    EXPECT_GT(SeenAt({-1, 1.2f, 5}).g, 0.5f);
}

TEST_F(Sprites, KnowWhetherTheirMiddleSliceHidesWhatIsBehind) {
    const std::pair<const char*, bool> cases[] = {
        {"Sprites/UI/Panel", true},    {"Sprites/UI/Rounded", true}, {"Sprites/UI/Frame", false},
        {"Sprites/UI/Hole", false},    {"Sprites/UI/Ribbon", false}, {"Sprites/UI/Flash", false},
        {"Sprites/Icons/Star", false},
    };
    for (const auto& [name, opaque] : cases) EXPECT_EQ(Resources::Load<Sprite>(name)->MiddleIsOpaque(), opaque) << name;
    // Opaque to within a native unit of the middle slice is not enough: filtering reaches that far.
    WriteContent("Edge.svg", R"(<svg width="30" height="30" data-slice="10 10 10 10">)"
                             R"(<rect x="9.5" y="9.5" width="11" height="11" fill="#fff"/></svg>)");
    // The middle slice runs from 10 to 20 and the white from 9.5 to 20.5, half a unit more on each
    // side.
    EXPECT_FALSE(Resources::Load<Sprite>("Edge")->MiddleIsOpaque());
}

TEST_F(Sprites, APortraitFitsItsModelAndAddsNothingToTheScene) {
    WriteContent("Totem.yaml", R"(
MeshRenderer: {size: 0.2, at: [1, 2.2, 0], color: "#FF0000", glow: 1}
children:
  - {name: Base, at: [1, 2, 0], MeshRenderer: {size: 0.2, color: "#0000FF", glow: 1}}
  - {name: Hidden, active: false, MeshRenderer: {size: 3}})");
    // The two boxes together are 0.4 high and 0.2 wide, so fitted into a size of 4 the red one
    // fills the upper half and the blue one the lower, with nothing 1.5 to the side. The hidden
    // child is 3 in size: counted in, it would shrink both to specks.
    Load("- {at: [0, 0, 5], SpriteRenderer: {sprite: {record: ModelPortrait, model: Totem, angles: 0}, size: 4}}");
    EXPECT_THAT(SeenAt({0, 1.4f, 5}), IsNear(Red, 0.15f));
    EXPECT_THAT(SeenAt({0, -1.4f, 5}), IsNear(Blue, 0.15f));
    EXPECT_GT(SeenAt({1.5f, 1, 5}).g, 0.5f);
    EXPECT_EQ(Scene::FindFirst<MeshRenderer>(true), nullptr);
}

TEST_F(Sprites, FaultyFilesAreContentErrors) {
    // In turn: nothing at all, a file cut off, a picture without a size, a slice of two numbers
    // instead of four, and borders that add up to 60 in a picture of 40 by 20.
    const std::string faulty[] = {"", "<svg width='4' height='4'><rect", Svg(""),
                                  Svg(R"(width="40" height="20" data-slice="1 2")"),
                                  Svg(R"(width="40" height="20" data-slice="30 0 30 0")")};
    for (size_t i = 0; i < std::size(faulty); ++i) {
        WriteContent(fmt::format("Bad{}.svg", i), faulty[i]);
        EXPECT_THROW(Resources::Load<Sprite>(fmt::format("Bad{}", i)), ContentError) << faulty[i];
    }
}

TEST_F(Sprites, StayRightWhenTheAtlasFillsUpInTheMiddleOfAFrame) {
    WriteContent("First.svg", Svg(R"(width="40" height="20")", "#0f0"));
    Load("- {at: [0, 0, 5], SpriteRenderer: {sprite: First, size: 4}}");

    struct Glutton : Renderer {
        void Submit(DrawList& list) override { list.AddQuads(*this, {{0, 0, 1}, 1}, BlendQueue()); }
        void DrawQuads(QuadBatch&, const View&) const override {
            const Bitmap white{glm::ivec2{250}, std::vector(250 * 250, glm::u8vec4{255})};
            // Four pictures of 500 a side make a quarter of the atlas, so it holds 16 of them at
            // most; these 150 of 250 have the area of 37. They are asked for while quads are being
            // drawn, when a sprite may already have its place in the atlas.
            for (int i = 0; i < 150; ++i) Subsystem<Atlas>().Find({InstanceId(), i}, [&] { return white; });
        }
    };
    Find("Eye").Add<Glutton>();
    for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(SeenAt({-1, 0.5f, 5}), IsNear(Green, 0.02f));
}

TEST_F(Sprites, ABillboardFadesOutNearTheEye) {
    WriteContent("Green.svg", Svg(R"(width="40" height="20")", "#0f0"));
    Load("- {name: Tag, at: [0, 0, 5], SpriteRenderer: {sprite: Green, size: 0.4, billboard: true}}");
    const Vector3 behind = SeenAt({10, 0, 5});
    EXPECT_THAT(SeenAt({-0.05f, 0.05f, 5}), IsNear(Green, 0.02f));

    Find("Tag").SetPosition({0, 0, 2.25f});
    // The points move towards the middle as the tag comes nearer, so they stay in its upper left
    // quarter and at about the same pixel. The tag is whole at 5, half faded at 2.25 and gone at
    // 1.2.
    EXPECT_THAT(SeenAt({-0.02f, 0.02f, 2.25f}), IsNear((Green + behind) / 2.0f, 0.05f));
    Find("Tag").SetPosition({0, 0, 1.2f});
    EXPECT_THAT(SeenAt({-0.01f, 0.01f, 1.2f}), IsNear(behind, 0.02f));
}

TEST_F(Sprites, OfMixedSizesShareTheAtlasUntilItIsFull) {
    // The loading screen's pictures, which together cover a quarter of the atlas.
    const glm::ivec2 sizes[] = {{16, 256},  {256, 119}, {192, 89},  {320, 148}, {512, 237}, {768, 768},
                                {192, 167}, {96, 96},   {321, 278}, {160, 160}, {64, 64},   {280, 320}};
    Atlas& atlas = Subsystem<Atlas>();
    int fillings = 0;
    atlas.OnFull.Subscribe(this, [&] { ++fillings; });
    const auto paint = [](glm::ivec2 size) { return Bitmap{size, std::vector(size.x * size.y, glm::u8vec4{255})}; };
    for (int i = 0; i < std::ssize(sizes); ++i) atlas.Find({InstanceId(), i}, [&] { return paint(sizes[i]); });
    EXPECT_EQ(fillings, 0);

    // Numbers from 100 on do not meet the twelve before. Eighty pictures of 500 a side are five
    // times what the atlas holds, and with no Step in between they all belong to one frame.
    for (int i = 0; i < 80; ++i) atlas.Find({InstanceId(), 100 + i}, [&] { return paint({500, 500}); });
    EXPECT_GT(fillings, 0);
}

TEST_F(Sprites, ThatGrowArePaintedAgainOnlyOnceTheirSizeHolds) {
    Atlas& atlas = Subsystem<Atlas>();
    std::vector<int> painted;
    const auto find = [&](int side) {
        return atlas.Find({InstanceId()}, side, [&](int at) {
            painted.push_back(at);
            return Bitmap{glm::ivec2{at}, std::vector(at * at, glm::u8vec4{255})};
        });
    };
    // side asked for in each frame, the side drawn
    const std::pair<int, int> frames[] = {
        {96, 96},   {112, 96},  {128, 96},  {160, 160}, {192, 160}, {224, 160}, {224, 160}, {224, 160}, {224, 160},
        {224, 160}, {224, 160}, {224, 224}, {192, 224}, {160, 160}, {160, 160}, {96, 96},   {112, 160},
    };
    // Nothing is near enough to stand in for 160 in frame 3, so it is painted at once, whereas 128
    // makes do with 96. 224 is asked for from frame 5 on and painted in frame 11, after holding
    // for six. At the end 112 is drawn with 160 and not with the nearer 96: of two that will do,
    // the larger is taken.
    for (size_t frame = 0; frame < std::size(frames); ++frame) {
        Step();
        EXPECT_EQ(find(frames[frame].first).side, frames[frame].second) << "in frame " << frame;
    }
    EXPECT_THAT(painted, testing::ElementsAre(96, 160, 224));

    // What was not shown in the frame before is painted at once, at every size it is shown in, as is what has nothing
    // near its size.
    Step(2);
    // The paintings at 96 and 160 could have stood in for 128, had a find come in the frame
    // before.
    EXPECT_EQ(find(128).side, 128);
    EXPECT_EQ(find(192).side, 192);
    Step();
    EXPECT_EQ(find(384).side, 384);
}

TEST_F(Sprites, ASizeThatHeldIsPaintedOnAnotherThreadAndShownAtAFixedFrame) {
    Atlas& atlas = Subsystem<Atlas>();
    // What paints on another thread may outlive this test, so it holds its own record.
    struct Record {
        const std::thread::id drawing = std::this_thread::get_id();
        std::mutex guard;
        std::vector<std::pair<int, bool>> painted;  // the side, and whether on the thread that draws
    };
    const auto record = std::make_shared<Record>();
    const auto paint = [record](int at) {
        const std::lock_guard lock{record->guard};
        record->painted.emplace_back(at, std::this_thread::get_id() == record->drawing);
        return Bitmap{glm::ivec2{at}, std::vector(at * at, glm::u8vec4{255})};
    };
    // The pause makes painting outlast quick frames, so a size shown as soon as its pixels were
    // ready would turn up at a frame that varies from run to run.
    const auto slowly = [paint](int at) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return paint(at);
    };
    // The sketch tells the size at once and carries the painting as a function to be called later.
    // It copies what it captures, since that call may come after these locals are gone.
    const auto anywhere = [slowly](int at) { return Atlas::Sketch{glm::ivec2{at}, {}, [=] { return slowly(at); }}; };
    const auto find = [&](int side) { return atlas.Find({InstanceId()}, side, paint, anywhere).side; };
    const auto painted = [record] {
        const std::lock_guard lock{record->guard};
        return record->painted;
    };

    Step();
    EXPECT_EQ(find(96), 96);  // nothing stands in for it
    std::vector<int> shown;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        shown.push_back(find(112));
    }
    // Six frames to hold, two more to paint, however long that takes.
    EXPECT_THAT(shown, testing::ElementsAre(96, 96, 96, 96, 96, 96, 96, 96, 112, 112));
    EXPECT_THAT(painted(), testing::ElementsAre(testing::Pair(96, false), testing::Pair(112, false)));

    // A size given up while it is painted is never shown, and one that has nothing near it is shown at once: painted
    // elsewhere, and in the atlas by the time anything is drawn with it.
    for (const int side : {128, 128, 128, 128, 128, 128, 128, 144, 144, 144}) {
        Step();
        // Seven frames of 128 are enough to hold, but the ninth would be the first to show it;
        // three of 144 are too few even to hold.
        EXPECT_EQ(find(side), 112) << side;
    }
    Step();
    EXPECT_EQ(find(384), 384);
    // Getting the texture has to wait for the 384, whose painting takes at least 60 ms: the next
    // line expects it to be done.
    atlas.GetTexture();
    EXPECT_THAT(painted(), testing::Contains(std::pair(384, false)));
    EXPECT_THAT(painted(), testing::Not(testing::Contains(testing::Pair(testing::_, true))));

    // Shown at two sizes in each frame, the picture is painted at both.
    std::vector<std::pair<int, int>> both;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        both.emplace_back(find(448), find(320));
    }
    // 384 stands in for both sizes until they change over in the ninth frame, as 112 did above.
    EXPECT_EQ(both[7], std::pair(384, 384));
    EXPECT_EQ(both[8], std::pair(448, 320));
}

TEST_F(Sprites, OfTheGameArePaintedAtTheSizeTheyTellBeforehand) {
    int sprites = 0;
    ContentSurvey survey;
    survey.onObjects = [](const std::string&, std::span<const SceneObject* const>) {};
    survey.onAsset = [&sprites](const Asset& asset) {
        const auto* sprite = dynamic_cast<const Sprite*>(&asset);
        if (!sprite || dynamic_cast<const ModelPortrait*>(sprite)) return;
        ++sprites;
        // With such sides the other side of a picture often comes out as a fraction, where the
        // size told and the size painted could be rounded differently.
        for (const int side : {9, 37, 100, 333}) {
            EXPECT_EQ(sprite->Paint(side).size, sprite->PaintedSize(side)) << sprite->Path() << " at " << side;
        }
    };
    survey.Run();
    // Keeps the test from passing on a survey that comes across no sprites.
    EXPECT_GT(sprites, 50);
}

TEST_F(Sprites, NeededAtOnceArePaintedSideBySideAndWrittenInBeforeTheyAreDrawn) {
    Shot();  // for a texture to read back
    Atlas& atlas = Subsystem<Atlas>();
    // Each waits a while, at most, for as many as the atlas paints at once to be painting: painted one after another,
    // none would meet the rest.
    struct Meeting {
        std::mutex guard;
        std::condition_variable arrival;
        // Counts arrivals and never goes down, so a painter that wakes late still finds the full
        // number.
        int painting = 0;
        bool met = false;
    };
    const auto meeting = std::make_shared<Meeting>();
    const auto paint = [meeting](int item, glm::ivec2 size) {
        // Waiting lets go of the guard, without which the next painter could not come in to be
        // counted. The last to arrive finds the number complete and does not wait.
        std::unique_lock lock{meeting->guard};
        ++meeting->painting;
        meeting->arrival.notify_all();
        // Long enough for a busy machine to start every thread; one after another, they never meet.
        meeting->met |= meeting->arrival.wait_for(lock, std::chrono::seconds(30),
                                                  [&] { return meeting->painting == Atlas::Painters; });
        Bitmap bitmap{size};
        for (int i = 0; i < size.x * size.y; ++i) bitmap.pixels.emplace_back(item * 50, i % size.x, i / size.x, 255);
        return bitmap;
    };
    // The last is painted a pixel narrower than it said: its last column is repeated.
    const auto told = [](int item) { return glm::ivec2{40 + item, 20}; };
    const auto painted = [&](int item) { return told(item) - glm::ivec2{item == Atlas::Painters - 1, 0}; };
    std::vector<Atlas::Region> regions;
    Step();
    for (int item = 0; item < Atlas::Painters; ++item) {
        const auto anywhere = [=](int) {
            return Atlas::Sketch{told(item), {}, [=] { return paint(item, painted(item)); }};
        };
        // The painter for the drawing thread throws, so the test fails if the atlas falls back on
        // it.
        regions.push_back(atlas.Find(
            {InstanceId(), item}, 64, [](int) -> Bitmap { throw std::logic_error{"here"}; }, anywhere));
    }
    const Texture& texture = atlas.GetTexture();
    EXPECT_TRUE(meeting->met);
    for (int item = 0; item < Atlas::Painters; ++item) {
        const glm::ivec2 size = told(item), corner = glm::round(regions[item].uv.position * float{Atlas::Side});
        EXPECT_EQ(glm::ivec2(regions[item].size), size);
        const std::vector<glm::u8vec4> pixels = texture.Read(corner, size);
        for (int i = 0; i < size.x * size.y; ++i) {
            // A picture told as 43 wide and painted 42 wide has columns 0 to 41, and column 42 is
            // expected to show column 41 again.
            const glm::u8vec4 expected(item * 50, std::min(i % size.x, painted(item).x - 1), i / size.x, 255);
            ASSERT_EQ(pixels[i], expected) << item << " at " << i % size.x << ", " << i / size.x;
        }
    }
}

TEST_F(Sprites, DrawnAtANeighbouringSizeShowTheWholePictureAndNoMore) {
    WriteContent("Flag.svg", Svg(R"(width="40" height="20")"));
    const Sprite& flag = *Resources::Load<Sprite>("Flag");
    Step();
    // The widths asked for next are a sixth more and a sixth less, near enough for this painting
    // to stand in. A rectangle scaled along with them would take in neighbours at 112 and cut the
    // picture off at 80.
    const Rect painted = flag.AtlasUv({96, 48});
    for (const float width : {112, 80}) {
        Step();
        EXPECT_EQ(flag.AtlasUv({width, width / 2}), painted) << width;
    }
}

TEST_F(Sprites, MakeRoomFromWhatWasNotDrawnLately) {
    Shot();  // for a texture to read back
    Atlas& atlas = Subsystem<Atlas>();
    int fillings = 0;
    atlas.OnFull.Subscribe(this, [&] { ++fillings; });
    int paints = 0;
    // Every row and column of each picture differs, which shows a row moved to the wrong place.
    const auto paint = [](int item, int side) {
        Bitmap bitmap{glm::ivec2{side}};
        for (int i = 0; i < side * side; ++i) bitmap.pixels.emplace_back(item, i / side % 251, i % side % 251, 255);
        return bitmap;
    };
    const auto find = [&](int item, int side) {
        return atlas.Find({InstanceId(), item}, [&] {
            ++paints;
            return paint(item, side);
        });
    };
    // Each frame shows a new set of pictures that together cover a quarter of the atlas, and an old one.
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        // Twelve sets of a quarter are three times the atlas, so older sets must give way without
        // it counting as full. Number 200 comes in each frame and is painted once, which makes 12
        // * 4 + 1 = 49.
        for (int i = 0; i < 4; ++i) find(frame * 10 + i, 500);
        find(200, 50);
    }
    EXPECT_EQ(fillings, 0);
    EXPECT_EQ(paints, 12 * 4 + 1);

    // What the last two frames have shown is moved to make room, and not painted again.
    Step();
    find(200, 50);
    // Forty pictures of 250 take the area of ten of 500, and the four shown again bring that to 14
    // of the 16 that fit. Those four are from the last frame of the loop, 11 * 10 + i.
    for (int i = 0; i < 40; ++i) find(2000 + i, 250);
    for (int i = 0; i < 4; ++i) find(110 + i, 500);
    EXPECT_EQ(paints, 12 * 4 + 1 + 40);
    for (const auto& [item, side] : {std::pair{200, 50}, {110, 500}, {113, 500}}) {
        // Found anew, since a region handed out before the move would tell the old place.
        const glm::ivec2 corner = glm::round(find(item, side).uv.position * float{Atlas::Side});
        EXPECT_EQ(atlas.GetTexture().Read(corner, glm::ivec2{side}), paint(item, side).pixels) << item;
    }
    EXPECT_EQ(paints, 12 * 4 + 1 + 40);
}

TEST_F(Sprites, AreFramedByTheirOwnEdges) {
    Shot();  // for a texture to read back
    Atlas& atlas = Subsystem<Atlas>();
    for (const glm::ivec2& size : {glm::ivec2{3, 2}, glm::ivec2{1, 1}, glm::ivec2{4, 1}}) {
        Bitmap bitmap{size};
        for (int i = 0; i < size.x * size.y; ++i) bitmap.pixels.emplace_back(i + 1, 0, 0, 255);
        const Rect uv = atlas.Find({InstanceId(), size.x * 10 + size.y}, [&] { return bitmap; }).uv;
        const glm::ivec2 corner = glm::round(uv.position * float{Atlas::Side}) - 1.0f;
        // Reads one pixel more on each side than the picture has. For 3 by 2 that is 5 by 4, and
        // the last of the 20, at (3, 2), must equal pixel (2, 1), whose red is 6. Filtering at an
        // edge thus meets the picture's own colour and not a neighbour's.
        const std::vector<glm::u8vec4> framed = atlas.GetTexture().Read(corner, size + 2);
        for (int y = -1; y <= size.y; ++y) {
            for (int x = -1; x <= size.x; ++x) {
                const glm::ivec2 inside = glm::clamp(glm::ivec2{x, y}, glm::ivec2{0}, size - 1);
                EXPECT_EQ(framed[(y + 1) * (size.x + 2) + x + 1], bitmap.pixels[inside.y * size.x + inside.x])
                    << size.x << "x" << size.y << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Sprites, ThatHidForAWhileOutlastThoseThatHidLonger) {
    Atlas& atlas = Subsystem<Atlas>();
    int paints = 0;
    // Three pictures fill a shelf, and three shelves the atlas.
    const auto show = [&](int first) {
        for (int item = first; item < first + 3; ++item) {
            atlas.Find({InstanceId(), item}, [&] {
                ++paints;
                return Bitmap{glm::ivec2{600}, std::vector(600 * 600, glm::u8vec4{255})};
            });
        }
    };
    show(0);
    Step(1000);
    show(10);
    Step(100);
    show(20);
    Step();
    show(30);
    show(10);
    // Four sets of three, each painted once. The fourth finds the atlas full and must take the
    // place of the first, hidden for some 1100 frames; had it taken the second's, the last show
    // would have made it 15.
    EXPECT_EQ(paints, 12);
}

// Writes the layout as one string with a bar wherever the height of the pen changes. Spaces have
// no glyph and leave no trace.
std::u32string Letters(const TextLayout& layout) {
    std::u32string letters;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) letters += '|';
        letters += layout.glyphs[i].code;
    }
    return letters;
}

TEST_F(Lettering, ReadsTagsAndMarksWhatIsNotUtf8) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"é€", U"é€"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xE2\x82z", U"\uFFFDz"},
        {"\xC0\x80\xED\xA0\x80\xE2", U"\uFFFD\uFFFD\uFFFD"},
        {"a<color=#f00>b</color>c", U"abc"},
        {"1<2<color=no>", U"1<2<color=no>"},
    };
    // A malformed sequence becomes one mark as a whole, not one for each byte: the six bytes of
    // the fourth case give three. A tag whose colour cannot be read stays as text.
    for (const auto& [text, letters] : cases) EXPECT_EQ(Letters(Font::Layout(text, 10)), letters);

    const TextLayout tagged = Font::Layout("<color=#f00>a<color=#00f>b</color>c</color>d", 10);
    // The inner closing tag brings back the outer red for c, and after the outer one d has no
    // colour of its own.
    EXPECT_EQ(tagged.glyphs[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(tagged.glyphs[3].color);
}

TEST_F(Lettering, ManyUnclosedTagsAreLaidOutInTimeThatGrowsWithThem) {
    // The quickest of a few tries at two sizes eight times apart, the try that a busy machine disturbed least. In
    // linear time the larger takes some nine times as long; were each opening to look to the end, over thirty times.
    const auto seconds = [](int openings) {
        std::string text;
        for (int i = 0; i < openings; ++i) text += "<color=";
        std::chrono::duration<double> quickest{1e9};
        for (int attempt = 0; attempt < 5; ++attempt) {
            const auto started = std::chrono::steady_clock::now();
            // Openings that are never closed are laid out as plain letters, so each of their seven
            // characters has a glyph.
            EXPECT_EQ(Font::Layout(text, 10).glyphs.size(), text.size());
            quickest = std::min<std::chrono::duration<double>>(quickest, std::chrono::steady_clock::now() - started);
        }
        return quickest.count();
    };
    const double small = seconds(20'000), large = seconds(160'000);
    EXPECT_LT(large, small * 20) << small << " s, then " << large << " s";
}

TEST_F(Lettering, WrapsAtSpacesAndAlignsItsLines) {
    const float width = Font::Layout("oo oo", 10).size.x;
    // A line exactly as wide as the limit still fits. In the next case the long word first moves
    // to a line of its own and is then broken where that line is full.
    EXPECT_EQ(Letters(Font::Layout("oo oo oo\no", 10, TextAlign::Left, width)), U"oooo|oo|o");
    EXPECT_EQ(Letters(Font::Layout("o oooooo", 10, TextAlign::Left, width)), U"o|oooo|oo");
    EXPECT_FLOAT_EQ(Font::Layout("a\n\nb", 10).size.y, 30 * Font::LineHeight);

    const TextLayout right = Font::Layout("oo\no", 10, TextAlign::Right);
    EXPECT_FLOAT_EQ(right.glyphs[2].pen.x, right.glyphs[1].pen.x);
}

TEST_F(Lettering, IsCentredInsideItsOutline) {
    Load("- {at: [0, 0, 5], WorldText: {text: I, fontSize: 4, color: red, outline: 0.1, outlineColor: blue}}");
    // Both sides of the middle are looked at, so a letter off centre in its outline fails on one
    // of them.
    for (const float y : {-1.2f, 1.2f}) EXPECT_THAT(SeenAt({0, y, 5}), IsNear(Red, 0.02f));
    for (const float y : {-1.6f, 1.6f}) EXPECT_THAT(SeenAt({0, y, 5}), IsNear(Blue, 0.02f));
    for (const float x : {-0.45f, 0.45f}) EXPECT_THAT(SeenAt({x, 0, 5}), IsNear(Blue, 0.02f));
}

}  // namespace
