// The room chooser: it holds the player's beans against a room's limits, asks to enter, and opens the table. It is no
// node: its scene owns it.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "ui/base/base_scene.h"
#include "ui/shell/lobby/room_card.h"

class SelectRoomLayer {
public:
    // Null without the layout.
    static std::unique_ptr<SelectRoomLayer> Create(BaseScene& scene);
    // The pictures of the layout.
    static constexpr const char* kSheet = "SelectRoom.plist";
    ~SelectRoomLayer();

    // The player's bean count has been refreshed.
    void setUpdateFinish();
    void OnRoomEvent(ENM_ROOM_EVENT event);
    // The hall gave up a link: true when an entry under way answers for it with its own failure.
    bool OnConnectFailed();

    // Each room by its name.
    void SetJuniorLimit(uint32_t lower, uint32_t upper) { m_cards[kJunior].SetLimit(lower, upper); }
    void SetJuniorOnlinePlayer(int count) { m_cards[kJunior].SetOnlinePlayer(count); }
    void SetJuniorMult(int multiple) { m_cards[kJunior].SetMult(multiple); }
    void SetNewSceneFocus(bool on) { m_cards[kJunior].SetFocus(on); }
    void OnNewButtonPress() { OnButtonPress(kJunior); }
    void OnNewButtonCancel() { Focus(std::nullopt); }
    void OnNewButtonRelease() { OnButtonRelease(kJunior); }
    void OnEnterJunior(Admission admission) { ShowAdmission(kJunior, admission); }
    void OnEnterJuniorAnimationTimeOut() { EndRefusal(kJunior); }

    void SetAddvanceLimit(uint32_t lower, uint32_t upper) { m_cards[kAdvanced].SetLimit(lower, upper); }
    void SetAddvanceOnlinePlayer(int count) { m_cards[kAdvanced].SetOnlinePlayer(count); }
    void SetAddvanceMult(int multiple) { m_cards[kAdvanced].SetMult(multiple); }
    void SetAddvanceSceneFocus(bool on) { m_cards[kAdvanced].SetFocus(on); }
    void OnAddvanceButtonPress() { OnButtonPress(kAdvanced); }
    void OnAddvanceButtonCancel() { Focus(std::nullopt); }
    void OnAddvanceButtonRelease() { OnButtonRelease(kAdvanced); }
    void OnEnterAddvance(Admission admission) { ShowAdmission(kAdvanced, admission); }
    void OnEnterAddvanceAnimationTimeOut() { EndRefusal(kAdvanced); }

    void SetSeniorLimit(uint32_t lower, uint32_t upper) { m_cards[kSenior].SetLimit(lower, upper); }
    void SetSeniorOnlinePlayer(int count) { m_cards[kSenior].SetOnlinePlayer(count); }
    void SetSeniorMult(int multiple) { m_cards[kSenior].SetMult(multiple); }
    void SetClassicSceneFocus(bool on) { m_cards[kSenior].SetFocus(on); }
    void OnClassicButtonPress() { OnButtonPress(kSenior); }
    void OnClassicButtonCancel() { Focus(std::nullopt); }
    void OnClassicButtonRelease() { OnButtonRelease(kSenior); }
    void OnEnterSenior(Admission admission) { ShowAdmission(kSenior, admission); }
    void OnEnterSeniorAnimationTimeOut() { EndRefusal(kSenior); }

private:
    using RoomIndex = size_t;  // Into the settings' room table.
    static constexpr RoomIndex kJunior = 0;
    static constexpr RoomIndex kAdvanced = 1;
    static constexpr RoomIndex kSenior = 2;

    explicit SelectRoomLayer(const engine::Layout& layout);

    void ButtonInit(RoomIndex room);
    void Focus(std::optional<RoomIndex> room);
    void OnButtonPress(RoomIndex room);
    void OnButtonRelease(RoomIndex room);
    Admission EnterRoom(RoomIndex room);
    // A refusal goes by itself after a moment.
    void ShowAdmission(RoomIndex room, Admission admission);
    void EndRefusal(RoomIndex room);

    void StartWaiting();
    void StopWaiting();
    void EnterRoomTimeOut();

    engine::Layout m_layout;  // The cards borrow it.
    std::array<RoomCard, 3> m_cards;
    std::optional<RoomIndex> m_enteringRoom;  // Its entry has been requested.
    std::optional<RoomIndex> m_pendingRoom;   // It was tapped before the beans were known.
    bool m_beansKnown = false;
};
