#include "ui/shell/login/login_scene.h"

#include "common/numbers.h"
#include "hall/api/login/login_strategy.h"
#include "platform/engine/net/http_client.h"
#include "platform/java/host_calls.h"
#include "ui/base/click_sound.h"
#include "ui/base/loading_ani.h"
#include "ui/base/message_box.h"
#include "ui/shell/lobby/select_game_scene.h"
#include "ui/shell/login/account_list.h"
#include "ui/shell/login/login_panels.h"
#include "ui/shell/shell_screens.h"

namespace {

constexpr const char* kSheet = "Login.plist";  // The pictures of the layout.
constexpr const char* kTimeOutTimer = "LoginTimeOut";
constexpr float kTimeOutSeconds = 30;

void ShowNotice(const std::string& text) {
    VADMessageBox::Show(MessageType::Ok, kBoxNotice, text);
}

}  // namespace

// The parts of the screen. Only the form is needed; a part whose widgets the layout lacks is left out.
struct LoginScene::View {
    View(LoginScene& scene, const engine::Layout& layout, std::unique_ptr<LoginForm> loginForm)
        : form(std::move(loginForm)),
          list(AccountList::Bind(layout, scene.m_saved, *form)),
          progress(scene, layout),
          verifyCode(VerifyCodePanel::Bind(layout, RefreshVerifyCode, [&scene] { scene.SendYanzheng(); })) {}

    std::unique_ptr<LoginForm> form;  // Never null.
    std::unique_ptr<AccountList> list;
    ProgressPanel progress;
    std::unique_ptr<VerifyCodePanel> verifyCode;
};

LoginScene::LoginScene() = default;
LoginScene::~LoginScene() = default;

bool LoginScene::init() {
    BaseScene::init();
    SetTag(kLoginSceneTag);
    return true;
}

void LoginScene::OnEnter() {
    BaseScene::OnEnter();
    engine::KeyDispatcher::Shared().Add(this);
    getUILayer()->AddLayout(shell::kBackgroundLayout);
    const engine::Layout layout = getUILayer()->AddLayout("Login_1.ExportJson");
    if (!layout) return;

    ReloadLumoData();
    std::unique_ptr<LoginForm> form = LoginForm::Bind(*this, layout, m_saved);
    // Without its form the screen is as without its layout.
    if (!form) return layout.Root()->RemoveFromParent();
    m_view = std::make_unique<View>(*this, layout, std::move(form));
    m_view->form->ShowUserKeyBoard(true);
    if (engine::Node* button = layout.Find<engine::Button>("login_btn")) {
        button->Taps().release = [this] { IsBusy() ? CancelLogin() : Login(); };
    }
}

void LoginScene::OnTransitionFinished() {
    BaseScene::OnTransitionFinished();
    if (!CheckGameFiles()) return;
    // Without its layout, its form or its pictures the screen shows nothing to work.
    if (!m_view || !engine::Pictures::Shared().IsSheetLoaded(kSheet)) VADMessageBox::ShowDamagedFiles();
    if (!m_view) return;

    const bool firstLogin = !shell::Settings().getIsAutoLogin();
    const bool fromHall = firstLogin && IsOpenFromHall() && m_hallAccount != 0;
    shell::Settings().setLanchFromHall(fromHall);
    if (fromHall) {
        LoginFromHall();
    } else if (firstLogin && m_view->form->Entered().autoLogin) {
        Login();
    }
}

void LoginScene::OnExit() {
    BaseScene::OnExit();
    engine::KeyDispatcher::Shared().Remove(this);
    engine::HttpClient::Shared().Cancel(this);
    RemoveAllChildren();
    m_view.reset();
}

void LoginScene::onRemoveSpriteFrames() {
    engine::Pictures::Shared().UnloadSheet(kSheet);
}

// Without them the hall could not start, and a login would only wait for the network and fail.
bool LoginScene::CheckGameFiles() {
    if (!shell::Logic().HasDamagedFiles()) return true;
    VADMessageBox::ShowDamagedFiles();
    return false;
}

bool LoginScene::IsOpenFromHall() {
    if (!host::IsStartedFromHall()) return false;
    m_hallAccount = common::LeadingNumber<uint32_t>(host::GetHallAccount());
    return true;
}

void LoginScene::LoginFromHall() {
    if (!shell::CheckNetwork()) {
        m_hallAccount = 0;
        return;
    }
    const std::string account = std::to_string(m_hallAccount);
    m_view->form->SetAccount(account);
    m_view->form->SetPassword("");
    SendLogin(account, "", LxGame::kLoginRememberPassword);
}

void LoginScene::Login() {
    PlayClickSound();
    if (m_hallAccount != 0 || !CheckGameFiles() || !shell::CheckNetwork()) return;

    const LoginEntry entered = m_view->form->Entered();
    if (entered.account.empty()) return ShowNotice("请输入正确的Lumo号码");
    if (entered.password.empty()) return ShowNotice("请输入Lumo密码");
    ReloadLumoData();
    SendLogin(entered.account, entered.password, m_saved.LoginFlags(entered));
}

void LoginScene::SendLogin(const std::string& account, const std::string& password, unsigned flags) {
    shell::Settings().resetAllPlayerOnlineInfo();
    shell::Settings().setPlayerOnlineUIN(shell::kOwnSeat, common::LeadingNumber<uint32_t>(account));
    AwaitAnswer();
    shell::Logic().Login(account.c_str(), password.c_str(), flags);
}

// Comes before the request, which may be answered at once.
void LoginScene::AwaitAnswer() {
    m_state = State::LoggingIn;
    ShowLoginVerifyCode(/*show=*/false, /*loading=*/true);
    ScheduleOnce(kTimeOutTimer, kTimeOutSeconds, [this] { LoginTimeOut(); });
}

void LoginScene::ReturnToInput() {
    Unschedule(kTimeOutTimer);
    m_state = State::Idle;
    m_hallAccount = 0;
    ShowLoginVerifyCode(/*show=*/false, /*loading=*/false);
}

void LoginScene::ShowLoginLoading(bool show) {
    show ? m_view->progress.Show(m_view->form->Entered().account) : m_view->progress.Hide();
}

void LoginScene::ShowLoginVerifyCode(bool show, bool loading, engine::Image* picture) {
    if (m_view->verifyCode) show ? m_view->verifyCode->Show(picture) : m_view->verifyCode->Hide();
    ShowLoginLoading(loading);
    m_view->form->ShowUserKeyBoard(!show && !loading);
}

void LoginScene::CancelLogin() {
    PlayClickSound();
    ReturnToInput();
    shell::Logic().CancelLogin();
}

void LoginScene::LoginTimeOut() {
    ReturnToInput();
    shell::Logic().CancelLogin();
    ShowNotice(" 连接失败，请检查您的网络。");
}

void LoginScene::OnConnectFailed() {
    if (!IsBusy()) return;
    ReturnToInput();
    shell::Logic().CancelLogin();
    VADMessageBox::Show(MessageType::Ok, kBoxLoginConnectFailed, "没有可用网络, 请稍后再试。");
}

void LoginScene::OnLogin(ENM_LOGIN_RESULT result, const LoginDetail& detail) {
    if (!IsBusy()) return;
    switch (result) {
        case ENM_LOGIN_RESULT::Authenticated: SaveLumoData(); break;
        case ENM_LOGIN_RESULT::Failed:
            ReturnToInput();
            ShowNotice(detail.text ? detail.text : "网络错误，请检查网络或稍后重试");
            break;
        case ENM_LOGIN_RESULT::VerifyCodeText:
            AwaitCode();
            if (detail.text) FetchVerifyCode(detail.text);
            break;
        case ENM_LOGIN_RESULT::VerifyCodePicture:
            AwaitCode();
            OfferCode(detail.picture);
            break;
        case ENM_LOGIN_RESULT::Complete: EnterLobby(); break;
    }
    m_hallAccount = 0;
}

void LoginScene::EnterLobby() {
    m_state = State::Complete;
    LoadingAni::Hiden();
    Unschedule(kTimeOutTimer);
    engine::Director::Shared().SlideToScene(SelectGameScene::create(), engine::SlideFrom::Right, shell::kSlideSeconds);
    shell::Settings().setIsAutoLogin(true);
}

void LoginScene::SaveLumoData() {
    LoginEntry entry = m_view->form->Entered();
    if (m_hallAccount != 0) entry.remember = entry.autoLogin = false;
    ReloadLumoData();
    m_saved.PutFirst(entry);
}

void LoginScene::AwaitCode() {
    Unschedule(kTimeOutTimer);
    m_state = State::AwaitingCode;
}

// The client speaks HTTP and HTTPS only, whatever the address names.
void LoginScene::FetchVerifyCode(const std::string& address) {
    const auto show = [this](const engine::HttpResponse& response) {
        if (!response.succeeded || m_state != State::AwaitingCode) return;
        OfferCode(engine::Image::FromBytes(response.body));
    };
    engine::HttpClient::Shared().Send(this, {.url = address, .tag = "GET verifyPic"}, show);
}

// Without a picture, or without the panel that shows it, the progress stays, and with it the button that cancels.
void LoginScene::OfferCode(engine::Image* picture) {
    if (picture && m_view->verifyCode) ShowLoginVerifyCode(/*show=*/true, /*loading=*/false, picture);
}

void LoginScene::SendYanzheng() {
    PlayClickSound();
    AwaitAnswer();
    shell::Logic().SendVerifyCode(m_view->verifyCode->Code().c_str());
}

void LoginScene::RefreshVerifyCode() {
    PlayClickSound();
    shell::Logic().RefreshVerifyCode();
}

bool LoginScene::OnBackKey() {
    if (m_view && m_view->list && m_view->list->IsOpen()) {
        m_view->list->ShowListView();
    } else if (IsBusy()) {
        CancelLogin();
    } else {
        VADMessageBox::Show(MessageType::ExitCancel, kBoxQuitGame, "确定立即退出游戏?");
    }
    return true;
}

void LoginScene::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    if (boxId == kBoxQuitGame && answer == BoxAnswer::First) engine::Director::Shared().End();
}
