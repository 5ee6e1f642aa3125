// The hub's requests at the table.
#include "common/gbk.h"
#include "game/hub/net_manager.h"
#include "game/round/messages/requests.h"
#include "game/sound/chat_voice.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

// The hall ignores a request without data.
constexpr uint8_t kRequestData[] = {'1'};
// Both exit requests have the same type, so this byte is all that tells them apart.
constexpr uint8_t kEnterAgainData[] = {'2'};

constexpr int kFirstMaleVoice = 1000;
constexpr int kFirstFemaleVoice = 2000;

// Phrase 3 becomes 1003 for a speaker of gender 'M' and 2003 for any other. A negative index
// stands for no phrase and gives 0.
int32_t SoundIdOf(int phraseIndex, char gender) {
    if (phraseIndex < 0) return 0;
    return phraseIndex + (gender == 'M' ? kFirstMaleVoice : kFirstFemaleVoice);
}

}  // namespace

// Sends through the game process but also requires the channel. Both are null outside Initialize
// and Finalize, so a late message is dropped quietly, as is an empty one.
void VADNetManager::SendGameMsg(LxGame::MsgBytes message) {
    if (m_channel && m_gameProcess && !message.empty()) m_gameProcess->SendGameMessage(message);
}

void VADNetManager::SendChatMsg(LxGame::MsgBytes message) {
    if (m_channel && !message.empty()) m_channel->SendChatMsg(message);
}

void VADNetManager::SendOtherMsg(long type, LxGame::MsgBytes message) {
    if (m_channel && !message.empty()) m_channel->SendOtherMsg(type, message);
}

// For a landlord everyone else is an enemy; for the others just the landlord is. While
// LandlordView is no seat, the answer is false for every view.
bool VADNetManager::IsViewChairEnemy(ViewChair view) {
    return LandlordView() == kLocalView ? view != kLocalView : IsViewChairDizhu(view);
}

Chair VADNetManager::GetChairPreTurn(Chair chair) {
    // Adding kSeatCount before subtracting keeps the left side of % from going negative. With
    // three seats, chair 0 gives (0 + 3 - 1) % 3 = 2.
    return IsSeat(chair) ? static_cast<Chair>((chair + kSeatCount - 1) % kSeatCount) : kNoChair;
}

Chair VADNetManager::GetChairNextTurn(Chair chair) {
    // The last seat wraps round to the first: with three seats, chair 2 gives 3 % 3 = 0.
    return IsSeat(chair) ? static_cast<Chair>((chair + 1) % kSeatCount) : kNoChair;
}

void VADNetManager::RequestExitGame() {
    m_clock.Forget();
    SendOtherMsg(LxGame::kGameRequestExit, kRequestData);
}

void VADNetManager::RequestExitToEnterAgain() {
    m_clock.Forget();
    SendOtherMsg(LxGame::kGameRequestExit, kEnterAgainData);
}

void VADNetManager::SetGameReady() {
    // Outside a hand the hall's own ready request serves. While the phase is still Playing, a
    // ready message is sent straight through the channel.
    if (m_gameInfo.GetGameStatusClient()->phase != GamePhase::Playing) {
        SendOtherMsg(LxGame::kGameRequestReady, kRequestData);
    } else if (m_channel) {
        // Past the game process, which refuses the main ids of the hall SDK.
        m_channel->SendGameMsg(Encode(TCMD_SDK_CS_READY{}));
    }
}

void VADNetManager::DoChangeTable() {
    SendOtherMsg(LxGame::kGameRequestChangeTable, kRequestData);
}

void VADNetManager::ChangeTableRequest() {
    SendGameMsg(Encode(TCMD_OTHERLOGIC_CS_CHANGE_TABLE{}));
}

void VADNetManager::AnswerRecommendation(bool accept) {
    SendGameMsg(Encode(TCMD_OTHERLOGIC_CS_JUMP_ANSWER{.value = accept}));
}

void VADNetManager::DealEnd() {
    SendGameMsg(Encode(TCMD_DEAL_CS_END{}));
}

// Sends nothing itself: the controller gets the act marked as Local and takes it from there. The
// m_running test keeps acts away from controllers that are not initialised; RobRequest,
// RiseRequest and GiveCard follow the same rule.
void VADNetManager::CallRequest(bool call) {
    const ENM_CALL_ACT act = call ? ENM_CALL_ACT::Call : ENM_CALL_ACT::NoCall;
    if (m_running) m_call.OnPlayerFinishCall(kLocalView, act, ActOrigin::Local);
}

void VADNetManager::RobRequest(bool rob) {
    const ENM_ROB_ACT act = rob ? ENM_ROB_ACT::Rob : ENM_ROB_ACT::NoRob;
    if (m_running) m_rob.OnPlayerFinishRob(kLocalView, act, ActOrigin::Local);
}

void VADNetManager::RiseRequest(bool rise) {
    const ENM_RISE_ACT act = rise ? ENM_RISE_ACT::Double : ENM_RISE_ACT::NoDouble;
    if (m_running) m_rise.OnPlayerFinishRise(kLocalView, act, ActOrigin::Local);
}

void VADNetManager::MingpaiRequest() {
    SendGameMsg(Encode(TCMD_MINGPAI_CS_REQUEST{}));
}

void VADNetManager::GiveCard(int button) {
    if (m_running) m_giveCard.OnControlMessage(button);
}

// Runs the handler that also serves the hall's news, so the screen and the card controller change
// at once and do not wait for the server. The request follows.
void VADNetManager::RequestTrustee(bool on) {
    OnChangeTrustee(static_cast<int8_t>(m_seats.GetLocalChair()), on);
    SendGameMsg(Encode(TCMD_COMM_CS_TRUSTEE{.value = on}));
}

// Taking back control also tells the server that the player is present, with the same notice that
// OnResume sends.
void VADNetManager::TrusteeCancelRequesr() {
    RequestTrustee(false);
    SendGameMsg(Encode(TCMD_PRESENCE_CS_NOTICE{.presence = Presence::Resumed}));
}

void VADNetManager::SendSoundRequest(int phraseIndex, std::string_view text) {
    const LxGame::IUser* speaker = m_userManager ? m_userManager->GetPlayerByViewSeat(kLocalView) : nullptr;
    if (!speaker) return;
    const int32_t soundId = SoundIdOf(phraseIndex, speaker->GetGender());
    // The index needs its own test, because a negative one gives id 0, which would pass the upper
    // limit. An id above the limit is not played here but is still sent.
    if (phraseIndex >= 0 && soundId <= kMaxChatSoundId) m_sound.PlayGameSound(sound::PhraseFile(soundId), true);

    TCMD_SOUND_CS_REQUEST request{.soundId = soundId};
    // The text is cut to the limit first and copy has the same bound, so it cannot run past the
    // field. copy adds no terminator; the length travels in the message size.
    const size_t textLength = common::gbk::CutToBytes(text, kMaxChatTextBytes).copy(request.text, kMaxChatTextBytes);
    SendGameMsg(Encode(request, sizeof request + textLength));
}

}  // namespace KT4PDDZ_NAMESPACE
