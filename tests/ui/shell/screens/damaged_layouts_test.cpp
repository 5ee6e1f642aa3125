// The shell's screens with a layout that parses but lacks widgets, or holds them as other kinds: each such widget is
// named once in the log with its file, and the player goes on as far as the screen allows. With a layout that cannot
// be read at all, the back key still leads from every screen that can be reached to the end. A damaged decoration
// holds up nothing, a box whose pictures cannot be read still answers, and a table without its pictures says so.
#include <gmock/gmock.h>
#include <json/reader.h>
#include <json/writer.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <regex>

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

// How a file of the resources is damaged; Huge is for a PNG, whose header then says 60000 x 60000, and Endless for an
// armature, whose movements then say that they last an hour.
enum class Harm { None, Cut, Missing, Junk, Folder, Huge, Endless };

const char* NameOf(Harm harm) {
    constexpr const char* kNames[] = {"None", "Cut", "Missing", "Junk", "Folder", "Huge", "Endless"};
    return kNames[static_cast<int>(harm)];
}

void PrintTo(Harm harm, std::ostream* out) {
    *out << NameOf(harm);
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
    // Cut in the middle unless said otherwise.
    explicit DamagedResources(const std::string& file, Harm harm = Harm::Cut) {
        LinkAll();
        if (harm == Harm::None) return;
        std::string bytes = m_folder.Read(file);
        std::filesystem::remove(m_folder.File(file));
        switch (harm) {
            case Harm::None: break;
            case Harm::Cut: m_folder.Write(file, bytes.substr(0, bytes.size() / 2)); break;
            case Harm::Missing: break;
            case Harm::Junk: m_folder.Write(file, std::string(bytes.size(), 'x')); break;
            case Harm::Folder: std::filesystem::create_directory(m_folder.File(file)); break;
            case Harm::Huge: {
                // The width and height of a PNG's header, big-endian, after its signature and the chunk's length and
                // type.
                constexpr std::size_t kWidthAt = 16;
                constexpr char kSixtyThousand[] = {0, 0, '\xEA', '\x60'};
                for (const std::size_t at : {kWidthAt, kWidthAt + 4}) bytes.replace(at, 4, kSixtyThousand, 4);
                m_folder.Write(file, bytes);
                break;
            }
            case Harm::Endless:
                m_folder.Write(file,
                               std::regex_replace(bytes, std::regex(R"("seconds": [0-9.]+)"), R"("seconds": 3600)"));
                break;
        }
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
            ASSERT_TRUE(AwaitBox(kBoxDamagedFiles));
            AnswerBox(kBoxDamagedFiles, BoxAnswer::BackKey);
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

// Each layout or picture, and the deepest screen that the player reaches without it. Where that screen cannot be
// used without the file, it says that the files are damaged.
struct Unreadable {
    const char* file;
    SceneTag deepest;
    bool needed = false;
};

void PrintTo(const Unreadable& unreadable, std::ostream* out) {
    *out << unreadable.file;
}

// As the error line names it.
std::string KindOf(std::string_view file) {
    return file.ends_with(".png") ? "picture" : file.ends_with(".plist") ? "sheet" : "layout";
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
                                         Unreadable{"Login_1.ExportJson", kLoginSceneTag, true},
                                         Unreadable{"CommonLayer_1.ExportJson", kPlayGameSceneTag},
                                         Unreadable{"SelectGame_1.ExportJson", kSelectGameSceneTag, true},
                                         Unreadable{"SelectGameScene_1.ExportJson", kSelectRoomSceneTag, true},
                                         Unreadable{"Login.png", kLoginSceneTag, true},
                                         Unreadable{"SelectGame.png", kSelectGameSceneTag, true},
                                         Unreadable{"SelectRoom.png", kSelectRoomSceneTag, true},
                                         Unreadable{"Login.plist", kLoginSceneTag, true},
                                         Unreadable{"PlayGameImages.plist", kPlayGameSceneTag, true}),
                         [](const testing::TestParamInfo<Unreadable>& info) {
                             const std::string file = info.param.file;
                             const std::string kind = KindOf(file);
                             return kind == "layout"
                                        ? file.substr(0, file.find('_'))
                                        : file.substr(0, file.find('.')) + (kind == "picture" ? "Picture" : "Sheet");
                         });

TEST_P(UnreadableLayoutTest, TheBackKeyLeadsFromEveryScreenToTheEnd) {
    ASSERT_TRUE(Reach(GetParam().deepest));
    for (const SceneTag* screen = std::ranges::find(kWayBack, GetParam().deepest); screen != std::end(kWayBack);
         ++screen) {
        ASSERT_TRUE(AwaitScene(*screen));
        stage.StepSeconds(1);
        if (GetParam().needed && *screen == GetParam().deepest) {
            ASSERT_NE(Box(kBoxDamagedFiles), nullptr) << *screen;
            EXPECT_TRUE(stage.FindText("游戏文件已损坏，请重新安装游戏。"));
            AnswerBox(kBoxDamagedFiles, BoxAnswer::BackKey);
        }
        EXPECT_EQ(Box(kBoxDamagedFiles), nullptr) << "told once, at " << *screen;
        EXPECT_TRUE(stage.PressBack()) << *screen;
    }
    ASSERT_TRUE(AwaitBox(kBoxQuitGame));
    AnswerBox(kBoxQuitGame, BoxAnswer::Second);
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"engine: missing or damaged " + KindOf(GetParam().file) +
                                                         ": " + std::string(GetParam().file)});
}

}  // namespace

namespace {

class DamagedPictureTest : public test::AppTest, public testing::WithParamInterface<Harm> {
protected:
    explicit DamagedPictureTest(const std::string& file) : resources(file, GetParam()) {
        engine::FilePaths::Shared().SetResourceRoot(resources.Path());
    }

    DamagedResources resources;
};

std::string HarmName(const testing::TestParamInfo<Harm>& info) {
    return NameOf(info.param);
}

// The game chooser's animation only adorns the way to the rooms, and holds it up for a moment at most.
class DamagedAnimationTest : public DamagedPictureTest {
protected:
    DamagedAnimationTest() : DamagedPictureTest("SelectGameAni0.ExportJson") {}
};

INSTANTIATE_TEST_SUITE_P(Armature, DamagedAnimationTest, testing::Values(Harm::Cut, Harm::Missing, Harm::Endless),
                         HarmName);

TEST_P(DamagedAnimationTest, TheGameTileStillLeadsToTheRooms) {
    ASSERT_TRUE(ChooseGame());
    const std::vector<std::string> lines{"engine: missing or damaged armature: SelectGameAni0.ExportJson"};
    EXPECT_EQ(log.TakeErrors(), GetParam() == Harm::Endless ? std::vector<std::string>{} : lines);
}

class DamagedBoxPicturesTest : public DamagedPictureTest {
protected:
    DamagedBoxPicturesTest() : DamagedPictureTest("MessageboxImages.png") {}
};

INSTANTIATE_TEST_SUITE_P(Sheet, DamagedBoxPicturesTest,
                         testing::Values(Harm::None, Harm::Cut, Harm::Junk, Harm::Missing), HarmName);

// Drawn plainly, as large as the pictures would make them, as the whole sheet shows: the box at the centre of the
// window, and its buttons 120 to each side of its middle, one button's height above its bottom.
TEST_P(DamagedBoxPicturesTest, ABoxKeepsItsButtonsWhereTheyAreWithTheirWords) {
    ASSERT_TRUE(ReachLogin());
    stage.StepSeconds(1);
    EXPECT_TRUE(stage.PressBack());
    ASSERT_TRUE(AwaitBox(kBoxQuitGame));
    stage.StepSeconds(1);
    Screenshot(std::string("box_without_pictures_") + NameOf(GetParam()));
    std::vector<engine::Rect> buttons;
    Box(kBoxQuitGame)->FindIf([&](engine::Node& node) {
        if (dynamic_cast<engine::Button*>(&node)) buttons.push_back(node.WorldBox());
        return false;
    });
    EXPECT_EQ(buttons, (std::vector<engine::Rect>{{300, 216, 184, 62}, {540, 216, 184, 62}}));
    if (GetParam() != Harm::None) {
        EXPECT_TRUE(stage.FindText("退出"));
        EXPECT_TRUE(stage.FindText("取消"));
        // Framed in a darker brown, so that the box stands out from a hand of cards beneath it, and each button from
        // the box: the left edge of each, and a point just inside it.
        const auto lightness = [&](engine::Point point) {
            const engine::Color color = stage.PixelAt(point);
            return color.r + color.g + color.b;
        };
        stage.Draw();
        for (const engine::Point edge : {engine::Point(163, 320), engine::Point(300.5F, 247)}) {
            EXPECT_LT(lightness(edge), lightness(edge + engine::Point(10, 0)) - 150) << edge.x;
        }
    }

    AnswerBox(kBoxQuitGame, BoxAnswer::Second);
    EXPECT_EQ(Box(kBoxQuitGame), nullptr);
    EXPECT_FALSE(engine::Director::Shared().IsEnding());
    EXPECT_TRUE(stage.PressBack());
    ASSERT_TRUE(AwaitBox(kBoxQuitGame));
    AnswerBox(kBoxQuitGame);
    EXPECT_TRUE(engine::Director::Shared().IsEnding());
    const std::vector<std::string> lines{"engine: missing or damaged picture: MessageboxImages.png"};
    EXPECT_EQ(log.TakeErrors(), GetParam() == Harm::None ? std::vector<std::string>{} : lines);
}

class DamagedTablePicturesTest : public DamagedPictureTest {
protected:
    DamagedTablePicturesTest() : DamagedPictureTest("PlayGameImages.png") {}
};

INSTANTIATE_TEST_SUITE_P(Sheet, DamagedTablePicturesTest,
                         testing::Values(Harm::Cut, Harm::Junk, Harm::Folder, Harm::Huge, Harm::Missing), HarmName);

// Without them the table has no cards and no start button. The person is told once at each visit, and the back key
// still leaves.
TEST_P(DamagedTablePicturesTest, TheTableSaysThatTheFilesAreDamaged) {
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(EnterRoom());
        ASSERT_TRUE(AwaitBox(kBoxDamagedFiles, 2));
        EXPECT_TRUE(stage.FindText("游戏文件已损坏，请重新安装游戏。"));
        stage.StepSeconds(1);
        if (visit == 0) Screenshot(std::string("table_without_pictures_") + NameOf(GetParam()));
        AnswerBox(kBoxDamagedFiles);
        stage.StepSeconds(3);
        EXPECT_EQ(Box(kBoxDamagedFiles), nullptr);
        EXPECT_TRUE(stage.PressBack());
        ASSERT_TRUE(AwaitScene(kSelectRoomSceneTag));
    }
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"engine: missing or damaged picture: PlayGameImages.png"});
}

}  // namespace
