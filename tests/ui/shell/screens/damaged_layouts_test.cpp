// The shell's screens with a layout that parses but lacks widgets, or holds them as other kinds: each such widget is
// named once in the log with its file, and the player goes on as far as the screen allows. With a layout that cannot
// be read at all, the back key still leads from every screen that can be reached to the end.
#include <gmock/gmock.h>
#include <json/reader.h>
#include <json/writer.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "tests/support/files/temp_dir.h"
#include "tests/support/practice/app_fixture.h"

namespace {

// How far the player gets.
enum class Way { Quit, Lobby, PictureCode, LobbyAndBack, Rooms, Table };

// The screens ask for every damaged widget on the way.
struct Damage {
    const char* name;
    const char* file;
    std::vector<std::string> renamed;
    std::vector<std::string> madePanels;  // Widgets of another kind under the same name.
    Way way;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The built resources, each file a link, with one damaged copy among them.
class DamagedResources {
public:
    explicit DamagedResources(const Damage& damage) {
        LinkAll();
        Json::Value root = Read(std::string(KESTR_ASSET_DIR) + "/" + damage.file);
        size_t changes = 0;
        Walk(root, [&](Json::Value& widget) {
            const std::string name = widget["name"].asString();
            if (std::ranges::count(damage.renamed, name)) widget["name"] = name + "_gone";
            if (std::ranges::count(damage.madePanels, name)) widget["kind"] = "panel";
            changes += std::ranges::count(damage.renamed, name) + std::ranges::count(damage.madePanels, name);
        });
        EXPECT_EQ(changes, damage.renamed.size() + damage.madePanels.size()) << "a widget name is misspelt";
        std::filesystem::remove(m_folder.File(damage.file));
        m_folder.Write(damage.file, Json::writeString(Json::StreamWriterBuilder(), root));
    }
    // Its text cut in the middle.
    explicit DamagedResources(const std::string& file) {
        LinkAll();
        const std::string text = m_folder.Read(file);
        std::filesystem::remove(m_folder.File(file));
        m_folder.Write(file, text.substr(0, text.size() / 2));
    }

    const std::string& Path() const { return m_folder.Path(); }

private:
    void LinkAll() {
        for (const auto& entry : std::filesystem::directory_iterator(KESTR_ASSET_DIR)) {
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                            m_folder.File(entry.path().filename().string()));
        }
    }
    static Json::Value Read(const std::string& path) {
        std::ifstream file(path);
        Json::Value root;
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), file, &root, nullptr)) << path;
        return root;
    }
    static void Walk(Json::Value& widget, const std::function<void(Json::Value&)>& change) {
        change(widget);
        for (Json::Value& child : widget["children"]) Walk(child, change);
    }

    test::TempDir m_folder;
};

class DamagedLayoutTest : public test::AppTest, public testing::WithParamInterface<Damage> {
protected:
    DamagedLayoutTest() : resources(GetParam()) { engine::FilePaths::Shared().SetResourceRoot(resources.Path()); }

    std::vector<std::string> Reported() const {
        std::vector<std::string> lines;
        for (const auto* widgets : {&GetParam().renamed, &GetParam().madePanels}) {
            for (const std::string& widget : *widgets) {
                lines.push_back("engine: missing or damaged widget: " + std::string(GetParam().file) + ": " + widget);
            }
        }
        return lines;
    }

    // After three wrong passwords the servers want a picture code. Without the panel for it the progress stays, and
    // the player can only cancel.
    void AskForAPictureCode() {
        ASSERT_TRUE(LogIn());
        TapWidget("back");
        ASSERT_TRUE(AwaitScene(kLoginSceneTag));
        for (int attempt = 0; attempt < 3; ++attempt) {
            SubmitLogin(kAccount, "wrong");
            ASSERT_TRUE(AwaitBox(kBoxNotice));
            AnswerBox(kBoxNotice);
        }
        SubmitLogin(kAccount, kPassword);
        stage.StepSeconds(2);
        EXPECT_EQ(CurrentScene(), kLoginSceneTag);
        EXPECT_TRUE(IsShown("login_loging"));
        EXPECT_TRUE(stage.PressBack());
        EXPECT_TRUE(IsShown("login_container"));
    }

    DamagedResources resources;
};

const std::vector<Damage> kDamages{
    // Without its form the login screen is as without its layout, and only lets the player quit.
    {.name = "LoginForm",
     .file = "Login_1.ExportJson",
     .renamed = {"login_input_uin"},
     .madePanels = {"login_checkBox_remember"},
     .way = Way::Quit},
    {.name = "LoginParts",
     .file = "Login_1.ExportJson",
     .renamed = {"login_uin_focus", "login_pulldown", "login_loging", "login_cancel", "login_verifycode_hint"},
     .madePanels = {"login_pass_focus", "login_login"},
     .way = Way::Lobby},
    {.name = "CodePanel",
     .file = "Login_1.ExportJson",
     .renamed = {"login_verifycode_pop_ok"},
     .madePanels = {"login_verifycode_input_bg"},
     .way = Way::PictureCode},
    {.name = "TopBar",
     .file = "CommonLayer_1.ExportJson",
     .renamed = {"back", "person", "joyalbean", "buy_joyalbean", "setting", "help", "hall_btn", "select_game_title",
                 "select_scene_title", "default_man", "default_woman"},
     .way = Way::LobbyAndBack},
    // A panel in the place of a button or a picture is named as a missing one is.
    {.name = "TopBarKinds",
     .file = "CommonLayer_1.ExportJson",
     .madePanels = {"back", "joyalbean", "buy_joyalbean", "hall_btn", "default_man", "select_game_title"},
     .way = Way::LobbyAndBack},
    {.name = "GameTiles",
     .file = "SelectGame_1.ExportJson",
     .renamed = {"Game2", "Game1TopShadow", "Game1Top"},
     .madePanels = {"Game1BottomShadow"},
     .way = Way::Rooms},
    {.name = "RoomCards",
     .file = "SelectGameScene_1.ExportJson",
     .renamed = {"addvance_button", "junior_limit", "junior_shadow", "junior_main"},
     .madePanels = {"senior_mult_num", "addvance_main", "classic_button"},
     .way = Way::Table},
};

INSTANTIATE_TEST_SUITE_P(Layouts, DamagedLayoutTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_P(DamagedLayoutTest, NamesEachWidgetOnceAndGoesOn) {
    ASSERT_TRUE(ReachLogin());
    switch (GetParam().way) {
        case Way::Quit:
            EXPECT_EQ(stage.FindByName("Panel_login"), nullptr);
            stage.StepSeconds(1);
            EXPECT_TRUE(stage.PressBack());
            ASSERT_TRUE(AwaitBox(kBoxQuitGame));
            AnswerBox(kBoxQuitGame, BoxAnswer::Second);
            break;
        case Way::Lobby: ASSERT_TRUE(LogIn()); break;
        case Way::PictureCode: ASSERT_NO_FATAL_FAILURE(AskForAPictureCode()); break;
        case Way::LobbyAndBack:
            ASSERT_TRUE(LogIn());
            EXPECT_TRUE(stage.PressBack());
            ASSERT_TRUE(AwaitScene(kLoginSceneTag));
            break;
        case Way::Rooms: ASSERT_TRUE(ChooseGame()); break;
        case Way::Table: ASSERT_TRUE(EnterRoom()); break;
    }
    stage.StepSeconds(1);
    Screenshot(std::string("damaged_") + GetParam().name);
    EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAreArray(Reported()));
}

}  // namespace

namespace {

// Each layout, and the deepest screen that the player reaches without it.
struct Unreadable {
    const char* file;
    SceneTag deepest;
};

void PrintTo(const Unreadable& unreadable, std::ostream* out) {
    *out << unreadable.file;
}

class UnreadableLayoutTest : public test::AppTest, public testing::WithParamInterface<Unreadable> {
protected:
    UnreadableLayoutTest() : resources(GetParam().file) {
        engine::FilePaths::Shared().SetResourceRoot(resources.Path());
    }

    [[nodiscard]] bool Reach(SceneTag screen) {
        switch (screen) {
            case kLoginSceneTag: return ReachLogin();
            case kSelectGameSceneTag: return LogIn();
            case kSelectRoomSceneTag: return ChooseGame();
            default: return EnterRoom();
        }
    }

    DamagedResources resources;
};

// The way back, from the table to the box that quits.
constexpr SceneTag kWayBack[] = {kPlayGameSceneTag, kSelectRoomSceneTag, kSelectGameSceneTag, kLoginSceneTag};

INSTANTIATE_TEST_SUITE_P(Layouts, UnreadableLayoutTest,
                         testing::Values(Unreadable{"CommonBg_1.json", kPlayGameSceneTag},
                                         Unreadable{"Login_1.ExportJson", kLoginSceneTag},
                                         Unreadable{"CommonLayer_1.ExportJson", kPlayGameSceneTag},
                                         Unreadable{"SelectGame_1.ExportJson", kSelectGameSceneTag},
                                         Unreadable{"SelectGameScene_1.ExportJson", kSelectRoomSceneTag}),
                         [](const testing::TestParamInfo<Unreadable>& info) {
                             return std::string(info.param.file).substr(0, std::string(info.param.file).find('_'));
                         });

TEST_P(UnreadableLayoutTest, TheBackKeyLeadsFromEveryScreenToTheEnd) {
    ASSERT_TRUE(Reach(GetParam().deepest));
    for (const SceneTag* screen = std::ranges::find(kWayBack, GetParam().deepest); screen != std::end(kWayBack);
         ++screen) {
        ASSERT_TRUE(AwaitScene(*screen));
        stage.StepSeconds(1);
        EXPECT_TRUE(stage.PressBack()) << *screen;
    }
    ASSERT_TRUE(AwaitBox(kBoxQuitGame));
    AnswerBox(kBoxQuitGame, BoxAnswer::Second);
    EXPECT_EQ(log.TakeErrors(),
              std::vector<std::string>{"engine: missing or damaged layout: " + std::string(GetParam().file)});
}

}  // namespace
