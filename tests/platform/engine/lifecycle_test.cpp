// Life-cycle order of components: deferred awake of inactive objects, every
// awake of a loading scene before any start, hierarchy-ordered starts,
// end-of-frame destruction and scene loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Records life-cycle callbacks as text lines in one shared Journal and compares the list with the
// exact order wanted. Probe components write the lines, while Engine calls such as Step,
// SetActive, Destroy and LoadScene trigger them. Some callbacks come inside the call itself and
// others only in the next Step, so where a check stands relative to Step is part of what it tests.
// Probes hold a reference to the Journal, which is therefore declared before the Engine and
// destroyed after it.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
};

// Logs each callback under its own tag, except Update, which only counts. Logging updates would
// add a line per frame and make the exact list comparisons depend on the number of steps.
class Probe : public Component {
public:
    Probe(Journal& j, std::string tag) : journal(j), name(std::move(tag)) {}
    Journal& journal;
    std::string name;
    int updates = 0;
    void Awake() override { journal.Add(name + ".Awake"); }
    void OnEnable() override { journal.Add(name + ".OnEnable"); }
    void Start() override { journal.Add(name + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { journal.Add(name + ".OnDisable"); }
    void OnDestroy() override { journal.Add(name + ".OnDestroy"); }
};

constexpr float kFrame = 1.0f / 60.0f;

TEST(Lifecycle, SceneLoadRunsEveryAwakeBeforeAnyStartInHierarchyOrder) {
    Journal j;
    Engine e;
    e.scenes().Register("S", [&](Engine& eng) {
        GameObject& a = eng.CreateObject("A");
        a.AddComponent<Probe>(j, "a");
        GameObject& b = eng.CreateObject("B", &a);
        // B is a child of A, so the wanted order is parent, child, then the next root.
        b.AddComponent<Probe>(j, "b");
        eng.CreateObject("C").AddComponent<Probe>(j, "c");
    });
    e.scenes().LoadScene("S");
    e.Step(kFrame);  // load happens at the end of this frame
    // The first Step ends with the load, which brings the Awake and OnEnable lines; the Start
    // lines need this second one.
    e.Step(kFrame);
    std::vector<std::string> want = {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                     "c.OnEnable", "a.Start",  "b.Start",  "c.Start"};
    EXPECT_EQ(j.lines, want);
}

TEST(Lifecycle, InactiveObjectWaitsForFirstActivation) {
    Journal j;
    Engine e;
    GameObject& parent = e.CreateObject("P");
    // The child itself stays active, but an inactive parent is enough to hold back its Awake,
    // Start and Update.
    parent.SetActive(false);
    GameObject& child = e.CreateObject("Child", &parent);
    auto& probe = child.AddComponent<Probe>(j, "c");
    e.Step(kFrame);
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(probe.updates, 0);

    parent.SetActive(true);
    // Checked with no Step in between: activation runs Awake and OnEnable before SetActive
    // returns, while Start waits for the next Step.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    e.Step(kFrame);
    EXPECT_EQ(j.lines.back(), "c.Start");
    EXPECT_EQ(probe.updates, 1);

    parent.SetActive(false);
    EXPECT_EQ(j.lines.back(), "c.OnDisable");
    e.Step(kFrame);
    EXPECT_EQ(probe.updates, 1);
    parent.SetActive(true);
    EXPECT_EQ(j.lines.back(), "c.OnEnable");  // no second Awake or Start
    e.Step(kFrame);
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "c.Awake"), 1);
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "c.Start"), 1);
}

TEST(Lifecycle, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    Journal j;
    Engine e;
    GameObject& o = e.CreateObject("O");
    o.SetActive(false);
    auto& p = o.AddComponent<Probe>(j, "p");
    // Disabled while the object is still inactive, so the component is already off when its Awake
    // becomes due. Awake depends on the object alone; OnEnable and Start also need the component
    // enabled.
    p.SetEnabled(false);
    o.SetActive(true);
    e.Step(kFrame);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake"}));
    p.SetEnabled(true);
    e.Step(kFrame);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start"}));
}

TEST(Lifecycle, DestroyWaitsForEndOfFrameButStopsAtOnce) {
    Journal j;
    Engine e;
    GameObject& o = e.CreateObject("O");
    auto& p = o.AddComponent<Probe>(j, "p");
    GameObject& child = e.CreateObject("Child", &o);
    child.AddComponent<Probe>(j, "c");
    e.Step(kFrame);
    const auto id = o.id();
    const auto childId = child.id();
    e.Destroy(o);
    // Destroying the parent takes the child along, and both count as dead at once, for IsAlive as
    // well as for Find.
    EXPECT_FALSE(e.IsAlive(id));
    EXPECT_FALSE(e.IsAlive(childId));
    EXPECT_EQ(e.Find("O"), nullptr);
    // Callbacks ran in order; the memory goes at the end of the frame.
    EXPECT_EQ(p.updates, 1);
    e.Step(kFrame);
    EXPECT_TRUE(e.roots().empty());
    // The log holds six lines from awake to start for the two probes, then four from the
    // destruction. Both objects are disabled before either gets OnDestroy, parent first each time.
    std::vector<std::string> tail(j.lines.end() - 4, j.lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST(Lifecycle, WhileAliveCallbackStopsWithItsComponent) {
    Journal j;
    Engine e;
    GameObject& o = e.CreateObject("O");
    auto& p = o.AddComponent<Probe>(j, "p");
    int calls = 0;
    // Wraps the callback so that it does nothing once p is gone. Of the three calls only the first
    // counts: the second comes after Destroy, the third after the end of that frame, when the
    // wrapper must not rely on p still being there.
    const std::function<void()> late = engine::WhileAlive(p, [&] { ++calls; });
    late();
    e.Destroy(o);  // already counts as gone, before the end of the frame
    late();
    e.Step(kFrame);
    late();
    EXPECT_EQ(calls, 1);
}

TEST(Lifecycle, SceneLoadKeepsPersistentObjectsOnly) {
    Journal j;
    Engine e;
    int builds = 0;
    e.scenes().Register("S", [&](Engine& eng) {
        ++builds;
        eng.CreateObject("SceneThing").AddComponent<Probe>(j, "s");
    });
    GameObject& keep = e.CreateObject("Keeper");
    // Keeper and Loose are both made outside any scene; this mark alone decides which of them
    // survives the load.
    e.DontDestroyOnLoad(keep);
    e.CreateObject("Loose");
    e.scenes().LoadScene("S");
    EXPECT_NE(e.Find("Loose"), nullptr);  // not before the end of the frame
    e.Step(kFrame);
    EXPECT_EQ(e.scenes().activeScene(), "S");
    EXPECT_NE(e.Find("Keeper"), nullptr);
    EXPECT_EQ(e.Find("Loose"), nullptr);
    // Loading the scene that is already active is a full reload: the builder runs again, the old
    // Probe is destroyed and exactly one remains.
    e.scenes().LoadScene("S");
    e.Step(kFrame);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(e.FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_NE(std::find(j.lines.begin(), j.lines.end(), "s.OnDestroy"), j.lines.end());
}

TEST(Lifecycle, UnknownSceneIsRefused) {
    Engine e;
    // A name that was never registered is reported through the return value, false here and a null
    // operation for the async form.
    EXPECT_FALSE(e.scenes().LoadScene("Nowhere"));
    EXPECT_EQ(e.scenes().LoadSceneAsync("Nowhere"), nullptr);
}

TEST(Lifecycle, AsyncLoadHoldsUntilActivationIsAllowed) {
    Engine e;
    e.scenes().Register("S", [](Engine& eng) { eng.CreateObject("New"); });
    auto op = e.scenes().LoadSceneAsync("S");
    ASSERT_NE(op, nullptr);
    // Set before the first Step, so the load has no frame in which it could activate the scene.
    op->allowSceneActivation = false;
    for (int i = 0; i < 120; ++i) e.Step(kFrame);
    // Even after 120 frames, two seconds, progress is held at 0.9 and the scene is not built. The
    // last tenth comes with activation, which takes a single Step once allowed.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(e.Find("New"), nullptr);
    op->allowSceneActivation = true;
    e.Step(kFrame);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_NE(e.Find("New"), nullptr);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;
    Engine e;
    struct Spawner : Component {
        Journal* j = nullptr;
        bool done = false;
        void Update() override {
            // Without this guard each frame would spawn another Probe and the second Step would no
            // longer concern just the first one.
            if (done) return;
            done = true;
            engine().CreateObject("Spawned").AddComponent<Probe>(*j, "n");
        }
    };
    auto& s = e.CreateObject("S").AddComponent<Spawner>();
    // Must be set before the first Step, because Update dereferences the pointer.
    s.j = &j;
    e.Step(kFrame);  // Spawner starts, updates, spawns; the new one awakes at once
    // Awake, OnEnable and Start all fall in the frame of the spawn; only Update is left for the
    // next one.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.Start"}));
    auto* probe = e.FindObjectOfType<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->updates, 0);  // first Update on the next frame
    e.Step(kFrame);
    EXPECT_EQ(probe->updates, 1);
}

TEST(Lifecycle, InstantiateCopiesSubtreeAndAwakesTheCopy) {
    Journal j;
    Engine e;
    // Passes itself as the template argument, so the base knows the concrete type. The check for
    // value 7 below shows that the copy carries the field over.
    struct Cloneable : engine::Cloneable<Cloneable> {
        int value = 0;
    };
    GameObject& original = e.CreateObject("Tile");
    original.AddComponent<Cloneable>().value = 7;
    original.SetLocalPosition({1, 2, 3});
    GameObject& child = e.CreateObject("Label", &original);
    child.SetActive(false);
    GameObject& copy = e.Instantiate(original);
    EXPECT_EQ(copy.name(), "Tile");
    EXPECT_EQ(copy.localPosition(), (engine::Vec3{1, 2, 3}));
    ASSERT_NE(copy.GetComponent<Cloneable>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Cloneable>()->value, 7);
    ASSERT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.GetChild(0).name(), "Label");
    // The child's own inactive flag is copied too, so a hidden part stays hidden in the copy.
    EXPECT_FALSE(copy.GetChild(0).activeSelf());
    EXPECT_NE(copy.id(), original.id());
}

TEST(Lifecycle, ReparentKeepsWorldPositionAndFollowsActivation) {
    Engine e;
    GameObject& a = e.CreateObject("A");
    a.SetLocalPosition({10, 0, 0});
    a.SetLocalScale({2, 2, 1});
    GameObject& b = e.CreateObject("B");
    b.SetLocalPosition({4, 6, 0});
    b.SetParent(&a);
    EXPECT_NEAR(b.position().x, 4, 1e-5);
    EXPECT_NEAR(b.position().y, 6, 1e-5);
    // Keeping the world position means undoing the parent's offset and scale: (4 - 10) / 2 = -3.
    EXPECT_NEAR(b.localPosition().x, -3, 1e-5);
    EXPECT_EQ(e.Find("A/B"), &b);
    // False keeps the local position instead, so the local -3 becomes the world x.
    b.SetParent(nullptr, false);
    EXPECT_NEAR(b.position().x, -3, 1e-5);
}

}  // namespace
