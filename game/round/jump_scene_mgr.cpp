/*
 * Listens for two signals about changing rooms. A recommendation from the table server is checked,
 * kept and, for one kind, put to the player in a message box; the hall's room change is passed on
 * as a bus event. Init and Finalize must pair up, as the logic and the bus hold this object while
 * it is registered.
 */
#include "game/round/jump_scene_mgr.h"

#include "common/byte_reader.h"
#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/table_messages.h"
#include "game/settings/gbk_text.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr uint32_t kMaxFirstText = 127;
constexpr uint32_t kMaxSecondText = 255;
constexpr int kFirstKind = 1;
constexpr int kKindAskPlayer = 3;  // the last kind; the others are only kept

std::optional<RoomRecommendation> ReadRecommendation(const GameMessage& message) {
    const auto head = message.As<TCMD_OTHERLOGIC_SC_RECOMMEND_JUMP>();
    if (!head || head->kind < kFirstKind || head->kind > kKindAskPlayer) return std::nullopt;
    // A text of 127 or 255 bytes still passes; one byte more rejects the whole message.
    if (head->firstTextLength > kMaxFirstText || head->secondTextLength > kMaxSecondText) return std::nullopt;

    common::ByteReader texts(message.After<TCMD_OTHERLOGIC_SC_RECOMMEND_JUMP>());
    // The two texts lie one after the other, and the braces guarantee that the first is read
    // before the second.
    RoomRecommendation recommendation{head->target, head->kind, texts.Text(head->firstTextLength),
                                      texts.Text(head->secondTextLength)};
    return texts.Ok() ? std::optional(recommendation) : std::nullopt;
}

}  // namespace

bool CJumpSceneMgr::Init(IGameLogic& logic) {
    CEvtProcesser& bus = *logic.GetEvtProcesser();
    // Nothing is registered unless both bases are ready, so a failed Init leaves no listener
    // behind.
    if (!InitDataVister(logic) || !InitEvtProducer(bus)) return false;
    logic.RegGameMessageListener(*this);
    logic.RegOtherMessageListener(*this);
    bus.RegEvtProcesser<IEvtGameProcess>(this);
    bus.RegEvtProcesser<IEvtUserMgr>(this);
    return true;
}

void CJumpSceneMgr::Finalize() {
    m_logic->GetEvtProcesser()->UnregEvtProcesser<IEvtUserMgr>(this);
    m_logic->GetEvtProcesser()->UnregEvtProcesser<IEvtGameProcess>(this);
    m_logic->UnRegOtherMessageListener(*this);
    m_logic->UnRegGameMessageListener(*this);
    FinalizeEvtProducer();
    // Comes last, since the calls above still go through m_logic.
    FinalizeDataVister();
}

void CJumpSceneMgr::OnGameMessage(const GameMessage& message) {
    const std::optional<RoomRecommendation> recommendation = ReadRecommendation(message);
    // Other kinds of message also arrive here, so one that does not match is passed over without a
    // report.
    if (!recommendation) return;
    m_recommendation = *recommendation;
    if (m_recommendation.kind != kKindAskPlayer) return;
    UI().ShowMessageBox(kBoxRecommendedRoom, Utils::GB2312ToUTF_8(m_recommendation.secondText),
                        MessageType::GotoCancel);
}

void CJumpSceneMgr::OnOtherMessage(const GAME_CMD_DATA& command) {
    if (command.command != LxGame::GameCommand::RoomChange) return;
    FireEvt(&IEvtJumpScene::OnJumpSceneState, command.DataAs<uint8_t>(), std::string());
}

}  // namespace KT4PDDZ_NAMESPACE
