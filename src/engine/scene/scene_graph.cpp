/*
 * Holds the trees of scene objects and drives their components through the engine's phases.
 * `Adopt` brings trees in and activates them; an enabled component first waits in `starting`, and
 * after `OnStart` joins the lists that the fixed, frame and late steps walk. At the end of a frame
 * the doomed trees go first, and then a requested scene replaces the old one.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/content/object_builder.h"
#include "engine/content/resource_store.h"
#include "engine/core/engine.h"
#include "engine/scene/scene.h"

SceneGraph::SceneGraph() {
    Engine& engine = Engine::Current();
    engine.On(Phase::FixedUpdate).Subscribe(this, [this] { RunStep(Component::FixedStep, &Component::OnFixedUpdate); });
    engine.On(Phase::Update).Subscribe(this, [this] {
        RunStarts();
        RunStep(Component::FrameStep, &Component::OnUpdate);
    });
    engine.On(Phase::LateUpdate).Subscribe(this, [this] {
        RunStarts();  // so that what this frame has made is never drawn unstarted
        RunStep(Component::LateStep, &Component::OnLateUpdate);
    });
    engine.On(Phase::Destruction).Subscribe(this, &SceneGraph::EndFrame);
    engine.OnFocusChanged.Subscribe(this, &SceneGraph::TellFocus);
    // Repeated because a component may create new roots while it is being destroyed.
    engine.OnStopping.Subscribe(this, [this] {
        while (!roots.empty()) DestroyNow(roots);
    });
}

std::unique_ptr<SceneObject> SceneGraph::NewObject(std::string name) {
    std::unique_ptr<SceneObject> object{new SceneObject};
    object->name = std::move(name);
    return object;
}

void SceneGraph::Adopt(std::vector<std::unique_ptr<SceneObject>> trees, SceneObject* parent) {
    // A dying parent's tree is already being taken down, so the newcomer becomes a root instead.
    if (parent && parent->dying) parent = nullptr;
    std::vector<Component*> affected;
    for (auto& tree : trees) {
        SceneObject* object = tree.release();
        object->parent = parent;
        object->Siblings().push_back(object);
        object->MarkMoved();
        object->SpreadActivation(!parent || parent->activeInHierarchy, affected);
    }
    MatchActivation(affected);
}

void SceneGraph::MatchActivation(const std::vector<Component*>& components) {
    for (Component* component : components) component->Create();
    for (Component* component : components) component->MatchActivation();
}

void SceneGraph::Enlist(Component& component) {
    if (!component.started) {
        starting.push_back(&component);
        return;
    }
    for (int step = 0; step < Component::StepCount; ++step) {
        // A component disabled and enabled again before the next sweep is still listed, and must
        // not be called twice a step.
        if (component.lacksStep[step] || std::exchange(component.listed[step], true)) continue;
        steps[step].joining.push_back({&component, component.StepOrder()});
    }
}

void SceneGraph::RunStarts() {
    while (!starting.empty()) {
        for (Component* component : std::exchange(starting, {})) {
            // One that was disabled meanwhile is dropped here, and enlisted again when it is next
            // enabled. Toggling can list a component twice, but `started` lets only the first
            // through.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            component->OnStart();
            Enlist(*component);
        }
    }
}

void SceneGraph::RunStep(Component::Step step, void (Component::*call)()) {
    auto& [entries, joining] = steps[step];
    // Newcomers are merged only here, so a component enabled during the walk below cannot disturb
    // it. With orders 0, 0, 5, a new 0 goes in third place.
    for (const StepList::Entry& entry : std::exchange(joining, {})) {
        entries.insert(std::ranges::upper_bound(entries, entry.order, {}, &StepList::Entry::order), entry);
    }

    for (const StepList::Entry& entry : entries) {
        Component* component = entry.component;
        if (component && component->running) (component->*call)();
    }

    std::erase_if(entries, [step](const StepList::Entry& entry) {
        Component* component = entry.component;
        // Clearing the flag along with the entry lets `Enlist` add the component again later.
        if (component) component->listed[step] = component->running && !component->lacksStep[step];
        return !component || !component->listed[step];
    });
}

void SceneGraph::TellFocus(bool focused) {
    for (Component* component : Scene::FindAll<Component>()) {
        if (component->running) component->OnFocus(focused);
        // Checked again, as `OnFocus` may have disabled it.
        if (component->running) component->OnPause(!focused);
    }
}

void SceneGraph::EndFrame() {
    while (!doomed.empty()) {
        std::vector<SceneObject*> trees;
        for (SceneObject* object : std::exchange(doomed, {})) {
            if (object) trees.push_back(object);
        }
        DestroyNow(std::move(trees));
    }
    // The request is emptied before loading, so one made by the new scene's components is kept for
    // the next end of frame.
    if (nextScene) Load(*std::exchange(nextScene, std::nullopt));
}

void SceneGraph::Load(std::string_view name) {
    // Built before anything is destroyed, so an exception here leaves the old scene in place.
    auto trees = ObjectBuilder::Build(Subsystem<ResourceStore>().ScenePlans("Scenes/" + std::string{name}));
    std::vector<SceneObject*> old = roots;
    std::erase_if(old, [](const SceneObject* root) { return root->persistent; });
    DestroyNow(std::move(old));
    // Set between the two, so that old components still read the old name in `OnDestroy` and new
    // ones read the new name in `OnCreate`.
    sceneName = name;
    Adopt(std::move(trees), nullptr);
}

void SceneGraph::MarkDying(SceneObject& object) {
    object.dying = true;
    for (SceneObject* child : object.children) MarkDying(*child);
}

void SceneGraph::DestroyNow(std::vector<SceneObject*> trees) {
    // Drops a tree listed twice, or listed after one that contains it, as it is already marked by
    // then.
    std::erase_if(trees, [](SceneObject* tree) {
        const bool listedAlready = tree->dying;
        MarkDying(*tree);
        return listedAlready;
    });
    // Catches the other order: for a child listed before its parent, the parent was not yet marked
    // above.
    std::erase_if(trees, [](const SceneObject* tree) { return tree->parent && tree->parent->dying; });

    std::vector<Component*> disabled, all;
    for (SceneObject* tree : trees) {
        tree->SpreadActivation(false, disabled);
        tree->AppendAllBelow(all, true);
    }
    // Everything here is inactive by now, so this creates nothing and only disables.
    MatchActivation(disabled);
    for (Component* component : all) {
        if (component->created) component->OnDestroy();
    }

    for (SceneObject* tree : trees) {
        std::erase(tree->Siblings(), tree);
        delete tree;
    }
}
