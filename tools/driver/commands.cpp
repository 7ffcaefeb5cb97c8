/*
 * Turns a command line into an action on the Simulation and an answer as a Value. Execute reads
 * the first word, finds its handler in Commands and hands over the rest of the line. The handlers
 * read their arguments to the end before they act, so a malformed line changes nothing. Runtime
 * errors come back as an answer with "error", except a ContentError, which goes on to the caller.
 */
#include "driver/commands.h"

#include <map>

#include "data/data_manager.h"
#include "data/records/chapter_data.h"
#include "driver/arguments.h"
#include "driver/monkey.h"
#include "driver/simulation.h"
#include "driver/state.h"
#include "driver/tap.h"
#include "engine/content/fields.h"
#include "engine/platform/prefs.h"
#include "engine/render/markers.h"
#include "player/player.h"
#include "sdk/embedded_adverts.h"
#include "world/flow/gameplay_manager.h"

namespace {

// The commands that answer with this do not step the game: key and touch only queue their input,
// and a later command such as step has to run the frame that takes it in.
Value Done() { return Value::OfMap({{"ok", Value::OfFlag(true)}}); }

Value Step(Simulation& game, Arguments& arguments) {
    const int frames = arguments.Whole("a number of frames", 0, 100'000'000);
    arguments.End();
    for (int i = 0; i < frames; ++i) game.Step();
    return DescribeState(game);
}

Value State(Simulation& game, Arguments& arguments) {
    arguments.End();
    return DescribeState(game);
}

Value PressKey(Simulation&, Arguments& arguments) {
    const std::string name = arguments.Word("a key");
    const bool down = arguments.Choice({"down", "up"}) == 0;
    arguments.End();
    if (!IsKeyName(name)) throw CommandError("no key is called " + name);
    // A name can be known and still have no Key here; the command then succeeds without queuing
    // anything.
    if (const std::optional<Key> key = KeyFromName(name)) Input::QueueKey(*key, down);
    return Done();
}

Value MoveFinger(Simulation&, Arguments& arguments) {
    TouchEvent event;
    event.fingerId = arguments.Whole("a finger", 0, 1'000'000);
    // The index is cast as it is, so these words must keep the order of TouchEvent::Kind.
    event.kind = static_cast<TouchEvent::Kind>(arguments.Choice({"down", "move", "up"}));
    event.position.x = arguments.Number("x", -1e6, 1e6);
    event.position.y = arguments.Number("y", -1e6, 1e6);
    arguments.End();
    Input::QueueTouch(event);
    return Done();
}

Value Tap(Simulation& game, Arguments& arguments) {
    // One above the highest finger that touch accepts, so a tap never lifts a finger that touch
    // holds down.
    constexpr int SpareFinger = 1'000'001;
    std::string target = arguments.Word("Class.field");
    while (arguments.HasMore()) target += " " + arguments.Word("");
    const Vector2 point = FindTapPoint(target);
    // Down and up each get a frame of their own, so the game sees the press before the release.
    // The point is found first, so a failed lookup leaves no finger down.
    for (const auto kind : {TouchEvent::Kind::Down, TouchEvent::Kind::Up}) {
        Input::QueueTouch({kind, SpareFinger, point});
        game.Step();
    }
    return DescribeState(game);
}

Value Focus(Simulation&, Arguments& arguments) {
    const bool focused = arguments.Choice({"on", "off"}) == 0;
    arguments.End();
    Engine::Current().SetWindowFocus(focused);
    return Done();
}

Value ScriptAdverts(Simulation&, Arguments& arguments) {
    using enum Sdk::AdFormat;
    const Sdk::AdFormat format =
        std::array{Interstitial, Rewarded, AppOpen}[arguments.Choice({"interstitial", "rewarded", "aoa"})];
    // Cast by position, so the words must follow the order of AdOutcome; the formats above go
    // through an array instead and need only match that.
    const auto outcome = static_cast<Sdk::AdOutcome>(arguments.Choice({"finish", "close", "fail", "none"}));
    arguments.End();
    Subsystem<Sdk::EmbeddedAdverts>().SetOutcome(format, outcome);
    return Done();
}

Value Shot(Simulation& game, Arguments& arguments) {
    const std::string file = arguments.Word("a file");
    const bool markers = arguments.HasMore();
    // The index is of no use here; Choice is called to reject a word other than markers.
    if (markers) arguments.Choice({"markers"});
    arguments.End();
    Markers::SetVisible(markers);
    const GlSurface::Picture picture = game.Shot();
    Markers::SetVisible(false);
    // Markers are hidden again before saving, so a file that cannot be written does not leave them
    // on for later pictures.
    picture.SavePng(file);
    return Value::OfMap({{"file", Value::OfText(file)}});
}

Value ListPrefs(Simulation&, Arguments& arguments) {
    arguments.End();
    std::vector<Value::Entry> entries;
    for (const auto& [key, stored] : Prefs::All()) {
        entries.emplace_back(key, std::visit([]<class T>(const T& value) { return Codec<T>::Write(value); }, stored));
    }
    return Value::OfMap(std::move(entries));
}

Value TakeEvents(Simulation& game, Arguments& arguments) {
    arguments.End();
    // Handing over the list also empties it, so each event is reported once.
    return Value::OfMap({{"events", Value::OfList(std::exchange(game.events, {}))}});
}

Value CountClasses(Simulation& game, Arguments& arguments) {
    arguments.End();
    return Value::OfMap({{"classes", Codec<Census>::Write(game.census)}});
}

/// A command that comes before the loading screen has closed waits for that.
GameplayManager_VKT& StartedGame(Simulation& game) {
    if (!GameplayManager_VKT::Ins() || !GameplayManager_VKT::Ins()->IsInitialized()) game.tour.RegainControl();
    return *GameplayManager_VKT::Ins();
}

Value GoToRoom(Simulation& game, Arguments& arguments) {
    const std::string id = arguments.Word("a room's ID");
    arguments.End();
    GameplayManager_VKT& manager = StartedGame(game);
    // The room's ID serves for both lookups, first for its chapter and then for the room within
    // it.
    RoomData_VKT* room = DataManagerC_VKT::Ins()->Worlds->FindChapter(id).GetData(id);
    if (!room) throw CommandError("no room is called " + id);
    manager.Go(*room);
    game.whereabouts.Look();
    game.tour.Forget();
    return DescribeState(game);
}

Value Hurt(Simulation& game, Arguments& arguments) {
    const bool canRevive = arguments.Choice({"revive", "final"}) == 0;
    arguments.End();
    StartedGame(game).GetPlayer().TakeDamage(canRevive, "driver", false);
    game.tour.Forget();
    return DescribeState(game);
}

Value RunRoom(Simulation& game, Arguments& arguments) {
    std::optional<double> seconds;
    if (arguments.HasMore()) seconds = arguments.Number("seconds", 0, 1e6);
    arguments.End();
    game.tour.Run(seconds);
    return DescribeState(game);
}

Value TourRooms(Simulation& game, Arguments& arguments) {
    // Serves as both the highest number accepted and the default, so a bare tour asks for 1000
    // rooms.
    constexpr int MoreThanTheGameHas = 1000;
    const int rooms =
        arguments.HasMore() ? arguments.Whole("a number of rooms", 0, MoreThanTheGameHas) : MoreThanTheGameHas;
    arguments.End();
    return game.tour.PlayRooms(rooms);
}

Value PlayAtRandom(Simulation& game, Arguments& arguments) {
    const double seconds = arguments.Number("seconds", 0, 1e7);
    arguments.End();
    return Monkey{game}.Play(seconds);
}

// A new command needs a row here as well as a handler with this signature; names are matched
// exactly, case included.
const std::map<std::string, Value (*)(Simulation&, Arguments&)> Commands = {
    {"step", Step},             //
    {"state", State},           //
    {"key", PressKey},          //
    {"touch", MoveFinger},      //
    {"tap", Tap},               //
    {"focus", Focus},           //
    {"advert", ScriptAdverts},  //
    {"prefs", ListPrefs},       //
    {"events", TakeEvents},     //
    {"room", GoToRoom},         //
    {"hurt", Hurt},             //
    {"run", RunRoom},           //
    {"tour", TourRooms},        //
    {"monkey", PlayAtRandom},   //
    {"shot", Shot},             //
    {"census", CountClasses},   //
};

}  // namespace

Value Execute(Simulation& game, const std::string& line) {
    try {
        Arguments arguments{line};
        const std::string name = arguments.Word("a command");
        const auto command = Commands.find(name);
        if (command == Commands.end()) throw CommandError("no command is called " + name);
        return command->second(game, arguments);
    } catch (const ContentError&) {
        // Caught ahead of the wider handler so that it is not turned into an answer; it breaks out
        // of main's command loop, and the next line is not run.
        throw;
    } catch (const std::runtime_error& failure) {
        return Value::OfMap({{"error", Value::OfText(failure.what())}});
    }
}
