/*
 * Packs XML templates, opens the bundles and clones nodes from them, checking bindings, widgets,
 * error messages, sprites and scenes. Most tests call Open, which packs the sources and opens the
 * result, and then Clone, which loads a template by its source name and instantiates it. Faults in
 * sources are found while packing, and damage in a bundle's bytes when it is opened or an asset is
 * loaded from it.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/SceneLoad.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateData.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pack/ContentTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A described struct inside a component's list; its fields are set by repeated elements such as
// <steps time="2"/>.
struct SampleStep {
  float time = 0;
  Handle<Node> target;
  DESCRIBE(SampleStep, (), time, target)
};

struct SampleHolder : Component {
  // Awake runs during Instantiate, so the state of the bindings has to be noted here; looking
  // afterwards could not tell whether they came in time.
  void Awake() override { wasBoundAtWake = button && labels.size() == 2; }

  Handle<Button> button;
  std::vector<Handle<Text>> labels;
  std::vector<SampleStep> steps;
  bool wasBoundAtWake = false;
  DESCRIBE(SampleHolder, (Component), button, labels, steps)
};

class TemplatesTest : public ContentTest {
 protected:
  TemplatesTest() { RegisterTypes<SampleHolder>(); }

  // `package` must be set first, and the bundles the template needs must be open.
  Handle<Node> Clone(const std::string& name) {
    return Bundle::LoadFromAny(package.Resolve(name)).As<Template>()->Instantiate();
  }

  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (const Node* root : engine.GetScene().Roots()) names.push_back(root->name);
    return names;
  }
};

TEST_F(TemplatesTest, EachCloneIsBoundToItselfBeforeItWakes) {
  Open({{"a/Sample.xml", R"(
    <node holder="SampleHolder">
      <SampleHolder><steps time="0.5" target="@far"/><steps time="2"/></SampleHolder>
      <node bind="button"><node><Button/></node></node>
      <repeat count="2"><node bind="labels"><Text text="第{i}行"/></node></repeat>
      <node name="far" active="false"/>
    </node>)"}});

  // Two clones of one template, so a binding that led to the template or to the other clone would
  // fail the comparisons.
  for (const Handle<Node>& clone : {Clone("a/Sample"), Clone("a/Sample")}) {
    const auto holder = clone->GetComponent<SampleHolder>();
    EXPECT_TRUE(holder->wasBoundAtWake);
    // The Button sits two levels below the node with bind="button", so the binding searches
    // downwards; the bound node also goes by the name button.
    EXPECT_TRUE(holder->button->GetNode().IsWithin(*clone->Find("button")));
    // Child 0 is the button's node and children 1 and 2 come from the repeat, whose {i} counts
    // from 1; labels[1] is therefore child 2 and reads 第2行.
    EXPECT_EQ(holder->labels.at(1), clone->Child(2)->GetComponent<Text>());
    EXPECT_EQ(holder->labels.at(1)->text, "第2行");
    EXPECT_EQ(holder->steps.at(0).target, clone->Find("far"));
    EXPECT_EQ(holder->steps.at(1).time, 2);
    EXPECT_FALSE(clone->Find("far")->IsActiveSelf());
  }
}

TEST_F(TemplatesTest, WidgetsTakeParametersSlotsAndTheConstantsAroundThem) {
  Open({{"theme/widgets.xml", R"(
    <let ink="#ffffff"/>
    <widget name="label" text=""><node><Text text="{text}" color="{ink}" fontSize="30"/></node></widget>
    <widget name="card" title="" side="10">
      <node size="{side*2}"><let ink="#000000"/><label if="{title}">{title}</label><slot/></node>
    </widget>)"},
        {"a/Sample.xml", R"(
    <node>
      <card title="题" side="50" name="first"><label fontSize="12">{0}{{x}</label></card>
      <card name="second" width="7"/>
      <label name="after"/>
    </node>)"}});

  const Handle<Node> clone = Clone("a/Sample");
  const auto texts = clone->GetComponentsInChildren<Text>();
  // The first card gives its title and its slot content, and the last label is the third. The
  // second card has an empty title, so its label is left out by `if`.
  ASSERT_EQ(texts.size(), 3);
  EXPECT_EQ(texts[0]->text, "题");
  // {{ stands for a plain brace, and {0} is left as it is.
  EXPECT_EQ(texts[1]->text, "{0}{x}");
  EXPECT_EQ(texts[1]->fontSize, 12);
  // Slot content takes the constants of the place it is put into: the card's own ink is black,
  // while the label outside the cards keeps the file's white.
  EXPECT_EQ(texts[1]->color, Color::Parse("000000"));
  EXPECT_EQ(texts[2]->color, Color::Parse("ffffff"));
  // side="50" gives 50 * 2 = 100 both ways. The second card keeps the default side, 10 * 2 = 20,
  // and its own width="7" replaces just the x.
  EXPECT_EQ(clone->Find("first")->sizeDelta, Vector2(100, 100));
  EXPECT_EQ(clone->Find("second")->sizeDelta, Vector2(7, 20));
}

TEST_F(TemplatesTest, AFaultNamesItsFileAndLine) {
  // In the first case unbound="labels" excuses labels, so button alone is missing. The sprite
  // a/Bad does exist, but it is the template itself and so the wrong type.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<node holder="SampleHolder" unbound="labels"/>)", "nothing is bound to button of SampleHolder"},
      {R"(<node colour="red"/>)", "unknown attribute colour"},
      {R"(<node><Image sprite="a/none"/></node>)", "there is no asset \"a/none\""},
      {R"(<node><Image sprite="a/Bad"/></node>)", "a/Bad is no Sprite"},
      {R"(<node><Text fontSize="big"/></node>)", "fontSize"},
      {R"(<node><Missing/></node>)", "Missing is no registered component"},
      {R"(<node bind="button"/>)", "no component here or above has a field button"},
      {R"(<node bind="button"><SampleHolder/></node>)", "there is no Button on or below"},
      {R"(<node bind="button button"><SampleHolder/><Button/></node>)", "button is bound already"},
      {R"(<node><Toggle onLook="@lost"/></node>)", "no node is named \"lost\""},
      {R"(<node name="{lost}"/>)", "{lost} is no parameter or constant"},
      {R"(<lost/>)", "there is no widget <lost>"},
      {R"(<node></nod>)", "Start-end tags mismatch"},
  };
  for (const auto& [line, complaint] : cases) {
    const Files files{{"a/Bad.xml", fmt::format("<node>\n{}\n</node>", line)}};
    EXPECT_THAT(Complaint(files), HasSubstr(fmt::format("a/Bad.xml:2: {}", complaint)));
  }
  // A widget that uses itself would expand for ever, so it has to be refused.
  EXPECT_THAT(Complaint({{"a/Bad.xml", R"(<widget name="w"><w/></widget><w/>)"}}), HasSubstr("nested without end"));
}

TEST_F(TemplatesTest, ASpriteGoesWithItsBundleAndIsFoundAgainInTheNext) {
  package = PackFiles({{"art/dot.svg", Dot}, {"a/Sample.xml", R"(<node><Image sprite="art/dot"/></node>)"}});
  Bundle::LoadFromBytes(package.files.at("GameData/a"));
  const Handle<Bundle> art = Bundle::LoadFromBytes(package.files.at("GameData/art"));
  const auto image = Clone("a/Sample")->GetComponent<Image>();
  // The 2 comes from data-border in the SVG.
  EXPECT_EQ(image->sprite->Border().left, 2);

  art->Unload();
  EXPECT_FALSE(art);
  // The sprite belongs to its bundle: unloading ends it, and the handle in the living image turns
  // empty.
  EXPECT_FALSE(image->sprite);
  // Cloning without the art bundle still works; the missing sprite is logged, not thrown.
  Clone("a/Sample");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("art/dot.png, which no open bundle has")));

  Bundle::LoadFromBytes(package.files.at("GameData/art"));
  // A new clone looks the sprite up by path, so it finds the one in the reopened bundle.
  EXPECT_TRUE(Clone("a/Sample")->GetComponent<Image>()->sprite);
}

TEST_F(TemplatesTest, HostileBundlesAreRefusedByName) {
  // Builds a template of one node with one SampleHolder that has a single field set to the given
  // value.
  const auto holding = [](std::string path, std::string value) {
    return TemplateData{{{.components = {{.type = "SampleHolder", .fields = {{path, value}}}}}}}.ToBytes();
  };
  // The second node that names 1 as its parent names itself. The index 2000000000 must be refused
  // before a list of that length is made. "#0.0" leads to the SampleHolder, which is no Button,
  // and "#7.0" to a node that isn't there.
  const std::string cases[] = {
      "no stream",
      TemplateData{}.ToBytes(),
      TemplateData{{{}, {.parent = 1}}}.ToBytes(),
      TemplateData{{{.components = {{.type = "Node"}}}}}.ToBytes(),
      holding("steps.2000000000.time", "1"),
      holding("button", "#0"),
      holding("button", "#0.0"),
      holding("button", "#7.0"),
  };
  for (const std::string& bytes : cases) {
    // Opening these bundles succeeds, as the archive around the bytes is whole; the damage shows
    // on Load.
    const Handle<Bundle> bundle = Bundle::LoadFromBytes(WriteArchive({{"x.prefab", bytes}}), "evil");
    EXPECT_THAT([&] { bundle->Load("x.prefab"); },
                testing::ThrowsMessage<Error>(HasSubstr("x.prefab in the bundle evil is damaged")));
  }
  EXPECT_THAT(
      [] {
        // Here the archive itself is cut to 40 bytes, so opening it already fails.
        Bundle::LoadFromBytes(WriteArchive({{"a", "b"}}).substr(0, 40), "cut");
      },
      testing::ThrowsMessage<Error>(HasSubstr("the bundle cut cannot be opened")));
}

TEST_F(TemplatesTest, AHeldSceneWaitsAndThenReplacesAllButTheSurvivors) {
  // The outer <node> is just the container: its children become the roots of the scene.
  Open({{"a/resources/Scenes/First.xml",
         R"(<node><node name="stays" survivesSceneLoads="true"/><node name="goes"/></node>)"},
        {"a/resources/Scenes/Second.xml", R"(<node><node name="new"/></node>)"}});
  LoadScene("First");
  const Ref<SceneLoad> load = LoadSceneAsync("Second");
  load->allowSceneActivation = false;
  engine.Run(1);
  // A held load stops at 0.9 however long the engine runs, and the old scene stays until
  // activation is allowed.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_THAT(RootNames(), testing::Contains("goes"));

  load->allowSceneActivation = true;
  engine.Step();
  EXPECT_TRUE(load->isDone);
  // Activation takes one step; "goes" is removed, while "stays" is kept ahead of the new root.
  EXPECT_THAT(RootNames(), ElementsAre("stays", "new"));

  // An unknown scene gives an empty result and a logged error, so callers have to test what they
  // get.
  EXPECT_FALSE(LoadSceneAsync("Third"));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no scene \"Third\"")));
}

}  // namespace
}  // namespace qiluan
