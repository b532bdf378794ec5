/*
 * Builds a scene of five menu pages behind a row of tabs, beside a globe, a card and turning boxes
 * that stand in the world. BuildOlderMenus makes the camera first, because the team choice hands
 * it to the country markers, and then builds the pages in the order of the tab names. The page
 * builders create components, store pointers to widgets in them and subscribe them to the widgets'
 * events, so control runs from a widget to its component. Each builder returns the page itself,
 * which the tabs switch on and off.
 */
#include "scenes/older_menus.h"

#include <algorithm>
#include <array>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "foundations/database.h"
#include "foundations/helper.h"
#include "frontend/menu_helpers.h"
#include "frontend/team_choice_widgets.h"
#include "frontend/view_settings.h"
#include "input/menu_input.h"
#include "presentation/props.h"
#include "scenes/widgets.h"
#include "startup/loading.h"
#include "startup/option_panels.h"

namespace game {
namespace {

// The pages stand at the left of the screen; the globe and the boxes turn at its right.
constexpr Vec2 kPageSize{660, 540};
constexpr float kPageLeft = 40;
constexpr float kPageTop = 112;
constexpr float kRowHeight = 60;
// Rows are 60 high, so a step of 70 leaves 10 between them. They number from 0, so row 5 covers
// 350 to 410 from the top.
constexpr float kRowStep = 70;
constexpr float kValueWidth = 110;

constexpr Vec2 kTabSize{180, 60};
constexpr float kTabStep = 164;  // less than a tab's width, so the one in front shows it

constexpr Vec2 kChoiceSize{120, 52};
constexpr float kChoiceStep = 132;
constexpr Vec2 kLampSize{14, 14};
constexpr float kBarHeight = 24;

// The settings sliders' ranges, and where they start.
constexpr float kShortestMatch = 3;
constexpr float kLongestMatch = 12;
constexpr float kFirstMatchLength = 6;
constexpr float kFirstVolume = 0.8f;

// The slider panel's ranges. Its sound slider leaves the mix alone at 64.
constexpr float kLongestTime = 10;
constexpr float kFirstTime = 5;
constexpr float kHardest = 2;
constexpr float kLoudest = 80;
constexpr float kUnchangedVolume = 64;

constexpr Vec3 kPlanet{4.1f, 0.6f, 9};
constexpr float kPlanetRadius = 2.3f;
constexpr float kCountryDistance = 3;  // in front of the globe, from where they drop onto it
constexpr Vec2 kCountrySize{0.7f, 0.7f};
constexpr Vec3 kBoxes{4.1f, -3.1f, 8};
constexpr float kBoxSpacing = 0.9f;
constexpr float kBoxSize = 0.55f;
constexpr Vec3 kCountryPanel{4.1f, 3.45f, 9};
constexpr Vec2 kCardSize{1.2f, 0.3f};  // it grows to twice that when a club is picked
constexpr float kCameraField = 50;

// The marked country's flag, low on the page, and the circles that pulse round it.
constexpr Vec2 kFlagSize{120, 120};
constexpr float kFlagAbove = 84;  // its centre, from the bottom of the page
constexpr int kFlagCircles = 3;
// At 36 they lie within the 120-wide flag; at five times that, 180, they stand out 30 beyond it on
// each side.
constexpr float kCircleSize = 36;  // they grow to five times this
constexpr float kCircleThickness = 1.5f;

constexpr float kMarkWidth = 0.06f;  // of the card's
// On a card 1.2 wide the mark is 0.072 wide and centred at -0.528, so its left edge, at -0.564,
// stays inside the card's, at -0.6.
constexpr float kMarkAt = -0.44f;
constexpr Color kCardGrey{0.35f, 0.38f, 0.45f, 1};
constexpr Color kMarkColour{0.85f, 0.2f, 0.25f, 1};

// Each name is the marker's object name and the picture that LoadShield is asked for, and it pairs
// by index with its place in kCountryOffsets. That array takes its size from this one, so a name
// added here without an offset still compiles and gets a default one.
constexpr std::array kCountries{"Argentina", "Spain", "France", "Italy", "Germany"};
constexpr std::array<Vec2, kCountries.size()> kCountryOffsets{
    {{-1.1f, 0.9f}, {0.9f, 1.1f}, {0.1f, 0}, {-0.9f, -1}, {1.2f, -0.7f}}};

AudioClip Click(std::string_view name) {
    return AudioClip(fmt::format("Sounds/TRW_Clicks/{}.wav", name));
}

ui::Layout RowAt(int row) { return ui::TopBand(kRowStep * row, kRowHeight); }

// The value of a row, between its text and its control.
ui::Text& RowValue(ui::Selectable& row) {
    const ui::Layout beside = ui::At(ui::kRightSide, {-300, 0}, {kValueWidth, 40});
    return widgets::Label(row.Object(), "Value", beside, "", 26, ui::Align::Right);
}

// Callers get the inner "Rows" object, not the page, so that what they add lands below the
// heading. To hand the page to the tabs they return the parent of the rows, so the rows must stay
// a direct child of the page.
SceneObject& Page(SceneObject& parent, std::string name, std::string heading) {
    const ui::Layout place = ui::At(ui::kTopLeft, {kPageLeft, -kPageTop}, kPageSize);
    SceneObject& page = widgets::Panel(parent, std::move(name), place).Object();
    widgets::Heading(page, "Heading", ui::TopBand(14, 44), std::move(heading), 34);
    return ui::AddElement(page, "Rows", ui::Inset(24, 76, 24, 20));
}

// Of the settings screen, the controls that reach no option: it only labels them.
SceneObject& SettingsExtras(SceneObject& parent) {
    SceneObject& rows = Page(parent, "SettingsExtras", "Settings that keep nothing");
    VIEW_Settings& screen = rows.Add<VIEW_Settings>();

    ui::Slider& duration = widgets::Slider(rows, "Duration", RowAt(0), "Match length");
    duration.min = kShortestMatch;
    duration.max = kLongestMatch;
    screen.durationSlider = &duration;
    screen.durationText = &RowValue(duration);
    duration.onChanged.Subscribe(&screen, &VIEW_Settings::OnChangeDuration);
    // Set last, when the label is assigned and the handler subscribed, so that a change raised
    // here already finds both and can write the label.
    duration.SetValue(kFirstMatchLength);

    ui::Slider& volume = widgets::Slider(rows, "MusicVolume", RowAt(1), "Music");
    screen.musicVolumeSlider = &volume;
    screen.musicVolumeText = &RowValue(volume);
    volume.onChanged.Subscribe(&screen, &VIEW_Settings::OnChangeVolume);
    volume.SetValue(kFirstVolume);

    ui::Dropdown& camera =
        widgets::Dropdown(rows, "Camera", RowAt(2), "Camera", {"Normal", "Zoom", "TV"});
    camera.onChanged.Subscribe(&screen, &VIEW_Settings::OnChangeCameraType);
    screen.cameraDropDown = &camera;
    ui::Dropdown& difficulty =
        widgets::Dropdown(rows, "Difficulty", RowAt(3), "Difficulty", {"Easy", "Normal", "Pro"});
    difficulty.onChanged.Subscribe(&screen, &VIEW_Settings::OnChangeDifficulty);
    screen.difficultyDropDown = &difficulty;
    ui::Toggle& vsync = widgets::Toggle(rows, "VSync", RowAt(4), "Vertical sync");
    vsync.onChanged.Subscribe(&screen, &VIEW_Settings::OnChangeVSync);
    screen.vsync = &vsync;

    // The soft-key footer hides itself as soon as it is enabled, and nothing shows it again.
    SceneObject& footer = ui::AddElement(rows, "FootMenu", ui::BottomBand(0, kRowHeight));
    FootMenu& foot = footer.Add<FootMenu>();
    ui::Button& accept =
        widgets::Button(footer, "Accept", ui::At(ui::kLeft, {}, widgets::kButtonSize), "Select");
    ui::Button& back =
        widgets::Button(footer, "Back", ui::At(ui::kRightSide, {}, widgets::kButtonSize), "Back");
    accept.onClick.Subscribe(&foot, &FootMenu::OnClickSelect);
    back.onClick.Subscribe(&foot, &FootMenu::OnClickBack);
    foot.acceptButton = &accept.Object();
    foot.backButton = &back.Object();
    return *rows.Parent();
}

// The slider panel of the older main menu: five values, each saved to a file of its own.
SceneObject& SliderOptions(SceneObject& parent) {
    SceneObject& rows = Page(parent, "OptionsInMainMenu", "Slider options");
    rows.Add<AudioSource>();
    OptionsInMainMenu& panel = rows.Add<OptionsInMainMenu>();
    panel.navigateSound = Click("Element Hover");
    panel.acceptSound = Click("Element Click - Var 2");
    panel.slideSound = Click("Navigate_02");

    // The panel's handlers take no value, so the subscription drops the slider's float and calls
    // the member it was given. The member pointer is captured by value because it is a parameter
    // of this lambda and is gone after each call, while the panel stays on the page.
    const auto slider = [&](std::string name, int row, float most, float first,
                            void (OptionsInMainMenu::*changed)()) -> ui::Slider& {
        ui::Slider& control = widgets::Slider(rows, name, RowAt(row), name);
        control.max = most;
        control.wholeNumbers = true;
        // Set before subscribing, the opposite order to the settings page: panel.time and its
        // fellows are assigned only once this lambda returns, and the value labels later still, so
        // a handler that ran now would find neither.
        control.SetValue(first);
        control.onChanged.Subscribe(&panel, [&panel, changed](float) { (panel.*changed)(); });
        control.onSelected.Subscribe(&panel, &OptionsInMainMenu::OnUpdateSelected);
        return control;
    };
    panel.time = &slider("Time", 0, kLongestTime, kFirstTime, &OptionsInMainMenu::OnSliderTime);
    panel.difficulty =
        &slider("Difficulty", 1, kHardest, 1, &OptionsInMainMenu::OnSliderDifficulty);
    panel.sound =
        &slider("Sound", 2, kLoudest, kUnchangedVolume, &OptionsInMainMenu::OnSliderSound);
    panel.controlSlider = &slider("Control", 3, 1, 0, &OptionsInMainMenu::OnSliderControl);
    panel.textTime = &RowValue(*panel.time);
    panel.textDifficulty = &RowValue(*panel.difficulty);
    panel.textSound = &RowValue(*panel.sound);
    panel.textControl = &RowValue(*panel.controlSlider);
    // The labels as the handlers would write them, without the sound of a slide.
    panel.textTime->text = fmt::format("{}", kFirstTime);
    // These words answer to the first values set above, 1 for difficulty and 0 for control, so a
    // new first value needs a new word here.
    panel.textDifficulty->text = "Normal";
    panel.textSound->text = fmt::format("{}", kUnchangedVolume);
    panel.textControl->text = "Touch";

    ui::Dropdown& camera =
        widgets::Dropdown(rows, "Camera", RowAt(4), "Camera", {"Normal", "Zoom", "TV"});
    camera.onChanged.Subscribe(&panel, &OptionsInMainMenu::OnDropDownCamera);
    ui::Button& close = widgets::Button(
        rows, "Close", ui::At(ui::kBottomRight, {}, widgets::kButtonSize), "Save and close");
    close.onClick.Subscribe(&panel, [&panel] {
        panel.OnSubmit();
        panel.OnCloseOptions();
    });
    return *rows.Parent();
}

// A lamp on a button of a pre-match group: the panel lights the chosen one.
ui::Image& LampedButton(SceneObject& parent, std::string name, int row, int column) {
    // The first 150 are left for the group's title, which is 140 wide. Column 2 starts at 2 * 132
    // + 150 = 414 and ends at 534, inside the rows' width of 612.
    const ui::Layout place =
        ui::At(ui::kTopLeft, {column * kChoiceStep + 150, -kRowStep * row}, kChoiceSize);
    ui::Button& button = widgets::Button(parent, name, place, name);
    // The lamp is returned, not the button, because it is what the panel keeps; the caller reaches
    // the button as the lamp's parent.
    return widgets::Box(button.Object(), "Lamp", ui::At(ui::kTopRight, {-6, -6}, kLampSize), kWhite,
                        kLampSize.x / 2);
}

// The pre-match panel keeps an index for each group; and the quality hook keeps the level.
SceneObject& PreMatch(SceneObject& parent) {
    SceneObject& rows = Page(parent, "PreMatchOptions", "Pre-match options");
    rows.Add<AudioSource>();
    PreMatchOptions& panel = rows.Add<PreMatchOptions>();
    panel.selectAudio = Click("Element Hover");
    panel.submitAudio = Click("Element Click - Var 2");

    using Choose = void (PreMatchOptions::*)(int);
    // One row of choices. `lamps` points at the panel's own handles, so filling one through the
    // table fills the panel's field. Choices and lamps must have the same length and order, since
    // the loop below uses one index for both.
    struct Group {
        const char* title;
        std::vector<const char*> choices;
        std::vector<Handle<ui::Image>*> lamps;
        Choose choose;
    };
    // A choice's position is what its handler receives, not its text: "12" under "Time" sends 2.
    // Reordering a group therefore changes what its buttons mean, unless the handler changes with
    // it.
    const Group groups[] = {
        {"Tactics",
         {"5-3-2", "4-3-3", "3-4-3"},
         {&panel.tactic532, &panel.tactic433, &panel.tactic343},
         &PreMatchOptions::OnClickTactics},
        {"Controls",
         {"Touch", "Tactics"},
         {&panel.controlsTouch, &panel.controlsTactics},
         &PreMatchOptions::OnClickControl},
        {"Time",
         {"3", "6", "12"},
         {&panel.time3, &panel.time6, &panel.time12},
         &PreMatchOptions::OnClickTime},
        {"Difficulty",
         {"Easy", "Normal", "Hard"},
         {&panel.difficultyEasy, &panel.difficultyNormal, &panel.difficultyHard},
         &PreMatchOptions::OnClickDifficulty},
    };
    for (int row = 0; row < std::ssize(groups); ++row) {
        const Group& group = groups[row];
        widgets::Label(rows, group.title,
                       ui::At(ui::kTopLeft, {0, -kRowStep * row}, {140, kChoiceSize.y}),
                       group.title, 24, ui::Align::Left);
        for (int index = 0; index < std::ssize(group.choices); ++index) {
            ui::Image& lamp = LampedButton(rows, group.choices[index], row, index);
            *group.lamps[index] = &lamp;
            auto& button = lamp.Object().Parent()->Require<ui::Button>();
            // Copied out because `group` refers into a table that is gone when this function
            // returns, while the click handler lives on with the button.
            const Choose choose = group.choose;
            button.onClick.Subscribe(&panel, [&panel, choose, index] {
                (panel.*choose)(index);
                panel.OnSubmitButton();
            });
            button.onSelected.Subscribe(&panel, &PreMatchOptions::OnSelectButton);
        }
    }
    // Waits until the loops have filled all eleven lamp handles, so that the panel starts with
    // none of them empty.
    panel.OnInit();

    QualityManager& hook = rows.Add<QualityManager>();
    ui::Stepper& quality = widgets::Stepper(rows, "Quality", RowAt(5), "Quality");
    quality.label->text = std::string(Quality::Name(Quality::Level()));
    // The label is read back from Quality after the change, not worked out from `by`, so it shows
    // the level that SetLevel settled on. The hook is told last, when the new level is in force.
    // Both handlers below copy this lambda; the references inside it are to components of the
    // page, not to locals.
    const auto step = [&quality, &hook](int by) {
        Quality::SetLevel(Quality::Level() + by);
        quality.label->text = std::string(Quality::Name(Quality::Level()));
        hook.OnQualityChanged();
    };
    quality.onPrevious.Subscribe(&hook, [step] { step(-1); });
    quality.onNext.Subscribe(&hook, [step] { step(+1); });
    return *rows.Parent();
}

// The older loading panel: its button opens the menus, and its bar fills as they load.
SceneObject& Loading(SceneObject& parent) {
    SceneObject& rows = Page(parent, "SceneLoaderGame", "Older loading panel");
    SceneLoaderGame& loader = rows.Add<SceneLoaderGame>();
    widgets::Caption(rows, "Bar Label", RowAt(0), "Loading the menus", 24, ui::Align::Left);
    widgets::Box(rows, "Track", ui::TopBand(kRowStep, kBarHeight), palette::kNight, kBarHeight / 2);
    loader.loadingBar = &widgets::Box(rows, "Bar", ui::TopBand(kRowStep, kBarHeight),
                                      palette::kAccent, kBarHeight / 2);
    ui::Button& open = widgets::Button(
        rows, "Open", ui::At(ui::kBottomRight, {}, widgets::kButtonSize), "Open the menus");
    // It loads by a scene's place in the game's list.
    const auto& scenes = Scenes::All();
    // LoadScene takes an index, so the place is looked up by name and stays right when the list is
    // reordered. The list must hold "MainMenu": the index is the found entry's distance from the
    // start.
    const auto menus = std::ranges::find(scenes, "MainMenu", &SceneDefinition::name);
    const int index = static_cast<int>(menus - scenes.begin());
    open.onClick.Subscribe(&loader, [&loader, index] { loader.LoadScene(index); });
    return *rows.Parent();
}

// The marked country's flag, with circles behind it that pulse out from it and fade.
ui::Image& MarkedFlag(SceneObject& rows, const char* country) {
    FlagEffect2D& pulse = rows.Add<FlagEffect2D>();
    for (int i = 0; i < kFlagCircles; ++i) {
        const ui::Layout place = ui::Around(ui::kBottom, {0, kFlagAbove}, Vec2(kCircleSize));
        pulse.circles.emplace_back(&widgets::Outline(rows, fmt::format("Circle{}", i), place,
                                                     kWhite, kCircleThickness, kCircleSize / 2));
    }
    const ui::Layout place = ui::Around(ui::kBottom, {0, kFlagAbove}, kFlagSize);
    ui::Image& flag = widgets::Picture(rows, "Flag", place,
                                       Helper::LoadShield(Database::kNationsFolder, country));
    // The pulse and the caller share this one image, so a new sprite set by the "NextCountry"
    // button shows in the middle of the circles without touching the pulse.
    pulse.flag = &flag;
    return flag;
}

// The older team choice: countries marked on a globe, and a club's card beside them.
SceneObject& TeamChoice(SceneObject& parent, Camera& camera) {
    SceneObject& rows = Page(parent, "TeamChoice", "Older team choice");

    // The globe, the markers, the card and the boxes are created on their own and not under the
    // page, so switching tabs hides the buttons of this page but leaves these in view.
    SceneObject& planet = SceneObject::Create("planet");
    planet.SetPosition(kPlanet);
    planet.SetLayer("Planet");
    planet.Add<SphereCollider>(kPlanetRadius);
    // The scale sits on a child so that it stretches the mesh alone: the collider on the planet
    // keeps its radius of 2.3, and the mesh is scaled by the diameter, 4.6.
    SceneObject& surface = planet.CreateChild("Surface");
    surface.SetLocalScale(kOne * (2 * kPlanetRadius));
    auto& globe = surface.Add<MeshRenderer>();
    globe.mesh = Mesh::Sphere();
    globe.material = Material::Lit(palette::kHome);

    std::vector<Handle<Country>> countries;
    for (size_t i = 0; i < kCountries.size(); ++i) {
        const Vec2 offset = kCountryOffsets[i];
        SceneObject& marker = SceneObject::Create(kCountries[i]);
        marker.SetPosition(kPlanet + Vec3(offset.x, offset.y, -kCountryDistance));
        // It faces out of the globe, so its picture is seen from behind: mirrored, it reads.
        marker.SetLocalScale({-1, 1, 1});
        auto& flag = marker.Add<SpriteRenderer>();
        flag.sprite = Helper::LoadShield(Database::kNationsFolder, kCountries[i]);
        flag.size = kCountrySize;
        Country& country = marker.Add<Country>();
        country._cam = &camera;
        countries.emplace_back(&country);
    }
    // A second pass, because a country's neighbours exist only when every marker has been made.
    for (size_t i = 0; i < countries.size(); ++i) {
        const size_t count = countries.size();
        countries[i]->selectDirectionRIGHT = countries[(i + 1) % count];
        // Adding the count first keeps the unsigned sum from dropping below zero: for the first of
        // five, (0 + 5 - 1) % 5 is 4, the last.
        countries[i]->selectDirectionLEFT = countries[(i + count - 1) % count];
    }

    // Its white flash and its mark are materials of its own, so the card stands in the world.
    SceneObject& card = SceneObject::Create("CountryPanel");
    card.SetPosition(kCountryPanel);
    for (const auto& [name, colour, depth] :
         {std::tuple{"WhiteEffect", kCardGrey, 0.0f}, std::tuple{"Mark", kMarkColour, -0.01f}}) {
        const bool isMark = std::string_view(name) == "Mark";
        // The mark stands 0.01 nearer the viewer than the card, so the two quads don't share a
        // plane and fight over the same pixels.
        SceneObject& part = card.CreateChild(name, {isMark ? kMarkAt * kCardSize.x : 0, 0, depth});
        part.SetLocalScale({isMark ? kMarkWidth * kCardSize.x : kCardSize.x, kCardSize.y, 1});
        auto& quad = part.Add<MeshRenderer>();
        quad.mesh = Mesh::Quad();
        quad.material = Material::Unlit(colour);
    }
    CountryPanel& panel = card.Add<CountryPanel>();

    const auto button = [&rows](std::string name, int row, std::string text) -> ui::Button& {
        return widgets::Button(rows, std::move(name),
                               ui::At(ui::kTop, {0, -kRowStep * row}, {420, kRowHeight}),
                               std::move(text));
    };
    Handle<ui::Image> flag = &MarkedFlag(rows, kCountries[0]);
    // The handler keeps its own copy of the handles and its own index, and is mutable because each
    // click moves that index on. The first click goes from 0 to 1, Spain, and the fifth returns to
    // Argentina.
    button("NextCountry", 0, "Mark the next country")
        .onClick.Subscribe(&panel, [countries, flag, at = size_t(0)]() mutable {
            countries[at]->state = Country::STATE_COUNTRY::UNSELECT;
            at = (at + 1) % countries.size();
            countries[at]->state = Country::STATE_COUNTRY::SELECT;
            if (flag) flag->sprite = Helper::LoadShield(Database::kNationsFolder, kCountries[at]);
        });
    button("PickTeam", 1, "Pick the club").onClick.Subscribe(&panel, &CountryPanel::OnTeamSelected);
    button("Flash", 2, "Flash the card")
        .onClick.Subscribe(&panel, &CountryPanel::OnPanelWhhiteEffectEnds);
    button("Remember", 3, "A club button").Object().Add<SelectTeamButton>().teamName = "Argentina";

    // Boxes that turn half a turn in ten seconds, each later the further it stands from the middle.
    SceneObject& boxes = SceneObject::Create("Boxes");
    boxes.SetPosition(kBoxes);
    // i runs from -1 to 1, so the boxes are named Box0 to Box2 and stand at -0.9, 0 and 0.9 from
    // the middle.
    for (int i = -1; i <= 1; ++i) {
        SceneObject& box = boxes.CreateChild(fmt::format("Box{}", i + 1), {i * kBoxSpacing, 0, 0});
        box.SetLocalScale(kOne * kBoxSize);
        auto& mesh = box.Add<MeshRenderer>();
        mesh.mesh = Mesh::Cube();
        mesh.material = Material::Lit(palette::kGold);
        box.Add<BoxMenu_Script>();
    }
    return *rows.Parent();
}

}  // namespace

void BuildOlderMenus() {
    SceneObject& eye = SceneObject::Create("Camera");
    Camera& camera = eye.Add<Camera>();
    camera.background = palette::kNight;
    camera.fieldOfView = kCameraField;
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetForward(Vec3(-0.4f, -0.6f, 1));
    sun.Add<Light>();
    // It loads the stadium behind the older menus, when something starts it; nothing here does.
    SceneObject::Create("MenuManager").Add<MenuManager>();

    SceneObject& canvas = widgets::Canvas("OlderMenus");
    canvas.Add<EventSystemPadCorvin>();
    ui::View& view = widgets::View(canvas, "OlderMenus");
    SceneObject& screen = view.Object();
    widgets::Heading(screen, "Title", ui::At(ui::kTopLeft, {kPageLeft, -24}, {900, 40}),
                     "Older menu pieces", 40, ui::Align::Left);

    // The pages are built in the order written, and `names` must follow the same order, since the
    // loop below pairs them by index.
    const std::array<SceneObject*, 5> pages{&SettingsExtras(screen), &SliderOptions(screen),
                                            &PreMatch(screen), &TeamChoice(screen, camera),
                                            &Loading(screen)};
    const std::array<const char*, 5> names{"Settings", "Sliders", "Pre-match", "Team choice",
                                           "Loading"};

    SceneObject& bar =
        ui::AddElement(screen, "Tabs", ui::At(ui::kTopLeft, {kPageLeft, -64}, {900, 48}));
    TabController& tabs = bar.Add<TabController>();
    // This is the index of the last tab, 4 for five pages, and not the number of tabs.
    tabs.tabCount = static_cast<int>(pages.size()) - 1;
    std::vector<ui::Button*> buttons;
    for (size_t i = 0; i < pages.size(); ++i) {
        ui::Button& tab = widgets::Button(bar, names[i],
                                          ui::At(ui::kLeft, {i * kTabStep, 0}, kTabSize), names[i]);
        SceneObject* shown = pages[i];
        // The array of pages is copied into each handler, because the local one is gone when this
        // function returns; the objects it points to remain in the scene.
        tab.onClick.Subscribe(&tabs, [&tabs, &tab, pages, shown] {
            tabs.SetTabFront(tab.Object());
            for (SceneObject* page : pages) page->SetActive(page == shown);
        });
        buttons.push_back(&tab);
        // Only the settings page starts switched on, and the first tab is the default selection
        // below, so the two agree.
        pages[i]->SetActive(i == 0);
    }
    view.defaultSelection = buttons.front();
    canvas.Add<ui::NavigationGraph>().AddNode("OlderMenus", view);
}

}  // namespace game
