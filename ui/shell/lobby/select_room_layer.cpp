#include "ui/shell/lobby/select_room_layer.h"

#include "platform/engine/engine.h"
#include "ui/base/click_sound.h"
#include "ui/base/loading_ani.h"
#include "ui/base/message_box.h"
#include "ui/shell/shell_screens.h"
#include "ui/table/play_game_scene.h"

namespace {

constexpr const char* kEnterTimer = "EnterRoomTimeOut";
constexpr float kEnterSeconds = 30;
constexpr float kRefusalSeconds = 2;

// The junior room lets in a player who is short of its lower limit.
Admission Admit(const RoomInfo& room, int64_t beans) {
    if (beans > room.upLimit) return Admission::TooManyBeans;
    if (beans < room.lowLimit && room.sceneID != kJuniorSceneId) return Admission::TooFewBeans;
    return Admission::Admitted;
}

}  // namespace

std::unique_ptr<SelectRoomLayer> SelectRoomLayer::Create(BaseScene& scene) {
    const engine::Layout layout = scene.getUILayer()->AddLayout("SelectGameScene_1.ExportJson");
    return std::unique_ptr<SelectRoomLayer>(layout ? new SelectRoomLayer(layout) : nullptr);
}

SelectRoomLayer::SelectRoomLayer(const engine::Layout& layout)
    : m_layout(layout),
      m_cards{{{m_layout, "junior", "junior"}, {m_layout, "addvance", "addvance"}, {m_layout, "classic", "senior"}}} {
    for (RoomIndex room = 0; room < m_cards.size(); ++room) {
        ButtonInit(room);
        const RoomInfo& info = shell::Settings().getRoomTable()[room];
        m_cards[room].SetLimit(static_cast<uint32_t>(info.lowLimit), static_cast<uint32_t>(info.upLimit));
        m_cards[room].SetOnlinePlayer(info.onlineNum);
        m_cards[room].SetMult(info.mult);
    }
    shell::Settings().setCurGameSceneID(0);
}

SelectRoomLayer::~SelectRoomLayer() {
    engine::Scheduler::Shared().CancelAll(this);
    engine::Pictures::Shared().UnloadSheet(kSheet);
}

void SelectRoomLayer::ButtonInit(RoomIndex room) {
    engine::Node* button = m_cards[room].Button();
    if (!button) return;
    engine::TapHandlers& taps = button->Taps();
    taps.press = [this, room] { OnButtonPress(room); };
    taps.cancel = [this] { Focus(std::nullopt); };
    taps.release = [this, room] { OnButtonRelease(room); };
}

void SelectRoomLayer::Focus(std::optional<RoomIndex> room) {
    for (RoomIndex index = 0; index < m_cards.size(); ++index) m_cards[index].SetFocus(index == room);
}

void SelectRoomLayer::OnButtonPress(RoomIndex room) {
    PlayClickSound();
    Focus(room);
}

void SelectRoomLayer::OnButtonRelease(RoomIndex room) {
    if (!shell::CheckNetwork()) return Focus(std::nullopt);
    if (!m_beansKnown) {
        m_pendingRoom = room;
        StartWaiting();
        shell::RequestOwnBeans();
    } else if (const Admission admission = EnterRoom(room); admission != Admission::Admitted) {
        ShowAdmission(room, admission);
    }
}

void SelectRoomLayer::setUpdateFinish() {
    if (m_beansKnown) return;
    if (m_pendingRoom) {
        const RoomIndex room = *m_pendingRoom;
        const Admission admission = EnterRoom(room);
        if (admission == Admission::Admitted) return;
        StopWaiting();
        ShowAdmission(room, admission);
    }
    m_beansKnown = true;
}

Admission SelectRoomLayer::EnterRoom(RoomIndex room) {
    const RoomInfo& info = shell::Settings().getRoomTable()[room];
    const Admission admission = Admit(info, shell::Settings().getPlayerOnlineMoney(shell::kOwnSeat));
    if (admission != Admission::Admitted || room == m_enteringRoom) return admission;

    m_enteringRoom = room;
    StartWaiting();
    shell::Settings().setCurGameSceneID(info.sceneID);
    shell::Logic().RequsetEnterGame(info.sceneID);
    return admission;
}

void SelectRoomLayer::ShowAdmission(RoomIndex room, Admission admission) {
    m_cards[room].ShowAdmission(admission);
    if (admission == Admission::Admitted) return;
    engine::Scheduler::Shared().Once(this, "refusal" + std::to_string(room), kRefusalSeconds,
                                     [this, room] { EndRefusal(room); });
}

void SelectRoomLayer::EndRefusal(RoomIndex room) {
    Focus(std::nullopt);
    ShowAdmission(room, Admission::Admitted);
}

void SelectRoomLayer::StartWaiting() {
    LoadingAni::Show(false);
    engine::Scheduler::Shared().Once(this, kEnterTimer, kEnterSeconds, [this] { EnterRoomTimeOut(); });
}

// Also forgets the pending room, which a later refresh of the beans would otherwise enter unasked.
void SelectRoomLayer::StopWaiting() {
    engine::Scheduler::Shared().Cancel(this, kEnterTimer);
    m_enteringRoom.reset();
    m_pendingRoom.reset();
    LoadingAni::Hiden();
}

void SelectRoomLayer::OnRoomEvent(ENM_ROOM_EVENT event) {
    StopWaiting();
    if (event == ENM_ROOM_EVENT::Entered) {
        engine::Director::Shared().SlideToScene(PlayGameScene::create(), engine::SlideFrom::Right,
                                                shell::kSlideSeconds);
    } else if (event == ENM_ROOM_EVENT::EnterFailed) {
        Focus(std::nullopt);
        VADMessageBox::Show(MessageType::Ok, kBoxEnterRoomFailed, " 连接超时,请重试。 ");
    }
}

// The beans awaited over the lost link will not come: the wait ends, and the box of the lost link answers the tap.
bool SelectRoomLayer::OnConnectFailed() {
    if (m_enteringRoom) return true;
    if (m_pendingRoom) {
        StopWaiting();
        Focus(std::nullopt);
    }
    return false;
}

// The box answers the tap, so the entry that the hall still has under way ends with it: its failure would answer the
// tap a second time, and its success would take him to a table after he was told that the entry failed. Leaving the
// game ends an entry at whatever step it is.
void SelectRoomLayer::EnterRoomTimeOut() {
    if (m_enteringRoom) shell::Logic().RequestExitGame();
    OnRoomEvent(ENM_ROOM_EVENT::EnterFailed);
}
